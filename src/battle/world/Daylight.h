#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace arkon {

/// A location's time of day. It colours the battle camera's light, and places the sun, whenever the location is shown.
class Daylight : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Light> sun;
    engine::Ambience ambience;
    glm::vec3 sunbeam;  ///< The way the light travels.

    void onEnable() override {
        camera->ambience = ambience;
        sun->object().setRotation(engine::lookRotation(sunbeam));
    }
};

}  // namespace arkon
