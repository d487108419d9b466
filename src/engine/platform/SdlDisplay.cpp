/*
 * Opens SDL windows with an OpenGL ES context, either visible or off screen. Video brings SDL up,
 * GlDisplay adds the window and context on top of it, and Window adds the icon, the swapping of
 * buffers and the input. Each poll drains SDL's queue, sending every event both to appEvent, which
 * picks out changes in the application's state, and to the input devices. A step of the setup that
 * can't be done without throws StartupError, and the members built so far clean up after
 * themselves.
 */
#include "engine/platform/SdlDisplay.h"

#include <map>
#include <optional>

#include <SDL.h>
#include <stb_image.h>

#include "engine/input/SdlInput.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/QuietLibraries.h"
#include "engine/platform/StartupError.h"

namespace engine {
namespace {

/// SDL's video system, up for the life of this object.
class Video {
public:
    /// With no `driver`, SDL picks one.
    explicit Video(const char* driver) {
        // Otherwise SDL would catch SIGINT and SIGTERM itself and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The override is for this start only. Resetting it before the throw restores the user's
        // own choice on both paths.
        if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) throw StartupError("no usable display: {}", SDL_GetError());
    }
    // Shuts down all of SDL, not just video, so whatever uses SDL has to be gone by now.
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    /// With no display server, SDL falls back on a driver that shows nothing, and calls that success.
    static bool fellBackToInvisible() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // An invisible driver that the user named, say through SDL_VIDEODRIVER=dummy, is no
        // fallback and is accepted.
        return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
    }
};

/// A window with a current OpenGL ES 3.0 context.
class GlDisplay : public Display {
public:
    GlDisplay(const char* driver, const std::string& title, glm::ivec2 size, Uint32 flags) : video(driver) {
        if (!driver && Video::fellBackToInvisible()) {
            throw StartupError("no usable display: found neither an X11 nor a Wayland session");
        }
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        // Covers both failures, since without a window the context stays null too.
        if (!context) throw StartupError("no usable display with OpenGL ES 3.0: {}", SDL_GetError());
    }

    bool canDraw() const override { return true; }

    glm::ivec2 windowSize() const override {
        glm::ivec2 size;
        // Asks for pixels, which on a high-density screen outnumber the points that
        // SDL_GetWindowSize reports.
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

protected:
    SDL_Window* handle() const { return window.get(); }

private:
    // The order of these three matters: members die in reverse, so the context goes before its
    // window, and SDL shuts down last.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

void setIcon(SDL_Window* window, const std::filesystem::path& file) {
    glm::ivec2 size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, STBI_rgb_alpha), stbi_image_free);
    // An icon that can't be read is no reason to fail; the window just goes without.
    if (!pixels) return;
    // The surface borrows the pixels instead of copying them, so `pixels` has to outlive it.
    // STBI_rgb_alpha is 4, which serves here as the bytes per pixel: a row of 64 pixels takes 256
    // bytes.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), size.x, size.y, 32, size.x * STBI_rgb_alpha,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

std::optional<AppEvent> appEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return AppEvent::QuitRequested;
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return AppEvent::Paused;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return AppEvent::Resumed;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return AppEvent::Paused;
        // A minimized window may come back maximized, so this has to resume as well. Resumed can
        // therefore arrive with no Paused before it.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return AppEvent::Resumed;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return AppEvent::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return AppEvent::FocusLost;
        default: return std::nullopt;
    }
}

// The visible display. The base class has finished by the time the members are built, so SDL's
// video is up before `devices` exists and outlives it.
class Window : public GlDisplay {
public:
    explicit Window(const WindowSettings& settings)
        : GlDisplay(nullptr, settings.title, settings.screenSize,
                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                        (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)),
          screenSize(settings.screenSize) {
        setIcon(handle(), settings.icon);
        // Adaptive sync where there is one: a late frame tears instead of halving the frame rate.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }

    void present() override { SDL_GL_SwapWindow(handle()); }

    std::vector<AppEvent> poll(Input& input) override {
        std::vector<AppEvent> events;
        devices.serveRequests(input);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (const auto happened = appEvent(event)) events.push_back(*happened);
            // Measured in points, the unit of SDL's mouse positions, not in pixels as in
            // windowSize. Asked anew for each event, because the window can change size between
            // polls.
            glm::ivec2 points;
            SDL_GetWindowSize(handle(), &points.x, &points.y);
            devices.feed(event, Letterbox(screenSize, points), input);
        }
        return events;
    }

private:
    glm::ivec2 screenSize;
    SdlInput devices;
};

}  // namespace

std::unique_ptr<Display> openWindow(const WindowSettings& settings) {
    // Lives until the window is built or the attempt throws, so standard error is back before a
    // caller can report the failure.
    const QuietLibraries quiet;
    return std::make_unique<Window>(settings);
}

std::unique_ptr<Display> openOffscreenDisplay(glm::ivec2 size) {
    // Naming the driver skips the check for an invisible fallback, which would refuse this very
    // one. The result keeps Display's own present and poll, which do nothing.
    return std::make_unique<GlDisplay>("offscreen", "", size, SDL_WINDOW_HIDDEN);
}

std::string systemLanguage() {
    static const std::map<std::string_view, std::string_view> kNames{
        {"de", "German"},  {"en", "English"},   {"es", "Spanish"}, {"fr", "French"},
        {"it", "Italian"}, {"ja", "Japanese"},  {"pl", "Polish"},  {"pt", "Portuguese"},
        {"ru", "Russian"}, {"uk", "Ukrainian"}, {"zh", "Chinese"}};
    // SDL lists the locales by preference, and only the first is looked at. The country is
    // ignored: "pt" gives Portuguese whether for Brazil or Portugal.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // With no locale known the search is for "", which isn't in the table, so the answer is
    // "Unknown".
    const auto name = kNames.find(locale && locale->language ? locale->language : "");
    return std::string(name == kNames.end() ? "Unknown" : name->second);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// Mesa keeps a few allocations in its globals for good, and LeakSanitizer takes them for leaks once SDL has unloaded
/// it. Leaving libraries loaded keeps them reachable and, unlike a suppression, hides no leak of ours.
extern "C" int dlclose(void* /*library*/) {
    // Zero is dlclose's answer for success, so callers carry on as if the library were gone.
    return 0;
}

/// SDL never shuts down its link to the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif
