#include "kit/units/Gaits.h"

namespace art::model {
namespace {

constexpr float kContactShare = 0.38f;  ///< Of a stride, for which a foot is on the ground.
constexpr float kHalfStep = 6.4f;

/// Of a full stride, for the short steps of a body on fire. The game moves a burning soldier at about half his
/// speed, and plays the clip faster.
constexpr float kPanicReach = 0.45f;

/// The right foot, which lands at phase 0, slides back at an even pace and swings forward through the air. `reach`
/// scales the length of the step, and so the pace at which the planted foot keeps still.
Goal stride(float phase, float lift, float reach = 1) {
    phase = glm::fract(phase);
    const float x = joint::kAnkle.x;
    const float halfStep = reach * kHalfStep;
    if (phase < kContactShare) {
        const float t = phase / kContactShare;
        const float toeOff = glm::smoothstep(0.6f, 1.f, t);
        return {{x, joint::kAnkle.y + 2 * toeOff, halfStep * (1 - 2 * t)}, {28 * toeOff, 4, 0}};
    }
    const float t = (phase - kContactShare) / (1 - kContactShare);
    const float height = 2 * (1 - t) + lift * wave(t / 2);
    const float ahead = -halfStep * wave(t / 2 + 0.25f) - reach * 4.5f * wave(t);
    return {{x, joint::kAnkle.y + height, ahead}, {28 * (1 - t) + 42 * wave(t), 4, 0}};
}

/// A right arm that swings against the right leg.
Goal armSwing(float phase) {
    const float forward = -wave(phase + 0.3f);
    return {{10.5f - forward, 17.5f + 2.5f * forward + 2 * forward * forward, 2.5f + 7 * forward},
            {-50 - 28 * forward, 8, 0}};
}

Goal flail(float phase) {
    return {{14 + 3 * wave(phase), 33 + 3 * wave(phase + 0.25f), 2 + 5 * wave(phase + 0.5f)},
            {-90 + 35 * wave(phase + 0.4f), 0, -20}};
}

/// Seen from the chest of a figure on its belly, where y is ahead and z is the ground.
Goal claw(float phase) {
    const float lifted = std::max(-wave(phase), 0.f);
    return {{9.5f, 29 + 6.5f * wave(phase + 0.25f), 5 - 5 * lifted}, {-75, 0, -15}};
}

/// Jumps between three settings per loop, as a current would throw it.
vec3 jolt(float phase, int seed) {
    const int step = static_cast<int>(phase * 6) % 6;
    const float sign = step % 2 == 0 ? 1 : -1;
    return vec3(scatter(step, seed), scatter(step, seed + 10), scatter(step, seed + 20)) * 0.6f + 0.5f * sign;
}

}  // namespace

Stance running(float phase) {
    const float twist = wave(phase + 0.3f);
    const float bounce = -wave(2 * phase - 0.08f);
    return {.shift = {0.5f * wave(phase), -1.2f + 1.3f * bounce, 0.5f},
            .hips = {8, -9 * twist, 0},
            .chest = {7 + 3 * wave(2 * phase - 0.2f), 22 * twist, 2.5f * wave(phase)},
            .head = {-17 + 4 * wave(2 * phase - 0.35f), -10 * twist, 0},
            .leftHand = armSwing(phase + 0.5f).mirrored(),
            .rightHand = armSwing(phase),
            .leftFoot = stride(phase + 0.5f, 5).mirrored(),
            .rightFoot = stride(phase, 5)};
}

Stance charging(float phase) {
    Stance stance = running(phase);
    stance.chest.y *= 0.5f;
    stance.rightHand = {{9, 21 + 1.5f * wave(2 * phase - 0.5f), 10 - 1.5f * wave(phase + 0.3f)},
                        {-58 + 12 * wave(phase + 0.15f), 0, 0}};
    return stance;
}

Stance resting(float phase) {
    Stance stance;
    stance.shift += vec3(0, 0.5f * wave(phase) - 0.3f, 0);
    stance.chest.x += 2.5f * wave(phase - 0.15f);
    stance.head += vec3(2.5f * wave(phase - 0.3f), 7 * wave(phase + 0.1f), 0);
    stance.leftHand.place.y += 0.7f * wave(phase - 0.2f);
    stance.rightHand.place.y += 0.7f * wave(phase - 0.2f);
    return stance;
}

Stance shocked(float phase) {
    return {.travel = vec3(0, 3, 0) + jolt(phase, 1),
            .shift = {},
            .chest = vec3(-16, 0, 0) + 9.f * jolt(phase, 2),
            .head = vec3(-14, 0, 0) + 14.f * jolt(phase, 3),
            .leftHand = {vec3(-15, 28, 10) + 3.f * jolt(phase, 4), {-50, 0, 30}},
            .rightHand = {vec3(16, 30, -8) - 3.f * jolt(phase, 5), {-120, 0, -30}},
            .leftFoot = {vec3(-7, 5, -6) + 1.5f * jolt(phase, 6), {30, -25, 0}},
            .rightFoot = {vec3(7, 6, 7) - 1.5f * jolt(phase, 7), {-20, 25, 0}}};
}

Stance runningShocked(float phase) {
    Stance stance = running(phase);
    stance.chest = vec3(-14, 0, 0) + 9.f * jolt(2 * phase, 2);
    stance.head = vec3(-14, 0, 0) + 16.f * jolt(2 * phase, 3);
    return stance;
}

Stance panicking(float phase) {
    Stance stance = running(phase);
    stance.chest = {-14, 14 * wave(phase), 10 * wave(phase + 0.2f)};
    stance.head = {-14, 30 * wave(phase - 0.15f), 0};
    stance.leftHand = flail(phase + 0.5f).mirrored();
    stance.rightHand = flail(phase);
    stance.leftFoot = stride(phase + 0.5f, 5, kPanicReach).mirrored();
    stance.rightFoot = stride(phase, 5, kPanicReach);
    return stance;
}

Stance braced() {
    return {.shift = {0, -2.4f, -0.5f},
            .chest = {},
            .head = {},
            .leftFoot = {{-5.2f, 3, 5.5f}, {0, -8, 0}},
            .rightFoot = {{5.2f, 3, -6}, {0, 30, 0}}};
}

Stance kneeling() {
    return {.shift = {0, -5.5f, -1},
            .chest = {},
            .head = {},
            .leftFoot = {{-4.8f, 3, 6}, {0, -8, 0}},
            .rightFoot = {{4.8f, 5.5f, -8}, {75, 0, 0}}};
}

Stance crawling(float phase) {
    const float pull = wave(phase + 0.25f);
    return {.travel = {0, -9.3f, -5},
            .tumble = {84, 0, 0},
            .shift = {0, 0.8f * wave(2 * phase), 0},
            .hips = {0, 8 * pull, -8 * pull},
            .chest = {-16, -10 * pull, 14 * pull},
            .head = {-52, 0, -8 * pull},
            .leftHand = claw(phase + 0.5f).mirrored(),
            .rightHand = claw(phase),
            .leftFoot = {{-5.5f - 1.5f * pull, 4.5f + 1.5f * pull, -1}, {50, -30, 0}},
            .rightFoot = {{5.5f - 1.5f * pull, 4.5f - 1.5f * pull, -1}, {50, 30, 0}}};
}

Stance dragging(float phase) {
    const Goal hand{{4, 19 + wave(2 * phase), 11}, {-20, 0, 0}};
    return {.shift = {0, -2.6f - 0.6f * wave(2 * phase), -2.5f},
            .hips = {10, 0, 0},
            .chest = {14 + 5 * wave(2 * phase), 0, 4 * wave(phase)},
            .head = {-24, 25 * wave(phase), 0},
            .leftHand = hand.mirrored(),
            .rightHand = hand,
            .leftFoot = stride(0.5f - phase, 2).mirrored(),
            .rightFoot = stride(-phase, 2)};
}

}  // namespace art::model
