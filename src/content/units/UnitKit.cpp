/*
 * Assembles what enemy units have in common. fitUnit gives the root its tag, layer, model,
 * capsule, steering and shadow, and fitInfantry builds on it with skins, stun stars, a rag doll
 * and a fly-away body. The other helpers change a unit that is already fitted: they read the
 * animations or the shadow that fitUnit has put there, so they have to be called after it.
 */
#include "content/units/UnitKit.h"

#include <fmt/format.h>

#include "battle/world/ShadowMy.h"
#include "content/CoreServices.h"
#include "content/effects/Electric.h"
#include "content/effects/Hits.h"
#include "content/effects/Layers.h"
#include "content/effects/Loose.h"
#include "content/units/RemainsKit.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "core/settings/XMLTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "units/base/MyRunOver.h"
#include "units/base/SelfDestruction.h"
#include "units/infantry/Infantry.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/UnitVandalFlyAway.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr float kShadowLift = 0.5f;
const glm::vec3 kChest{0, 20, 0};
/// Stars are shown while he lies on his back.
const glm::vec3 kAboveFallenHead{0, 20, -12};

std::string modelPath(std::string_view model) {
    return fmt::format("Models/Units/{}", model);
}

void addShadow(SceneObject& root, float across) {
    SceneObject& spot = root.addChild("Shadow");
    auto& shadow = spot.add<ShadowMy>();
    shadow.heightUp = kShadowLift;
    // Dividing by scaleX makes up for the scale that ShadowMy brings: with a scaleX of 2, a shadow
    // 38 across gets a blob of 19.
    spot.add<BlobShadow>().size = glm::vec2(across / shadow.scaleX);
}

/// Sooty, and still crackling.
std::shared_ptr<Material> singedSkin() {
    auto skin = Material::make(Shader::Lit, {}, rgb(0x9aa4b8));
    skin->emission = rgb(0x081c2c);
    return skin;
}

std::shared_ptr<Material> burningSkin() {
    auto skin = Material::make(Shader::Dissolve, {}, rgb(0x5a463c));
    skin->emission = rgb(0x301004);
    return skin;
}

}  // namespace

SceneObject& fitUnit(AiControll& unit, const UnitBuild& build) {
    SceneObject& root = unit.object();
    root.setTag(tags::kUnit);
    root.setLayer(layers::kUnits);
    unit.unitName = build.unitName;

    SceneObject& model = addModel(root, modelPath(build.model));
    // The model must carry a ClipPlayer; useAnimator later finds the model's object through this
    // field.
    unit.animations = model.get<ClipPlayer>();
    // Lowers the capsule for a model that reaches below its origin. At the default 46 by 11 the
    // centre is at 22.5, and with `feet` at 5 it drops to 17.5.
    addWalker(root, build.radius, build.height).center.y -= build.feet;
    unit.aiScript = root.add<MyRunOver>();
    root.add<SelfDestruction>();
    addShadow(root, build.shadow);
    return model;
}

SceneObject& fitInfantry(Infantry& soldier, const UnitBuild& build) {
    SceneObject& model = fitUnit(soldier, build);
    // Read from the model's skin, so fitUnit must have run. It keeps the look to return to after
    // the singed or burning one.
    soldier.normalMaterial = soldier.Skin()->sharedMaterial();
    soldier.hitMaterial = singedSkin();
    soldier.fireMaterial = burningSkin();
    soldier.hitEffect = meleeHit();
    soldier.killSparks = killSparks();
    soldier.allowJediAuraBuff = true;

    // The stars are built now but stay inactive until he is stunned.
    soldier.stunEffect = addDormant(soldier.object(), "Stun", kAboveFallenHead);
    addStunStars(*soldier.stunEffect);

    addGrabDoll(soldier, build.model);
    // With this body and the grab doll, a soldier's tree holds three copies of his model, two of
    // them dormant.
    soldier.deathView = addFlyAwayBody(soldier.object(), modelPath(build.model));
    return model;
}

void useAnimator(AiControll& unit) {
    // The Animator goes on the same object as the clip player, not on the unit's root.
    unit.animator = unit.animations->object().add<Animator>();
    unit.isAnimator = true;
}

void makeFlyer(AiControll& unit) {
    unit.flyable = true;
    // The shadow is found in the tree that fitUnit made; without it there is nothing to
    // dereference.
    unit.object().getInTree<ShadowMy>()->update = true;
}

void addGrabDoll(AiControll& unit, std::string_view model) {
    // `model` is the bare name, as in UnitBuild, and gets its folder here, since addHiddenRagDoll
    // wants the whole path.
    RagDollScript& doll = addHiddenRagDoll(unit.object(), modelPath(model));
    doll.bloodExplosion = true;
    unit.ragdoll = doll.object();
}

float scaleOf(std::string_view unitName) {
    // The balance keeps two scales for each kind, so the answer depends on the device as well as
    // on the name.
    return XMLTest::GetFloat(unitName, onPhone() ? "IphoneScale" : "IpadScale");
}

Ref<Template> meleeHit() {
    return looseEffect("Effects/MeleeHit", [](SceneObject& root) { addMeleeHit(root.addChild("Blow", {0, 14, 0})); });
}

Ref<Template> killSparks() {
    return looseEffect("Effects/KillSparks", [](SceneObject& root) { addZap(root.addChild("Chest", kChest)); });
}

}  // namespace arkon::content
