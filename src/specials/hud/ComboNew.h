#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class TextMesh;
}

namespace arkon {

/// A text that floats up from a kill, fades over the second half of its life and removes itself.
/// Every other one, by chance, swells and shrinks on the way.
class ComboNew : public engine::Component {
public:
    std::string text;
    engine::Ref<engine::TextMesh> tm;
    float lifeTime = 2;      ///< Seconds.
    float speed = 0;         ///< World units a second, along its own up.
    float scaleKoef = 1.1f;  ///< Its growth in one step of the pulse.

    void onStart() override;
    void onUpdate() override;

private:
    void Fade();
    void Resize();
    void BeginShrinking() { scaleKoef = 1 / scaleKoef; }

    float alpha = 1;
};

}  // namespace arkon
