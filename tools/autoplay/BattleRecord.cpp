/*
 * Turns the record of a battle into one line of JSON. The ordered object keeps its keys in the
 * order in which they are added here, so the four basic fields come first, then the details, then
 * the memory.
 */
#include "autoplay/BattleRecord.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace autoplay {
namespace {

// For example, 12.346 becomes 1234.6, then 1235, then 12.35.
double toHundredths(double value) {
    return std::round(value * 100) / 100;
}

}  // namespace

std::string toJson(const BattleRecord& battle, bool withDetails) {
    nlohmann::ordered_json line{{"level", battle.level},
                                {"won", battle.won},
                                {"seconds", toHundredths(battle.seconds)},
                                {"objects", battle.objects}};
    if (withDetails) {
        line["bought"] = battle.bought;
        line["waited"] = toHundredths(battle.waited);
        line["startingLife"] = toHundredths(battle.startingLife);
        line["lowestLife"] = toHundredths(battle.lowestLife);
        line["enemyLife"] = std::lround(battle.enemyLife);
        line["kinds"] = battle.kinds;
        line["specialsUsed"] = battle.specialsUsed;
        line["earned"] = std::lround(battle.earned);
        line["money"] = std::lround(battle.money);
    }
    // Without a value the key is left out altogether, rather than written as null.
    if (battle.resident) line["residentMiB"] = toHundredths(*battle.resident);
    if (battle.residentPeak) line["residentPeakMiB"] = toHundredths(*battle.residentPeak);
    // Without an indent `dump` puts no line breaks in.
    return line.dump();
}

}  // namespace autoplay
