// A heavy robot on the humanoid rig, with pile-driver fists.

#include "kit/units/Trooper.h"

using namespace art::model;
using namespace art::model::joint;

namespace {

// Builds a robot's body on the humanoid rig, gives it gaits, borrowed falls and four attacks of
// its own, and saves it enlarged. Body shapes are placed in the rig's own space, at its joints,
// and attached to bones by name. The attacks are keyed from a few stances, most of them variations
// on kReady, and key times are fractions of the clip. All goals are written for the rig at its
// natural size, as the scale of 1.5 is applied only on saving.
constexpr Paint kIndigo{0x5a54e0};
constexpr Paint kRedGlow{0xff3a22, 1};
constexpr Goal kGuard{{12.5f, 17, 6}, {-15, 0, 0}};
constexpr Stance kReady{
    .shift = {0, -2, 0}, .chest = {10, 0, 0}, .head = {-10, 0, 0}, .leftHand = kGuard.mirrored(), .rightHand = kGuard};

Model body() {
    Model model = humanoidRig();
    model.add("Hips", box({8, 5.5f, 7}, kDarkSteel, 1.2f).at(kHips));

    const Shape hull = box({11, 12, 10}, kLightSteel, 2).tapered({1.55f, 1.45f}).at({0, 23, -0.5f});
    // A turn of 90 degrees would face the lamp straight ahead; the 100 tips it slightly down.
    const Shape core = lathe({{3.8f, 0}, {3.4f, 1.6f}, {2.4f, 1.6f, kRedGlow}, {0, 2.4f}}, kDarkSteel, 6)
                           .turned({100, 0, 0})
                           .at({0, 23, 5.2f});
    const Shape stack =
        lathe({{1.8f, 0}, {1.8f, 10, kChrome}, {2.5f, 10.4f}, {2.5f, 13, kEnemyGlow}, {0, 12}}, kDarkSteel, 6);
    model.add("Chest", hull + core + stack.turned({-20, 0, -6}).at({3.8f, 21, -6.5f}).paired());

    const Shape skull = box({8, 7, 8.4f}, kChrome, 1.8f) + box({8.5f, 1.7f, 4.4f}, kRedGlow).at({0, 0.6f, 2.3f}) +
                        box({7.4f, 2.8f, 5}, kDarkSteel).at({0, -2.4f, 3}) +
                        box({1.8f, 2, 7.6f}, kIndigo).at({0, 3.8f, -0.4f});
    model.add("Head", skull.at({0, 31.5f, 3}));

    const Shape spike = cone(1.7f, 4.5f, kChrome, 4);
    const Shape pauldron = box({7, 6, 9.5f}, kIndigo, 1.8f) + spike.at({0.5f, 2.8f, 0});
    addPair(model, "Arm",
            pauldron.turned({0, 0, -22}).at(kShoulder + vec3(3, 2, 0)) +
                rod(kShoulder, kElbow, 2.2f, kBlack, 5, Ends::Open));
    addPair(model, "Forearm", tube({{kElbow + kUp, 2.6f}, {kHand + kUp, 3.8f}}, kLightSteel));
    // The spikes are paired about the fist's own middle, before it is moved to the hand, so there
    // are two on each fist.
    const Shape fist = box({8, 8, 9}, kIndigo, 1.6f) + box({7, 6, 2}, kEnemyAccent).at({0, 0, 4.8f}) +
                       spike.alongZ().at({1.8f, 0, 5.6f}).paired();
    addPair(model, "Hand", fist.at(kHand + vec3(0.5f, 0, 1)));

    addPair(model, "Thigh", rod(kHip, kKnee, 2.2f, kBlack, 5, Ends::Open));
    addPair(model, "Shin", box({4.6f, 7, 5}, kLightSteel).tapered({1.15f, 1.3f}).at({kKnee.x + 0.4f, 6.4f, 0.3f}));
    addPair(
        model, "Foot",
        slab({{-4, 0}, {7, 0}, {6.4f, 2}, {2, 4}, {-3.4f, 4}}, 6.2f, kIndigo.shaded(0.8f)).at({kAnkle.x + 0.4f, 0, 0}));
    return model;
}

/// A left and a right, landing at 0.45 and 0.9.
std::vector<Key> oneTwo(const Stance& drawnBack, const Stance& landed) {
    // Opens with the second blow already landed, the same pose it ends on, so the keys can loop
    // without a jump. The stances describe the right hand, and their mirror images give the left.
    return {{0, landed},
            {0.3f, drawnBack.mirrored()},
            {0.45f, landed.mirrored(), Ease::Strike},
            {0.53f, landed.mirrored()},
            {0.76f, drawnBack},
            {0.9f, landed, Ease::Strike},
            {1, landed}};
}

void addAttacks(Model& model) {
    const Goal overhead{{8, 37, 1}, {-100, 0, 0}};
    const Goal pounding{{5, 26, 13}, {-10, 0, 0}};
    // Shared by the standing smash and the leap, as is the stance below, so a change here alters
    // both attacks.
    const Stance rearing{.shift = {0, -0.4f, -2},
                         .chest = {-22, 0, 0},
                         .head = {10, 0, 0},
                         .leftHand = overhead.mirrored(),
                         .rightHand = overhead};
    // The head's -32 takes back most of the 42 degrees that hips and chest lean, so he still looks
    // ahead.
    const Stance smashing{.shift = {0, -5, 2.5f},
                          .hips = {14, 0, 0},
                          .chest = {28, 0, 0},
                          .head = {-32, 0, 0},
                          .leftHand = pounding.mirrored(),
                          .rightHand = pounding};
    // The raised fists are held from 0.55 to 0.74 as a warning. They land at 0.9 of 0.9 seconds,
    // which is 0.81 seconds in.
    model.clip(once("attack1", 0.9f,
                    {{0, kReady}, {0.55f, rearing}, {0.74f, rearing}, {0.9f, smashing, Ease::Strike}, {1, smashing}}));

    Stance drawnBack = kReady;
    // The chest swings from 38 to -38 degrees, and the head turns against it both times to stay on
    // the target.
    drawnBack.chest = {4, 38, 0};
    drawnBack.head = {-6, -32, 0};
    drawnBack.rightHand = {{14, 23, -5}, {0, -25, 0}};
    Stance punching = kReady;
    punching.shift = {0, -3, 3};
    punching.chest = {14, -38, 0};
    punching.head = {-14, 34, 0};
    punching.rightHand = {{14, 26, 12}, {-12, 36, 0}};
    std::vector<Key> hooks = oneTwo(drawnBack, punching);
    // In a loop of 0.6 seconds the blows land at 0.27 and 0.54 seconds.
    model.clip(loop("attack3", 0.6f, keyed(hooks)));
    // The single version starts from the guard instead of a landed punch. This must come after the
    // loop is made, which needs its first and last poses alike.
    hooks.front().pose = kReady;
    model.clip(once("attack2", 1, hooks));

    // The leap crouches, rises 24 with both feet off the ground, and comes down into the smash at
    // 0.9.
    Stance crouched = kReady;
    crouched.shift.y = -6;
    crouched.chest.x = 30;
    Stance airborne = rearing;
    airborne.travel.y = 24;
    airborne.leftFoot = {{-4.5f, 9, 4}, {20, 0, 0}};
    airborne.rightFoot = {{4.5f, 6, -6}, {60, 0, 0}};
    model.clip(once("attack4", 1,
                    {{0, kReady},
                     {0.18f, crouched},
                     {0.6f, airborne, Ease::Settle},
                     {0.9f, smashing, Ease::Strike},
                     {1, smashing}}));
}

}  // namespace

void art::bake(const Oven& oven) {
    Model model = body();
    // Works on a copy, so the full infantry set stays out of the saved model and just the three
    // clips picked below go in.
    Model infantry = model;  // Lends its shock and falls, which lie on what the body wears on its back.
    addInfantryClips(infantry);

    // The stride is lengthened by the same 1.5 as the body is enlarged.
    model.clip(gaitClip("run", 1.5f * kStrideSeconds, running));
    model.clip(gaitClip("idle", 0.5f, resting, {.left = kGuard.mirrored(), .right = kGuard}));
    model.clip(infantry.clipNamed("shock"));
    model.clip(infantry.clipNamed("fallBack1").named("fall"))
        .clip(infantry.clipNamed("standUpForward1").named("stand"));
    addAttacks(model);
    saveUnit(oven, "Cyborg", model.scaled(1.5f), kReady);
}
