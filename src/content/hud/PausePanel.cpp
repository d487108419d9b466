/*
 * Builds the pause panel on the HUD's canvas: a backdrop with a window and a ribbon, the level's
 * label, a replay button and the specials' cards in two variants, a scrolling grid and a fixed set
 * of tiles. Both variants make their cards with `addTile`, which derives the card's measures from
 * the picture's side. References go to the HUD and the menu, and the parts start hidden.
 */
#include "content/gui/Feedback.h"
#include "content/hud/HudParts.h"
#include "specials/SpecialSelected.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialsGridAdapter.h"
#include "specials/hud/SpecialsMenu3d.h"

namespace arkon::content {

using engine::Label;
using engine::SceneObject;

namespace {

constexpr int kColumns = 3;
// Shared by the window's panel, the grid and the pad, so that the cards stay inside the frame. The
// top inset of 156 + 84 = 240 clears the top bar.
const Layout kWindow = stretched({30, kTopBarHeight + 84, 30, 164});
const glm::vec2 kButtonSize{440, 128};

/// A card with the special's picture on the left, and its name over its level on the right.
void addTile(SceneObject& views, float pictureSide) {
    engine::Button& button = addImageButton(views, "Button", stretched(), "Panels/card");
    button.lockedTint = engine::kWhite;  // The cover shows that.
    SceneObject& card = button.object();
    card.add<SpecialSelected>();
    // A special that isn't researched dims its whole card; a cooldown covers only the picture, as on the hot buttons.
    addCoverBar(card, "LockShade", stretched(Edges::all(4))).setValue(engine::ValueBar::kFull);
    SceneObject& picture = addIcon(card, "BackgroundImage", at(Anchor::Left, {16, 0}, glm::vec2(pictureSide))).object();
    addCoverBar(picture, "BlackBar", stretched());

    // Text follows the picture: a side of 200 gives a left edge of 230 and a size of 54, a side of
    // 142 gives 172 and about 38.
    const float textLeft = pictureSide + 30;
    const float textSize = pictureSide * 0.27f;
    Label& name = addLabel(card, "NameLabel", between({0, 0.42f}, {1, 1}, {textLeft, 16, 22, 0}), TextLook::Heading, "",
                           Anchor::Left);
    name.style.size = textSize;
    name.wraps = true;

    // Takes 13 to 41 percent of the card's height, just below the name, which starts at 42.
    SceneObject& status = addGroup(card, "Status", between({0, 0.13f}, {1, 0.41f}, {.left = textLeft, .right = 22}));
    const Layout badge = alongLeft(pictureSide * 0.85f);
    addImage(status, "LevelBg", badge, "Panels/pill").borderScale = 0.7f;
    Label& level = addLabel(status, "Level", badge, TextLook::Number);
    level.style.size = textSize * 0.75f;
    level.setColor(colors::kMoney);

    const float lockSide = pictureSide * 0.3f;
    // For a side of 200 this starts at 66, inside the badge's width of 170, so the level and the
    // access text would overlap if both were shown.
    Label& access =
        addLabel(status, "AccessLabel", stretched({.left = lockSide + 6}), TextLook::Small, "", Anchor::Left);
    access.style.size = textSize * 0.75f;
    // A child of the label, so it is hidden along with it. Its negative offset puts it in the
    // space that the label's left inset leaves free.
    addIcon(access.object(), "Lock", at(Anchor::Left, {-lockSide - 8, 0}, glm::vec2(lockSide)), "Icons/lock");
}

SceneObject& addGrid(SceneObject& canvas) {
    SceneObject& group = addGroup(canvas, "SpecialsGroup", kWindow);
    auto& grid = addScrollView<Molvex::SpecialsGrid::SpecialsGridAdapter>(
        group, "Grid", stretched({40, 76, 48, 36}),
        {.cellsPerLine = kColumns, .cellSize = {0, 236}, .spacing = {16, 12}, .padding = 22});
    // Built once, in the template for the grid's cells, and not for each special.
    addTile(addGroup(*grid.cellTemplate, "Views"), 200);
    return group;
}

SceneObject& addPad(SceneObject& canvas) {
    SceneObject& group = addGroup(canvas, "SpecialsGroupPad", kWindow);
    SceneObject& tiles = addGroup(group, "Tiles", stretched({52, 80, 52, 48}));
    for (int i = 0; i < SpecialsLogic::kSpecials; ++i) {
        // The row count is a whole-number division, so the number of specials has to be a multiple
        // of three for the rows to hold them all.
        const Layout cell = inGrid(i, kColumns, SpecialsLogic::kSpecials / kColumns, {10, 6});
        addTile(addGroup(tiles, std::to_string(i), cell), 142);
    }
    return group;
}

}  // namespace

void addPausePanel(LevelUIController& hud, SpecialsMenu3d& menu) {
    SceneObject& canvas = *hud.levelUICanvas;
    const Layout title = at(Anchor::Top, {0, -kTopBarHeight - 20}, {760, 144});

    SceneObject& background = addBackdrop(canvas, "PauseBackground").object();
    addPanel(background, "Window", kWindow);
    addImage(background, "Ribbon", title, "Panels/ribbon");
    menu.backgroundObject = background;

    // Both variants are built on every device and fill the same window, so they would cover each
    // other if shown together.
    hud.specialsGroup = addGrid(canvas);
    hud.specialsGroupPad = addPad(canvas);
    addGroup(canvas, "HintArrowPos", centered({0, 0}, {-500, 200}));

    hud.levelLabel =
        addLabel(canvas, "LevelLabel", at(Anchor::Top, {0, -kTopBarHeight - 40}, {460, 80}), TextLook::Caption);

    engine::Button& replay =
        addButton(canvas, "ReplayButton", at(Anchor::Bottom, {0, 24}, kButtonSize), ButtonColor::Blue);
    addFeedback(replay);
    replay.onClick = {menu, &SpecialsMenu3d::OnReplayButton};
    hud.replayButton = replay.object();

    // The window and the ribbon are children of the backdrop and are hidden with it. The level's
    // label is a child of the canvas, so it needs its own entry and has to be shown separately.
    for (SceneObject* part : {&background, hud.specialsGroup.get(), hud.specialsGroupPad.get(),
                              &hud.levelLabel->object(), &replay.object()}) {
        part->setActive(false);
    }
}

}  // namespace arkon::content
