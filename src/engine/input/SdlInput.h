#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Letterbox.h"

namespace engine {

/// Feeds SDL's input events to the engine. Private to the window driver.
class SdlInput {
public:
    SdlInput();

    void feed(const SDL_Event& event, const Letterbox& picture, Input& input);
    /// Carries out what the game asked of the devices: text entry and vibration.
    void serveRequests(const Input& input);

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void openAccelerometer();
    void openVibrator();
    void vibrate();

    Owned<SDL_Sensor> accelerometer{nullptr, SDL_SensorClose};
    Owned<SDL_Haptic> vibrator{nullptr, SDL_HapticClose};
    std::vector<Owned<SDL_GameController>> controllers;
    int vibrationsServed = 0;
};

}  // namespace engine
