#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace arkon {

/// Plays the cells of a sprite sheet, row by row from the top, on a level quad that it turns to the camera.
class TextureAnimate : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> selfRenderer;
    int materialNumber = 0;
    int colCount = 4;
    int rowCount = 4;
    int colNumber = 0;  ///< Of the first cell.
    int rowNumber = 0;
    int totalCells = 4;
    int fps = 10;

    void onStart() override;

private:
    void SetSpriteAnimation();

    int index = 0;
};

}  // namespace arkon
