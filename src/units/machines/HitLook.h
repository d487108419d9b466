#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace arkon {

/// A part of a machine that wears another material while lightning holds it.
struct HitLook {
    engine::Ref<engine::Renderer> renderer;  ///< Optional.
    std::shared_ptr<engine::Material> normalMaterial;
    std::shared_ptr<engine::Material> hitMaterial;

    void Show(bool hit) const {
        if (renderer) renderer->setMaterial(hit ? hitMaterial : normalMaterial);
    }
};

}  // namespace arkon
