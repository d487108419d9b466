#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioDriver.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStorage.h"
#include "support/LogWatch.h"

namespace harness {

class TestDisplay;

struct Options {
    engine::Builder scene;                    ///< Builds an ad-hoc scene. Without it the scene starts empty.
    std::vector<engine::SceneRecipe> scenes;  ///< In place of `scene`; see game().
    engine::Device device = engine::Device::phone();
    std::uint64_t seed = 1;
    int frameRate = 60;
    bool drawn = false;  ///< Draws every frame, which is slow. A screenshot works without it.
    std::shared_ptr<engine::StorageDriver> storage = std::make_shared<engine::MemoryStorage>();
    std::shared_ptr<engine::AudioDriver> audio = std::make_shared<engine::SilentAudio>();
    std::filesystem::path resourceFolder;  ///< The baked one when empty.
};

/// The same options with the real game's scenes: `Harness play(game({.seed = 7}));`
Options game(Options options = {});

/// Runs the engine with no window, on a clock that moves only when stepped. While it lives, the engine's free
/// functions work, and an error line that wasn't expected fails the test.
class Harness : public LogWatch {
public:
    /// Boots the first scene. No frame has run yet.
    explicit Harness(Options options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Time. Seconds are real ones, whatever the time scale.

    void step(int frames = 1);
    void run(double seconds);
    /// Steps until `done` answers true; fails the test, and answers false, when it hasn't within the limit.
    bool runUntil(const std::function<bool()>& done, double limitSeconds = 60);
    /// One frame that takes as long as this.
    void stall(double seconds);
    /// Moves the calendar alone. Also works between quit() and boot().
    void shiftCalendar(engine::TimeSpan by) { clock.shiftCalendar(by); }

    // Input, in screen pixels from the bottom-left corner. Each call steps the frames that deliver it; for several
    // things in one frame, feed engine::input() directly.

    void fingerDown(glm::vec2 position, int finger = 0);
    void fingerMove(glm::vec2 position, int finger = 0);
    void fingerUp(int finger = 0);
    /// Down, a frame of rest, and up. Taps in one place add up unless a third of a second is run between them.
    void tap(glm::vec2 position) { hold(position, 1.0 / options.frameRate); }
    void hold(glm::vec2 position, double seconds);
    void drag(glm::vec2 from, glm::vec2 to, double seconds);
    void pressKey(engine::Key key);
    void type(std::string_view text);

    // The application

    /// As minimising the window does: the focus goes, then the application pauses. Stepping then moves only the clock.
    void pause();
    void resume();
    /// Quits in order. The save, the clock and the expected errors stay for the next boot().
    void quit() { engine_.reset(); }
    /// Quits, if need be, and starts afresh.
    void boot();
    engine::Engine& engine() { return *engine_; }

    /// Steps one frame, drawn even when the others aren't; false when it didn't run.
    bool stepDrawn();
    /// Steps one frame, drawn, and writes it as a PNG file.
    void screenshot(const std::filesystem::path& file);

private:
    int framesIn(double seconds) const;

    Options options;
    engine::ManualClock clock;
    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<engine::Engine> engine_;
    std::map<int, glm::vec2> fingerPositions;
};

}  // namespace harness
