/*
 * Works out which location a level is played in, and loads or frees the pictures of a location's
 * materials.
 */
#include "battle/world/LocationController.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace arkon {

int LocationController::CurrentIndex() {
    const Level& level = *Level::instance;
    // With 3 locations and a change after every 5 levels, level 10 gives index 2, and level 15
    // starts again at 0.
    const int changes = engine::divide(level.levelNumber, level.changeLocationAfter);
    return std::max(0, engine::remainder(changes, static_cast<int>(level.locations.size())));
}

bool LocationController::IsTextureSet() const {
    return std::ranges::all_of(pictures, [](const Picture& picture) { return picture.material->texture != nullptr; });
}

void LocationController::SetTexturesToMat() {
    for (const Picture& picture : pictures) {
        if (!picture.material->texture) picture.material->texture = engine::load<engine::Texture>(picture.texturePath);
    }
}

void LocationController::UnloadTextureFromMat() {
    // The material loses its pointer before the picture is unloaded, and the null lets
    // SetTexturesToMat load it again.
    for (const Picture& picture : pictures)
        engine::resources().unload(std::exchange(picture.material->texture, nullptr));
}

}  // namespace arkon
