/*
 * Supplies the machine and flyer builders with wrecks, pilots, shots and a look for being hit.
 * Wrecks and pilots are dormant children of their machine, while the two blasts are loose
 * templates shared by name.
 */
#include "content/units/MachineKit.h"

#include <fmt/format.h>

#include "battle/level/EndsWithBattle.h"
#include "content/effects/Blasts.h"
#include "content/effects/Layers.h"
#include "content/effects/Loose.h"
#include "content/units/FootSoldiers.h"
#include "content/units/RemainsKit.h"
#include "content/weapons/Splashes.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/physics/Body.h"
#include "engine/render/Model.h"
#include "units/infantry/UnitVandal.h"
#include "units/remains/RagDollScript.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr float kWreckMass = 20;

}  // namespace

// The renderer must be on the node itself. Its present material is kept as the normal one, so call
// this before anything swaps it.
HitLook hitLookOf(SceneObject& node) {
    const auto renderer = node.get<Renderer>();
    const auto charged = Material::make(Shader::Lit, {}, rgb(0xb4d2f0));
    charged->emission = rgb(0x1c4a78);
    return {.renderer = renderer, .normalMaterial = renderer->sharedMaterial(), .hitMaterial = charged};
}

RagDollScript& addWreck(AiControll& machine, std::string_view model, glm::vec3 size, glm::vec3 centre) {
    SceneObject& root = addDormant(machine.object(), "Wreck", centre);
    // Moving the model back by the centre keeps it where the machine's origin is, while the box
    // and the body are centred on the root. With a centre of {0, 22, 0} the root goes up 22 and
    // the model down 22 within it.
    addModel(root, fmt::format("Models/Units/{}", model)).setLocalPosition(-centre);
    addBoxCollider(root, size);
    root.add<Body>().mass = kWreckMass;

    auto& wreck = root.add<RagDollScript>();
    wreck.rotate = false;
    wreck.detonator = blastView();
    markAsRemains(root);
    machine.ragdoll = root;
    return wreck;
}

UnitVandal& addPilot(SceneObject& machine, glm::vec3 seat) {
    return buildSoldier(addDormant(machine, "Pilot", seat));
}

// Adds no collider or body; a caller that needs them adds its own.
SceneObject& fitShot(SceneObject& root, std::string_view model) {
    root.setTag(tags::kEnemyWeapon);
    root.setLayer(layers::kShots);
    root.add<EndsWithBattle>();
    return addModel(root, fmt::format("Models/Shots/{}", model)).child("Tail");
}

Ref<Template> shotImpact() {
    return looseEffect("Effects/ShotImpact", [](SceneObject& root) { addImpact(root, 1.2f); });
}

Ref<Template> wreckBlast() {
    return looseEffect("Effects/WreckBlast", [](SceneObject& root) { addBlast(root); });
}

}  // namespace arkon::content
