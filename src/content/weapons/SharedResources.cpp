/*
 * Fills CommonResources, the one component that holds effects used across the battle: splashes,
 * fire, ice, frost, falling dust, sounds, snow and falling stones. Most effects are templates
 * obtained by path from the small build functions here, while the snow and stones are real
 * children of the resources object. The victory fireworks go on the same object as a component of
 * their own. configure is called on the resources last, after their fields have been filled.
 */
#include "content/weapons/SharedResources.h"

#include <fmt/format.h>

#include "battle/effects/CommonResources.h"
#include "battle/effects/IceExplosion.h"
#include "battle/effects/SmokeVandal.h"
#include "battle/effects/VictoryEffects.h"
#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/effects/Blasts.h"
#include "content/effects/Field.h"
#include "content/effects/Fire.h"
#include "content/effects/Hits.h"
#include "content/effects/Layers.h"
#include "content/weapons/Splashes.h"
#include "content/weapons/Weapons.h"
#include "content/world/Battlefield.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Model.h"

namespace arkon::content {

using namespace engine;

namespace {

// Used for both the glass material and IceExplosion's alpha, so that the two start out equal.
constexpr float kIceOpacity = 0.5f;

void buildIceBlock(SceneObject& root) {
    const auto glass = Material::make(Shader::Lit, {}, withAlpha(kWhite, kIceOpacity));
    glass->blend = Blend::Alpha;
    glass->emission = {0.05f, 0.22f, 0.4f, 1};
    SceneObject& model = addModel(root, "Models/Remains/IceBlock", glass);
    // A freezing unit scales its block by about this much, at random.
    model.setLocalScale(1 / (onPhone() ? 2.0f : 1.0f));

    auto& ice = root.add<IceExplosion>();
    ice.alpha = kIceOpacity;
    // The renderer may sit anywhere in the model's tree, but the clip player is taken from the
    // model object itself.
    ice.iceRenderer = model.getInTree<Renderer>();
    ice.iceAni = model.get<ClipPlayer>();
    ice.audioClips = sounds("Effects", {"IceBreak1", "IceBreak2", "IceBreak3", "IceBreak4"});
    // The burst is a template of its own, not a child of the block, and it is made loose
    // separately.
    ice.iceParticles = templates().obtain("Effects/IceBurst", [](SceneObject& burst) {
        addIceBurst(burst);
        makeLoose(burst);
    });
}

std::shared_ptr<Material> frostCoat() {
    auto coat = Material::make(Shader::Lit, {}, withAlpha(kPowerColor, 0.35f));
    // The tint's alpha of 0.35 only shows through if the material blends.
    coat->blend = Blend::Alpha;
    coat->vertexColors = false;
    return coat;
}

void buildFire(SceneObject& root) {
    addBurning(root);
    root.add<ParticleSystem>();
}

void buildFallPuff(SceneObject& root) {
    addDustPuff(root);
    // SmokeVandal goes on the root because buildSharedResources fetches it from there with get.
    root.add<SmokeVandal>();
}

// The sixteen clips are told apart by position alone: Splat1 is 0, FireworkLoop is 7 and Tutorial
// is 15. A clip put in the middle would shift those after it, so new ones belong at the end.
std::vector<AudioClip> effectSounds() {
    return {sound("Effects/Splat1"),         sound("Effects/Splat2"),
            sound("Effects/Splat3"),         sound("Ui/Select"),
            sound("Ui/ButtonDown"),          sound("Ui/ButtonUp"),
            sound("Effects/RagDollDeath"),   sound("Effects/FireworkLoop"),
            sound("Effects/FlyAway"),        sound("Effects/InfantryFall"),
            sound("Effects/VictorySparkle"), sound("Effects/IntroSweep"),
            sound("Effects/IntroSlam"),      sound("Effects/TowerLost"),
            sound("Effects/Banner"),         sound("Effects/Tutorial")};
}

void addFireworks(SceneObject& object) {
    auto& victory = object.add<VictoryEffects>();
    victory.baseFireworksPos = kTowerPlace + kUp * 70.0f;
    for (const Color& color : {kPowerColor, kSparkColor, kToxicColor, kLaserColor, kDeepPowerColor, kFireColor}) {
        // The size is read before the push, so it numbers the fireworks from 0 if the list starts
        // empty. Each colour needs its own path, since the colour is not part of it.
        const std::string path = fmt::format("Effects/VictoryFirework{}", victory.fireworks.size());
        victory.fireworks.push_back(templates().obtain(path, [color](SceneObject& root) {
            addFirework(root, color);
            makeLoose(root);
        }));
    }
}

}  // namespace

void buildSharedResources(SceneObject& root) {
    SceneObject& object = root.addChild("CommonResources", kTowerPlace);
    auto& shared = object.add<CommonResources>();
    stockSplashes(shared);
    shared.lightning = lightning();
    shared.fire = templates().obtain("Effects/Fire", buildFire);
    shared.ice = templates().obtain("Effects/IceBlock", buildIceBlock);
    shared.iceMaterial = frostCoat();
    shared.smokeVandal = templates().obtain("Effects/FallPuff", buildFallPuff)->get<SmokeVandal>();
    shared.DoDamageDelay = 0.15f;
    shared.effectsAudioClips = effectSounds();

    shared.snowPS = addSnowfall(object);
    // The snow, like the stones below, is built with the battle but held back until something
    // plays it.
    shared.snowPS->waitForPlay();
    ParticleSystem& stones = addStoneFall(object);
    stones.waitForPlay();
    // Keeps the object that carries the stones, where snowPS keeps the particle system itself.
    shared.earhtQuakeStoneFall = stones.object();

    addFireworks(object);
    configure(root, shared);
}

}  // namespace arkon::content
