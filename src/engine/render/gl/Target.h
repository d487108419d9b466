#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/Handle.h"

namespace engine::gl {

/// Somewhere off screen to draw.
class Target {
public:
    enum class Kind {
        Flat,          ///< A texture.
        WithDepth,     ///< A texture and a depth buffer.
        Multisampled,  ///< Four samples to a pixel, with depth. It can only be read by `copyTo`.
    };

    Target(glm::ivec2 size, Kind kind);

    glm::ivec2 size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }

    /// Draws go here from now on.
    void bind() const;
    void bindAsTexture() const;
    /// Scales the colours into a rectangle of another framebuffer.
    void copyTo(GLuint destination, glm::ivec2 origin, glm::ivec2 extent) const;

private:
    glm::ivec2 size_;
    FramebufferHandle framebuffer_;
    TextureHandle texture;
    RenderbufferHandle samples;
    RenderbufferHandle depth;
};

}  // namespace engine::gl
