// The pieces that fly when a unit bursts, each centred on its origin, and the ice that holds a frozen one.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Builds loose pieces, some cut from the finished soldier and some modelled here, and saves each
// as a small model. Cut pieces keep the place they had on the body, so the bone ends are set at
// the same joints before the two are merged. The save helper in bake() then moves the middle of
// the bounds to the origin, which lets the shapes be built wherever is handy. The ice block goes
// round that helper: it keeps its foot near y = 0 and carries a clip.
Shape soldierPieces(std::initializer_list<std::string_view> bones) {
    const Model whole = soldier();
    Shape shape;
    for (const std::string_view bone : bones) shape += whole.nodes()[whole.indexOf(bone)].shape;
    return shape;
}

Shape boneEnd(vec3 place) {
    return lathe({{2.6f, -0.8f}, {1, 0.6f, kBone}, {0.9f, 2.6f}, {1.7f, 3.6f}, {0, 4.4f}}, kFlesh, 5).at(place);
}

Shape gear() {
    // The profile ends on its first point, which closes it and gives the bore of radius 2 a wall.
    // The teeth start at 4.8, inside the rim's 5.6, so they are rooted in it.
    return lathe({{2, -1.2f}, {5.6f, -1.2f}, {5.6f, 1.2f}, {2, 1.2f}, {2, -1.2f}}, kBrass) +
           box({2.4f, 2.3f, 2.8f}, kBrass).at({0, 0, 6.2f}).ring(8);
}

Shape spring() {
    constexpr int kKnotsPerCoil = 6;
    std::vector<Knot> path;
    // The bound is inclusive: 4 coils of 6 knots take 24 steps and so 25 knots. At i = 6 the path
    // has gone round once and climbed 3.6.
    for (int i = 0; i <= 4 * kKnotsPerCoil; ++i) {
        const float coils = static_cast<float>(i) / kKnotsPerCoil;
        path.push_back({{3.4f * wave(coils), 3.6f * coils, 3.4f * wave(coils + 0.25f)}, 0.9f});
    }
    return tube(path, kChrome, 3);
}

Shape tornPlate() {
    const Shape plate =
        slab({{-7, -5}, {7, -5}, {7, 1}, {4, 0.5f}, {3, 5}, {-1, 2.5f}, {-4, 6}, {-7, 3}}, 1.4f, kSteel);
    // The stripe is 1.8 thick on a plate of 1.4, so it shows 0.2 proud on both faces.
    return plate + box({1.8f, 2.6f, 14.2f}, kEnemyAccent).at({0, -3.4f, 0}) +
           box({2.4f, 1.2f, 1.2f}, kChrome).row(3, {0, 0, 4.4f}).at({0, -0.8f, -5});
}

Shape crystal(float radius, float height, int seed) {
    constexpr Paint kDeep{0x5aa8f0, 0.3f};
    constexpr Paint kFrost{0xeefaff, 0.4f};
    return lathe({{0, 0}, {0.8f * radius, 0}, {radius, 0.72f * height}, {0.45f * radius, 0.93f * height}, {0, height}},
                 kDeep, 6)
        .roughened(0.12f * radius, seed)
        .painted([&](const Corner& corner) {
            // Frost grows with height and on faces toward +z: halfway up, a face square to +z gets
            // 0.5 + 0.2 = 0.7. The clamp is needed because the sum can leave 0 to 1 at either end.
            return kDeep.mixed(kFrost, glm::clamp(corner.position.y / height + 0.2f * corner.normal.z, 0.f, 1.f));
        });
}

Model iceBlock() {
    Shape cluster = crystal(17, 52, 1);
    for (int i = 0; i < 6; ++i) {
        // The order matters: a shard leans outward at the origin, moves 11 out, and only then
        // swings round the y axis to its own sixth of the circle.
        cluster += crystal(6 + scatter(i, 1), 23 + 7 * scatter(i, 2), i)
                       .turned({26 + 8 * scatter(i, 3), 0, 0})
                       .at({0, -2, 11})
                       .turned({0, 60.f * i + 20 * scatter(i, 4), 0});
    }
    const auto grown = [](float width, float height) { return Pose().scale("Ice", {width, height, width}); };
    Model model;
    model.part("Ice", cluster).shade({.strength = 0.2f});
    // Ice shoots up past its full height, to 1.12 at 0.24 seconds, then settles; the empty last
    // pose is the model at its own size.
    return model.clip(once("ice", 0.4f, {{0, grown(0.5f, 0.05f)}, {0.6f, grown(0.94f, 1.12f), Ease::Settle}, {1, {}}}));
}

}  // namespace

void art::bake(const Oven& oven) {
    const auto save = [&](const std::string& name, const Shape& shape) {
        const auto [low, high] = shape.bounds();
        // The blade spans z from -9 to 16, so it moves back by 3.5 and ends up at -12.5 to 12.5.
        Model()
            .part(name, shape.at(-(low + high) / 2.f))
            .shade({.reach = 5, .strength = 0.45f, .onGround = false})
            .save(oven, "Models/Remains/" + name);
    };
    save("Head", soldierPieces({"Head"}));
    save("Helmet", soldierHelmet());
    save("Arm", soldierPieces({"ArmR", "ForearmR", "HandR"}) + boneEnd(joint::kShoulder + 2.f * kUp));
    save("Leg", soldierPieces({"ThighR", "ShinR", "FootR"}) + boneEnd(joint::kHip + 1.6f * kUp));
    save("Cuirass", soldierPieces({"Chest"}) + boneEnd(joint::kNeck + kUp));
    save("Gear", gear());
    save("Wheel", wheel(6.5f, 4.5f, kHazard));
    save("Spring", spring());
    save("Plate", tornPlate());
    save("Blade", box({4.6f, 0.9f, 18}, kDarkSteel) + box({4.6f, 0.9f, 7}, kHazard).at({0, 0, 12.5f}));
    save("IceShard", crystal(3.2f, 11, 7));
    iceBlock().save(oven, "Models/Remains/IceBlock");
}
