#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Each camera is lit by one key light and its few strongest lamps.
class Light : public Component {
public:
    enum class Kind {
        Key,   ///< Shines along its object's +z from infinitely far, like the sun.
        Lamp,  ///< Shines all round its object, fading to nothing at `range`.
    };

    explicit Light(Kind lightKind = Kind::Key) : kind(lightKind) {}

    Kind kind;
    Color color = kWhite;
    float intensity = 1;
    float gain = 1;                      ///< Multiplies an intensity that the game counts on a scale of its own.
    float range = 100;                   ///< World units.
    LayerMask cullingMask = kAllLayers;  ///< It lights the cameras that show any of these layers.

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
