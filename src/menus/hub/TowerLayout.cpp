/*
 * Turns upgrade levels into a tier that selects the tower model and its heights from tables, and
 * sorts the screen into the shapes those tables know. The better of life and power picks the
 * model, while the lifts go by the life level alone.
 */
#include "menus/hub/TowerLayout.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/NumberText.h"

namespace arkon::towerLayout {
namespace {

constexpr int kLevelsPerModel = 5;
constexpr float kLargeScreenInches = 6.5f;

using ByTier = std::array<float, kModels>;

// clang-format off
constexpr ByTier kPhoneLift {20, -40, -55, -90, -90, -140, -140, -140, -140};
// One entry for each tier; any left out at the end would compile and read as 0.
constexpr ByTier kTabletLift{ 0,   0,   0, -50, -50, -100, -100, -100, -100};
/// By ScreenShape.
constexpr std::array kMarkerLift{ByTier{40, 40, 40, 35, 35, 90, 145, 145, 145},
                                 ByTier{10, 10,  0,  0,  0, 50, 110, 110, 110},
                                 ByTier{30, 30, 25, 25, 25, 70, 135, 135, 135}};
// clang-format on

int Tier(int level) {
    // Level 12 gives tier 2. Levels from 40 up all share tier 8, so the tables are never read past
    // their end.
    return std::clamp(level / kLevelsPerModel, 0, kModels - 1);
}

}  // namespace

int ModelNumber(int lifeLevel, int powerLevel) {
    return Tier(std::max(lifeLevel, powerLevel)) + 1;
}

float ModelLift(int lifeLevel, bool isPhone) {
    return (isPhone ? kPhoneLift : kTabletLift)[Tier(lifeLevel)];
}

float MarkerLift(int lifeLevel, ScreenShape screen) {
    return kMarkerLift[static_cast<int>(screen)][Tier(lifeLevel)];
}

bool iPhoneXRatio(int aScreenWidth, int aScreenHeight) {
    // Compares the rounded text: 1792 by 828 is 2.164 and matches. The order matters, as the same
    // screen upright gives 0.46.
    return fmt::format("{:.2f}", static_cast<float>(aScreenWidth) / static_cast<float>(aScreenHeight)) == "2.16";
}

float DeviceDiagonalSizeInInches() {
    const float inches = glm::length(glm::vec2(engine::device().size())) / engine::device().dpi;
    engine::logInfo("Getting device inches: {}", engine::formatFloat(inches));
    return inches;
}

ScreenShape CurrentScreenShape() {
    // The test that makes a tablet, on the screen as it is now.
    const auto [shortSide, longSide] = std::minmax(engine::device().width, engine::device().height);
    // Large is tested first. At 264 dpi, 2048 by 1536 has a diagonal of 2560 / 264, about 9.7
    // inches, and a ratio below 2, so it is Large.
    if (DeviceDiagonalSizeInInches() > kLargeScreenInches && longSide / shortSide < 2) return ScreenShape::Large;
    return iPhoneXRatio(engine::device().width, engine::device().height) ? ScreenShape::Long : ScreenShape::Other;
}

}  // namespace arkon::towerLayout
