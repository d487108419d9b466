// The nine towers, the shell of arcs round their cores, and what is left when one falls.

#include <fmt/format.h>

#include "kit/world/Tower.h"

using namespace art::model;
using namespace art::world;

namespace {

/// The game turns every tower back by this much.
constexpr vec3 kFacing{0, 35, 0};
// Shared by the towers and the wreck, so that a ruin is shaded like the tower it replaces.
constexpr Occlusion kShade{.reach = 14, .strength = 0.62f};

// Four sides and two points: 3 high and 1.2 across before scaling, so size 5.5 stands 16.5 high.
Shape crystal(float size) {
    return lathe({{0, -1.5f}, {0.6f, 0}, {0, 1.5f}}, kCharge, 4).scaled(size);
}

/// A thin hoop with charged beads.
Shape hoop(float radius) {
    return torus(radius, 1.3f, kGold, 20, 4) + ball(2.4f, kCharge, 6).at({0, 0, radius}).ring(3);
}

/// From level 5 on, more and more things circle the core.
Model towerModel(const Tower& tower) {
    const vec3 core{0, tower.coreHeight, 0};
    const float reach = tower.coreRadius + 31;
    Model model;
    model.shade(kShade).bone("Base", {}, {}, tower.whole().turned(kFacing));
    // Both bones exist at every level, even with nothing on them, because the idle clip turns them
    // by name. They sit at the core, so what they carry circles it.
    model.bone("Inner", core, "Base").bone("Outer", core, "Base");
    if (tower.level >= 5) model.add("Inner", hoop(reach).turned({10, 0, 0}).at(core));
    // Level 7 gets 3 crystals, level 8 gets 4 and level 9 gets 5. They are ringed about the origin
    // first and moved to the core afterwards; the other way round would not circle the core.
    if (tower.level >= 7) model.add("Outer", crystal(5.5f).at({0, -16, reach + 4}).ring(tower.level - 4).at(core));
    if (tower.level >= 9) model.add("Outer", (hoop(11) + crystal(7).at({0, 5, 0})).at(core + vec3(0, 42, 0)));

    model.socket("Source", core).socket("SourceCenter", core / 2.f);
    // Hangs from the Source socket, so it is added after it.
    model.socket("CoreEdge", core + vec3(0, tower.coreRadius, 0), "Source");
    // In 9 seconds the inner bone turns twice, the outer once the other way with three bobs. Whole
    // counts keep the loop seamless.
    return model.clip(loop("idle", 9, [](float phase) {
        return Pose()
            .turn("Inner", {0, 720 * phase, 0})
            .turn("Outer", {0, -360 * phase, 0})
            .move("Outer", {0, 2 * wave(3 * phase), 0});
    }));
}

/// With the lights out, in the first skin's steel, and sooty in patches.
Shape burnt(const Shape& shape) {
    // Glowing paint goes black, any other paint with a swatch becomes one fixed steel, and the
    // rest keep their own. Soot then mixes in between 0.08 and 0.68, varying with the corner's
    // position, so moving a piece before this call changes its stains.
    return shape.painted([](const Corner& corner) {
        const Paint paint = corner.paint.glow > 0 ? kBlack : corner.paint.swatch != 0 ? Paint{0x8394b0} : corner.paint;
        const vec3 at = corner.position * 0.03f;
        return paint.mixed(kBlack, 0.38f + 0.3f * wave(at.x + at.y) * wave(at.z - at.y));
    });
}

Shape plate(int seed) {
    return box({15, 4, 11}, kArmour, 1).roughened(2.2f, seed);
}

Shape wreck() {
    const Tower tower(3);
    // The slanted cut opens the keep, so its inner faces need to be drawn as well.
    const Shape stump =
        tower.keep().cut({0, 36, 0}, glm::normalize(vec3(-0.5f, 1, 0.3f))).roughened(1.3f, 1).twoSided();
    Shape ruin = tower.plinth() + stump + disc(22, kBlack).at({0, 19, 0});
    // Lowering the column by keepTop brings its foot to the origin, so it topples about the foot
    // before it is set on the stump.
    ruin += tower.column().at({0, -tower.keepTop, 0}).roughened(0.9f, 2).turned({-48, -20, 0}).at({2, 20, -2});
    ruin += coil(14, 3.1f).turned({20, 0, 12}).at({-34, 6, 46}) + horn(40).turned({75, 40, 80}).at({-42, 4, -34});
    ruin += horn(36).turned({25, -30, 10}).at({22, -4, 50});
    Shape embers;
    for (int i = 0; i < 12; ++i) {
        // Each plate tumbles about its own centre, moves out to the rim and only then swings
        // round, one every 30 degrees with some scatter.
        const vec3 tumble = vec3(scatter(i, 1), scatter(i, 2), scatter(i, 3)) * 35.f;
        const vec3 around{0, 30.f * i + 10 * scatter(i, 4), 0};
        ruin += plate(i)
                    .scaled(0.9f + 0.3f * scatter(i, 5))
                    .turned(tumble)
                    .at({0, 3, 54 + 12 * scatter(i, 6)})
                    .turned(around);
        embers += ball(3.4f, kEnemyGlow, 5).roughened(1, i).at({0, 21, 11 + 7 * scatter(i, 7)}).turned(around);
    }
    // The embers join after burnt(), which would have blackened their glow.
    return burnt(ruin) + embers;
}

}  // namespace

void art::bake(const Oven& oven) {
    for (int level = 1; level <= 9; ++level) {
        towerModel(Tower(level)).save(oven, fmt::format("Models/World/Tower{}", level));
    }
    Model().part("Shell", ball(18, Paint{}, 14)).shade({.strength = 0}).save(oven, "Models/World/CoreGlow");
    Model().part("Ruin", wreck()).shade(kShade).save(oven, "Models/World/Wreck");

    const std::array debris{plate(1), coil(8, 2.6f).cut({3, 0, 0}, kRight), horn(22).at({0, -11, -3}),
                            box({9, 10, 12}, kSteel, 1).roughened(2.4f, 3)};
    // Numbered from 0, so the four pieces are Debris0 to Debris3, while the towers count from 1.
    for (size_t i = 0; i < debris.size(); ++i) {
        Model()
            .part("Piece", burnt(debris[i]))
            .shade({.strength = 0})
            .save(oven, fmt::format("Models/World/Debris{}", i));
    }
}
