/*
 * Turns a state name into a cross-fade on the ClipPlayer of the same object, which is looked up
 * afresh for each call.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
constexpr float kBlendSeconds = 0.1f;
}

void Animator::play(std::string_view state) {
    player()->crossFade(state, kBlendSeconds);
    *current = state;
}

void Animator::setSpeed(float speed) {
    player()->pace = speed;
}

Ref<ClipPlayer> Animator::player() const {
    return object().get<ClipPlayer>();
}

}  // namespace engine
