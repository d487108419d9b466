#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

/// Editor is a developer's run, in which the game keeps counters that a shipped one drops.
enum class Platform { Desktop, Android, IPhone, Editor };
enum class Orientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown, Flat };

/// The machine as the game sees it. The screen is fixed at launch; a window of another size shows it letterboxed.
struct Device {
    int width = 0;   ///< Pixels.
    int height = 0;  ///< Pixels.
    float dpi = 0;   ///< Pixels to the inch.
    Platform platform = Platform::Desktop;
    Orientation held = Orientation::LandscapeLeft;               ///< How the player holds it.
    Orientation screenOrientation = Orientation::LandscapeLeft;  ///< Which way up the game asks to be shown.
    std::string language = "English";                            ///< The system's language, by its English name.
    bool online = true;                                          ///< A network was reachable at launch.

    /// 1280 x 720 on five inches.
    static Device phone() { return {.width = 1280, .height = 720, .dpi = 294}; }
    /// 1024 x 768 on 9.7 inches.
    static Device tablet() { return {.width = 1024, .height = 768, .dpi = 132}; }
    /// The same diagonal with another number of pixels, so a phone stays a phone.
    Device resized(glm::ivec2 pixels) const;

    glm::ivec2 size() const { return {width, height}; }
};

/// The running engine's device.
Device& device();

inline constexpr const char* kScreenSizeRule = "expected WxH, such as 1920x1080, with each side from 200 to 8192";
/// Nothing unless the text keeps to kScreenSizeRule.
std::optional<glm::ivec2> parseScreenSize(std::string_view text);

}  // namespace engine
