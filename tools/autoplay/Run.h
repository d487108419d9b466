#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "autoplay/BattleRecord.h"
#include "engine/platform/Device.h"

namespace autoplay {

enum class Player : std::uint8_t {
    Careful,  ///< Fights, repairs, buys and uses specials. Watches no video.
    Miser,    ///< Fights as well and repairs, but buys nothing.
    Idle,     ///< Starts battles and never fires.
    Monkey,   ///< Touches anything, and pauses, restarts and sets the clock at random.
};

inline constexpr int kLastLevel = 60;
inline constexpr int kDefeatsToGiveUp = 10;

struct Plan {
    Player player = Player::Careful;
    engine::Device device = engine::Device::phone();
    std::uint64_t seed = 1;
    /// With neither limit, the run ends once the last level is won or the player gives up.
    std::optional<int> battles;
    std::optional<double> minutes;
    std::filesystem::path dataFolder;  ///< Where the save is kept; in memory when empty.
    int drawEvery = 0;                 ///< Draws one frame in so many, offscreen; none when 0.
};

/// The game broke: an error line, an impossible value, a battle that can't end or a screen that can't be left.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using BattleListener = std::function<void(const BattleRecord&)>;

/// Boots the real game with no display and plays it to the end of the plan. Throws Failure.
void run(const Plan& plan, const BattleListener& onBattle);

}  // namespace autoplay
