#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

namespace engine::gl {

/// A linked pair of shaders. The setters act on the program in use, and pass over a uniform that it doesn't read.
class Program {
public:
    /// `definitions` goes before both sources. A fault in either is logged.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view definitions = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void use() const { glUseProgram(name); }

    // `uniform` is a string literal.
    void set(const char* uniform, int value) { glUniform1i(find(uniform), value); }
    void set(const char* uniform, float value) { glUniform1f(find(uniform), value); }
    void set(const char* uniform, const glm::vec2& value) { glUniform2fv(find(uniform), 1, &value.x); }
    void set(const char* uniform, const glm::vec3& value) { glUniform3fv(find(uniform), 1, &value.x); }
    void set(const char* uniform, const glm::vec4& value) { glUniform4fv(find(uniform), 1, &value.x); }
    void set(const char* uniform, const glm::mat4& value) {
        glUniformMatrix4fv(find(uniform), 1, GL_FALSE, &value[0].x);
    }
    void set(const char* uniform, std::span<const glm::vec4> values) {
        glUniform4fv(find(uniform), values.size(), &values.front().x);
    }

private:
    GLint find(const char* uniform);

    GLuint name = glCreateProgram();
    std::vector<std::pair<const char*, GLint>> locations;  ///< By the literal's address, which is quick to compare.
};

}  // namespace engine::gl
