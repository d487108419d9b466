#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace arkon {

/// The scenery of a special: plays the particles below its object, and raises a prop, for as long as that runs.
class SpecialAura : public engine::Component {
public:
    std::function<bool()> isOn;
    engine::Ref<engine::SceneObject> prop;  ///< Optional. It grows from nothing, and shrinks away.

    void onUpdate() override;

private:
    bool shown = false;
    float presence = 0;  ///< Of the prop, from 0 to 1.
};

/// Turns its object about its own y, on game time.
class Spinner : public engine::Component {
public:
    explicit Spinner(float degreesPerSecond) : speed(degreesPerSecond) {}

    void onUpdate() override;

private:
    float speed;
};

}  // namespace arkon
