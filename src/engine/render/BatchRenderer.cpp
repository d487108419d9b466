/*
 * Notes how many indices the batch holds, lets the subclass append, then registers whatever came
 * after that mark as one draw.
 */
#include "engine/render/BatchRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BatchRenderer::submit(DrawList& list) {
    const std::size_t firstIndex = list.batch().indices().size();
    append(list.batch(), list.view());
    list.addBatched(*this, firstIndex, sortPoint());
}

glm::vec3 BatchRenderer::sortPoint() const {
    return object().position();
}

}  // namespace engine
