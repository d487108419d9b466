// What the victory screen shows: its pictures, its texts and its rows of figures.

#include <array>

#include "battle/level/AllEnemies.h"
#include "battle/level/Level.h"
#include "engine/Log.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/platform/NumberText.h"
#include "gui/menus/Elements.h"
#include "menus/lists/KillsListAdapter.h"
#include "progression/results/MoneyText.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/results/StatsLogic.h"
#include "units/base/AiControll.h"

namespace arkon {
namespace {

using engine::Image;

// The order here is the order of the rows from top to bottom. Each enumerator's numeric value is
// the combo's length, which ShowCombos puts into the row and picture names, so changing a value
// means renaming those too.
constexpr std::array kCombos{ComboStreakAchivements::DOUBLEKILL, ComboStreakAchivements::TRIPLEKILL,
                             ComboStreakAchivements::MULTIKILL, ComboStreakAchivements::EXCELENT,
                             ComboStreakAchivements::GOD};

/// The units whose icon file has their own name.
constexpr std::array kUnitIcons{"stickVandal",  "rocketStick",         "stickFire",   "stickJedai",
                                "stickMissile", "stickRifle",          "stickKam",    "stickBochka",
                                "stickGrenade", "stickRocketLauncher", "stickReaper", "stickTankToy"};

std::string text(std::string_view attr) {
    return Localization::GetString("StatsMenu", attr);
}

}  // namespace

void ScoreMenuRK::LoadSprites() {
    const std::string icons = "/NewStatsMenu/new/UnitsIcon/";
    for (const char* unit : kUnitIcons) stickIconSprites[unit] = LoadSprite(icons + unit);
    // These two units have no picture under their own name and borrow another file. With the
    // twelve above, the map ends up with fourteen entries; a new unit needs a line here only if
    // its file is named differently.
    stickIconSprites["tankToy"] = LoadSprite(icons + "stickTankToy");
    stickIconSprites["stickExo"] = LoadSprite(icons + "Leader");

    const auto show = [this](std::string_view image, std::string_view path) {
        LoadSprite(Find<Image>(*victoryCanvas, image), path);
    };
    show("VictoryHeader", "/NewStatsMenu/new/VictoryPanel");
    show("StatsPanelBg", "/NewStatsMenu/new/StatsPanelBg");
    show("AddMoneyBg", "/NewStatsMenu/new/ScoresBg");
    show("UranusGroup/Icon", "/NewTransitionMenu/GlobalMenu/UranusIcon2");
    for (const char* button : {"ReplayButton", "NextButton", "Ads2xButton"}) show(button, "/Buttons/BlueButton");
}

// Empties the map before the base class unloads, so that it holds no sprites beyond that point.
void ScoreMenuRK::UnLoadResources() {
    stickIconSprites.clear();
    MenuParentNew::UnLoadResources();
}

void ScoreMenuRK::DoLocalize() {
    if (!BeginLocalize()) return;
    // Only the first pair spells out its type; the other entries take theirs from it. The left
    // side is an element's path under the canvas, the right side its key in the StatsMenu texts.
    for (const auto& [element, attr] : {std::pair{"VictoryHeader", "victory"},
                                        {"AwardsLabel", "awards"},
                                        {"KillsLabel", "kills"},
                                        {"TotalLabel", "totalMoney"},
                                        {"MainmenuButton", "mainMenu"},
                                        {"ReplayButton", "restart"},
                                        {"AwardPanelGroup/Header", "doubled"}}) {
        arkon::SetText(*victoryCanvas, element, text(attr));
    }
    arkon::SetText(*victoryCanvas, "NextButton", Localization::GetCommonString("next"));
    arkon::SetText(*awardsPanelGroup, "Button", Localization::GetCommonString("ok"));
}

// Works out the figures for display only; nothing is banked and Level isn't changed. SaveProgress
// adds the same bonuses again later. With 1000 in hand, a level score of 200.5 and bonuses of 150,
// the earnings are 350.5 and the total is cut to 1350, the way BankMoney cuts levelScore.
void ScoreMenuRK::ShowEarnings() {
    const Level& battle = *Level::instance;
    earnedMoneyForLevel =
        battle.currentLevelScore + StatsLogic::AllBonuses(battle.levelNumber, battle.difficulty, replay);
    totalMoney = std::trunc(battle.levelScore + earnedMoneyForLevel);
    // This loop only feeds the log. Units with no kills or no AiControll are passed over, and the
    // totals don't depend on it.
    for (const auto& [key, count] : battle.killsDictionary) {
        const auto unit = count != 0 ? AllEnemies::GetAiControll(key) : nullptr;
        if (unit)
            engine::logInfo("{} {} x {}", unit->viewName,
                            battle.pointScoreKoef * unit->points * battle.DifficultyPointsKoef(), count);
    }

    ShowBonuses();
    ShowCombos();
    arkon::SetText(*victoryCanvas, "AddMoneyLabel", InGold("+$" + engine::formatFloat(earnedMoneyForLevel)));
    arkon::SetText(*victoryCanvas, "TotalMoney", InGold("$" + WithThousands(totalMoney)));
    victoryCanvas->child("KillsGroup").getInTree<Molvex::KillAdapter::Lists::KillsListAdapter>()->RefreshKills();
}

// Fills the three fixed rows. They stay visible when a bonus is missed, with a grey icon or, for
// escapes, another row content.
void ScoreMenuRK::ShowBonuses() {
    const auto showRow = [this](std::string_view name, std::string_view icon, bool lit, std::string caption,
                                std::string money) {
        engine::SceneObject& row = victoryCanvas->child("AwardsGroup").child(name);
        LoadSprite(Find<Image>(row, "Icon"), std::string("/NewScoreMenu/new/").append(icon));
        // Set in both directions, so a row greyed in one victory gets its colour back in the next.
        SetGrey(Find<Image>(row, "Icon"), !lit);
        arkon::SetText(row, "TextLabel", std::move(caption));
        arkon::SetText(row, "Money", std::move(money));
    };
    const Level& battle = *Level::instance;

    const float accuracy = StatsLogic::AccuracyBonus(battle.levelNumber, battle.difficulty, replay);
    // No shots gives 0 and avoids a division by zero. The cast matters: 3 hits of 4 make 75, where
    // integer division would make 0.
    const int percentageHits =
        battle.shots < 1 ? 0 : engine::toInt(static_cast<float>(battle.hits) / battle.shots * 100);
    // The percentage appears only with the bonus. A zero bonus can mean too many misses or a
    // replay, and both get the plain caption.
    showRow("Accuracy", "accuracy", accuracy != 0,
            accuracy != 0 ? fmt::format("{} {}%", text("accuracy"), percentageHits) : text("accuracy"),
            GoldMoney(accuracy));

    const float noMercy = StatsLogic::NoMercyBonus(battle.levelNumber, battle.difficulty, replay);
    engine::logInfo(" noMercyValue = {}", noMercy);
    // The exact opposite of the test in NoMercyBonus, so the two must change together. With 2
    // escapes allowed, a third shows the red count; 2 or fewer show the bonus, which is zero on a
    // replay though the icon stays lit.
    if (battle.runAways > StatsLogic::GetRunAwayAllowed(battle.levelNumber, battle.difficulty)) {
        showRow("Escaped", "runaway", true, text("runaway"),
                fmt::format("<color=#FF6767FF>{}</color>", battle.runAways));
    } else {
        showRow("Escaped", "noMercy", true, text("noMercy"), GoldMoney(noMercy));
    }

    const float flawless = StatsLogic::FlawlessBonus(battle.levelNumber, battle.difficulty, replay);
    showRow("FlawlessVictory", "flawlessVictory", flawless != 0, text("flawlessVictory"), GoldMoney(flawless));
}

/// The combos that were made close up under the last bonus row.
void ScoreMenuRK::ShowCombos() {
    engine::SceneObject& awards = victoryCanvas->child("AwardsGroup");
    const auto& lastBonus = Find<engine::CanvasRect>(awards, "FlawlessVictory");
    // A copy, moved down as rows are placed; the bonus row itself stays where it is.
    glm::vec2 place = lastBonus.anchoredPosition();

    for (const ComboStreakAchivements combo : kCombos) {
        const int length = static_cast<int>(combo);
        const int count = Level::instance->comboCounts[combo];
        engine::SceneObject& row = awards.child(fmt::format("Combo{}x", length));
        // Also hides a row that an earlier victory had switched on.
        row.setActive(count > 0);
        if (count <= 0) continue;

        // Moves down only for combos that were made, so there are no gaps. With the last bonus at
        // y -100 and a height of 40, the first combo shown lands at -140 and the next at -180,
        // whichever lengths they are.
        place.y -= lastBonus.size().y;
        row.get<engine::CanvasRect>()->setAnchoredPosition(place);
        LoadSprite(Find<Image>(row, "Icon"), fmt::format("/NewScoreMenu/new/combo_{}x", length));
        // The total is count times the combo's score, so dividing by the count gives back the
        // price of one: 3 combos worth 150 read "x 3 x $50 = $150". The check above guarantees
        // that the count isn't zero.
        const int total = engine::toInt(StatsLogic::GetComboBonus(combo));
        arkon::SetText(row, "TextLabel",
                       fmt::format("x {} x {} = {}", count, InGold(fmt::format("${}", total / count)),
                                   InGold(fmt::format("${}", total))));
    }
}

}  // namespace arkon
