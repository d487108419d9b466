/*
 * Builds shader programs from source text and remembers where their uniforms are. The constructor
 * compiles and attaches both stages, then links them; a failure is logged and construction goes
 * on. Setters reach GL through `find`, which asks for a location once and then answers from its
 * list.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Log.h"

namespace engine::gl {
namespace {

using Report = std::array<char, 2048>;

void attach(GLuint program, GLenum stage, std::string_view source, std::string_view definitions) {
    // GLSL ES wants the version on the very first line, so definitions can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}{}", definitions, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        Report report{};
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
        logError("A shader doesn't compile: {}", report.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view definitions) {
    attach(name, GL_VERTEX_SHADER, vertexSource, definitions);
    attach(name, GL_FRAGMENT_SHADER, fragmentSource, definitions);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Report report{};
        glGetProgramInfoLog(name, report.size(), nullptr, report.data());
        logError("A shader program doesn't link: {}", report.data());
    }
}

GLint Program::find(const char* uniform) {
    const auto known = std::ranges::find(locations, uniform, &std::pair<const char*, GLint>::first);
    if (known != locations.end()) return known->second;
    // A missing uniform is remembered as -1, which GL's setters ignore.
    return locations.emplace_back(uniform, glGetUniformLocation(name, uniform)).second;
}

}  // namespace engine::gl
