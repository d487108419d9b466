/*
 * Steps a sprite sheet on a timer by moving a one-cell window over the texture of each renderer.
 */
#include "battle/effects/TextureAnimate.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace arkon {

void TextureAnimate::onStart() {
    if (const auto camera = engine::Camera::main()) object().lookAt(camera->object().position());
    object().rotate({90, 0, 0});
    callRepeatedly(0.1f, 1 / static_cast<float>(fps), &TextureAnimate::SetSpriteAnimation);
}

void TextureAnimate::SetSpriteAnimation() {
    // Advances before drawing, so the first cell set is number 1, and cell 0 follows the last.
    index = engine::remainder(index + 1, totalCells);
    const glm::vec2 cellSize = 1.0f / glm::vec2(colCount, rowCount);
    const int column = engine::remainder(index, colCount) + colNumber;
    // Texture rows count from the bottom: on a 4 by 4 sheet of 16 cells, index 5 is column 1, row
    // 2 from below, offset (0.25, 0.5).
    const int rowFromBottom = rowCount - 1 - (engine::divide(index, colCount) + rowNumber);
    for (const auto& renderer : selfRenderer) {
        const auto material = renderer->material(materialNumber);
        material->textureOffset = glm::vec2(column, rowFromBottom) * cellSize;
        material->textureScale = cellSize;
    }
}

}  // namespace arkon
