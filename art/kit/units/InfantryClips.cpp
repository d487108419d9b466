/*
 * Builds the clips of foot soldiers out of stances, which become poses as they are put into keys.
 * Cyclic clips sample a gait function, while falls, stand-ups and blows are short lists of keys
 * with rising phases. One lying stance, computed once, ends both falls and starts the four
 * stand-ups, which is why they can be combined freely. The model needs its body shapes before
 * `addInfantryClips` runs, since the lying and rolling stances are measured against them.
 */
#include "kit/units/InfantryClips.h"

#include "kit/model/Posing.h"
#include "kit/units/Gaits.h"

namespace art::model {
namespace {

using enum Ease;

// The landing at phase 0.7 comes 0.56 seconds into the clip.
constexpr float kFallSeconds = 0.8f;
constexpr float kRiseSeconds = 1;
constexpr float kSoftGround = 0.8f;  ///< Units that a body lying on its back sinks into the ground.

// The right hand may still hold a long weapon, so on the ground it turns that across the body rather than down.
constexpr Stance kLying{.travel = {0, -9.8f, -3},
                        .tumble = {-88, 0, 0},
                        .shift = {},
                        .chest = {2, 0, 0},
                        .head = {12, 25, 0},
                        .leftHand = {{-18, 28, -2}, {-90, 0, 50}},
                        .rightHand = {{18, 20, -2}, {-45, 80, 0}},
                        .leftFoot = {{-6.5f, 3.5f, -1}, {15, -25, 0}},
                        .rightFoot = {{6, 5, -1}, {15, 25, 0}}};

// Fields left out take the defaults of `Stance`, not zero. The feet therefore already stand where
// the upright stance has them, and do not slide during the last part of a stand-up.
constexpr Stance kCrouching{.shift = {0, -6, -2},
                            .hips = {20, 0, 0},
                            .chest = {22, 0, 0},
                            .head = {-22, 0, 0},
                            .leftHand = {{-10, 17, 9}, {-60, 0, 0}},
                            .rightHand = {{10, 17, 9}, {-60, 0, 0}}};

// Leans back past upright, with the chest at -7 against the usual 4, so that the figure overshoots
// before it settles.
constexpr Stance kStretching{.shift = {0, 0.2f, 0}, .chest = {-7, 0, 0}, .head = {-10, 0, 0}};

/// In the air, with the limbs trailing in front.
Stance flung(vec3 travel, float tumble) {
    // A negative tumble tips the figure onto its back, and a positive one tips it forward;
    // `kLying` is at -88.
    return {.travel = travel,
            .tumble = {tumble, 0, 0},
            .chest = {8, 0, 0},
            .head = {16, 0, 0},
            .leftHand = {{-13, 31, 8}, {-90, 0, 20}},
            .rightHand = {{14, 27, 9}, {-70, 0, -30}},
            .leftFoot = {{-5, 7, 8}, {-30, -10, 0}},
            .rightFoot = {{5, 4, 3}, {10, 10, 0}}};
}

// Chest and head are bent forward and the ankles drawn up to a height of 10 from their resting 3,
// which makes the body compact enough to roll.
Stance curled(vec3 travel, float tumble) {
    return {.travel = travel,
            .tumble = {tumble, 0, 0},
            .chest = {28, 0, 0},
            .head = {20, 0, 0},
            .leftHand = {{-11, 22, 8}, {-70, 0, 0}},
            .rightHand = {{11, 22, 8}, {-70, 0, 0}},
            .leftFoot = {{-4, 10, 6}, {-30, 0, 0}},
            .rightFoot = {{4, 10, 6}, {-30, 0, 0}}};
}

/// Raised onto whatever the model wears, so that a pack or a barrel rests on the ground, or rolls over it, instead of
/// sinking into it.
Stance raisedOff(const Model& model, Stance stance) {
    // Measures the whole posed model, including its pack or weapon. A lowest point of -3 lifts the
    // stance by 2.2 and leaves it at -0.8, while one at -0.5 changes nothing, as a stance is never
    // lowered. A bare rig has no triangles and so no bounds to go by.
    const Shape body = posed(model, stance);
    if (!body.triangles().empty()) stance.travel.y += std::max(-body.bounds().low.y - kSoftGround, 0.f);
    return stance;
}

/// Lands on `lying` at 0.7, where the game plays the thud, and bounces once. `turns` are whole somersaults made.
Clip fall(const std::string& name, std::vector<Key> flight, float turns, const Stance& onBack) {
    // The stance passed in already has its hands and its lift settled. The changes below touch
    // only the feet, the chest and the height, so a held prop stays in the hands.
    Stance lying = onBack;
    // Tumble is eased as a plain number. After a forward somersault the body must come to rest at
    // -88 + 360 = 272; going from 215 to -88 would spin it all the way back.
    lying.tumble.x += 360 * turns;
    Stance impact = lying;
    // The body is pressed 0.8 below its resting place. The bounce then rises 3 from there, which
    // is 2.2 above rest.
    impact.travel.y -= 0.8f;
    impact.leftFoot = {{-5, 8, 9}, {-40, 0, 0}};
    impact.rightFoot = {{5, 6, 7}, {-30, 0, 0}};
    Stance bounce = impact;
    bounce.travel.y += 3;
    bounce.chest.x += 16;
    // These keys are appended to the flight, whose own phases must therefore stay below 0.7.
    flight.insert(flight.end(), {{0.7f, impact, Steady}, {0.82f, bounce, Settle}, {1, lying, Strike}});
    return once(name, kFallSeconds, flight);
}

// `upright` is used only for the first key, so that the clip starts from the normal grip. All
// later keys use `carry`, which may leave the hands free.
void addFalls(Model& model, const Carry& upright, const Carry& carry, const Stance& lying) {
    const auto rolling = [&](const Stance& stance) { return raisedOff(model, carry(stance)); };
    const Stance tripping{.travel = {0, 0, 2},
                          .tumble = {35, 0, 0},
                          .chest = {-18, 0, 0},
                          .head = {-25, 0, 0},
                          .leftHand = {{-14, 26, -7}},
                          .rightHand = {{14, 26, -7}},
                          .rightFoot = {{4, 7, -7}, {50, 0, 0}}};
    // Tips over through -28 and -70 to -96, slightly past flat, and comes back to -88 on landing.
    model.clip(fall("fallBack1",
                    {{0, upright({})},
                     {0.16f, rolling(flung({0, 4, -2}, -28)), Steady},
                     {0.4f, rolling(flung({0, 8, -3}, -70)), Settle},
                     {0.56f, rolling(flung({0, 3, -3}, -96)), Strike}},
                    0, lying));
    // Keeps turning the same way throughout: 35, 125, 215 and finally 272 degrees.
    model.clip(fall("fallForward1",
                    {{0, upright({})},
                     {0.16f, carry(tripping), Steady},
                     {0.36f, rolling(curled({0, 14, 2}, 125)), Steady},
                     {0.54f, rolling(flung({0, 10, 0}, 215)), Steady}},
                    1, lying));
}

void addStandUps(Model& model, const Carry& upright, const Carry& carry, const Stance& lying) {
    const Stance sitting{.travel = {0, -10.5f, -3},
                         .tumble = {-20, 0, 0},
                         .chest = {22, 0, 0},
                         .head = {10, -25, 10},
                         .leftHand = {{-12, 15, -5}},
                         .rightHand = {{12, 16, 5}, {-30, 60, 0}},
                         .leftFoot = {{-5, 11, 9}, {-40, -10, 0}},
                         .rightFoot = {{5, 11, 9}, {-40, 10, 0}}};
    // Only the head differs from `sitting`. It swings from a yaw of -25 to 30 within 0.2 seconds,
    // as a shake of the head.
    Stance dazed = sitting;
    dazed.head = {0, 30, -12};
    Stance pushingUp = kneeling();
    pushingUp.hips = {30, 30, 10};
    pushingUp.rightHand = {{12, 17, 6}, {-45, 80, 0}};
    // Starts from the curled stance and adds yaw and roll, ending at a tumble of (-45, 20, -45),
    // so that the body leans on one side.
    Stance onSide = curled({2, -7.5f, -3}, -45);
    onSide.tumble += vec3(0, 20, -45);
    onSide.rightHand.turn = {-30, 60, 0};

    const auto rolling = [&](const Stance& stance) { return raisedOff(model, carry(stance)); };
    // Adds the shared beginning and end around the given steps, whose phases must rise and lie
    // between 0 and 0.68. The crouch still uses `carry` and the stretch uses `upright`, so hands
    // that had let go return to the prop between 0.68 and 0.88.
    const auto rise = [&](const std::string& name, const std::vector<std::pair<float, Stance>>& steps, float turns) {
        // Whole turns are added to the closing poses so that a roll can run on in its own
        // direction. They look the same as the unturned ones.
        const Pose turned = Pose().turn("Root", {360 * turns, 0, 0});
        std::vector<Key> keys{{0, lying}};
        for (const auto& [phase, stance] : steps) keys.push_back({phase, stance});
        keys.insert(
            keys.end(),
            {{0.68f, turned + carry(kCrouching)}, {0.88f, turned + upright(kStretching)}, {1, turned + upright({})}});
        model.clip(once(name, kRiseSeconds, keys));
    };
    rise("standUpBack1", {{0.24f, carry(sitting)}, {0.44f, carry(dazed)}}, 0);
    rise("standUpBack2", {{0.26f, rolling(curled({0, -5, -4}, -120))}, {0.48f, rolling(flung({0, 5, -1}, -35))}}, 0);
    rise("standUpForward1", {{0.25f, carry(onSide)}, {0.52f, carry(pushingUp)}}, 0);
    // Rolls backward over the head through -88, -125 and -250, and ends at -360. With no turn to
    // add it would unwind from -250 to 0.
    rise("standUpForward2", {{0.2f, rolling(curled({0, -2, -3}, -125))}, {0.42f, rolling(curled({0, 13, -2}, -250))}},
         -1);
}

}  // namespace

// Pose arithmetic gives the overshoots: 8 percent beyond the wind-up and 5 percent beyond the hit.
// When `lands` is 0.55 the keys fall at 0, 0.315, 0.42, 0.55, 0.685 and 1. `lands` has to be above
// 0.13 and below 1 to keep them in order.
Clip blow(const std::string& name, const Pose& windUp, const Pose& hit, const Beat& beat) {
    const float raised = beat.lands - 0.13f;
    return once(name, beat.seconds,
                {{0, beat.ready},
                 {raised * 0.75f, windUp},
                 {raised, windUp + (windUp - beat.ready) * 0.08f, Settle},
                 {beat.lands, hit, Strike},
                 {glm::mix(beat.lands, 1.f, 0.3f), hit + (hit - windUp) * 0.05f, Settle},
                 {1, beat.ready}});
}

Clip gaitClip(const std::string& name, float seconds, Stance (*gait)(float), const Carry& carry) {
    // The function and the carry are captured by value, because `carry` may refer to a default
    // argument that lives only as long as the call.
    return loop(name, seconds, [=](float phase) -> Pose { return carry(gait(phase)); });
}

void addInfantryClips(Model& model, const Carry& carry) {
    // Unless the prop is never let go, an empty `Carry` takes over for trouble, and the hands
    // follow the stances themselves.
    const Carry inTrouble = carry.neverLetsGo ? carry : Carry{};
    // The game plays "idle" at a quarter and "crawl" at half of the usual speed.
    model.clip(gaitClip("run", kStrideSeconds, running, carry))
        .clip(gaitClip("idle", 0.5f, resting, carry))
        .clip(gaitClip("shock", 0.4f, shocked, inTrouble))
        .clip(gaitClip("crawl", 0.55f, crawling, inTrouble))
        .clip(gaitClip("runFire", 0.8f, panicking, inTrouble));
    // The lift is worked out with the same hands that the falls and stand-ups use, as a held
    // weapon can be the lowest point.
    const Stance lying = raisedOff(model, inTrouble(kLying));
    addFalls(model, carry, inTrouble, lying);
    addStandUps(model, carry, inTrouble, lying);
}

// No `Carry` is applied, so both hands move as written here. The blows use the default `Beat`,
// which puts the hit 0.44 seconds into a clip of 0.8.
void addMeleeClips(Model& model) {
    // Five units ahead of the left foot's usual place, for blows that step into the hit.
    const Goal stepped{{-4.8f, 3, 7}, {0, -10, 0}};
    const Goal kneeUp{{-4.8f, 8, 4}, {10, -10, 0}};
    // A chop from overhead: the right hand drops from a height of 36 to 24 while the raised left
    // foot comes down in front.
    model.clip(blow("attack1",
                    Stance{.shift = {0, -0.3f, -2},
                           .chest = {-20, 25, 0},
                           .head = {8, -20, 0},
                           .leftHand = {{-9, 23, 10}},
                           .rightHand = {{12, 36, -2}, {-150, 0, 0}},
                           .leftFoot = kneeUp},
                    Stance{.shift = {0, -3.5f, 3},
                           .hips = {12, 0, 0},
                           .chest = {20, -22, 0},
                           .head = {-25, 18, 0},
                           .leftHand = {{-12, 19, -7}},
                           .rightHand = {{7, 24, 12}, {-32, 15, 0}},
                           .leftFoot = stepped}));
    // A level sweep. Hips and chest together turn from 75 degrees to -55, and the head turns
    // against them, so the face stays within about 20 degrees of the front.
    model.clip(blow("attack2",
                    Stance{.shift = {1, -2, -2},
                           .hips = {0, 30, 0},
                           .chest = {0, 45, 0},
                           .head = {-5, -55, 0},
                           .leftHand = {{-3, 22, 10}},
                           .rightHand = {{18, 25, -3}, {-25, 110, 60}}},
                    Stance{.shift = {-1, -3, 3},
                           .hips = {8, -20, 0},
                           .chest = {8, -35, 0},
                           .head = {-12, 40, 0},
                           .leftHand = {{-14, 20, -6}},
                           .rightHand = {{13, 23, 11}, {-12, 35, 80}},
                           .leftFoot = stepped}));
    // A leap with both hands overhead. The figure comes down from 9 units, and the hips sink to
    // -5.5 to take the landing.
    model.clip(blow("attack3",
                    Stance{.travel = {0, 9, 1},
                           .chest = {-24, 0, 0},
                           .head = {10, 0, 0},
                           .leftHand = {{-11, 35, 3}},
                           .rightHand = {{11, 37, 0}, {-160, 0, 0}},
                           .leftFoot = {{-4.5f, 7, -5}, {50, 0, 0}},
                           .rightFoot = {{4.5f, 6, -6}, {60, 0, 0}}},
                    Stance{.travel = {0, 0, 3},
                           .shift = {0, -5.5f, 0},
                           .hips = {16, 0, 0},
                           .chest = {22, 0, 0},
                           .head = {-28, 0, 0},
                           .leftHand = {{-3, 23, 11}},
                           .rightHand = {{3, 24, 12}, {-30, -8, 0}}}));
    // A kick: the right foot swings from 9 units behind to 16 in front, while the left foot keeps
    // its default place and bears the weight.
    model.clip(blow("attack4",
                    Stance{.shift = {0, -3, -2},
                           .chest = {24, 0, 0},
                           .head = {-22, 0, 0},
                           .leftHand = {{-9, 20, 9}},
                           .rightHand = {{12, 18, -6}, {-30, 20, 0}},
                           .rightFoot = {{4.8f, 8, -9}, {70, 0, 0}}},
                    Stance{.shift = {0, -0.5f, 4},
                           .hips = {-20, -15, 0},
                           .chest = {-8, 20, 0},
                           .head = {18, 0, 0},
                           .leftHand = {{-15, 25, 6}},
                           .rightHand = {{16, 24, -5}, {-100, 0, -30}},
                           .rightFoot = {{3, 16, 16}, {-75, 0, 0}}}));
}

}  // namespace art::model
