/*
 * Keeps the running totals of a battle: points, level score, kills, combos, runaways and shots. A
 * kill goes through the longer AddPoints, which lets the shorter one do the sums and then tallies
 * the kind. ComboMaker separately feeds the streak and shows a text when a combo is reached.
 */
#include "battle/level/Level.h"
#include "progression/results/StatsLogic.h"
#include "specials/hud/ComboNew.h"

// Points, money, combos and hits.
namespace arkon {
namespace {

constexpr float jumpLength = 70;  ///< How far above the victim a combo's text appears.
constexpr std::string_view kPlainSoldier = "stickVandal";

}  // namespace

void Level::AddPoints(int pts, std::string_view unitName, glm::vec3 position) {
    if (!enabled()) return;
    AddPoints(pts, position);
    if (gameMode != GameMode::Story) return;
    // A name without an entry of its own is counted as the plain soldier, so no new keys appear.
    ++killsDictionary[std::string(killsDictionary.contains(unitName) ? unitName : kPlainSoldier)];
}

void Level::AddPoints(int pts, glm::vec3 /*position*/) {
    if (!enabled()) return;
    const float factor = DifficultyPointsKoef();
    // The factor becomes a whole number before it multiplies, whereas currentLevelScore below uses
    // it with its fraction.
    points += pts * engine::toInt(factor);
    if (gameMode == GameMode::Story && !replayLevel && StatsLogic::GetLevelType() == StatsLogic::LevelType::Normal) {
        currentLevelScore += pointScoreKoef * static_cast<float>(pts) * factor;
    }
    ++killsCount;
}

void Level::ComboMaker(glm::vec3 position) {
    const auto combo = streak.AddKill();
    // Most of the work is skipped unless this kill completes a combo.
    if (!combo) return;
    ++comboCounts[*combo];
    if (const auto& text = comboObjects[*combo]) {
        const engine::Placement above{.position = position + engine::kUp * jumpLength, .rotation = engine::kNoRotation};
        engine::instantiate(*text, above).get<ComboNew>()->text = GetComboAchievementString(*combo);
    }
}

void Level::AddRunAway(std::string_view /*unitName*/) {
    // Escapes during a pause don't count, which includes those after a victory.
    if (!pause) ++runAways;
}

void Level::AddHit(bool hit) {
    ++shots;
    if (hit) ++hits;
}

float Level::GetComboScore(ComboStreakAchivements combo) {
    for (const auto& known : instance->streak.Combos()) {
        if (known.kind == combo) return known.score;
    }
    // A kind that the streak doesn't list is worth nothing.
    return 0;
}

std::string Level::GetComboAchievementString(ComboStreakAchivements combo) const {
    const auto found = comboTexts.find(combo);
    return found == comboTexts.end() ? std::string() : found->second;
}

void Level::DoLocalize() {
    if (!BeginLocalize()) return;
    for (const auto& combo : streak.Combos()) comboTexts[combo.kind] = Localization::GetString("level", combo.textName);
}

}  // namespace arkon
