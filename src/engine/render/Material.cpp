/*
 * Gives materials their starting values and lets them be reached by property name. A name resolves
 * to an index or a member pointer, and getter and setter share that lookup, so both accept the
 * same names. For an unknown name the getter returns a fallback and the setter changes nothing.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

struct NamedNumber {
    std::string_view name;
    float initial;
};

// An entry's place must match its value in Material::Number: "Power" is at index 3, as is
// Number::Power, so both ways of asking read the same slot. Adding or moving an entry means doing
// the same in the enum.
constexpr std::array<NamedNumber, static_cast<std::size_t>(Material::Number::Count)> kNumbers{{
    {"_DissolveAmount", 0},
    {"_DissolveMaskOffset", 5},
    {"_ElectricityBrightness", 1.43f},  // Of the arcs and the haze alike.
    {"Power", 4},                       // Thickens the arcs.
    {"_Brightness_Min", 0.15f},         // Between the arcs.
    {"_Brightness_Max", 1},             // On them.
    {"_ElectricitySharpness", 4},       // Thins the arcs.
    {"_NoiseMotionRate", 1},
    {"_NoiseFrequency", 0.8f},  // Of the gaps along the arcs.
    {"_NoiseScale", 0.03f},     // Blotches of Dissolve and Electricity to a unit of the mesh.
}};

void reportUnknown(std::string_view name) {
    logError("Materials have no property \"{}\" of this type", name);
}

std::optional<std::size_t> indexOfNumber(std::string_view name) {
    const auto* found = std::ranges::find(kNumbers, name, &NamedNumber::name);
    if (found != kNumbers.end()) return found - kNumbers.begin();
    reportUnknown(name);
    return std::nullopt;
}

bool namesColor(std::string_view name) {
    if (name == "_Color" || name == "_TintColor") return true;
    reportUnknown(name);
    return false;
}

// A pointer to member serves reading and writing alike; null means the name is unknown.
std::shared_ptr<Texture> Material::* textureMember(std::string_view name) {
    if (name == "_MainTex") return &Material::texture;
    if (name == "_Mask") return &Material::mask;
    reportUnknown(name);
    return nullptr;
}

Blend usualBlend(Shader shader) {
    switch (shader) {
        case Shader::Lit:
        case Shader::Dissolve: return Blend::Opaque;
        case Shader::Additive:
        case Shader::Electricity: return Blend::Additive;
        // A new shader blends by alpha too unless it gets a case of its own.
        default: return Blend::Alpha;
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so `blend` has to stay declared
// before the three that are worked out from it. Electricity, for example, becomes additive,
// untiled, two-sided and glowing at 0.6.
Material::Material(Shader shader)
    : shader(shader),
      blend(usualBlend(shader)),
      tiled(blend == Blend::Opaque),
      glow(blend == Blend::Additive ? 0.6f : 0),
      twoSided(blend != Blend::Opaque) {
    std::ranges::transform(kNumbers, numbers.begin(), &NamedNumber::initial);
}

std::shared_ptr<Material> Material::make(Shader shader, std::string_view texturePath, const Color& color) {
    auto material = std::make_shared<Material>(shader);
    material->color = color;
    if (!texturePath.empty()) material->texture = load<Texture>(texturePath);
    return material;
}

float Material::number(std::string_view name) const {
    const auto index = indexOfNumber(name);
    // The 0 for an unknown name looks like a real 0 to the caller; only the log tells them apart.
    return index ? numbers[*index] : 0;
}

void Material::setNumber(std::string_view name, float value) {
    if (const auto index = indexOfNumber(name)) numbers[*index] = value;
}

Color Material::colorNamed(std::string_view name) const {
    return namesColor(name) ? color : kWhite;
}

void Material::setColor(std::string_view name, const Color& value) {
    if (namesColor(name)) color = value;
}

std::shared_ptr<Texture> Material::textureNamed(std::string_view name) const {
    const auto member = textureMember(name);
    return member ? this->*member : nullptr;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> value) {
    // Passing null takes the texture away.
    if (const auto member = textureMember(name)) this->*member = std::move(value);
}

}  // namespace engine
