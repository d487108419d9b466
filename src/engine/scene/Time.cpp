/*
 * Turns readings of a steady clock into game time, real time and a backlog of physics time, all
 * held in one FrameTimer that the free functions read. The frame loop calls beginFrame once, then
 * nextPhysicsStep until it returns false, which also switches frameTime back from the fixed step
 * to the frame's length.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// A longer frame counts as this long, so that a stall is not a jump. Seconds.
constexpr double kLongestFrame = 0.1;

}  // namespace

double gameTime() {
    return frameTimer().game;
}
double realTime() {
    return frameTimer().real;
}
float frameTime() {
    return frameTimer().inPhysicsStep ? kPhysicsStep : frameTimer().frame;
}
float realFrameTime() {
    return frameTimer().realFrame;
}
std::int64_t frameCount() {
    return frameTimer().frames;
}
float timeScale() {
    return frameTimer().scale;
}
void setTimeScale(float scale) {
    frameTimer().scale = std::max(0.0f, scale);
}
int targetFrameRate() {
    return frameTimer().targetRate;
}
void setTargetFrameRate(int framesPerSecond) {
    frameTimer().targetRate = std::max(1, framesPerSecond);
}
float physicsStepFraction() {
    return std::min(static_cast<float>(frameTimer().unstepped) / kPhysicsStep, 1.0f);
}

void FrameTimer::beginFrame(double clockSeconds) {
    const double elapsed = clockSeconds - lastReading;
    lastReading = clockSeconds;
    real += elapsed;
    // Only the frame's length is capped, not real time. A stall of 0.5 s at scale 0.5 adds 0.5 to
    // real but 0.05 to game, which gives two physics steps and leaves 0.01 in the backlog.
    realFrame = static_cast<float>(std::min(elapsed, kLongestFrame));
    frame = realFrame * scale;
    game += frame;
    unstepped += frame;
    ++frames;
}

bool FrameTimer::nextPhysicsStep() {
    // At scale 0 the backlog waits for the game to resume, even if it holds a whole step;
    // physicsStepFraction caps its result at 1 for that case.
    inPhysicsStep = unstepped >= kPhysicsStep && scale > 0;
    if (inPhysicsStep) unstepped -= kPhysicsStep;
    return inPhysicsStep;
}

}  // namespace engine
