/*
 * Runs the engine one frame at a time on a clock that the test moves. Steps, waits and input all
 * end in stall, which advances the clock and then runs a frame. Input is handed to the engine
 * first and delivered by the step that follows. The clock, display, storage and audio belong to
 * the harness or its options, so they outlast an engine that quit() ends and boot() replaces.
 */
#include "support/Harness.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Process.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"

namespace harness {

/// Draws only while asked to, and opens its context no earlier.
class TestDisplay : public engine::Display {
public:
    explicit TestDisplay(glm::ivec2 screenSize) : size(screenSize) {}

    // The context is opened on first use and then kept: switching drawing off leaves it open for
    // the next screenshot.
    void setDrawing(bool on) {
        if (on && !offscreen) offscreen = engine::openOffscreenDisplay(size);
        drawing = on;
    }
    bool canDraw() const override { return drawing; }
    glm::ivec2 windowSize() const override { return size; }

private:
    glm::ivec2 size;
    bool drawing = false;
    std::unique_ptr<engine::Display> offscreen;
};

// The display takes its size from the member, not from the parameter that was moved away. That
// works because options is declared before display.
Harness::Harness(Options given)
    : options(std::move(given)), display(std::make_unique<TestDisplay>(options.device.size())) {
    engine::keepFreedMemory();
    if (options.resourceFolder.empty()) options.resourceFolder = engine::findResourceFolder("arkon");
    // There must be at least one scene, because an ad-hoc builder is added to the front one.
    if (options.scenes.empty()) options.scenes.emplace_back();
    if (options.scene) options.scenes.front().push_back(options.scene);
    display->setDrawing(options.drawn);
    boot();
}

// Defaulted here, where TestDisplay is complete, as unique_ptr needs that to delete it. Members go
// in reverse order, so the engine ends before the display and clock it refers to.
Harness::~Harness() = default;

void Harness::boot() {
    // Without this, the new engine would be constructed while the old one still lived, since the
    // assignment frees the old one last.
    quit();
    engine_ = std::make_unique<engine::Engine>(
        engine::Drivers{.clock = clock, .display = *display, .audio = *options.audio, .storage = *options.storage},
        engine::EngineSetup{.resourceFolder = options.resourceFolder,
                            .scenes = options.scenes,
                            .seed = options.seed,
                            .device = options.device});
}

// Rounds to the nearest frame: at 60 frames a second, 0.3 s is 18 frames and 0.008 s is none.
int Harness::framesIn(double seconds) const {
    return static_cast<int>(std::lround(seconds * options.frameRate));
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) stall(1.0 / options.frameRate);
}

void Harness::run(double seconds) {
    step(framesIn(seconds));
}

bool Harness::runUntil(const std::function<bool()>& done, double limitSeconds) {
    // The question comes before the first step, so a condition that already holds costs no frame,
    // and a limit of 0 asks just once.
    for (int framesLeft = framesIn(limitSeconds); !done(); --framesLeft) {
        if (framesLeft <= 0) {
            fail(fmt::format("What was waited for did not happen within {} s", limitSeconds));
            return false;
        }
        step();
    }
    return true;
}

void Harness::stall(double seconds) {
    clock.advance(seconds);
    // The clock has moved even if no frame runs, either because there is no engine or because it
    // has asked to exit.
    if (engine_ && !engine_->exitCode()) engine_->runFrame();
}

void Harness::fingerDown(glm::vec2 position, int finger) {
    // The position is remembered for each finger, so that fingerUp can lift it where it last was.
    engine::input().fingers().press(finger, fingerPositions[finger] = position);
    step();
}

void Harness::fingerMove(glm::vec2 position, int finger) {
    engine::input().fingers().move(finger, fingerPositions[finger] = position);
    step();
}

void Harness::fingerUp(int finger) {
    engine::input().fingers().lift(finger, fingerPositions[finger]);
    step();
}

void Harness::hold(glm::vec2 position, double seconds) {
    fingerDown(position);
    run(seconds);
    fingerUp();
}

void Harness::drag(glm::vec2 from, glm::vec2 to, double seconds) {
    fingerDown(from);
    // At least one move is made, so even a drag of 0 s reaches its end. With 18 frames the finger
    // moves an eighteenth of the way each time, and the last move lands exactly on the target.
    const int frames = std::max(1, framesIn(seconds));
    for (int i = 1; i <= frames; ++i)
        fingerMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    fingerUp();
}

void Harness::pressKey(engine::Key key) {
    // Down and up get a frame each, so the key is seen held before it is released.
    for (const bool down : {true, false}) {
        engine::input().feedKey(key, down);
        step();
    }
}

void Harness::type(std::string_view text) {
    engine::input().feedText(text);
    step();
}

void Harness::pause() {
    engine_->setFocused(false);
    engine_->setPaused(true);
}

void Harness::resume() {
    engine_->setPaused(false);
    engine_->setFocused(true);
}

bool Harness::stepDrawn() {
    const auto framesBefore = engine::frameCount();
    display->setDrawing(true);
    step();
    display->setDrawing(options.drawn);
    // Calling step doesn't prove that a frame ran, as a paused engine may skip it; the frame count
    // tells.
    return engine::frameCount() != framesBefore;
}

void Harness::screenshot(const std::filesystem::path& file) {
    if (!stepDrawn()) {
        fail("No screenshot: the application is paused or has asked to quit");
    } else {
        engine::graphics()->savePng(file);
    }
}

}  // namespace harness
