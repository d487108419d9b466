/*
 * Loads the tower's models and dresses them in the current skin. LoadTexture records the skin,
 * tints the glow and the emitters, and then gives the body its picture. CheckSkin compares against
 * that record to decide whether the model has to change.
 */
#include "battle/world/ArkonModelLoad.h"

#include <fmt/format.h>

#include "battle/tower/ArkonScript.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "progression/skins/SkinMenu.h"

namespace arkon {
namespace {

constexpr glm::vec3 kModelTurn{0, -35, 0};
constexpr glm::vec3 kGlowTilt{0, 0, -40};  ///< Faces the battle camera.

}  // namespace

engine::Ref<engine::Template> ArkonModelLoad::TowerTemplate(int number) {
    const auto pathOf = [](int model) { return fmt::format("Arkon/TowerLevel0{}New", model); };
    // The path has room for one digit after the zero, which fits numbers up to kModels.
    for (int model = 1; model <= kModels; ++model) {
        if (model != number) engine::templates().unload(pathOf(model));
    }
    return engine::templates().load(pathOf(number));
}

void ArkonModelLoad::onStart() {
    // This adds to the rotation that the model already has, while the glow's rotation is replaced
    // outright.
    object().rotate(kModelTurn);
    glowEffect->object().setRotation(engine::fromEuler(kGlowTilt));
}

void ArkonModelLoad::Scale() {
    object().setLocalScale(ArkonScript::instance->Scale());
}

void ArkonModelLoad::LoadTexture() {
    // Recorded before the search for a body, so CheckSkin counts the skin as worn even on a model
    // without one. A skin with no entry in auraColors throws on the next line.
    skinName = SkinMenu::currentSkin;
    TintAura(auraColors.at(static_cast<std::size_t>(skinName)));
    const auto body = object().getInTree<engine::MeshRenderer>();
    if (!body) return;
    const std::string path = fmt::format("Arkon/Materials/{}/defaultSkinTowerLevel01-10Tex", SkinKey(skinName));
    body->material()->texture = engine::load<engine::Texture>(path);
}

void ArkonModelLoad::TintAura(const engine::Color& color) {
    glowEffect->material()->color = color;
    for (const auto& emitter : lightningSourcePSgroup->getAllInTree<engine::ParticleSystem>()) {
        auto& settings = emitter->settings;
        // Each emitter keeps its own transparency. The second colour goes 60% of the way to white,
        // so a channel of 0.5 becomes 0.8.
        settings.color = engine::withAlpha(color, settings.color.a);
        if (settings.otherColor) settings.otherColor = glm::mix(color, engine::kWhite, 0.6f);
    }
}

void ArkonModelLoad::UnLoadTexture() {
    if (const auto body = object().getInTree<engine::SkinnedRenderer>()) {
        engine::resources().unload(std::exchange(body->material()->texture, nullptr));
    }
}

void ArkonModelLoad::CheckSkin(SkinNames needSkin) {
    if (needSkin == skinName) return;
    UnLoadTexture();
    LoadTexture();
}

}  // namespace arkon
