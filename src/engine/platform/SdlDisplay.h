#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Display.h"

namespace engine {

struct WindowSettings {
    std::string title;
    glm::ivec2 screenSize;  ///< The game's screen, which is also the window's first size.
    bool fullscreen = false;
    std::filesystem::path icon;  ///< A PNG file.
};

/// A resizable window with touch, mouse, keys, accelerometer and rumble. Throws StartupError when there is no display.
std::unique_ptr<Display> openWindow(const WindowSettings& settings);
/// A context that draws into memory and needs no display server. Throws StartupError when there is no GL driver.
std::unique_ptr<Display> openOffscreenDisplay(glm::ivec2 size);

/// The English name of the user's language, or "Unknown".
std::string systemLanguage();

}  // namespace engine
