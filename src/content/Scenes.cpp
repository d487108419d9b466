#include "content/Scenes.h"

namespace arkon::content {

std::vector<engine::SceneRecipe> scenes() {
    const engine::SceneRecipe boot;
    const engine::SceneRecipe game;
    return {boot, game};
}

}  // namespace arkon::content
