#pragma once

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

namespace engine::gl {

/// Lets light bleed from what glows, and darkens the corners a little. A picture's alpha says how much each pixel
/// glows, so snow and white sprites stay crisp however bright they are.
class Bloom {
public:
    explicit Bloom(glm::ivec2 pictureSize);

    void applyTo(const Target& picture);

private:
    /// One size of halo: the target that holds it, and one to blur through.
    struct Halo {
        explicit Halo(glm::ivec2 size) : light(size, Target::Kind::Flat), spare(size, Target::Kind::Flat) {}
        Target light;
        Target spare;
    };

    static void run(Program& program, const Target& from, const Target& to, glm::vec2 step = {});
    void spread(const Target& from, const Halo& halo);

    Halo tight;
    Halo wide;
    Program gather;
    Program blur;
    Program merge;
    Program copy;
    VertexArrayHandle noVertices;
};

}  // namespace engine::gl
