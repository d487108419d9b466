/*
 * Builds the hub screen: it creates the objects, hangs the menu components on them and stores
 * references to the parts in those components, which work with them afterwards. `buildHub` sets
 * the order. The tower's stage comes before the top row, because the energy gauge takes the
 * stage's camera and scene, and the top row comes before the bottom one, which hands its next
 * button to that gauge. Presses are bound to methods of the hub or of the repair panel.
 */
#include "content/hub/Hub.h"

#include <array>

#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/effects/Layers.h"
#include "content/gui/Feedback.h"
#include "content/hub/TowerStage.h"
#include "content/ui/Widgets.h"
#include "core/Layers.h"
#include "gui/animations/BreathAnimation.h"
#include "gui/animations/ButtonAnimation.h"
#include "menus/hub/BattleEnergyGauge.h"
#include "menus/hub/MoneyLabel.h"
#include "menus/hub/RepairPanel.h"
#include "menus/hub/StatIcons.h"
#include "menus/hub/TowerDisplay.h"
#include "menus/hub/TransitionMenuRK2.h"

namespace arkon::content {

using namespace engine;

namespace {

using Hub = TransitionMenuRK2;

// The tabs of the upgrade screen.
constexpr int kSpecialsTab = 0;
constexpr int kUpgradesTab = 1;

// Upward offsets in canvas units: the top row lies 34 below the screen's top edge, the bottom row
// 28 above its bottom edge.
constexpr float kTopRow = -34;
constexpr float kBottomRow = 28;
constexpr float kBottomHeight = 214;
constexpr glm::vec2 kPillSize{330, 84};

/// A tablet's canvas is narrower.
float byDevice(float phone, float tablet) {
    return onPhone() ? phone : tablet;
}

// The backdrop has a canvas of its own at `order::kBackdrop`. The stage's camera is one deeper in
// the order and clears depth only, so the tower is drawn over this picture instead of wiping it.
void addBackdropCanvas(Hub& hub) {
    SceneObject& canvas = addCanvas(hub.object(), "HubBackdrop", order::kBackdrop);
    hub.backdropCanvas = canvas;
    hub.backgroundObject = addBackdrop(canvas, "Background").object();
    addImage(canvas, "Aura", centered({1500, 1500}, {0, 90}), "Panels/glow").setColor(withAlpha(colors::kPower, 0.3f));
    canvas.setActive(false);
}

// The top row

void addProfile(Hub& hub, SceneObject& canvas) {
    Button& button = addImageButton(canvas, "ProfileGroup",
                                    at(Anchor::TopLeft, {kScreenMargin, kTopRow + 12}, {byDevice(560, 500), 156}));
    button.onClick = {hub, &Hub::OnProfiles};
    // Added by hand to set a press size for this button, ahead of the pass over the whole canvas
    // in `buildHub`.
    addFeedback(button).pointerDownSize = 0.95f;
    SceneObject& group = button.object();
    // The plate begins at 70, behind the 156 wide medallion that is added after it, so its left
    // end stays covered.
    addImage(group, "Plate", stretched({70, 12, 0, 12}), "Panels/card");
    SceneObject& frame = addIcon(group, "Medallion", alongLeft(156), "Panels/medallion").object();
    addIcon(frame, "Portrait", stretched(Edges::all(22)), "Icons/profile");
    // Markup in a profile's name is shown as typed. Of the group's 156 units of height the name
    // takes 22 to 82 and the level 80 to 128.
    addLabel(group, "ProfileName", stretched({172, 22, 26, 74}), TextLook::Caption, {}, Anchor::Left).richText = false;
    addLabel(group, "LevelLabel", stretched({172, 80, 26, 28}), TextLook::Number, {}, Anchor::Left)
        .setColor(colors::kPower);
}

void addMoney(Hub& hub, SceneObject& row) {
    // Offsets count from the row's right edge. On a phone the energy group reaches 160 + 390 = 550
    // and its icon 26 further, to 576, while the pill starts at 610. On a tablet that is 526
    // against 560. Both leave 34, so these widths and offsets have to change together.
    SceneObject& pill =
        addImage(row, "MoneyPanel", at(Anchor::Right, {byDevice(-610, -560), 0}, kPillSize), "Panels/pill").object();
    // The coin hangs 30 out of the pill and ends 82 inside it, which is why the label starts at
    // 88.
    addIcon(pill, "Coin", at(Anchor::Left, {-30, 0}, {112, 112}), "Icons/money");
    Label& label = addLabel(pill, "MoneyLabel", stretched({88, 8, 28, 8}), TextLook::Caption);
    label.setColor(colors::kMoney);
    hub.moneyLabel = label.object().add<MoneyLabel>();
    hub.moneyLabel->moneyCalcClip = sound("Ui/MoneyCount");
}

void addBattleEnergy(Hub& hub, SceneObject& row) {
    SceneObject& group = addGroup(row, "AdsGetUranusGroup", at(Anchor::Right, {-160, 0}, {byDevice(390, 340), 100}));
    auto& gauge = group.add<BattleEnergyGauge>();
    hub.energyGauge = gauge;

    // Shared by the bar and the number, so that they cover the same area. It ends 50 from the
    // right while the plus button takes the last 100, so the bar's end runs 50 under the button.
    const Layout track = stretched({20, 14, 50, 14});
    addBar(addGroup(group, "AdsUranusGroup", track), "Bar", stretched(), BarColor::Progress);
    addLabel(group, "Text", track, TextLook::Number);
    gauge.icon = addIcon(group, "UranusIcon", at(Anchor::Left, {-26, 0}, {112, 112}));
    gauge.icon->object().add<BreathAnimation>();
    gauge.refillButton = addIconButton(group, "Button", alongRight(100), ButtonColor::Green, "Icons/plus");

    // Hangs below the gauge, from 56 under the group's bottom edge to 4 above it.
    SceneObject& change = addGroup(group, "UranusTextCanvas", at(Anchor::Bottom, {-15, -56}, {200, 60}));
    gauge.changeLabel = addLabel(change, "Text", stretched(), TextLook::Caption);
    gauge.changeLabel->setColor(colors::kMoney);

    gauge.effectCamera = hub.towerDisplay->camera;
    // The glints are particles in the tower's stage, not canvas elements, so the gauge also needs
    // the stage's camera to relate the two.
    ParticleSystem& glints = addLayer(*hub.towerDisplay->arkonScene, "UranusTextPS", looks::kTwinkle,
                                      {.burst = 6,
                                       .speed = {10, 26},
                                       .life = {0.4f, 0.7f},
                                       .drag = 2,
                                       .size = {4, 8},
                                       .growth = kShrink,
                                       .color = kSparkColor});
    glints.autoPlay = false;
    // The stage's tree was given this layer before this child existed, and its camera draws that
    // layer alone, so the late child gets it explicitly.
    glints.object().setLayer(layers::kUI);
    gauge.addUranusTextPS = glints;
}

void addTopRow(Hub& hub, SceneObject& canvas) {
    addProfile(hub, canvas);
    // An inset counts inwards, whereas `addProfile` uses the constant as an upward offset, hence
    // the changed sign: -34 becomes an inset of 34.
    SceneObject& row = addGroup(canvas, "TopRow", alongTop(132, {.top = -kTopRow, .right = kScreenMargin}));
    addMoney(hub, row);
    addBattleEnergy(hub, row);
    addIconButton(row, "OptionsButton", alongRight(132), ButtonColor::Blue, "Icons/options").onClick = {
        hub, &Hub::OnOptions};
}

// Beside the tower

void addLeftPanel(Hub& hub, SceneObject& canvas) {
    SceneObject& panel = addGroup(canvas, "LeftPanel", at(Anchor::Left, {0, 30}, {270, 600}));
    addImage(panel, "LeftBar", stretched());
    // Binds `tab` as the argument of the call, so one handler serves both entries. The label's
    // centre lies 108 under the button's: for y = 134 the button covers 36 to 232 and the label 2
    // to 50, clear of the next button, whose top is at -12.
    const auto addEntry = [&](const std::string& name, float y, int tab) {
        addImageButton(panel, name + "Button", centered({196, 196}, {-12, y})).onClick = {hub, &Hub::ArkonUpgrade, tab};
        addLabel(panel, name + "TextLabel", centered({216, 48}, {-12, y - 108}), TextLook::Number)
            .setColor(colors::kMoney);
    };
    addEntry("Specials", 134, kSpecialsTab);
    addEntry("Upgrades", -110, kUpgradesTab);
}

/// Two arcs of four that embrace the tower.
void addStatIcons(Hub& hub, SceneObject& canvas) {
    constexpr std::array kNames{"Life", "LifeRegen", "Energy", "EnergyRegen", "Power", "Sphere", "Multi", "Chain"};
    // Places on one side, from top to bottom, as distances from the middle; the loop mirrors them
    // for the other side.
    constexpr std::array kArc{glm::vec2{235, 250}, glm::vec2{315, 135}, glm::vec2{350, 0}, glm::vec2{345, -140}};

    SceneObject& group = addGroup(canvas, "StatIcons", centered({}));
    hub.statIcons = group.add<StatIcons>();
    // A ninth name would wrap round to the first place on the right and cover the fifth icon.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const float side = i < kArc.size() ? -1 : 1;
        // The first four names go left, the rest right. For i = 5, `Sphere`, the side is 1 and the
        // place {315, 135}, which a phone widens to {352.8, 135}; `LifeRegen`, i = 1, gets
        // {-352.8, 135}.
        const glm::vec2 place = kArc[i % kArc.size()] * glm::vec2(side * byDevice(1.12f, 1), 1);
        Button& stat = addImageButton(group, kNames[i], centered({128, 128}, place), "Panels/medallion");
        stat.onClick = {hub, &Hub::ArkonUpgrade, kUpgradesTab};
        // Lies low on the side away from the tower. The layout serves two parents, the icon for
        // the disc and the button for the number; they coincide because the icon is inset equally
        // all round and so shares the button's centre.
        const Layout badge = centered({54, 54}, {side * 50, -40});
        addImage(addIcon(stat.object(), "Icon", stretched(Edges::all(17))).object(), "CircleBg", badge, "Panels/disc");
        Label& level = addLabel(stat.object(), "Text", badge, TextLook::Heading);
        level.style.size = 36;
        level.style.shadow = {};
    }
}

// The bottom row

struct GaugeLook {
    // `addTowerState` fills these fields by position, so their order matters. This one names the
    // card and prefixes its parts, as in `LifeBar` and `LifeNum`.
    std::string name;
    std::string button;
    std::string_view icon;
    BarColor bar;
    ButtonColor buttonColor;
    Color caption;
    std::string_view sound;
};

// Returns the references to the card's parts for the caller to keep in the panel. The button comes
// back unbound, since each gauge calls a different method of the panel.
RepairPanel::Gauge addGauge(SceneObject& parent, const Layout& layout, const GaugeLook& look) {
    SceneObject& card = addPanel(parent, look.name, layout, "Panels/card");
    // In a card 214 high the bar takes 24 to 88 and the button 98 to 198. The emblem reaches 104
    // from the left, so it covers the bar's first 4 units.
    const Layout track = alongTop(64, {.left = 100, .top = 24, .right = 26});
    RepairPanel::Gauge gauge{.captionColor = look.caption, .boughtClip = sound(look.sound)};
    gauge.bar = addBar(card, look.name + "Bar", track, look.bar);
    gauge.number = addLabel(card, look.name + "Num", track, TextLook::Number);
    addIcon(card, "Emblem", at(Anchor::TopLeft, {20, -14}, {84, 84}), look.icon);
    gauge.button =
        addButton(card, look.button, alongBottom(100, {.left = 24, .right = 24, .bottom = 16}), look.buttonColor);
    return gauge;
}

void addTowerState(Hub& hub, SceneObject& bottom) {
    SceneObject& group = addGroup(bottom, "ArkonGroupUI", centered({byDevice(1040, 820), kBottomHeight}));
    auto& panel = group.add<RepairPanel>();
    hub.repairPanel = panel;
    // Leaves two cards of (1040 - 16) / 2 = 512 on a phone and 402 on a tablet.
    const glm::vec2 gap{16, 0};
    panel.life = addGauge(
        group, inGrid(0, 2, 1, gap),
        {"Life", "RepairButton", "Icons/life", BarColor::Life, ButtonColor::Green, colors::kLife, "Ui/Repair"});
    panel.life.button->onClick = {panel, &RepairPanel::ArkonRepair, 0};
    panel.energy = addGauge(
        group, inGrid(1, 2, 1, gap),
        {"Energy", "RestoreButton", "Icons/energy", BarColor::Energy, ButtonColor::Blue, colors::kPower, "Ui/Refuel"});
    panel.energy.button->onClick = {panel, &RepairPanel::ArkonRefuel, 0};

    // Raised 78 past the group's top edge, so that it stands out above the cards.
    Button& upgrades =
        addImageButton(group, "UpgradesButton", at(Anchor::Top, {0, 78}, {340, kSmallestTap}), "Panels/pill");
    upgrades.onClick = {hub, &Hub::ArkonUpgrade, kUpgradesTab};
    addIcon(upgrades.object(), "Icon", at(Anchor::Left, {-6, 4}, {84, 84}), "Icons/upgrade");
    addLabel(upgrades.object(), "UpgradesButtonlabel", stretched({80, 8, 30, 8}), TextLook::Number);
}

void addBottomRow(Hub& hub, SceneObject& canvas) {
    SceneObject& bottom =
        addGroup(canvas, "BottomPanel", alongBottom(kBottomHeight, {kScreenMargin, 0, kScreenMargin, kBottomRow}));
    addTowerState(hub, bottom);

    const float width = byDevice(460, 354);
    Button& skins = addButton(bottom, "SkinsButton", at(Anchor::BottomLeft, {}, {width, 132}), ButtonColor::Blue);
    skins.onClick = {hub, &Hub::GoSkinMenu, 0};
    // `addButton` has already made the text; its layout is replaced to clear the icon, which
    // covers 18 to 134.
    skins.object().child("Text").get<CanvasRect>()->setLayout(stretched({140, 8, 36, 18}));
    addIcon(skins.object(), "Icon", at(Anchor::Left, {18, 8}, {116, 116}), "Icons/skins");

    // Shares its name with a label in the profile group, so a search by name has to start at the
    // right parent. It spans 180 to 240 above the panel's bottom, just over the 176 high next
    // button.
    addLabel(bottom, "LevelLabel", at(Anchor::TopRight, {0, 26}, {width, 60}), TextLook::Caption);
    Button& next = addButton(bottom, "NextButton", at(Anchor::BottomRight, {}, {width, 176}), ButtonColor::Gold);
    next.onClick = {hub, &Hub::Next, 0};
    Label& caption = *next.object().child("Text").get<Label>();
    caption.style = textStyle(TextLook::Title);
    caption.canvasRect().setLayout(stretched({44, 8, 44, 18}));
    hub.energyGauge->nextButton = next;
}

}  // namespace

void buildHub(SceneObject& root) {
    SceneObject& object = root.addChild("Hub");
    auto& hub = object.add<Hub>();
    // Looked up by name, so the loading canvas has to be under the root before the hub is built.
    hub.loadingCanvas = root.child("LoadingCanvas");
    hub.startClip = sound("Ui/StartBattle");
    configure(root, hub);

    addBackdropCanvas(hub);
    hub.towerDisplay = addTowerStage(object);

    SceneObject& canvas = addCanvas(object, "HubCanvas", order::kScreen);
    hub.transitionMenuCanvas = canvas;
    addTopRow(hub, canvas);
    addBottomRow(hub, canvas);
    addStatIcons(hub, canvas);
    addLeftPanel(hub, canvas);
    // Comes after all the rows, so that their buttons exist when the canvas is searched.
    addFeedbackToButtons(canvas);
    canvas.setActive(false);
}

}  // namespace arkon::content
