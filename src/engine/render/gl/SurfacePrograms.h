#pragma once

#include <map>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/gl/Program.h"

namespace engine::gl {

/// The variants of the surface shader, each compiled when first needed.
class SurfacePrograms {
public:
    /// Puts to use the program that draws `material` on vertices that follow `influences` joints (0: no skin),
    /// with the material's numbers set.
    Program& use(const Material& material, int influences);

private:
    /// Shader, blend, textured, influences.
    using Variant = std::tuple<Shader, Blend, bool, int>;

    Program& compile(const Variant& variant);

    std::map<Variant, Program> programs;
};

}  // namespace engine::gl
