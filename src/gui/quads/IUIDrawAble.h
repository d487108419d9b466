#pragma once

#include <memory>
#include <optional>

#include "gui/quads/IUITransform.h"
#include "gui/quads/PackedFrame.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace arkon {

using TexturePtr = std::shared_ptr<engine::Texture>;
using MaterialPtr = std::shared_ptr<engine::Material>;

/// A screen element with a colour. One that has no picture leaves the picture's properties as they are here.
class IUIDrawAble : public virtual IUITransform {
public:
    virtual engine::Color MainColor() const = 0;
    virtual void SetMainColor(engine::Color value) = 0;
    virtual float Alpha() const { return MainColor().a; }
    virtual void SetAlpha(float value) { SetMainColor(engine::withAlpha(MainColor(), value)); }

    virtual TexturePtr Tex2d() const { return nullptr; }
    virtual void SetTex2d(const TexturePtr& /*value*/) {}
    virtual glm::vec2 OffSet() const { return {}; }
    virtual void SetOffSet(glm::vec2 /*value*/) {}
    virtual glm::vec2 Tile() const { return {}; }
    virtual void SetTile(glm::vec2 /*value*/) {}
    virtual CornerUVs UV() const { return {}; }
    virtual void SetUV(const CornerUVs& /*value*/) {}
    virtual MaterialPtr Mat() const { return nullptr; }
    virtual void SetMat(const MaterialPtr& /*value*/) {}
    virtual std::optional<PackedFrame> Frame() const { return std::nullopt; }
    virtual void SetFrame(const PackedFrame& /*value*/) {}
};

}  // namespace arkon
