/*
 * Reduces the listed lights to one key light and a few lamps for a camera. Each must share a layer
 * with the camera; a lamp also needs strength, range and a sphere that the view can see.
 */
#include "engine/render/Lighting.h"

#include <algorithm>

#include "engine/render/Drawables.h"
#include "engine/render/Light.h"

namespace engine {
namespace {

float strengthOf(const Light& light) {
    return std::max(light.intensity * light.gain, 0.0f);
}

/// Squaring takes the sRGB colour near enough to an amount of light.
glm::vec4 outputOf(const Light& light) {
    return light.color * light.color * strengthOf(light);
}

}  // namespace

Lighting Lighting::of(const Camera& camera) {
    const View view = camera.view();
    const Light* key = nullptr;
    std::vector<const Light*> lamps;
    drawables().lights.forEach([&](const Light& light) {
        if ((light.cullingMask & camera.cullingMask) == 0) return;
        if (light.kind == Light::Kind::Key) {
            if (!key) key = &light;
        } else if (strengthOf(light) > 0 && light.range > 0 && view.sees(light.object().position(), light.range)) {
            lamps.push_back(&light);
        }
    });
    // Strength 1 with range 100 counts 100 and comes before strength 3 with range 20, which counts
    // 60. Equal lamps keep their order in the list.
    std::ranges::stable_sort(lamps, std::greater(), [](const Light* lamp) { return strengthOf(*lamp) * lamp->range; });

    Lighting lighting{.ambience = camera.ambience, .lampCount = std::min<int>(lamps.size(), kMaxLamps)};
    if (key) {
        lighting.key = glm::vec3(outputOf(*key)) * camera.ambience.keyTint;
        lighting.towardsKey = -key->object().forward();
    }
    for (int i = 0; i < lighting.lampCount; ++i) {
        // Lamps without a positive range were dropped above, so this never divides by zero.
        lighting.lampPlaces[i] = {lamps[i]->object().position(), 1 / lamps[i]->range};
        lighting.lampLights[i] = outputOf(*lamps[i]);
    }
    return lighting;
}

}  // namespace engine
