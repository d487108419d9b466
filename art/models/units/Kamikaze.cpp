// A runner who hugs a bomb nearly his own size.

#include "kit/units/Hardware.h"
#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

constexpr Paint kPink{0xff4f9e};
// Both the Bomb bone's pivot and the middle of its mesh, so swelling and turning happen about the
// bomb's own centre.
constexpr vec3 kBombCentre{0, 20, 15};
// The hand lies about 10.3 from the bomb's centre, just outside its radius of 10. Moving or
// resizing the bomb means moving this too.
constexpr Goal kHug{{9.5f, 20, 11}};
constexpr Carry kCarry{.left = kHug.mirrored(), .right = kHug, .neverLetsGo = true};

Shape bomb() {
    const Shape skull = ball(3.6f, kWhite, 6).scaled({0.4f, 1, 1.05f}) +
                        box({2, 3, 3.6f}, kWhite).at({-0.2f, -3.2f, 0}) +
                        box({1, 1.8f, 1.7f}, kBlack).row(2, {0, 0, 3}).at({1.1f, -0.2f, -1.5f});
    const Shape neck = cylinder(2.8f, 3.4f, kPink, 6) + fuse(8).turned({0, 180, 0});
    // Skulls and neck are first pushed out to the surface and then turned, so they slide over the
    // ball and stay upright on it.
    return ball(10, {0x2c3040}, 10) + skull.at({9.3f, 0, 0}).turned({0, -22, 24}).paired() +
           neck.at({0, 10.4f, 0}).turned({16, 0, 0});
}

Shape head() {
    const Shape mohawk = slab(
        {{5, 3}, {7.5f, 10}, {3, 8}, {2, 14}, {-1, 8.6f}, {-5, 13}, {-4.6f, 7}, {-10.5f, 8.5f}, {-6, 1}}, 2.8f, kPink);
    const Shape band = lathe({{6.9f, 1.9f}, {6, 4.2f}}, kWhite) +
                       slab({{-6, 3}, {-13, 3.4f}, {-10.5f, 1}, {-12.5f, -2}}, 0.8f, kWhite);
    return maskedHead() + (mohawk + band).at(kHeadCentre);
}

/// Holds the bomb `lift` from where it is hugged, swollen by a factor.
Pose holding(Stance stance, vec3 lift, float swelling) {
    // The carry sets the hands on the bomb first, and the lift is then added to that. They take
    // only four fifths of it: at a lift of 20 the hands rise 16.
    stance = kCarry(stance);
    stance.leftHand.place += lift * 0.8f;
    stance.rightHand.place += lift * 0.8f;
    return Pose(stance).move("Bomb", lift).scale("Bomb", vec3(swelling));
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model = trooper({.colour = kPink, .armour = kSkin, .gloves = kWhite, .girth = 0.9f});
    // The bomb hangs from the chest, so it follows his lean, and the lifts in holding() come on
    // top of that.
    model.add("Head", head()).bone("Bomb", kBombCentre, "Chest", bomb().at(kBombCentre));
    model.socket("Fuse", kBombCentre + vec3(0, 15.3f, 9), "Bomb");
    addInfantryClips(model, kCarry);
    model.clip(model.clipNamed("run").plus([](float phase) {
        // The bomb bounces twice per cycle while the chest swings once.
        return Pose()
            .turn("Chest", {-22, -10 * wave(phase + 0.3f), 0})
            .turn("Head", {14, 0, 0})
            .move("Bomb", {0, wave(2 * phase + 0.2f), 0});
    }));

    // On his belly he rolls the bomb ahead of him.
    model.clip(gaitClip("crawl", 0.55f, crawling).plus([](float phase) {
        // The bomb rocks between -80 and -56 degrees instead of rolling right round, so it is back
        // at its starting angle when the loop closes.
        return Pose().move("Bomb", {0, 23, -12}).turn("Bomb", {12 * wave(2 * phase) - 68, 0, 0});
    }));

    // Both attacks end in the blast.
    const Pose ready = holding({}, {}, 1);
    const Pose crouched = holding({.shift = {0, -5, -2}, .chest = {16, 0, 0}, .head = {-20, 0, 0}}, {}, 1);
    // Only the right foot gets a goal; members not named here keep the defaults of Stance.
    const Stance jumping{
        .travel = {0, 9, 0}, .chest = {-20, 0, 0}, .head = {-15, 0, 0}, .rightFoot = {{4.5f, 7, -6}, {60, 0, 0}}};
    // Key times are shares of the clip, so the crouch at 0.22 falls 0.2 seconds in. The swelling
    // grows from key to key, up to 1.4 at the end.
    model.clip(once("attack1", 0.9f,
                    {{0, ready},
                     {0.22f, crouched},
                     {0.55f, holding(jumping, {0, 20, -3}, 1.05f), Ease::Settle},
                     {0.75f, holding(jumping, {0, 23, -6}, 1.2f)},
                     {1, holding({.shift = {0, -5, 2}, .chest = {26, 0, 0}}, {0, 4, 3}, 1.4f), Ease::Strike}}));
    const auto diving = [](float height, float tumble) {
        return Stance{.travel = {0, height, 0},
                      .tumble = {tumble, 0, 0},
                      .chest = {-14, 0, 0},
                      .head = {-30, 0, 0},
                      .leftFoot = {{-5, 5, -4}, {60, 0, 0}},
                      .rightFoot = {{5, 7, -7}, {70, 0, 0}}};
    };
    // Between the last two keys he drops from 20 to 4 while his tumble goes from 50 to 78 degrees,
    // which brings him down head first.
    model.clip(once("attack2", 0.8f,
                    {{0, ready},
                     {0.15f, crouched},
                     {0.6f, holding(diving(20, 50), {0, 8, 0}, 1.1f), Ease::Settle},
                     {1, holding(diving(4, 78), {0, 14, -2}, 1.4f), Ease::Strike}}));
    // The portrait is a frame of the run just built, so it follows changes to that clip.
    saveUnit(oven, "Kamikaze", model, model.clipNamed("run").motion(0.05f), {.yaw = -62});
}
