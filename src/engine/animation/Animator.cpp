#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
constexpr float kBlendSeconds = 0.1f;
}

void Animator::addState(std::string name, std::string clip, std::string next) {
    states.push_back({std::move(name), std::move(clip), std::move(next)});
}

void Animator::play(std::string_view state) {
    const State* known = find(state);
    player()->crossFade(known ? known->clip : state, kBlendSeconds);
    *current = state;
}

float Animator::speed() const {
    return player()->pace;
}

void Animator::setSpeed(float speed) {
    player()->pace = speed;
}

void Animator::onStart() {
    if (current->empty() && !firstState.empty()) play(firstState);
}

void Animator::onUpdate() {
    const State* known = find(*current);
    if (known && !known->next.empty() && !player()->isPlaying()) play(known->next);
}

const Animator::State* Animator::find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

Ref<ClipPlayer> Animator::player() const {
    return object().get<ClipPlayer>();
}

}  // namespace engine
