/*
 * Sets up framebuffers to draw into off screen and passes their pictures on. Colour goes to a
 * texture, or to a multisampled buffer that can't be sampled, with depth beside it unless the kind
 * is Flat. Later stages either sample the texture or blit the framebuffer elsewhere.
 */
#include "engine/render/gl/Target.h"

#include "engine/Log.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  // Every ES 3.0 device has at least this many.

void attachBuffer(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void attachTexture(GLuint texture, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    // GL repeats by default, which would let a blur near one edge pick up the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

// GL accepts no empty storage, so a side that was rounded down to 0 becomes 1.
Target::Target(glm::ivec2 size, Kind kind) : size_(glm::max(size, 1)) {
    // The attachments below go to whichever framebuffer is bound.
    bind();
    const int sampleCount = kind == Kind::Multisampled ? kSamples : 0;
    if (sampleCount > 0) {
        attachBuffer(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size_, sampleCount);
    } else {
        attachTexture(texture, size_);
    }
    // Colour and depth need equal sample counts, or the framebuffer is incomplete.
    if (kind != Kind::Flat) attachBuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, sampleCount);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logError("The graphics driver can't draw a picture of {}x{} pixels", size_.x, size_.y);
    }
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void Target::bindAsTexture() const {
    glBindTexture(GL_TEXTURE_2D, texture);
    // A sampler left on the unit would override the texture's own filter and wrapping.
    glBindSampler(0, 0);
}

// Leaves `destination` bound for drawing. With several samples, ES 3.0 demands identical
// rectangles, so the origin must be 0 and the extent the target's size.
void Target::copyTo(GLuint destination, glm::ivec2 origin, glm::ivec2 extent) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size_.x, size_.y, origin.x, origin.y, origin.x + extent.x, origin.y + extent.y,
                      GL_COLOR_BUFFER_BIT, extent == size_ ? GL_NEAREST : GL_LINEAR);
}

}  // namespace engine::gl
