/*
 * Lays out a text and adds its glyphs to a batch, in the plane of its object. Measuring and
 * drawing share one cached layout, which is redone when the text, style or alignment differs from
 * the last call.
 */
#include "engine/canvas/TextMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/text/TextDrawing.h"
#include "engine/scene/SceneObject.h"

namespace engine {

TextMesh::TextMesh() {
    const auto look = Material::make(Shader::Unlit);
    look->twoSided = true;
    setMaterial(look);
}

glm::vec2 TextMesh::worldSize() const {
    return layout().size * characterSize * glm::abs(glm::vec2(object().worldScale()));
}

const TextLayout& TextMesh::layout() const {
    Inputs inputs{text, style, alignment};
    if (inputs == laidOutFor) return laidOut;

    // Left, Center and Right become 0, 0.5 and 1.
    const LayoutRules rules{.fontSize = style.size, .alignment = static_cast<float>(alignment) / 2};
    const std::shared_ptr<Font> font = style.face();
    laidOut = font ? layOutText(*font, parseRichText(text, style.size), rules) : TextLayout{};
    laidOutFor = std::move(inputs);
    return laidOut;
}

void TextMesh::append(Batch& batch, const View& view) {
    const glm::mat4 scaled = glm::scale(object().worldMatrix(), glm::vec3(characterSize));
    // The view's up direction, not the text's own, is measured, so turning the text leaves its
    // glyph resolution alone.
    const glm::vec4 unitUp = view.viewProjection * glm::vec4(view.up * glm::length(glm::vec3(scaled[1])), 0);
    const float distance = (view.viewProjection * scaled[3]).w;
    if (distance <= 0 || unitUp.y == 0) return;
    // Clip space is 2 high, hence the half: 0.1 at distance 10 on 1080 rows gives 5.4 pixels.
    const float pixelsPerUnit = std::abs(unitUp.y) / distance * canvases().screenSize().y / 2;

    GlyphAtlas& atlas = canvases().glyphs();
    material()->texture = atlas.texture();
    // This call also refreshes `laidOut`, which the next statement reads directly.
    const glm::vec2 corner = -layout().size * shareOf(style.anchor);
    appendText(batch, atlas, laidOut, style, color, kWhite,
               {.transform = glm::translate(scaled, {corner, 0}), .pixelsPerUnit = steppedScale(pixelsPerUnit)});
}

}  // namespace engine
