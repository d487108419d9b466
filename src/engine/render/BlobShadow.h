#pragma once

#include "engine/render/BatchRenderer.h"

namespace engine {

/// A soft dark spot in its object's x-z plane. All of them together are one draw, under every other blended surface.
class BlobShadow : public BatchRenderer {
public:
    BlobShadow();

    glm::vec2 size{6, 6};  ///< Along x and z, before the object's scale.
    float opacity = 0.5f;  ///< In the middle.

private:
    void append(Batch& batch, const View& view) override;
};

}  // namespace engine
