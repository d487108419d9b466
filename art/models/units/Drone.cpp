// A mechanical wasp with one laser eye. The origin is the middle of its thorax.

#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

// Builds a flying machine on bones of its own instead of the humanoid rig, and animates it with
// poses computed from time. The thorax is the root, and the head, abdomen and wings hang on it, so
// moving it carries the whole body. Most clips add a few small poses: wings() and body() set the
// angles, and hovering() lays the buzz and bob on top. The fall ends in the same grounded pose
// that the rise starts from, so the two clips join.
constexpr Paint kYellow{0xffd21f};
constexpr Paint kLaser{0xff2a1e, 1};
constexpr vec3 kNeck{0, 1, 8};
constexpr vec3 kWaist{0, 0, -7};
constexpr vec3 kWingRoot{4, 6, 1};
constexpr vec3 kEye{0, 1, 23};
/// The attack starts the beam once, so it must not loop; it hovers for longer than any drone lasts.
constexpr float kAttackSeconds = 40;

Shape thorax() {
    const Shape jet = lathe({{0, -10}, {4.4f, -11.5f, kChrome}, {3.2f, -6}}, kFlame, 6);
    return ball(8, kDarkSteel.shaded(1.2f)).scaled({1, 0.95f, 1.15f}) + box({5, 3, 11}, kYellow, 1).at({0, 7, 0}) + jet;
}

Shape head() {
    const Shape shell =
        lathe({{0, -1}, {6, 1}, {7.4f, 6}, {6.4f, 10, kBlack}, {5.4f, 11.4f, kLaser}, {3.4f, 14}, {0, 15.2f}}, kYellow);
    const Shape antenna =
        tube({{{2.5f, 6, 7}, 0.7f}, {{4.5f, 12, 9}, 0.6f}, {{6, 14, 15}, 0.5f}}, kBlack, 3, Ends::Open) +
        ball(1.5f, kLaser, 4).at({6, 14, 15});
    const Shape jaw =
        tube({{{4.5f, -4, 7}, 1.8f}, {{5.5f, -8, 12}, 1.4f}, {{2, -8.5f, 17}, 0}}, kChrome, 4, Ends::Open);
    return shell.alongZ() + (antenna + jaw).paired();
}

Shape abdomen() {
    // Built hanging down from the waist; the turn of 76 degrees swings it out behind, 14 short of
    // level.
    const Shape stripes = lathe({{0, -35},
                                 {2, -25, kBlack},
                                 {5.6f, -22, kYellow},
                                 {8.2f, -18, kBlack},
                                 {9.2f, -14.5f, kYellow},
                                 {9.2f, -10, kBlack},
                                 {8, -6.5f, kYellow},
                                 {3, 0}},
                                kChrome);
    return stripes.turned({76, 0, 0});
}

Shape wing() {
    const Shape blade =
        slab({{0, -1}, {0, 1.5f}, {15, 5}, {25, 3.5f}, {28, 0}, {23, -4}, {11, -3.6f}}, 0.7f, {0xdfe6f5, 0.35f}) +
        rod({0, 1.5f, 0}, {0, 5, 17}, 0.8f, kEnemyAccent, 4);
    const Shape flat = blade.turned({0, 0, 90});
    // One blade serves twice: the hind wing is the same shape at 0.68 of the size, swept 34
    // degrees further back and set a little lower, so the two don't coincide.
    return flat.turned({0, 112, 0}) + flat.scaled(0.68f).turned({0, 146, 0}).at({0, -1, -2});
}

Shape legs() {
    return tube({{{5, -4, 4}, 1.1f}, {{10, -7, 6}, 1}, {{8, -14, 3}, 0.4f}}, kBlack, 4, Ends::Open)
        .row(3, {0, 0, -4.6f})
        .paired();
}

Pose wings(float lift) {
    // The wings mirror each other, so the same lift needs opposite signs.
    return Pose().turn("WingR", {0, 0, lift}).turn("WingL", {0, 0, -lift});
}

Pose body(float pitch, float curl) {
    // A positive curl brings the tail down and under: 42 takes the abdomen from 76 degrees off
    // vertical to 34.
    return Pose().turn("Thorax", {pitch, 0, 0}).turn("Abdomen", {-curl, 0, 0});
}

/// The buzz and bob of flight, which repeat every second.
Pose hovering(float seconds) {
    // The buzz and the bob make whole cycles in a second, 8 and 1, so a one-second loop closes
    // cleanly. A factor such as 7.5 would make it jump.
    return wings(8 + 18 * wave(8 * seconds))
        .move("Thorax", {0, 1.5f * wave(seconds), 0})
        .turn("Abdomen", {5 * wave(seconds - 0.2f), 0, 0});
}

Pose attacking(float phase) {
    // Phase covers the full 40 seconds, so it is turned back into seconds to keep the wings at
    // their usual speed.
    const float seconds = phase * kAttackSeconds;
    const Pose aimed = body(4, 42).turn("Head", {16, 0, 0});
    // The wind-up takes the first 0.4 seconds, with the rear-back at 0.22. The min then holds its
    // argument at 1, so the aim stays fixed while the hovering goes on.
    return hovering(seconds) +
           keyed({{0, body(10, 0)}, {0.55f, body(-24, 25)}, {1, aimed, Ease::Strike}})(std::min(seconds / 0.4f, 1.f));
}

Pose shaking(float phase) {
    const float jolt = wave(3 * phase + 0.25f);
    return (body(-18 + 8 * jolt, -14 * jolt) + wings(55 + 15 * jolt))
        .turn("Thorax", {0, 9 * wave(2 * phase), 10 * jolt});
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model;
    // Shapes are built about their own joint and moved to it here. The shape and the bone must use
    // the same point, or the part would swing about empty space.
    model.bone("Thorax", {}, {}, thorax() + legs()).bone("Head", kNeck, "Thorax", head().at(kNeck));
    model.bone("Abdomen", kWaist, "Thorax", abdomen().at(kWaist));
    // These bones start without a shape and must exist before addPair fills them.
    model.bone("WingL", mirrorPoint(kWingRoot), "Thorax").bone("WingR", kWingRoot, "Thorax");
    addPair(model, "Wing", wing().at(kWingRoot));
    model.socket("Eye", kEye, "Head").socket("Jet", {0, -11.5f, 0}, "Thorax");

    model.clip(loop("Run", 1, [](float phase) { return hovering(phase) + body(10, 0); }));
    model.clip(loop("Idle", 1, hovering))
        .clip(once("Attack", kAttackSeconds, attacking))
        .clip(loop("Shock", 0.4f, shaking));
    const Pose grounded = (body(6, -16) + wings(-16)).turn("Thorax", {0, 12, 22}).turn("Head", {14, 0, 0});
    // Starts from the first frame of the shock. It hits the ground at 0.43, about 0.3 seconds in,
    // bounces up by 5 and drops back.
    model.clip(once("Fallback", 0.7f,
                    {{0, shaking(0)},
                     {0.25f, body(-50, 30) + wings(70)},
                     {0.43f, grounded, Ease::Strike},
                     {0.65f, (grounded + wings(35)).move("Thorax", {0, 5, 0}), Ease::Settle},
                     {1, grounded, Ease::Strike}}));
    const Motion rising = keyed({{0, grounded},
                                 {0.25f, Pose().turn("Head", {0, 28, 0})},
                                 {0.42f, Pose().turn("Head", {0, -28, 0})},
                                 {0.6f, body(8, 10)},
                                 {1, body(-14, 14)}});
    model.clip(once("StandUp", 2.3f, [=](float phase) {
        const float seconds = phase * 2.3f;
        // The rise is over at 0.9 seconds, and the buzz fades in between 0.35 and 0.7. Without the
        // fade the wings would beat at full swing while it still lies on the ground.
        return rising(std::min(seconds / 0.9f, 1.f)) + hovering(seconds) * glm::smoothstep(0.35f, 0.7f, seconds);
    }));
    saveUnit(oven, "Drone", model.shade({.strength = 0.5f, .onGround = false}), body(0, 24) + wings(38),
             {.yaw = -55, .pitch = 20});
}
