/*
 * Builds the strip along the top of the battle screen and hands its parts to the LevelUIController
 * passed in. addTopBar makes the row, and the helpers fill it with gauges on the left, hot buttons
 * in the middle, and kills and pause on the right. They store the bars, labels, buttons and
 * pictures in the controller's fields, which is how it reaches them later. Order matters inside
 * addHotButtons: the group must be stored in hotSpecialsGroup before addHotButton puts slots into
 * it. The row is left inactive.
 */
#include "content/gui/Feedback.h"
#include "content/hud/HudParts.h"
#include "content/specials/SpecialPictures.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialProgress.h"

namespace arkon::content {

using engine::Label;
using engine::SceneObject;
using engine::ValueBar;

namespace {

constexpr float kSlotSide = 120;
constexpr float kSlotGap = 4;
// A gap follows each slot but the last, so one gap is taken off again. Four slots, for example,
// would be 4 * 124 - 4 = 492 wide.
const glm::vec2 kHotGroupSize{SpecialsLogic::kHotSlots * (kSlotSide + kSlotGap) - kSlotGap, kSlotSide};

/// From the middle of the bar to where the gauges on either side begin.
const float kMiddleReach = kHotGroupSize.x / 2 + 28;

// The two places share a size and differ only in height, so a move between them is purely
// vertical. Two bar heights above the row's middle is one and a half above its upper edge.
const Layout kInSight = centered(kHotGroupSize, {0, 2});
const Layout kOutOfSight = centered(kHotGroupSize, {0, 2 * kTopBarHeight});

// References to parts that stay in the scene tree. The struct keeps nothing alive and just carries
// the pair back to the caller.
struct Gauge {
    ValueBar& bar;
    Label& number;
};

/// A bar with a number on it and an icon over its left end.
Gauge addGauge(SceneObject& parent, std::string name, const Layout& layout, BarColor color, std::string_view icon) {
    // The bar starts 44 in and the icon is 76 wide, so they overlap by 32. The number starts at
    // 80, just clear of the icon.
    SceneObject& gauge = addGroup(parent, std::move(name), layout);
    ValueBar& bar = addBar(gauge, "Bar", stretched({.left = 44}), color);
    addIcon(gauge, "Icon", at(Anchor::Left, {0, 0}, {76, 76}), icon);
    Label& number = addLabel(gauge, "Number", stretched({80, 4, 20, 6}), TextLook::Number);
    number.style.size = 38;
    return {bar, number};
}

void addTowerGauges(LevelUIController& hud, SceneObject& row) {
    // The right margin is kMiddleReach measured from the row's centre, so the gauges stop 28 short
    // of the hot buttons however wide the screen is.
    SceneObject& left = addGroup(row, "Tower", between({0, 0}, {0.5f, 1}, {24, 16, kMiddleReach, 18}));
    const Gauge life = addGauge(left, "Life", inGrid(0, 1, 2, {0, 8}), BarColor::Life, "Icons/life");
    hud.lifeProgress = life.bar;
    hud.lifeNumLabel = life.number;
    const Gauge energy = addGauge(left, "Energy", inGrid(1, 1, 2, {0, 8}), BarColor::Energy, "Icons/energy");
    hud.energyProgress = energy.bar;
    hud.energyNumLabel = energy.number;
}

void addKillsAndPause(LevelUIController& hud, SceneObject& row) {
    // The right margin leaves room for the pause button: 144 wide and 20 in from the edge makes
    // 164, and 184 keeps a further 20 free.
    const Layout place = between({0.5f, 0}, {1, 1}, {kMiddleReach, 48, 184, 50});
    const Gauge kills = addGauge(row, "Kills", place, BarColor::Progress, "Icons/skull");
    hud.killsProgress = kills.bar;
    hud.killsProgressLabel = kills.number;

    engine::Button& pause =
        addImageButton(row, "PauseButton", at(Anchor::Right, {-20, 0}, {144, 132}), "Buttons/blueButton");
    addFeedback(pause);
    addIcon(pause.object(), "Icon", at(Anchor::Top, {0, -12}, {68, 68}), "Icons/pause");
    hud.pauseLabel = addLabel(pause.object(), "Text", alongBottom(34, {16, 0, 16, 22}), TextLook::Number);
    hud.pauseLabel->style.size = 30;
    pause.onClick = {hud, &LevelUIController::Pause, 0};
    hud.pauseButtonNew = pause;
}

// Appends to specialButtonsNew, while the click handler gets the slot number. The two agree only
// if slots are added once each, in rising order from 0.
void addHotButton(LevelUIController& hud, int slot) {
    const Layout place = inGrid(slot, SpecialsLogic::kHotSlots, 1, {kSlotGap, 0});
    SceneObject& group = addGroup(*hud.hotSpecialsGroup, "HotSpecial" + std::to_string(slot), place);
    engine::Image& background = addImage(group, "HotSpecialBg", stretched(), "Hud/slotEmpty");
    background.borderScale = 0.75f;

    // Inset by 7 so that the background shows as a frame around the button, which keeps the
    // selected and empty pictures visible behind it.
    engine::Button& button = addImageButton(group, "Button", stretched(Edges::all(7)));
    button.onClick = {hud, &LevelUIController::HotSpecialClick, slot};
    addFeedback(button);

    // The cooldown rises over the grey icon like a charge.
    ValueBar& charge = addCoverBar(button.object(), "Progress", stretched(Edges::all(4)));
    charge.fillImage->setColor(engine::withAlpha(engine::rgb(0x14B4FF), 0.6f));
    charge.fillImage->borderScale = 0.8f;

    hud.specialButtonsNew.push_back({button, button.object().get<engine::Image>(), background, charge});
}

void addHotButtons(LevelUIController& hud, SceneObject& row) {
    // These two groups get no content. They mark the places the hot buttons can stand in, and the
    // real group starts at the lower one.
    hud.hotSpecialsBottomPos = addGroup(row, "HotSpecialsBottomPos", kInSight);
    hud.hotSpecialsTopPos = addGroup(row, "HotSpecialsTopPos", kOutOfSight);
    hud.hotSpecialsGroup = addGroup(row, "HotSpecials", kInSight);
    for (int slot = 0; slot < SpecialsLogic::kHotSlots; ++slot) addHotButton(hud, slot);

    hud.spriteBg = uiSprite("Hud/slot");
    hud.spriteBgEmpty = uiSprite("Hud/slotEmpty");
    hud.spriteBgSelected = uiSprite("Hud/slotSelected");
    // Both lists are filled in step, so a special's number is its index in either of them.
    for (int special = 0; special < SpecialsLogic::kSpecials; ++special) {
        hud.activeSpecialIconsSprite.push_back(specialPicture(special));
        hud.specialIconsSprite.push_back(coolingSpecialPicture(special));
    }
}

void addSpecialProgress(LevelUIController& hud, SceneObject& row) {
    // Starts above the screen, at the same place as HotSpecialsTopPos, and has to be moved down to
    // be seen.
    SceneObject& group = addGroup(row, "RunningSpecial", kOutOfSight);
    addBar(group, "SpecialProgress", stretched({kSlotSide + 30, 26, 50, 26}), BarColor::Energy);
    addIcon(group, "Icon", at(Anchor::Left, {50, 0}, glm::vec2(kSlotSide)));

    // Apart from the top bar, which is hidden while a battle's last specials are being stopped.
    hud.specialProgressObject = hud.object().addChild("SpecialProgress");
    hud.specialProgressObject->add<SpecialProgress>().progressGroup = group;
}

}  // namespace

void addTopBar(LevelUIController& hud) {
    SceneObject& row = addGroup(*hud.levelUICanvas, "TopBar", alongTop(kTopBarHeight));
    SceneObject& background = addGroup(row, "Background", alongTop(kTopBarHeight));
    addImage(background, "Plate", stretched({.bottom = -16}), "Hud/topBar");  // Its shadow hangs below.

    addTowerGauges(hud, row);
    addHotButtons(hud, row);
    addSpecialProgress(hud, row);
    addKillsAndPause(hud, row);

    // Switched off after its parts are in place, so the strip stays unseen until something
    // activates topBar.
    row.setActive(false);
    hud.topBar = row;
}

}  // namespace arkon::content
