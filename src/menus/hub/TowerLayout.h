#pragma once

#include <cstdint>

/// Which tower the hub shows, and where, by the upgrade levels and the screen. Lengths are in world units.
namespace arkon::towerLayout {

enum class ScreenShape : std::uint8_t { Large, Long, Other };

inline constexpr int kModels = 9;

/// From 1 to kModels.
int ModelNumber(int lifeLevel, int powerLevel);
/// How far the tower stands above the stage point; a taller one stands lower.
float ModelLift(int lifeLevel, bool isPhone);
/// How far the marker that the stat icons gather round is raised.
float MarkerLift(int lifeLevel, ScreenShape screen);

/// Whether width over height, to two decimals, is 2.16.
bool iPhoneXRatio(int aScreenWidth, int aScreenHeight);
/// Of the current screen, and logged.
float DeviceDiagonalSizeInInches();
ScreenShape CurrentScreenShape();

}  // namespace arkon::towerLayout
