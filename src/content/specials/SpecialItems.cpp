/*
 * Builds the objects that the specials send into battle: shells, bombs, the satellite, mines,
 * bolts and the shield. Each public function asks templates() for an entry by name and passes the
 * builder that fills it. The weapons hand back their script, while the bolts, the effects and the
 * shield hand back the template itself. Inside the builders, addItem gives weapons and bolts their
 * common base, and looseEffect makes the separate effects that they refer to.
 */
#include "content/specials/SpecialItems.h"

#include <fmt/format.h>

#include "battle/damage/SplashDamage.h"
#include "battle/effects/LightningNew.h"
#include "battle/level/EndsWithBattle.h"
#include "content/Sounds.h"
#include "content/effects/Blasts.h"
#include "content/effects/Electric.h"
#include "content/effects/Fire.h"
#include "content/effects/Hits.h"
#include "content/effects/Layers.h"
#include "content/effects/Lines.h"
#include "content/specials/SpecialScenery.h"
#include "content/weapons/Bolts.h"
#include "content/weapons/Splashes.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "specials/items/AirStrikeWeapon.h"
#include "specials/items/ArkonStormLightning.h"
#include "specials/items/AtomicBombScript.h"
#include "specials/items/Bomber.h"
#include "specials/items/ElectrowallLightning.h"
#include "specials/items/ForceFieldParent.h"
#include "specials/items/Impulse.h"
#include "specials/items/MineScript.h"
#include "specials/items/Shield.h"
#include "specials/items/WeaponToxicBomb.h"

namespace arkon::content {

using namespace engine;

namespace {

constexpr float kFuseRadius = 6;  ///< Of the trigger that tells a bomb that it has landed.
// Used for both the beam's view and strike.satelliteHeight, so that the beam and the satellite
// agree.
constexpr float kSatelliteHeight = 135;

// Gives an item its layer, its end with the battle, its section and its clips. The clips are
// listed in an order that differs between items: the atomic bomb names its blast before its fall,
// the air strike its fall first. Check the item's script before changing one.
template <std::derived_from<DamageParent> Item>
Item& addItem(SceneObject& root, std::string section = {}, std::initializer_list<std::string_view> clips = {}) {
    root.setLayer(layers::kWeapons);
    root.add<EndsWithBattle>();
    auto& item = root.add<Item>();
    item.weaponName = std::move(section);
    item.audioClips = sounds("Specials", clips);
    return item;
}

// The name ends the template's key, so two different looks need two names. The lambda captures a
// copy of addEffects, not the caller's reference, so it can outlive this call. makeLoose comes
// last, on the finished effect.
Ref<Template> looseEffect(std::string_view name, const Builder& addEffects) {
    return templates().obtain("Specials/Effects/" + std::string(name), [=](SceneObject& root) {
        addEffects(root);
        makeLoose(root);
    });
}

void buildBomber(SceneObject& root) {
    root.add<EndsWithBattle>();
    const float altitude = root.add<Bomber>().altitude;
    SceneObject& model = addModel(root, "Models/Specials/Bomber");
    for (const auto* jet : {"JetL", "JetR"}) {
        addJetFlame(model.child(jet), 1.5f);
        addLightTrail(model.child(jet), withAlpha(kWhite, 0.7f), 12, 0.3f);
    }
    // The root flies at the bomber's altitude, so the shadow hangs that far below it, less one
    // unit. With an altitude of 200 it would be at -199, just above the ground.
    auto& shadow = root.addChild("Shadow", {0, 1 - altitude, 0}).add<BlobShadow>();
    shadow.size = {120, 130};
    shadow.opacity = 0.35f;
}

void buildAirStrikeShell(SceneObject& root) {
    auto& shell = addItem<AirStrikeWeapon>(root, "weaponAirStrike", {"AirStrikeFall", "AirStrikeBlast"});
    shell.viewSplash = bigBlastView();
    shell.bomber = templates().obtain("Specials/Bomber", buildBomber)->get<Bomber>();
    shell.bombView = addModel(root, "Models/Specials/Bomb");
    addLightTrail(*shell.bombView, withAlpha(kWhite, 0.6f), 12, 0.25f);
    shell.bombView->setActive(false);
    addSphereCollider(root, kFuseRadius).isTrigger = true;
}

void buildAtomicBomb(SceneObject& root) {
    auto& bomb = addItem<AtomicBombScript>(root, "weaponAtomicBomb", {"AtomicBlast", "AtomicFall"});
    bomb.explosionPreFab = looseEffect("AtomicBlast", [](SceneObject& blast) { addAtomicBlast(blast, 1.1f); });
    SceneObject& model = addModel(root, "Models/Specials/AtomicBomb");
    // The model is raised and tilted against the root, while the trigger stays centred on the
    // root, 24 units below the model's origin.
    model.setLocalPosition({0, 24, 0});
    model.setLocalRotation(fromEuler({72, 0, 0}));
    addSphereCollider(root, kFuseRadius).isTrigger = true;
}

void buildSputnikStrike(SceneObject& root) {
    auto& strike = addItem<Impulse>(root, "weaponElectroSputnik", {"SputnikBlast"});
    strike.viewSplash = looseEffect("SputnikBeam", [](SceneObject& view) { addOrbitalBeam(view, kSatelliteHeight); });
    strike.satelliteHeight = kSatelliteHeight;
    strike.satellite = addModel(root, "Models/Specials/Satellite");
    strike.satellite->setLocalRotation(fromEuler({0, 78, 0}));
    addEnergyBall(*strike.satellite, 0.7f);
}

void buildMine(SceneObject& root) {
    auto& mine = addItem<MineScript>(root, "weaponMine", {"MineSet", "MineBlast", "MineJump", "MineContact"});
    mine.mineSet = looseEffect("MineSet", [](SceneObject& puff) {
        addDustPuff(puff);
        addPulse(puff, kPowerColor, 50);
        runOnRealTime(puff);
    });
    mine.view = addModel(root, "Models/Specials/Mine");
    addMineBeacon(*mine.view);
    mine.cc = addSphereCollider(root, kFuseRadius);
    mine.cc->isTrigger = true;

    auto& body = root.add<Body>();
    // A kinematic body without gravity stays where code puts it; forces do not move it.
    body.isKinematic = true;
    body.hasGravity = false;
}

void buildToxicBomb(SceneObject& root) {
    auto& bomb = addItem<WeaponToxicBomb>(root, "weaponToxicBomb", {"ToxicFall", "ToxicImpact"});
    bomb.bombView = addModel(root, "Models/Specials/ToxicBomb");
    addLightTrail(*bomb.bombView, kToxicColor, 20, 0.3f);
    // The pool and the blast are children of the bomb itself, not templates of their own, so they
    // are built along with it and kept hidden at first.
    bomb.waterPreFab = addSludge(root, WeaponToxicBomb::kPoolViewRadius);
    bomb.waterPreFab->setActive(false);
    bomb.explosionPreFab = addToxicBlast(root, 1.2f).object();
    bomb.explosionPreFab->setActive(false);
    bomb.capsule = addCapsuleCollider(root, kFuseRadius, 2 * kFuseRadius);
    bomb.capsule->isTrigger = true;
}

// Bolt has to meet addItem's demand for a DamageParent as well as this one. The view is returned
// instead of the item, as the callers tune only the look.
template <std::derived_from<LightningView> Bolt>
LightningNew& addBolt(SceneObject& root) {
    auto& bolt = addItem<Bolt>(root);
    bolt.ln = addBoltView(root);
    return *bolt.ln;
}

}  // namespace

Ref<AirStrikeWeapon> airStrikeShell() {
    return templates().obtain("Specials/AirStrikeShell", buildAirStrikeShell)->get<AirStrikeWeapon>();
}

Ref<AtomicBombScript> atomicBomb() {
    return templates().obtain("Specials/AtomicBomb", buildAtomicBomb)->get<AtomicBombScript>();
}

Ref<Impulse> sputnikStrike() {
    return templates().obtain("Specials/SputnikStrike", buildSputnikStrike)->get<Impulse>();
}

Ref<MineScript> mine() {
    return templates().obtain("Specials/Mine", buildMine)->get<MineScript>();
}

Ref<WeaponToxicBomb> toxicBomb() {
    return templates().obtain("Specials/ToxicBomb", buildToxicBomb)->get<WeaponToxicBomb>();
}

Ref<Template> wallBolt() {
    return templates().obtain("Specials/WallBolt", [](SceneObject& root) {
        LightningNew& look = addBolt<ElectrowallLightning>(root);
        look.lightningThicknessHit = 3.5f;
        look.glowWidthHit = 18;
        look.random = 4.5f;
    });
}

Ref<Template> stormBolt() {
    return templates().obtain("Specials/StormBolt", [](SceneObject& root) {
        LightningNew& look = addBolt<ArkonStormLightning>(root);
        look.meshDetail = 2;
        look.random = 6;
    });
}

Ref<Template> zap(float scale) {
    // The scale is part of the name, so that each size has a template of its own: 1.5 gives
    // "Specials/Effects/Zap x1.5".
    return looseEffect(fmt::format("Zap x{}", scale), [scale](SceneObject& root) { addZap(root, scale); });
}

Ref<Template> stormGrip() {
    // Obtained directly, not through looseEffect, so makeLoose is not applied to the grip.
    return templates().obtain("Specials/Effects/StormGrip", [](SceneObject& root) {
        addBoltHit(root.addChild("Chest", {0, 14, 0}), 1.1f);
        addPulse(root, kPowerColor, 50);
    });
}

Ref<Template> shieldItem(ForceFieldParent& field) {
    return templates().obtain("Specials/Shield", [field = Ref(field)](SceneObject& root) {
        root.setTag(tags::kShield);
        root.setLayer(layers::kWeapons);
        root.add<EndsWithBattle>();
        root.add<Shield>().forceFieldParent = field;

        // Along the wall, just outside the dome. The item itself stands beyond the tower.
        auto& barrier = addCapsuleCollider(root, kDomeRadii.z, 2 * kDomeRadii.x, {-103, 0, 0});
        // The capsule lies along x, since its height is taken from the dome's x radius and its
        // thickness from the z radius.
        barrier.axis = kRight;
        barrier.isTrigger = true;
    });
}

}  // namespace arkon::content
