/*
 * Builds the templates of five weapons: lightning, chain lightning, laser, force and sphere. Each
 * public function obtains its template by path, passing a builder, and returns the weapon
 * component from the template's root. The builders start with addWeapon for what the weapons have
 * in common, then add a trigger, sounds and effects. Effects that appear at a target are templates
 * of their own, while the bolt, beam and energy ball are children of the weapon.
 */
#include "content/weapons/Weapons.h"

#include "battle/effects/LaserEffect.h"
#include "battle/level/EndsWithBattle.h"
#include "content/Sounds.h"
#include "content/effects/Electric.h"
#include "content/effects/Layers.h"
#include "content/effects/Lines.h"
#include "content/weapons/Bolts.h"
#include "content/weapons/Splashes.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/physics/Collider.h"

namespace arkon::content {

using namespace engine;

namespace {

// How near to an enemy a finger has to land. A soldier is some 10 in radius himself.
constexpr float kBoltReach = 26;
constexpr float kLaserReach = 14;
// The three reaches become trigger radii. The laser's is the tightest and the bolt's the widest;
// the sphere has none.
constexpr float kGrabReach = 22;

// The component has to sit on the root itself, since the public functions fetch it there with get.
// `Weapon` must have a weaponName.
template <class Weapon>
Weapon& addWeapon(SceneObject& root, std::string section) {
    root.setTag(tags::kWeapon);
    root.setLayer(layers::kWeapons);
    root.add<EndsWithBattle>();
    auto& weapon = root.add<Weapon>();
    weapon.weaponName = std::move(section);
    return weapon;
}

SphereCollider& addTrigger(SceneObject& root, float radius) {
    SphereCollider& trigger = addSphereCollider(root, radius);
    trigger.isTrigger = true;
    return trigger;
}

/// A burn on the ground whose cracks cool from `heat`.
Ref<Template> scorch(std::string_view path, Color heat) {
    // The heat is not part of the path, so the bolt and the laser, which burn in different
    // colours, need different paths.
    return templates().obtain(path, [heat](SceneObject& root) {
        Effect(root, "Scorch")
            .mark(looks::kScorch, 30, withAlpha(kSootColor, 0.45f), 2.5f)
            .mark(looks::kHotCrack, 26, heat, 0.6f);
        makeLoose(root);
    });
}

Ref<Template> zap() {
    return templates().obtain("Weapons/Zap", [](SceneObject& root) {
        addZap(root);
        makeLoose(root);
    });
}

// Serves both lightning weapons. Each gets its own trigger and bolt view, but they name the same
// scorch and flash templates. The sounds are left to the caller, because they differ.
void fitBolt(WeaponLightning& bolt) {
    bolt.scoll = addTrigger(bolt.object(), kBoltReach);
    bolt.lightningView = addBoltView(bolt.object());
    bolt.energyDecal = scorch("Weapons/BoltScorch", kIceColor);
    bolt.LightningBlow = boltFlash();
}

void buildLightning(SceneObject& root) {
    auto& bolt = addWeapon<WeaponLightning>(root, "weaponLightning");
    fitBolt(bolt);
    // Clips go by position: start, loop and end are 0 to 2, and LightningStrike is 5.
    bolt.audioClips = sounds("Weapons", {"LightningStart", "LightningLoop", "LightningEnd", "", "", "LightningStrike",
                                         "LightningFizzle", "", "LightningHit1", "LightningHit2"});
}

void buildChainLightning(SceneObject& root) {
    auto& bolt = addWeapon<WeaponChainLightning>(root, "weaponChainLightning");
    fitBolt(bolt);
    bolt.boltHitEffectPrefab = zap();
    // Lines up with the plain bolt's list: LightningFizzle is 6 and the two hits are 8 and 9 in
    // both. A clip added to one list must not move these.
    bolt.audioClips =
        sounds("Weapons", {"LightningStart", "LightningLoop", "LightningEnd", "", "ChainRelease", "ChainLink",
                           "LightningFizzle", "ChainStrike", "LightningHit1", "LightningHit2"});
}

void buildLaserBurn(SceneObject& root) {
    addLaserBurn(root);
    // buildLaser asks the burn template for a ParticleSystem on its root, so the root needs one of
    // its own besides what addLaserBurn adds.
    root.add<ParticleSystem>();
    root.add<EndsWithBattle>();
}

void buildLaser(SceneObject& root) {
    auto& weapon = addWeapon<WeaponLaser>(root, "weaponLaser");
    weapon.scoll = addTrigger(root, kLaserReach);
    weapon.audioClips = sounds("Weapons", {"LaserStart", "LaserLoop"});
    weapon.energyDecal = scorch("Weapons/LaserScorch", kFireColor);
    weapon.LaserBlow = templates().obtain("Weapons/LaserFlash", [](SceneObject& flash) {
        Effect(flash, "Flash").flash(56, kSparkColor).afterglow(70, kLaserColor, 0.3f).sparks(10, 240);
        makeLoose(flash);
    });

    // The beam's line, flare and motes live on one child, apart from the trigger on the root.
    SceneObject& view = root.addChild("Laser");
    auto& beam = view.add<LaserEffect>();
    beam.lr = addLaserLine(view);
    beam.flashPS = addLaserFlare(view);
    beam.rayWay = addLaserMotes(view);
    beam.burn = templates().obtain("Weapons/LaserBurn", buildLaserBurn)->get<ParticleSystem>();
    // The width starts at its lower bound, 11, with 17 as the upper one.
    beam.laserWidth = beam.wMin = 11;
    beam.wMax = 17;
    weapon.laserEffect = beam;
}

void buildForce(SceneObject& root) {
    auto& weapon = addWeapon<WeaponForce>(root, "weaponForce");
    weapon.scoll = addTrigger(root, kGrabReach);
    weapon.audioClips = sounds("Weapons", {"ForceThrow", "ForceGrab"});
    weapon.liftEffectPrefab = templates().obtain("Weapons/Lift", [](SceneObject& lift) {
        // The effect hangs on a child 24 above the lift's origin, which leaves the root free to be
        // placed at the origin of whatever is lifted.
        addForceLift(lift.addChild("Centre", {0, 24, 0}));
        lift.add<EndsWithBattle>();
    });
}

void buildSphere(SceneObject& root) {
    auto& weapon = addWeapon<WeaponSphere>(root, "weaponSphere");
    // The only weapon here that is marked as not controllable, and the only one without a trigger.
    weapon.isControllAble = false;
    // A fraction, about 0.143, in spite of the field's name. The float literal matters: 1 / 7 in
    // integers would be 0.
    weapon.percentMaxEnergy = 1.0f / 7;
    weapon.audioClips = sounds("Weapons", {"SphereLaunch", "SphereBurst", "SphereEmpty"});
    weapon.viewOnArkon = zap();
    // The same view that stockSplashes gives to the sphere's splash, so both show one look.
    weapon.splashGood = sphereBurstView();
    weapon.viewGood = addEnergyBall(root).object();
    addLayer(*weapon.viewGood, "Core", {"Glow", looks::Light, looks::Hot},
             {.burst = 1, .life = 2, .space = ParticleSpace::Local, .size = 48, .color = kPowerColor});
    addLightTrail(*weapon.viewGood, kPowerColor, 22, 0.18f);
    // Ball, core and trail all hang on this object, so one switch hides or shows them together.
    weapon.viewGood->setActive(false);
}

}  // namespace

Ref<WeaponLightning> lightning() {
    return templates().obtain("Weapons/Lightning", buildLightning)->get<WeaponLightning>();
}

Ref<WeaponChainLightning> chainLightning() {
    return templates().obtain("Weapons/ChainLightning", buildChainLightning)->get<WeaponChainLightning>();
}

Ref<WeaponLaser> laser() {
    return templates().obtain("Weapons/Laser", buildLaser)->get<WeaponLaser>();
}

Ref<WeaponForce> force() {
    return templates().obtain("Weapons/Force", buildForce)->get<WeaponForce>();
}

Ref<WeaponSphere> sphere() {
    return templates().obtain("Weapons/Sphere", buildSphere)->get<WeaponSphere>();
}

}  // namespace arkon::content
