#pragma once

#include <ostream>
#include <string_view>

namespace harness {

struct UnitKind {
    std::string_view name;  ///< For tests and stills.
    std::string_view path;  ///< Of its template.
    bool attacks = true;    ///< Left alone, it goes for the tower.

    friend std::ostream& operator<<(std::ostream& out, const UnitKind& kind) { return out << kind.name; }
};

/// Every kind of enemy. Each is taken through the tests of tests/units/EveryKindTest.cpp and shown in the gallery.
inline constexpr UnitKind kUnitKinds[]{
    // Infantry
    {"soldier", "Units/Unit/UnitVandalRK_2"},
    {"brawler", "Units/Unit/Brawler"},
    {"rescuer", "Units/Unit/Rescuer", false},

    // Soldier kinds
    {"barrel", "Units/Unit/UnitBochkaNew"},
    {"flamer", "Units/Unit/UnitFlamerNew"},
    {"grenadier", "Units/Unit/UnitGrenadeNew"},
    {"kamikaze", "Units/Unit/UnitKamikazeNew"},
    {"missiler", "Units/Unit/UnitMissilerNew"},
    {"gunner", "Units/Unit/UnitSubgunnerNew2"},
    {"swordsman", "Units/Unit/UnitJediBezFlagaNew"},
    {"leader", "Units/Unit/UnitJediChiefNew"},

    // Machines and flyers
    {"cart", "Units/Unit/UnitRocketLauncherNew"},
    {"tank", "Units/Unit/UnitTankToy"},
    {"cyborg", "Units/Unit/Cyborg"},
    {"rocketman", "Units/Unit/UnitRocketmanNew"},
    {"drone", "Units/Unit/UnitWaspNew2"},
    {"helicopter", "Units/Unit/Helicopter"},
    {"paratrooper", "Units/Unit/Paratrooper"},
};

}  // namespace harness
