#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

// Three ways of keeping a beam's line in motion.
namespace arkon {

/// A beam that faces a point, throbs, and streams its texture.
class LaserView : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> ps;
    glm::vec3 toAttack{150, 0, 150};
    float speedOffset = 1;  ///< Texture lengths per second.
    float fromW = 3;
    float toW = 15;
    float speedW = 10;  ///< Width per second; negative while it narrows.

    void onUpdate() override;

private:
    float currentW = 0;
    float offsetx = 0;
};

/// A ragged beam over the ground, drawn by the line on its object, that ends at the first solid thing ahead.
/// A particle system below it marks that end.
class LaserCustom : public engine::Component {
public:
    float laserWidth = 1;
    float noise = 1;
    float maxLength = 50;
    engine::Color color{1, 0, 0, 1};

    void onUpdate() override;
};

/// Bends the line on its object into a new random wave, `fps` times a second.
class LaserRandomPulse : public engine::Component {
public:
    float curveKoef = 1;  ///< The wave's height.
    int length = 50;      ///< Points.
    float width = 5;
    int fps = 30;
    int keys = 10;
    float laserLength = 0;

    void onStart() override;

private:
    void Reshape();
};

}  // namespace arkon
