#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

class AudioDriver;
class Clock;
class Display;
class StorageDriver;

/// What differs between a player's machine and a test. The drivers outlive the engine.
struct Drivers {
    Clock& clock;
    Display& display;
    AudioDriver& audio;
    StorageDriver& storage;
};

struct EngineSetup {
    std::filesystem::path resourceFolder;
    std::vector<SceneRecipe> scenes;  ///< The first one starts.
    std::uint64_t seed = 0;
    Device device = Device::phone();
};

/// One run of the game, from boot to quit: owns every service and steps them in order. One exists at a time.
class Engine {
public:
    Engine(const Drivers& drivers, EngineSetup setup);
    /// Delivers the quit callbacks, destroys the scene, saves the store and resets all static state.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// While the application is paused, this only listens for the end of the pause.
    void runFrame();

    /// Each tells the components, unless nothing changes.
    void setPaused(bool paused);
    void setFocused(bool focused);

    /// Set once something has asked to quit.
    std::optional<int> exitCode() const;

    struct Services;

private:
    void pollDisplay();
    void draw();

    std::unique_ptr<Services> services;
};

}  // namespace engine
