/*
 * Reads the balance section "difficulty" into one value, which Level::setSettings stores and
 * Level::ForDifficulty picks from.
 */
#include "battle/level/DifficultyBalance.h"

#include <string_view>

#include "core/settings/XMLTest.h"

namespace arkon {

DifficultyBalance DifficultyBalance::Read() {
    const auto read = [](std::string_view attribute) { return XMLTest::GetFloat("difficulty", attribute); };
    // Each list of three must keep the order of Level::Difficulty, because ForDifficulty uses the
    // enum's number as the index: HARD is 2 and so gets the third entry. Swapping two reads would
    // still compile, and would give one difficulty the other's numbers.
    return {
        .units = {.lifePercentAdd = read("LevelIncreaseLifePercent"),
                  .damagePercentAdd = read("LevelIncreaseDamagePercent"),
                  .lifeAdd = {read("NORMALLifeAdd"), read("ADVANCEDLifeAdd"), read("HARDLifeAdd")},
                  .damageAdd = {read("NORMALDamageAdd"), read("ADVANCEDDamageAdd"), read("HARDDamageAdd")}},
        .pillbox = {.lifePercentAdd = read("PillboxLifePercentAdd"),
                    .damagePercentAdd = read("PillboxDamagePercentAdd"),
                    .lifeAdd = {read("PillboxNormalLifeAdd"), read("PillboxADVANCEDLifeAdd"),
                                read("PillboxHARDLifeAdd")},
                    .damageAdd = {read("PillboxNormalDamageAdd"), read("PillboxADVANCEDDamageAdd"),
                                  read("PillboxHARDDamageAdd")}},
        .points = {read("NormalPoints"), read("AdvancedPoints"), read("HardPoints")},
    };
}

}  // namespace arkon
