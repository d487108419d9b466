/*
 * Gathers all shapes in one batch and starts a stroke only where the clip or material differs from
 * the last one's, so a stroke's shapes must be added before the next call of `with`.
 */
#include "engine/render/Painter.h"

namespace engine {

Batch& Painter::with(const std::shared_ptr<Texture>& texture, const Material* look) {
    Material material = look ? *look : Material(Shader::Unlit);
    material.texture = texture;
    material.depthTest = false;
    if (strokes_.empty() || strokes_.back().clip != clip || strokes_.back().material != material) {
        strokes_.push_back({std::move(material), clip, batch_.indices().size()});
    }
    return batch_;
}

void Painter::fill(const Rect& area, const Color& color, const std::shared_ptr<Texture>& texture) {
    const glm::vec2 half(area.width / 2, area.height / 2);
    // The sprite takes its centre and half sides: a 100 by 50 area at (10, 20) is centred on (60,
    // 45).
    with(texture).sprite({area.x + half.x, area.y + half.y, 0}, {half.x, 0, 0}, {0, half.y, 0}, color);
}

void Painter::clear() {
    batch_.clear();
    strokes_.clear();
    clip.reset();
}

}  // namespace engine
