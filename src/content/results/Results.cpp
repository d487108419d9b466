/*
 * Builds the objects that take over when a battle is won: statistics, achievements, energy and the
 * victory screen. addVictoryScreen divides one panel into awards, kills and totals, and puts a row
 * of buttons and a reward window on the same canvas. ScoreMenuRK is given direct references to a
 * few groups, while other parts are known by their object names, so renaming one can break a
 * lookup. Rewards.cpp, for instance, finds "TimeText" and "Button" that way. The canvas is hidden
 * once it is complete.
 */
#include "content/results/Results.h"

#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/gui/Feedback.h"
#include "content/ui/Widgets.h"
#include "menus/lists/KillsListAdapter.h"
#include "progression/achievements/AchievmentMain.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/results/StatsLogic.h"

namespace arkon::content {
namespace {

using engine::SceneObject;
using Molvex::KillAdapter::Lists::KillsListAdapter;

constexpr float kHeadingHeight = 70;
constexpr float kAwardRowHeight = 64;
constexpr float kKillRowHeight = 100;

// Rows are placed by index, so index 3 starts 3 * 64 = 192 down. A moneyWidth of 0 means no
// "Money" label at all, and the text then runs to the row's right edge.
SceneObject& addAwardRow(SceneObject& awards, std::string name, int index, float moneyWidth) {
    SceneObject& row = addGroup(awards, std::move(name), alongTop(kAwardRowHeight, {0, kAwardRowHeight * index, 0, 0}));
    addIcon(row, "Icon", at(Anchor::Left, {0, 0}, glm::vec2(kAwardRowHeight)));
    addLabel(row, "TextLabel", stretched({kAwardRowHeight + 20, 0, moneyWidth, 0}), TextLook::Number, {}, Anchor::Left);
    if (moneyWidth > 0) addLabel(row, "Money", alongRight(moneyWidth), TextLook::Number, {}, Anchor::Right);
    return row;
}

void addAwards(SceneObject& column) {
    addLabel(column, "AwardsLabel", alongTop(kHeadingHeight), TextLook::Heading).setColor(colors::kPower);
    SceneObject& well = addImage(column, "Well", stretched({0, kHeadingHeight, 0, 0}), "Panels/inset").object();
    SceneObject& awards = addGroup(well, "AwardsGroup", stretched({26, 16, 30, 16}));
    // Counts on through both loops: the bonuses take rows 0 to 2 and the combos 3 to 7. Eight rows
    // need 512 of the 516 that the well has inside its margins, so a ninth would not fit without
    // changing the panel.
    int index = 0;
    for (const char* bonus : {"Accuracy", "Escaped", "FlawlessVictory"}) addAwardRow(awards, bonus, index++, 180);
    for (const char* combo : {"Combo2x", "Combo3x", "Combo5x", "Combo8x", "Combo10x"})
        addAwardRow(awards, combo, index++, 0);
}

void addKills(SceneObject& column) {
    addLabel(column, "KillsLabel", alongTop(kHeadingHeight), TextLook::Heading).setColor(colors::kPower);
    SceneObject& well = addImage(column, "KillsGroup", stretched({0, kHeadingHeight, 0, 0}), "Panels/inset").object();
    auto& list = addScrollView<KillsListAdapter>(well, "List", stretched(Edges::all(6)),
                                                 {.cellSize = {0, kKillRowHeight}, .padding = 14});

    // The parts go on the list's template, not on a finished row, so a change here alters the look
    // of the whole list.
    SceneObject& row = *list.cellTemplate;
    addImage(row, "BackgroundImage", stretched(), "Panels/plain").setColor(engine::rgb(0x1C3158));
    addIcon(row, "IconImage", at(Anchor::Left, {8, 0}, glm::vec2(kKillRowHeight)));
    addLabel(row, "TitleText", stretched({kKillRowHeight + 20, 0, 16, 0}), TextLook::Number, {}, Anchor::Left);
}

void addTotals(SceneObject& strip, ScoreMenuRK& menu) {
    // The four parts have fixed shares of the strip, with 2% between them: up to 0.3, 0.49, 0.7
    // and 1. Hiding the energy part therefore leaves the others where they are.
    SceneObject& gain = addImage(strip, "AddMoneyBg", between({0, 0.1f}, {0.3f, 0.9f})).object();
    addIcon(gain, "Coins", at(Anchor::Left, {-6, 0}, {112, 112}), "Icons/money");
    addLabel(gain, "AddMoneyLabel", stretched({110, 0, 24, 0}), TextLook::Caption);

    menu.uranusGroup = addImage(strip, "UranusGroup", between({0.32f, 0.1f}, {0.49f, 0.9f}), "Panels/pill").object();
    addIcon(*menu.uranusGroup, "Icon", at(Anchor::Left, {-6, 0}, {112, 112}));
    addLabel(*menu.uranusGroup, "Text", stretched({100, 0, 24, 0}), TextLook::Caption).setColor(colors::kLife);

    addLabel(strip, "TotalLabel", between({0.51f, 0}, {0.7f, 1}), TextLook::Heading, {}, Anchor::Right);
    addLabel(strip, "TotalMoney", between({0.72f, 0}, {1, 1}), TextLook::Title, {}, Anchor::Left);
}

// Hidden at first and reached through ads2xGroup. Its place in the button row is kept, so the
// neighbours don't move when it appears.
void addOffer(SceneObject& buttons, const Layout& layout, ScoreMenuRK& menu) {
    SceneObject& offer = addGroup(buttons, "Ads2xGroup", layout);
    engine::Button& button = addImageButton(offer, "Ads2xButton", stretched());
    button.onClick = {menu, &ScoreMenuRK::On2xMoneyHandler};
    addIcon(button.object(), "Image", at(Anchor::Left, {20, 4}, {90, 90}), "Icons/video");
    addLabel(button.object(), "Text", stretched({116, 14, 24, 24}), TextLook::Caption);
    // A child of the group and not of the button, raised above its upper edge. buildRewards
    // fetches it by this name to show the remaining time.
    addLabel(offer, "TimeText", at(Anchor::Top, {0, 46}, {300, 44}), TextLook::Number);
    offer.setActive(false);
    menu.ads2xGroup = offer;
}

void addButtons(SceneObject& buttons, ScoreMenuRK& menu) {
    const auto place = [](int index) { return inGrid(index, 4, 1, {24, 0}); };
    addButton(buttons, "MainmenuButton", place(0), ButtonColor::Grey).onClick = {menu, &ScoreMenuRK::MainMenu, 0};
    addButton(buttons, "ReplayButton", place(1), ButtonColor::Blue).onClick = {menu, &ScoreMenuRK::Restart, 0};
    addOffer(buttons, place(2), menu);
    addButton(buttons, "NextButton", place(3), ButtonColor::Blue).onClick = {menu, &ScoreMenuRK::Next};
}

void addVictoryScreen(SceneObject& holder) {
    auto& menu = holder.add<ScoreMenuRK>();
    menu.setEnabled(false);
    menu.audioClips = {sound("Ui/Results")};

    SceneObject& canvas = addCanvas(holder, "VictoryCanvas", order::kScreen);
    menu.victoryCanvas = canvas;
    addShade(canvas, "BackgroundMain", 0.3f);

    // The button row below uses the same width less 20, so panel and buttons stay lined up on
    // phones and tablets alike: 1760 with 1740, or 1580 with 1560.
    const float width = onPhone() ? 1760 : 1580;
    SceneObject& panel = addPanel(canvas, "StatsPanelBg", at(Anchor::Top, {0, -110}, {width, 920}), {});
    SceneObject& ribbon = addImage(panel, "VictoryHeader", at(Anchor::Top, {0, 84}, {820, 164})).object();
    addLabel(ribbon, "Text", stretched({150, 10, 150, 32}), TextLook::Title);
    // The lower margin of 206 here and on the kills leaves room for the totals, which reach 60 +
    // 126 = 186 up from the panel's bottom, and 20 to spare.
    addAwards(addGroup(panel, "Awards", between({0, 0}, {0.47f, 1}, {56, 96, 14, 206})));
    addKills(addGroup(panel, "Kills", between({0.47f, 0}, {1, 1}, {14, 96, 56, 206})));
    addTotals(addGroup(panel, "Totals", alongBottom(126, {64, 0, 56, 60})), menu);

    addButtons(addGroup(canvas, "Buttons", at(Anchor::Bottom, {0, kScreenMargin}, {width - 20, 140})), menu);
    // Added after the panel and the buttons, which it has to cover, and before the feedback is
    // given out, so that its own button gets it too.
    menu.awardsPanelGroup = addAwardPanel(canvas);
    addFeedbackToButtons(canvas);
    canvas.setActive(false);
}

}  // namespace

// Leaves the button without a handler and the texts unfilled. The caller must see to both, and to
// the button's feedback; buildRewards binds the click for the hub's window and the victory
// screen's alike.
SceneObject& addAwardPanel(SceneObject& canvas) {
    SceneObject& group = addGroup(canvas, "AwardPanelGroup");
    // Larger than the screen, which it must cover while the group is still small.
    SceneObject& dimmer = addGroup(group, "Dimmer", stretched(Edges::all(-400)));
    // The alpha sits on a group around the shade alone, so the window next to it stays opaque.
    dimmer.add<engine::ElementGroup>().alpha = 0.6f;
    addShade(dimmer, "Shade", 0);
    SceneObject& panel = addPanel(group, "Panel", centered({860, 800}));
    addLabel(panel, "Header", alongTop(110, {60, 50, 60, 0}), TextLook::Title);
    addIcon(panel, "Rays", centered({520, 520}, {0, 70}), "Panels/rays").setColor(colors::kMoney);
    addIcon(panel, "Icon", centered({300, 300}, {0, 70}));
    addLabel(panel, "TextInfo", alongBottom(100, {60, 0, 60, 200}), TextLook::Title).setColor(colors::kMoney);
    addButton(panel, "Button", at(Anchor::Bottom, {0, 56}, {380, 130}), ButtonColor::Green);
    group.setActive(false);
    return group;
}

// Has to run before buildRewards, which looks up the ScoreMenuRK made here and uses its offer and
// award groups. buildStandIns adds the same four component types, so calling both on one root
// would leave two of each.
void buildResults(SceneObject& root) {
    SceneObject& results = root.addChild("Results");
    configure(root, results.add<StatsLogic>());
    results.add<AchievmentMain>();

    auto& energy = results.add<UranusEnergy>();
    // Cost and award are equal, so a victory gives back what the battle took.
    energy.playingCost = 20;
    energy.awardForVictory = 20;

    addVictoryScreen(results.addChild("ScoreMenu"));
}

}  // namespace arkon::content
