/*
 * Builds a quad from the mask template and keeps the mask in the `_Mask` slot of its material
 * rather than in a field, so Mask2D reads back whatever the material holds.
 */
#include "gui/quads/UIPlaneMask.h"

#include "engine/render/Material.h"
#include "gui/quads/UICamera.h"

namespace arkon {

UIPlaneMask& UIPlaneMask::Create(engine::Rect createRect, const TexturePtr& bg, const TexturePtr& mask, bool force) {
    auto& quad = UICamera::Instantiate<UIPlaneMask>(UICamera::UIElement::ImageMask);
    quad.SetTex2d(bg);
    quad.SetMask2D(mask);
    quad.Place(createRect, force);
    return quad;
}

TexturePtr UIPlaneMask::Mask2D() const {
    return Mat()->textureNamed("_Mask");
}

void UIPlaneMask::SetMask2D(const TexturePtr& value) {
    Mat()->setTexture("_Mask", value);
}

}  // namespace arkon
