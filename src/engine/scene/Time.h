#pragma once

#include <cstdint>

// All times are in seconds.
namespace engine {

/// Game time between physics steps.
inline constexpr float kPhysicsStep = 0.02f;

/// Since the start, slowed by the time scale.
double gameTime();
/// Since the start, as of the beginning of this frame; no pause or stall holds it back.
double realTime();
/// The game time that this frame covers; during a physics step and its contacts, kPhysicsStep.
float frameTime();
/// The frame's length before the time scale.
float realFrameTime();
std::int64_t frameCount();

float timeScale();
/// 0 stops game time. Applies from the next frame.
void setTimeScale(float scale);

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

/// How far this frame is past the last physics step, as a fraction of a step; for drawing bodies between steps.
float physicsStepFraction();

/// The frame loop's side of the functions above.
struct FrameTimer {
    /// `clockSeconds` is any steady reading of real time.
    void beginFrame(double clockSeconds);
    /// True when another physics step is due in this frame; call until it is false.
    bool nextPhysicsStep();

    double game = 0;
    double real = 0;
    double lastReading = 0;
    double unstepped = 0;  ///< Game time that physics has yet to cover.
    float frame = 0;
    float realFrame = 0;
    float scale = 1;
    std::int64_t frames = 0;
    int targetRate = 60;
    bool inPhysicsStep = false;
};

FrameTimer& frameTimer();

}  // namespace engine
