/*
 * Keeps a light in the shared list from being enabled to being disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Drawables.h"

namespace engine {

void Light::onEnable() {
    drawables().lights.add(*this);
}

void Light::onDisable() {
    drawables().lights.remove(*this);
}

}  // namespace engine
