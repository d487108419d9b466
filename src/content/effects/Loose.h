#pragma once

#include "content/effects/Layers.h"
#include "engine/scene/Template.h"

namespace arkon::content {

/// The template at `path` of an effect that plays once and destroys itself.
inline engine::Ref<engine::Template> looseEffect(std::string_view path, const engine::Builder& addEffects) {
    return engine::templates().obtain(path, [addEffects](engine::SceneObject& root) {
        addEffects(root);
        makeLoose(root);
    });
}

}  // namespace arkon::content
