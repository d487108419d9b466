#pragma once

#include <array>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/math/Math.h"

namespace engine {

class Texture;

/// How a surface is coloured. Each starts from vertex colour x `color` x `texture`.
enum class Shader {
    Lit,          ///< Key light, lamps, sky fill, rim, and glow where the mesh has some.
    Unlit,        ///< As it is.
    Additive,     ///< As it is, but made to add to what lies behind.
    Dissolve,     ///< Lit, and burnt away from a glowing edge as "_DissolveAmount" goes from 0 to 1.
    Electricity,  ///< Crawling arcs, steered by the "_Electricity...", "_Brightness_..." and "_Noise..." numbers.
    Grey,         ///< Unlit, without its colours.
    Mask,         ///< Unlit, and only as opaque as the texture "_Mask".
    Wipe,         ///< Unlit, and uncovered from left to right as "_DissolveMaskOffset" goes from -5 to 5.
};

enum class Blend { Opaque, Alpha, Additive };

/// The look of a surface. Shared between renderers by pointer; see `Renderer::material` for a look of one's own.
class Material {
public:
    /// The numbers that shaders read, in the order of their names in Material.cpp.
    enum class Number {
        DissolveAmount,
        WipeOffset,
        Brightness,
        Power,
        BrightnessMin,
        BrightnessMax,
        Sharpness,
        NoiseRate,
        NoiseFrequency,
        NoiseScale,
        Count
    };

    /// Lit and Dissolve start opaque; Additive and Electricity additive and glowing; the rest alpha-blended.
    explicit Material(Shader shader = Shader::Lit);

    /// A new material, with the texture at `texturePath` in the resource folder unless that is empty.
    static std::shared_ptr<Material> make(Shader shader, std::string_view texturePath = {},
                                          const Color& color = kWhite);

    // Properties by name, as effects and tweens address them. An unknown name logs an error.
    float number(std::string_view name) const;
    void setNumber(std::string_view name, float value);
    Color colorNamed(std::string_view name) const;  ///< "_Color" and "_TintColor" both mean `color`.
    void setColor(std::string_view name, const Color& value);
    std::shared_ptr<Texture> textureNamed(std::string_view name) const;  ///< "_MainTex" or "_Mask".
    void setTexture(std::string_view name, std::shared_ptr<Texture> value);

    float number(Number which) const { return numbers[static_cast<std::size_t>(which)]; }

    bool operator==(const Material&) const = default;

    Shader shader;
    Blend blend;
    Color color{1, 1, 1, 1};
    bool vertexColors = true;          ///< Off for a coat, such as ice or arcs, that is the same over dark and light.
    std::shared_ptr<Texture> texture;  ///< None draws as white.
    std::shared_ptr<Texture> mask;
    glm::vec2 textureOffset{0, 0};
    glm::vec2 textureScale{1, 1};
    bool tiled;  ///< The texture repeats. It always does when the offset or the scale reach beyond it.

    Color emission{0, 0, 0, 1};           ///< Added to a lit surface.
    Color edgeColor{1, 0.55f, 0.15f, 1};  ///< Of the burning edge of Dissolve and Wipe.
    float rim = 1;                        ///< Strength of the rim light and the sheen; the ground wants 0.
    float glow;  ///< 0..1: how much an opaque or additive surface blooms. Additive at 0 is purely added.

    bool twoSided;
    bool depthTest = true;  ///< Off: drawn over whatever is nearer.
    int order = 0;          ///< Blended surfaces are drawn by rising order, and far to near within one order.

private:
    std::array<float, static_cast<std::size_t>(Number::Count)> numbers;
};

}  // namespace engine
