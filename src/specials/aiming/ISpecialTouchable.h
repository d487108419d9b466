#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace engine {
class Texture;
}  // namespace engine

namespace arkon {

/// How an aimed special wants its marks and the field to look while the player aims.
class ISpecialTouchable {
public:
    using Picture = std::shared_ptr<engine::Texture>;

    virtual ~ISpecialTouchable() = default;

    virtual bool HasMark() const = 0;
    virtual Picture MarkTex() const = 0;     ///< Lies on the ground.
    virtual Picture MarkVerTex() const = 0;  ///< Stands on it.
    virtual bool HasColorEffect() const = 0;
    virtual engine::Color ColorEffect() const = 0;    ///< Of the light on the field.
    virtual engine::Color ColorPSEffect() const = 0;  ///< Of the marks.
    virtual Picture BumpTex() const = 0;
    virtual Picture BumpTex2() const = 0;
    virtual glm::vec2 InstensityFromTo() const = 0;
};

}  // namespace arkon
