/*
 * Builds the whole upgrade menu in code and binds its buttons to UpgradeMenuRK. addUpgradeScreen
 * makes the menu and its canvases, and then the helpers add the top bar, the two tabs, the well
 * with the cards and the two info panels, storing in the menu's fields what it needs later.
 * Buttons on cards carry their index, so one handler serves a whole row of them. The menu comes
 * back disabled and with its canvas and backdrop inactive, so opening it is up to other code.
 */
#include "content/upgrades/UpgradeScreen.h"

#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/specials/SpecialPictures.h"
#include "content/upgrades/Cards.h"
#include "core/localization/LocalizedLabel.h"
#include "engine/scene/Template.h"
#include "gui/menus/Elements.h"
#include "menus/upgrade/BasicGridAdapter.h"
#include "menus/upgrade/InfoPanel.h"
#include "menus/upgrade/MoneyCounter.h"
#include "menus/upgrade/PriceButton.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "specials/SpecialsLogic.h"

namespace arkon::content {

using engine::Button;
using engine::SceneObject;

namespace {

constexpr float kTopBarHeight = 160;
constexpr float kTabHeight = 100;
constexpr float kTabWidth = 440;
// 160 + 100 = 260: the well begins under the bar and the row of tabs.
constexpr float kWellTop = kTopBarHeight + kTabHeight;
constexpr float kWellPadding = 22;
constexpr glm::vec2 kCardGap{14, 14};

// Both lists are read by position: a special's picture stands at its own index, so the order of
// the names can't be changed freely.
void addIconLists(UpgradeMenuRK& menu) {
    for (int i = 0; i < SpecialsLogic::kSpecials; ++i) menu.sprites.push_back(specialPicture(i));
    for (const std::string name : {"LifeIcon", "healthRegen", "energyIcon", "energyRegen", "powerIcon", "SphereIcon",
                                   "multiLightningIcon", "chainIcon"}) {
        menu.upgradeItemsIconSprites.push_back(uiSprite("NewUpgradeMenu/New/Icons/" + name));
    }
}

void addTopBar(SceneObject& canvas, UpgradeMenuRK& menu) {
    SceneObject& bar = addPanel(canvas, "TopBar", alongTop(kTopBarHeight), {});
    addLabel(bar, "HeaderLabel", centered({700, 120}, {0, 8}), TextLook::Title);

    Button& back = addIconButton(bar, "BackButton", at(Anchor::Left, {kScreenMargin, 8}, {124, 124}), ButtonColor::Blue,
                                 "Icons/back");
    // Renamed from the "Icon" that addIconButton gives it, so that it can be told apart by name.
    back.object().child("Icon").setName("BackIcon");
    back.onClick = {menu, &UpgradeMenuRK::Back, 0};
    // Press and release are bound besides the click, so the menu also hears of a touch that
    // doesn't end as a click.
    back.onPress = {menu, &UpgradeMenuRK::BackButtonTouchDown};
    back.onRelease = {menu, &UpgradeMenuRK::BackButtonTouchUp};

    SceneObject& purse = addImage(bar, "MoneyPanel", at(Anchor::Right, {-kScreenMargin, 8}, {340, 84})).object();
    addIcon(purse, "MoneyIcon", at(Anchor::Left, {-36, 0}, {116, 116}));
    auto& money = addLabel(purse, "MoneyLabel", stretched({84, 6, 32, 6}), TextLook::Caption, {}, Anchor::Right);
    money.setColor(colors::kMoney);
    // The counter sits on the label's own object, and the menu keeps the counter, not the label.
    menu.moneyLabel = money.object().add<MoneyCounter>();
}

/// Answers the light that marks the tab as the open one.
SceneObject& addTab(SceneObject& canvas, std::string name, float x, std::string_view icon, std::string textKey,
                    const engine::Binding<>& onClick) {
    // The tab starts 4 below the bar and so ends at 264, 4 past the top of the well. The well is
    // added later and covers that strip, which leaves no gap between them.
    const Layout layout = at(Anchor::TopLeft, {x, -kTopBarHeight - 4}, {kTabWidth, kTabHeight});
    Button& tab = addImageButton(canvas, std::move(name), layout, "Buttons/tab");
    tab.onClick = onClick;
    addFeedback(tab).pointerDownSize = 0.96f;
    SceneObject& light = addImage(tab.object(), "Light", stretched(), "Buttons/tabSelected").object();
    addIcon(tab.object(), "TabIcon", at(Anchor::Left, {26, -4}, {76, 76}), icon);
    auto& caption = addLabel(tab.object(), "Text", stretched({106, 14, 30, 8}), TextLook::Caption);
    caption.style.size = 48;
    caption.object().add<LocalizedLabel>("UpgradeMenu", std::move(textKey));
    return light;
}

void addUpgradesTab(SceneObject& well, UpgradeMenuRK& menu) {
    menu.upgradesGroup = addGroup(well, "UpgradesGroup", stretched(Edges::all(kWellPadding)));
    // The index is the tile's place in kTileNames, its cell in the grid and the argument of both
    // handlers, so all three must keep the same order. Four columns by two rows hold eight tiles.
    for (int i = 0; i < std::ssize(UpgradeMenuRK::kTileNames); ++i) {
        const std::string name(UpgradeMenuRK::kTileNames.at(i));
        const CardButtons buttons = fillUpgradeTile(addGroup(*menu.upgradesGroup, name, inGrid(i, 4, 2, kCardGap)));
        buttons.buy.onClick = {menu, &UpgradeMenuRK::Research, i};
        buttons.info.onClick = {menu, &UpgradeMenuRK::ShowUpgradeDetails, i};
    }
}

void addSpecialsPad(SceneObject& well, UpgradeMenuRK& menu) {
    menu.specialsGroupPad = addGroup(well, "SpecialsGroupPad", stretched(Edges::all(kWellPadding)));
    // On a phone the pad stays an empty group, though the menu's field is still set. The cells
    // there come from the scrolling grid below.
    if (onPhone()) return;
    for (int i = 0; i < SpecialsLogic::kSpecials; ++i) {
        // The cells are named by their index: "0", "1" and so on.
        SceneObject& cell = addGroup(*menu.specialsGroupPad, std::to_string(i), inGrid(i, 6, 2, {8, kCardGap.y}));
        const CardButtons buttons = fillSpecialCell(cell);
        buttons.buy.onClick = {menu, &UpgradeMenuRK::ResearchSpecial, i};
        // ShowSpecialInfo is overloaded, so the cast picks the version that takes an index.
        buttons.info.onClick = {menu, static_cast<void (UpgradeMenuRK::*)(int)>(&UpgradeMenuRK::ShowSpecialInfo), i};
    }
}

/// Two rows and the top of the third are in sight, which says that there is more.
void buildSpecialsGrid(SceneObject& root) {
    root.add<engine::CanvasRect>().setLayout(stretched());
    auto& grid = root.add<Molvex::Grids::BasicGridAdapter>();
    setUpScrollView(grid, {.cellsPerLine = 4, .cellSize = {0, 424}, .spacing = kCardGap, .padding = 16});
    // The template cell is filled after setUpScrollView, which provides it. The returned buttons
    // are not bound here, since a template stands for no particular special.
    fillSpecialCell(*grid.cellTemplate);
}

// Reads upgradeMenuCanvas, so that field must be set first. The purchase handler takes no index:
// the menu itself has to know which item the panel is showing.
InfoPanel& addPanelOf(UpgradeMenuRK& menu, std::string name, void (UpgradeMenuRK::*buy)()) {
    InfoPanel& panel = addInfoPanel(*menu.upgradeMenuCanvas, std::move(name));
    panel.priceButton->button->onClick = {menu, buy};
    Find<Button>(panel.object(), "CloseButton").onClick = {menu, &UpgradeMenuRK::CloseUpgradeDetails};
    return panel;
}

}  // namespace

UpgradeMenuRK& addUpgradeScreen(SceneObject& root) {
    auto& menu = root.addChild("UpgradeMenu").add<UpgradeMenuRK>();
    // Disabled before anything is wired, while the fields are still unset.
    menu.setEnabled(false);
    menu.audioClips = sounds("Ui", {"InfoPanel", "Purchase"});
    addIconLists(menu);

    // On a canvas of its own, so that the notice of a finished research can slide in over it.
    menu.backgroundObject = addBackdrop(addCanvas(menu.object(), "UpgradeBackdrop", order::kBackdrop), "Backdrop");
    menu.backgroundObject->object().setActive(false);

    // Has a higher place in the order than the backdrop, and holds everything that can be tapped.
    SceneObject& canvas = addCanvas(menu.object(), "UpgradeCanvas", order::kScreen);
    menu.upgradeMenuCanvas = canvas;
    addTopBar(canvas, menu);

    // The tabs keep to the left, clear of the notices.
    const float side = onPhone() ? 140 : 20;
    // Lines the first tab up with the cards: 140 + 44 = 184 on a phone and 20 + 44 = 64 elsewhere.
    // The second follows 454 further on, at 638 or 518.
    const float firstTab = side + 2 * kWellPadding;
    menu.upgradesTabLight =
        addTab(canvas, "UpgradesTab", firstTab, "Icons/upgrade", "passive", {menu, &UpgradeMenuRK::UpgradesTabPressed});
    menu.specialsTabLight = addTab(canvas, "SpecialsTab", firstTab + kTabWidth + kCardGap.x, "Icons/specials", "active",
                                   {menu, &UpgradeMenuRK::SpecialsTabPressed});

    SceneObject& well = addPanel(canvas, "Well", stretched({side, kWellTop, side, 20}), "Panels/inset");
    addUpgradesTab(well, menu);
    addSpecialsPad(well, menu);
    menu.specialsGroup = addGroup(well, "SpecialsGroup", stretched(Edges::all(8)));
    // Declares the grid under its path without building it, so its cells are not part of the
    // canvas at this point.
    engine::templates().declare(UpgradeMenuRK::kGridPath, buildSpecialsGrid);

    menu.upgradeItemInfo = addPanelOf(menu, "UpgradeInfo", &UpgradeMenuRK::UpgradeFromInfo);
    // The upgrade panel has the labels redrawn once it settles; the special panel gets no such
    // binding.
    menu.upgradeItemInfo->onSettled = {menu, &UpgradeMenuRK::UpdateLabelsAndButtons};
    menu.upgradeSpecialInfo = addPanelOf(menu, "SpecialInfo", &UpgradeMenuRK::ResearchSpecialFromPanel);
    menu.upgradeSpecialInfo->priceButton->breathes = true;
    // This panel is the one whose shade is told to stay; the upgrade panel keeps the default.
    menu.upgradeSpecialInfo->shadeStays = true;

    // Works on the buttons under the canvas, so it has to follow the last of them. Cells of the
    // scrolling grid come later and rely on the feedback that the card code gives them.
    addFeedbackToButtons(canvas);
    canvas.setActive(false);
    return menu;
}

}  // namespace arkon::content
