/*
 * Follows a condition polled every frame, switching particles when it changes and easing a prop in
 * or out; a separate component spins its object.
 */
#include "specials/items/SpecialAura.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

namespace arkon {

constexpr float kGrowSeconds = 0.5f;  ///< Of real time.

void SpecialAura::onUpdate() {
    // isOn has to be set before the first update, as calling an empty function throws.
    const bool on = isOn();
    if (std::exchange(shown, on) != on) {
        const auto particles = object().get<engine::ParticleSystem>();
        if (on)
            particles->play();
        else
            particles->stop();
    }
    // Once the prop has shrunk away there is nothing left to do.
    if (!prop || (!on && presence == 0)) return;

    presence = engine::moveTowards(presence, on ? 1 : 0, engine::realFrameTime() / kGrowSeconds);
    prop->setActive(presence > 0);
    if (presence > 0) prop->setLocalScale(engine::eased(engine::Ease::OutBack, presence));
}

void Spinner::onUpdate() {
    object().rotate({0, speed * engine::frameTime(), 0});
}

}  // namespace arkon
