#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Run.h"
#include "engine/scene/SceneObject.h"

namespace autoplay {

/// Watches the game from the inside, for the run and not for the players, who learn nothing from it: keeps the record
/// of each battle, and throws Failure at a value that can't be or a battle that doesn't end.
class Referee {
public:
    explicit Referee(BattleListener listener) : onBattle(std::move(listener)) {}

    /// After every frame.
    void watch();
    /// The game is about to quit. A battle that hasn't come back to the hub leaves no record.
    void abandonBattle();

private:
    static void checkValues();
    void beginBattle();
    /// Those since the last call.
    std::vector<std::string> takePurchases();
    void followBattle();
    void noteNewcomers();
    void endBattle();

    BattleListener onBattle;
    BattleRecord record;
    bool inBattle = false;
    std::optional<double> backOnHubAt;
    float moneyBefore = 0;
    std::map<std::string, int> paidLevels;
    std::vector<engine::Ref<engine::SceneObject>> enemiesOnField;
};

}  // namespace autoplay
