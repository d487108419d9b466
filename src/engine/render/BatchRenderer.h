#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"

namespace engine {

/// A renderer that makes its triangles anew for every camera: particles, lines, text, shadows.
/// Neighbours in the drawing order whose materials are equal become one draw.
class BatchRenderer : public Renderer {
public:
    void submit(DrawList& list) final;

protected:
    /// Adds world-space triangles. Called only for frames that are drawn: it must change nothing the game can see.
    virtual void append(Batch& batch, const View& view) = 0;

    /// The point whose distance from the camera places this among blended surfaces; the object's position by default.
    virtual glm::vec3 sortPoint() const;
};

}  // namespace engine
