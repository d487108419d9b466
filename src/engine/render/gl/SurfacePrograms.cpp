/*
 * Chooses, compiles and feeds the variant of the surface shader that a material needs. `use` first
 * reduces the material to the cheapest equal shader, then looks up the variant by that shader,
 * blend, texture and joint count, compiling it on a miss. The material's numbers are set on every
 * call, since many materials share one program and each leaves its own values behind. View, light
 * and placement are left to the caller.
 */
#include "engine/render/gl/SurfacePrograms.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/SurfaceSource.h"
#include "engine/scene/Time.h"

namespace engine::gl {
namespace {

using Number = Material::Number;

constexpr float kWipeReach = 5;         // The offset runs from minus this to this.
constexpr float kWipeMargin = 0.2f;     // Of the picture's width, for the ragged edge to start and end outside it.
constexpr float kDissolveGrain = 2.5f;  // Times finer than arcs.
constexpr float kUsualPower = 4;
constexpr double kNoisePeriod = 1000;  // Seconds; keeps the phase small enough for a float.

/// The shader's `effect` and `effectExtra`.
std::pair<glm::vec4, glm::vec4> effectOf(const Material& material, Shader shader) {
    const auto number = [&](Number which) { return material.number(which); };
    switch (shader) {
        case Shader::Dissolve:
            return {{number(Number::DissolveAmount), number(Number::NoiseScale) * kDissolveGrain, 0, 0},
                    material.edgeColor};
        case Shader::Wipe:
            // Maps the offset to a front across the picture: -5 gives -0.2, 0 gives 0.5 and 5
            // gives 1.2, so both ends lie outside it.
            return {{0.5f + number(Number::WipeOffset) / kWipeReach * (0.5f + kWipeMargin), 0, 0, 0},
                    material.edgeColor};
        case Shader::Electricity: {
            // The time is wrapped before it is narrowed, as a float would lose the small steps of
            // a large time.
            const float phase = std::fmod(gameTime(), kNoisePeriod) * number(Number::NoiseRate);
            // The usual power of 4 leaves the sharpness as it is, and 8 halves it. The lower bound
            // prevents a division by zero.
            const float thinness = number(Number::Sharpness) * kUsualPower / std::max(number(Number::Power), 0.1f);
            // The square root of a negative number would be NaN.
            const float brightness = std::sqrt(std::max(number(Number::Brightness), 0.0f));
            return {{number(Number::NoiseScale), phase, number(Number::NoiseFrequency), thinness},
                    glm::vec4(number(Number::BrightnessMin), number(Number::BrightnessMax), 0, 0) * brightness};
        }
        default: return {};
    }
}

/// The cheapest shader that gives the material's picture.
Shader shaderFor(const Material& material) {
    // Adding is done by the blend, not by the shader, and a mask shader without a mask has nothing
    // to sample.
    if (material.shader == Shader::Additive || (material.shader == Shader::Mask && !material.mask))
        return Shader::Unlit;
    // At an amount of 0 the shader's remainder is at least 0.15 and its ember 0, so nothing is
    // discarded or tinted and plain lighting gives the same picture.
    if (material.shader == Shader::Dissolve && material.number(Number::DissolveAmount) <= 0) return Shader::Lit;
    return material.shader;
}

}  // namespace

Program& SurfacePrograms::use(const Material& material, int influences) {
    const Shader shader = shaderFor(material);
    const Variant variant{shader, material.blend, material.texture != nullptr, influences};
    const auto known = programs.find(variant);
    Program& program = known != programs.end() ? known->second : compile(variant);

    const auto [effect, effectExtra] = effectOf(material, shader);
    program.use();
    program.set("tint", material.color);
    // Whitening takes the larger of the vertex colour and this value, so 1 leaves just the tint.
    // The vertex alpha still counts.
    program.set("whiten", material.vertexColors ? 0.0f : 1.0f);
    program.set("uvTransform", glm::vec4(material.textureScale, material.textureOffset));
    program.set("emissionAndRim", glm::vec4(glm::vec3(material.emission), material.rim));
    program.set("glow", material.glow);
    program.set("effect", effect);
    program.set("effectExtra", effectExtra);
    return program;
}

Program& SurfacePrograms::compile(const Variant& variant) {
    const auto [shader, blend, textured, influences] = variant;
    const std::initializer_list<std::pair<const char*, int>> switches{
        {"LIT", shader == Shader::Lit || shader == Shader::Dissolve},
        {"DISSOLVE", shader == Shader::Dissolve},
        {"ELECTRICITY", shader == Shader::Electricity},
        {"GREY", shader == Shader::Grey},
        {"MASK", shader == Shader::Mask},
        {"WIPE", shader == Shader::Wipe},
        {"OPAQUE", blend == Blend::Opaque},
        {"ADDITIVE", blend == Blend::Additive},
        {"TEXTURED", textured},
        {"INFLUENCES", influences},
        {"PLACEMENTS", influences > 0 ? kMaxJoints : 1},
        {"MAX_LAMPS", Lighting::kMaxLamps},
    };
    std::string definitions;
    // Flags are written as 0 or 1, because the sources test them by value with #if.
    for (const auto& [name, value] : switches) definitions += fmt::format("#define {} {}\n", name, value);

    // A map doesn't move its entries when it grows, so references to programs handed out earlier
    // stay valid.
    Program& program =
        programs.try_emplace(variant, kSurfaceVertexSource, kSurfaceFragmentSource, definitions).first->second;
    program.use();
    // Samplers start at unit 0, which suits the main texture. A uniform keeps its value in the
    // program, so setting this once is enough.
    program.set("maskTexture", 1);
    return program;
}

}  // namespace engine::gl
