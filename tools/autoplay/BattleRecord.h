#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace autoplay {

/// One battle, from the hub to the hub.
struct BattleRecord {
    int level = 0;  ///< Counted on through the difficulties.
    bool won = false;
    double seconds = 0;  ///< Game time from the end of the opening pause to the outcome.
    int objects = 0;     ///< In the scene, once back on the hub.

    // What the balance is judged by

    std::vector<std::string> bought;  ///< The upgrades paid for since the battle before, once for each level.
    double waited = 0;                ///< Seconds on the hub with too little battle energy to start.
    float startingLife = 1;           ///< A share of the tower's maximum.
    float lowestLife = 1;             ///< Likewise.
    float enemyLife = 0;              ///< Of all the enemies that came.
    std::set<std::string> kinds;      ///< Their names.
    int specialsUsed = 0;
    float earned = 0;
    float money = 0;  ///< Once back on the hub.

    // Mebibytes that the process holds, once back on the hub: resident then, and at most until then.

    std::optional<double> resident;
    std::optional<double> residentPeak;
};

/// One line of JSON: the first four fields, or all of them; and the memory, when it is given.
std::string toJson(const BattleRecord& battle, bool withDetails);

}  // namespace autoplay
