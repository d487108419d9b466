// The player's bomber, which flies along +z, and the satellite, which aims down -y.
#include "kit/model/Kit.h"

using namespace art::model;

namespace {

// Builds the two craft as rigid models with a single part, "Hull", and saves them. Turned profiles
// form the bodies, and whatever comes in twos is modelled on the +x side and mirrored by paired().
// Sockets are not mirrored that way, so the bomber's two jets are written out by hand. Both models
// are shaded with onGround off, as they hang in the air.
constexpr Paint kLivery{0x2f78e0};
constexpr Paint kSolarCell{0x2456d8, 0.45f};

/// A right wing, from its outline as (z, x) points.
Shape wing(std::vector<vec2> outline, float thickness, Paint paint) {
    return slab(std::move(outline), thickness, paint).alongX();
}

Model bomber() {
    const Shape fuselage =
        lathe({{0, -46}, {4, -44}, {8.5f, -18}, {10, 8}, {8.5f, 28, kLivery}, {5, 42}, {0, 52}}, kChrome, 10).alongZ();
    const Shape canopy = ball(6, kPower.glowing(0.6f)).scaled({1, 0.9f, 2.2f}).at({0, 7.5f, 20});
    const Shape engine =
        lathe({{0, -15}, {4.5f, -15, kDarkSteel}, {6, -8, kLightSteel}, {6, 11, kLivery}, {5, 15, kBlack}, {0, 13}},
              kPower, 8)
            .alongZ();
    // The coloured tip shares the points (-12, 46) and (-26, 46) with the main wing, so the two
    // meet without a gap. Move them in both outlines.
    const Shape side = wing({{20, 5}, {-12, 46}, {-26, 46}, {-16, 5}}, 3, kChrome) +
                       wing({{-12, 46}, {-22, 60}, {-30, 60}, {-26, 46}}, 3, kLivery) +
                       wing({{-28, 3}, {-44, 24}, {-51, 24}, {-44, 3}}, 2, kLivery) + engine.at({23, 3, -9}) +
                       cylinder(4.5f, 3.6f, kLivery).at({37, 0, -12});
    const Shape fin = slab({{-24, 5}, {-43, 28}, {-52, 28}, {-44, 2}}, 2.4f, kLivery);

    Model model;
    // The jets sit at the engines' tails: the engine is placed at z = -9 and its profile starts at
    // -15, which gives -24. Moving the engine means moving both sockets.
    model.part("Hull", fuselage + canopy + fin + side.paired())
        .socket("JetL", {-23, 3, -24})
        .socket("JetR", {23, 3, -24});
    return model.shade({.reach = 5, .onGround = false});
}

Model satellite() {
    const Shape core = lathe({{0, 14}, {10, 14}, {13, 18, kGold}, {13, 36, kChrome}, {9, 41}, {0, 42}}, kSteel, 8);
    const Shape emitter = lathe({{0, 8}, {19, 2, kChrome}, {20, 4}, {7, 15}}, kPower, 12) + ball(6, kPower) +
                          torus(13.5f, 1.6f, kPower, 8, 4).at({0, 27, 0});
    const Shape aerial = rod({0, 40, 0}, {0, 58, 0}, 0.9f, kChrome) + ball(2.6f, kDanger.glowing()).at({0, 59, 0});
    // Columns at x = 27, 39 and 51 and rows at z = -6.2 and 6.2 centre the cells on the panel. At
    // 2.2 thick against 1.4, they stand 0.4 proud of both faces.
    const Shape cells = box({10.5f, 2.2f, 11}, kSolarCell).at({27, 0, -6.2f}).row(3, {12, 0, 0}).row(2, {0, 0, 12.4f});
    // The tilt comes before the lift to y = 28, so the panel turns about its own strut.
    const Shape panel =
        (box({39, 1.4f, 27}, kChrome).at({39, 0, 0}) + cells + rod({10, 0, 0}, {22, 0, 0}, 1.8f, kSteel))
            .turned({-30, 0, 0})
            .at({0, 28, 0});

    Model model;
    model.part("Hull", core + emitter + aerial + panel.paired());
    return model.shade({.reach = 5, .onGround = false});
}

}  // namespace

void art::bake(const Oven& oven) {
    bomber().save(oven, "Models/Specials/Bomber");
    satellite().save(oven, "Models/Specials/Satellite");
}
