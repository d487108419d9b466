#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace art::model {

/// The colour of a surface, and how much of it shines by itself.
struct Paint {
    std::uint32_t hex = 0xffffff;  ///< sRGB, as 0xRRGGBB.
    float glow = 0;                ///< 0 is lit like anything else, 1 ignores light and shade.
    int swatch = 0;  ///< For models that the game recolours: which of its picture's kSwatches stripes tints this.

    glm::vec3 rgb() const;
    /// Darker below 1, brighter above.
    Paint shaded(float factor) const;
    Paint mixed(Paint other, float share) const;
    constexpr Paint glowing(float amount = 1) const { return {hex, amount, swatch}; }
};

constexpr int kSwatches = 8;

/// The colours that all models share.
namespace palette {

constexpr Paint kBlack{0x1b1d26};
constexpr Paint kDarkSteel{0x39404f};
constexpr Paint kSteel{0x5d6779};
constexpr Paint kLightSteel{0x9ba7b8};
constexpr Paint kChrome{0xd5dde8};
constexpr Paint kWhite{0xf4f1e8};
constexpr Paint kRubber{0x2b2a30};
constexpr Paint kLeather{0x6e432a};
constexpr Paint kWood{0xb07a42};
constexpr Paint kCopper{0xd07a42};
constexpr Paint kBrass{0xd9a640};
constexpr Paint kGold{0xffc83a};
constexpr Paint kHazard{0xffc61f};
constexpr Paint kDanger{0xdc2b24};
constexpr Paint kSkin{0xf0b088};
constexpr Paint kFlesh{0xc4283a};
constexpr Paint kBone{0xf3e7c9};

constexpr Paint kEnemyAccent{0xf4511e};
constexpr Paint kEnemyGlow{0xff8a2a, 1};
constexpr Paint kFlame{0xffd76a, 1};
/// The tower's electricity. Nothing of the enemy's wears it.
constexpr Paint kPower{0x7ff0ff, 1};

}  // namespace palette
}  // namespace art::model
