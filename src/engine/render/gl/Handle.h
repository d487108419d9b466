/*
 * Ties the life of an OpenGL object to that of a C++ object, and adds two small helpers for GL
 * calls. A handle makes its object at once and deletes it at the end, so a GL context must be
 * current at both moments.
 */
#pragma once

#include <cstddef>

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one OpenGL object.
template <auto Make, auto Delete>
class Handle {
public:
    Handle() { Make(1, &name); }
    // Two owners of one name would delete it twice.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using SamplerHandle = Handle<glGenSamplers, glDeleteSamplers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline void setEnabled(GLenum feature, bool enabled) {
    (enabled ? glEnable : glDisable)(feature);
}

/// GL takes places in a buffer as pointers.
inline const void* atOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine::gl
