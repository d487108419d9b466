#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "progression/skins/SkinNames.h"

namespace engine {
class Renderer;
}

namespace arkon {

/// Sits on the root of each tower model: names the parts that the tower works with, and dresses the model.
class ArkonModelLoad : public engine::Component {
public:
    static constexpr int kModels = 9;

    /// The template of tower model `number`, from 1 to kModels. Lets go of the others: the tower outgrows them.
    static engine::Ref<engine::Template> TowerTemplate(int number);

    engine::Ref<engine::SceneObject> lightningSource;  ///< Where bolts start; the glow emitters are below it.
    engine::Ref<engine::Renderer> glowEffect;
    engine::Ref<engine::SceneObject> lightningSourcePSgroup;  ///< Hiding it hides all the emitters.
    std::vector<engine::Color> auraColors;                    ///< Of the glow and the emitters, by skin.

    void onStart() override;

    /// Takes the tower's size for this class of device.
    void Scale();
    /// Puts on the current skin.
    void LoadTexture();
    /// Lets go of the skin's picture.
    void UnLoadTexture();
    /// Puts on the current skin, unless the model already wears `needSkin`.
    void CheckSkin(SkinNames needSkin);

    /// A battle starts with a new model, or with the last one. No model makes anything of either.
    void Spawn() {}
    void Spin() {}

private:
    void TintAura(const engine::Color& color);

    SkinNames skinName = SkinNames::defaultSkin;
};

}  // namespace arkon
