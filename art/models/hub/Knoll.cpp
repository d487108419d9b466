// What the tower stands on in the hub: a steel pad on a grassy knoll. It is seen from -z, and the pad's top is y = 0.

#include "kit/model/Kit.h"
#include "kit/world/Props.h"
#include "kit/world/Rampart.h"

using namespace art::model;
using namespace art::model::palette;
using namespace art::world;

namespace {

// Builds one static part out of a pad, a mound and scattered scenery, and saves it as the hub's
// ground. The three are simply added together, so they fit by shared heights: the pad's plate
// reaches down to y = -8, the mound is flat at -7.6, and onLawn sets things at -8, which sinks
// their feet 0.4 into the lawn. A change to kLawn therefore moves the lawn, the plate's foot and
// the scenery together, while the pad's top stays at 0.
constexpr float kLawn = -7;
constexpr Paint kGrass{0x3f8f5c};
constexpr Paint kShadedGrass{0x25634f};
constexpr Paint kRock{0x5f7391};
constexpr Paint kDeepRock{0x152744};

Shape pad() {
    const Shape plate = lathe(
        {{60, kLawn - 1}, {60, -5}, {57, -3}, {55, -3, kPower}, {54, -1.2f, kSteel}, {52, 0}, {0, 0}}, kDarkSteel, 32);
    // Eight clamps stand 45 degrees apart, so the extra half step of 22.5 makes them straddle the
    // axes instead of sitting on them.
    const Shape clamp = box({9, 7, 11}, kLightSteel, 1.2f).at({0, -3.5f, 57}) +
                        box({4, 1.6f, 1}, kGold.glowing(0.6f)).at({0, -3, 62.6f});
    return plate + clamp.ring(8).turned({0, 22.5f, 0});
}

/// Wider than deep, and darker toward its foot, where it sinks into the night.
Shape mound() {
    const Shape body = lathe({{150, -105},
                              {141, -78},
                              {131, -58},
                              {128, -44},
                              {121, -30},
                              {112, -19},
                              {109, -11},
                              {100, kLawn - 0.6f},
                              {80, kLawn - 0.6f},
                              {0, kLawn - 0.6f}},
                             kRock, 22);
    // The multipliers of the angle must be whole numbers: atan2 jumps from pi to -pi, and only
    // then do the sines meet there without a tear. The swell stays within 0.915 to 1.085, so the
    // lawn's 100 becomes about 80 along z and at least 73, still clear of the clamps, which end
    // near 63. Height is left alone, which keeps the lawn flat.
    const auto ragged = [](vec3 point) {
        const float angle = std::atan2(point.z, point.x);
        const float swell = 1 + 0.05f * std::sin(5 * angle + 0.2f * point.y) + 0.035f * std::sin(9 * angle);
        return point * vec3(1.12f * swell, 1, 0.8f * swell);
    };
    return body.warped(ragged, 1).painted([](const Corner& corner) {
        // Both tests are needed: the slope test keeps grass off the cliffs, and the height test
        // keeps it off level ledges further down.
        if (corner.normal.y > 0.8f && corner.position.y > -12)
            return kGrass.mixed(kShadedGrass, glm::smoothstep(60.f, 125.f, glm::length(corner.position)));
        return kRock.mixed(kDeepRock, glm::smoothstep(10.f, 55.f, -corner.position.y));
    });
}

// Scaling comes before the move, so size changes neither the spot nor the depth of the foot.
Shape onLawn(const Shape& shape, float x, float z, float size = 1) {
    return shape.scaled(size).at({x, kLawn - 1, z});
}

Shape scenery() {
    constexpr Paint kNeedles{0x1c5350};
    constexpr Paint kTips{0x2f7d68};
    constexpr Paint kCrystal{0x5fd8ff, 0.55f};
    Shape all = onLawn(post(), 90, -6, 0.55f).paired();
    all += onLawn(fir(kNeedles, kTips, 1), -96, 30, 0.5f) + onLawn(fir(kNeedles, kTips, 2), -108, 6, 0.36f);
    all += onLawn(fir(kNeedles, kTips, 3), 100, 26, 0.44f);
    all += onLawn(boulders(9, kRock, 4), -88, -30) + onLawn(boulders(7, kRock, 5), 106, -20) +
           onLawn(rock(5, kRock, 6), 52, -60);
    all += onLawn(crystals(17, kCrystal, 7), 84, -34) + onLawn(crystals(11, kCrystal, 8), -66, -50);
    all += onLawn(bush(8, kGrass, 9), -72, 24) + onLawn(bush(7, kGrass, 10), 74, 28);
    // The angles run from 170 to 370 degrees, where the sine is mostly negative, so the tufts line
    // the edge on the viewer's side.
    for (int i = 0; i < 26; ++i) {
        const float angle = glm::radians(170 + 8.f * i);
        const float reach = 1 + 0.08f * scatter(i);
        all += onLawn(tuft(6, kShadedGrass, {0x6cc27a}, i), 96 * reach * std::cos(angle), 72 * reach * std::sin(angle));
    }
    return all;
}

}  // namespace

void art::bake(const Oven& oven) {
    Model().part("Knoll", pad() + mound() + scenery()).save(oven, "Models/Hub/Knoll");
}
