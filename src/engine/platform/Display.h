#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Input;

enum class AppEvent { Paused, Resumed, FocusLost, FocusGained, QuitRequested };

/// Where the picture goes and where input comes from.
class Display {
public:
    virtual ~Display() = default;

    /// Whether this frame is to be drawn. If so, an OpenGL ES 3.0 context is current, for the rest of the display's
    /// life.
    virtual bool canDraw() const = 0;
    /// The size of the default framebuffer in pixels. It can change from frame to frame.
    virtual glm::ivec2 windowSize() const = 0;
    /// Shows what was drawn into the default framebuffer.
    virtual void present() {}
    /// Feeds what the player did since the last call to `input`, and answers what happened to the application.
    virtual std::vector<AppEvent> poll(Input& /*input*/) { return {}; }
};

}  // namespace engine
