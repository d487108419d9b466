#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

/// The name that the game gives a unit model, where it differs from the model's own; the icons go by it.
constexpr std::string_view gameUnitName(std::string_view model) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kGameNames{{
        {"BarrelCarrier", "stickBochka"},
        {"Drone", "stickReaper"},
        {"Flamer", "stickFire"},
        {"Grenadier", "stickGrenade"},
        {"Gunner", "stickRifle"},
        {"Kamikaze", "stickKam"},
        {"Missiler", "stickMissile"},
        {"RocketCart", "stickRocketLauncher"},
        {"Rocketman", "rocketStick"},
        {"Soldier", "stickVandal"},
        {"Swordsman", "stickJedai"},
        {"Tank", "stickTankToy"},
    }};
    const auto* name = std::ranges::find(kGameNames, model, &std::pair<std::string_view, std::string_view>::first);
    return name == kGameNames.end() ? model : name->second;
}

/// Where a unit model's icon lies under the resource folder.
constexpr std::string_view kUnitIconFolder = "NewMenuFinal/Textures/NewStatsMenu/new/UnitsIcon";
