/*
 * Translates SDL events into calls on `Input`, and carries the game's requests back to SDL's
 * devices. `feed` maps positions through the letterbox and turns the left mouse button into a
 * finger, so the game handles mouse and touch alike. `serveRequests` works the other way: it
 * compares what `Input` asks for with what is already active or served, so it can be called
 * repeatedly. Devices that could not be opened are left out.
 */
#include "engine/input/SdlInput.h"

#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

// The mouse shares one `TouchScreen` with real fingers, so it takes the lowest 64-bit number to
// stay apart from their ids.
constexpr TouchScreen::Contact kMouseFinger = std::numeric_limits<TouchScreen::Contact>::min();
constexpr Uint32 kVibrationMilliseconds = 200;
constexpr float kVibrationStrength = 0.7f;

/// By place on the keyboard, so that the digits work in every layout.
std::optional<Key> keyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_1: return Key::Digit1;
        case SDL_SCANCODE_2: return Key::Digit2;
        case SDL_SCANCODE_3: return Key::Digit3;
        case SDL_SCANCODE_4: return Key::Digit4;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        default: return std::nullopt;
    }
}

void feedMouseButton(const SDL_MouseButtonEvent& event, const Letterbox& picture, Input& input) {
    const glm::vec2 position = picture.pixelToScreen({event.x, event.y});
    const bool down = event.state == SDL_PRESSED;
    // Comes before the buttons are told apart, so a click with any button updates the mouse
    // position.
    input.feedMouse(position);
    if (event.button == SDL_BUTTON_RIGHT) input.feedKey(Key::RightMouse, down);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (down) {
        input.fingers().press(kMouseFinger, position);
    } else {
        input.fingers().lift(kMouseFinger, position);
    }
}

void feedFinger(const SDL_TouchFingerEvent& event, const Letterbox& picture, TouchScreen& fingers) {
    // A touchpad's fingers are no places on the screen; they already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as shares of the window from 0 to 1, not in pixels like the
    // mouse's, hence the different conversion.
    const glm::vec2 position = picture.toScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) fingers.press(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) fingers.move(event.fingerId, position);
    if (event.type == SDL_FINGERUP) fingers.lift(event.fingerId, position);
}

/// The sensor reads the force that holds the device up, in m/s², along the axes of the device held upright.
glm::vec3 gravityOnScreen(const SDL_SensorEvent& event) {
    // The force points against gravity, so the sign flips: a device lying flat on its back reads
    // about (0, 0, 9.8) and gives (0, 0, -1).
    const glm::vec3 pull = -glm::vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY;
    switch (SDL_GetDisplayOrientation(0)) {
        // Here the device's right edge is on top. Held still and upright, the sensor reads about
        // (9.8, 0, 0), `pull` is (-1, 0, 0) and the result is (0, -1, 0), straight down the
        // screen.
        case SDL_ORIENTATION_LANDSCAPE: return {-pull.y, pull.x, pull.z};
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {pull.y, -pull.x, pull.z};
        default: return pull;
    }
}

}  // namespace

SdlInput::SdlInput() {
    // Stops SDL from making mouse events out of touches and the reverse. Otherwise one touch would
    // also arrive as `kMouseFinger` and count as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The game is playable without any of these devices.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) openAccelerometer();
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) openVibrator();
}

void SdlInput::feed(const SDL_Event& event, const Letterbox& picture, Input& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            const glm::vec2 position = picture.pixelToScreen({event.motion.x, event.motion.y});
            input.feedMouse(position);
            // Only a drag moves the finger; with the button up there is none to move.
            if (event.motion.state & SDL_BUTTON_LMASK) input.fingers().move(kMouseFinger, position);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: feedMouseButton(event.button, picture, input); break;
        case SDL_MOUSEWHEEL: input.feedWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: feedFinger(event.tfinger, picture, input.fingers()); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats arrive as SDL_KEYDOWN too and are passed on, since `Input` tells them from
            // first presses.
            if (const auto key = keyAt(event.key.keysym.scancode)) input.feedKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: input.feedText(event.text.text); break;
        case SDL_SENSORUPDATE: input.feedAcceleration(gravityOnScreen(event.sensor)); break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL also sends this event for controllers that were connected at start-up, so no
            // separate search is needed.
            controllers.emplace_back(SDL_GameControllerOpen(event.cdevice.which), SDL_GameControllerClose);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // `which` is a device index when a controller is added but an instance id when it is
            // removed. Asking each pad whether it is still attached avoids matching the two.
            std::erase_if(controllers, [](const auto& pad) { return !SDL_GameControllerGetAttached(pad.get()); });
            break;
        default: break;
    }
}

void SdlInput::serveRequests(const Input& input) {
    if (input.textEntry() && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!input.textEntry() && SDL_IsTextInputActive()) SDL_StopTextInput();
    // `std::exchange` stores the new count and returns the old one. Requests made between two
    // calls merge: going from 3 to 5 gives one buzz.
    if (std::exchange(vibrationsServed, input.vibrations()) != input.vibrations()) vibrate();
}

void SdlInput::openAccelerometer() {
    // A sensor that fails to open leaves the pointer null, so the search goes on to the next
    // accelerometer.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer.reset(SDL_SensorOpen(i));
    }
}

void SdlInput::openVibrator() {
    if (SDL_NumHaptics() > 0) vibrator.reset(SDL_HapticOpen(0));
    // SDL needs this before any rumble is played. A device that cannot rumble is dropped, so
    // `vibrate` only has to test the pointer.
    if (vibrator && SDL_HapticRumbleInit(vibrator.get()) != 0) vibrator.reset();
}

void SdlInput::vibrate() {
    if (vibrator) SDL_HapticRumblePlay(vibrator.get(), kVibrationStrength, kVibrationMilliseconds);
    // Controllers take motor strength as a 16-bit number, not a share: 0.7 becomes 45874 of 65535.
    constexpr auto kMotor = static_cast<Uint16>(kVibrationStrength * SDL_MAX_UINT16);
    for (const auto& pad : controllers) SDL_GameControllerRumble(pad.get(), kMotor, kMotor, kVibrationMilliseconds);
}

}  // namespace engine
