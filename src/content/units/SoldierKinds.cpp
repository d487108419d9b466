/*
 * Builds the foot soldiers that have a weapon or a fuse. Each builder adds the unit's class to the
 * root, lets fitInfantry give it the common parts, and uses the model that comes back to find the
 * named children where weapons and effects hang. Grenades and missiles are built into the soldier,
 * under his slot, while bullets are a template that the gun's generator refers to. The two sword
 * fighters share fitSwordsman and differ in build, blade colour and the leader's aura.
 */
#include "content/units/SoldierKinds.h"

#include "content/Sounds.h"
#include "content/effects/Fire.h"
#include "content/effects/Hits.h"
#include "content/effects/Layers.h"
#include "content/effects/Lines.h"
#include "content/effects/Loose.h"
#include "content/units/MachineKit.h"
#include "content/units/RemainsKit.h"
#include "content/units/UnitKit.h"
#include "content/weapons/Splashes.h"
#include "engine/particles/Lifetime.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "units/shots/BreaksOnWall.h"
#include "units/shots/ProjectileGenerator.h"
#include "units/soldiers/UnitBochka.h"
#include "units/soldiers/UnitFlamer.h"
#include "units/soldiers/UnitGrenade.h"
#include "units/soldiers/UnitGrenadeWeapon.h"
#include "units/soldiers/UnitJediChief.h"
#include "units/soldiers/UnitKamikaze.h"
#include "units/soldiers/UnitMissiler.h"
#include "units/soldiers/UnitMissilerWeapon.h"
#include "units/soldiers/UnitSubgunner.h"

namespace arkon::content {

using namespace engine;

namespace {

const glm::vec3 kChest{0, 20, 0};
const Color kBladeColor = rgb(0xff4a78);

// The model must have a child "Fuse". Both kinds that blow themselves up pass the model straight
// from fitInfantry.
void lightFuse(SceneObject& model) {
    Effect(model.child("Fuse"), "Sparks", 0.5f).flicker(looks::kFlash, 26, kSparkColor).sparkStream(22, 110);
}

void buildBullet(SceneObject& root) {
    addTracer(fitShot(root, "Bullet"), kSparkColor, 0.6f);
    // A trigger reports what it touches without pushing it.
    addSphereCollider(root, 1).isTrigger = true;
    root.add<Body>().hasGravity = false;
    // At the gun's 600 units a second, 0.8 seconds let a bullet cover about 480 units.
    root.add<Lifetime>(0.8f);
    root.add<BreaksOnWall>().impact = looseEffect("Effects/Ricochet", [](SceneObject& hit) { addMeleeHit(hit, 0.7f); });
}

// Takes the base class, so that the leader's UnitJediChief can be fitted by the same code. The
// model must have the children "Sword" and "Trail".
void fitSwordsman(UnitJedi& fighter, const UnitBuild& build, Color blade) {
    SceneObject& model = fitInfantry(fighter, build);
    fighter.audioClips = sounds("Units", {"SwordStrike1", "SwordStrike2", "SwordLeap"});
    fighter.swordObject = model.child("Sword");
    fighter.trail = addLightTrail(model.child("Trail"), withAlpha(blade, 0.6f), 20, 0.1f);
    // The glow hangs on the soldier's root rather than on the model, at chest height, and waits
    // until it is told to play.
    fighter.bodyPS = addBodyGlow(fighter.object().addChild("Glow", kChest), blade);
    fighter.bodyPS->waitForPlay();
    fighter.sparks =
        looseEffect("Effects/SwordHit", [](SceneObject& hit) { addMeleeHit(hit.addChild("Blow", kChest), 1.5f); });
}

void buildAuraView(SceneObject& root) {
    // With the view 10 up, -9 leaves the aura 1 above the ground.
    addAura(root.addChild("Feet", {0, -9, 0}));  // A view is made 10 above the ground.
}

}  // namespace

void buildBarrelCarrier(SceneObject& root) {
    auto& carrier = root.add<UnitBochka>();
    // Sizes that aren't named keep the defaults of UnitBuild; here that is `feet`, which stays 0.
    lightFuse(fitInfantry(
        carrier, {.unitName = "stickBochka", .model = "BarrelCarrier", .radius = 13, .height = 52, .shadow = 44}));
    carrier.audioClips = sounds("Units", {"BarrelBlast1", "BarrelBlast2"});
}

void buildKamikaze(SceneObject& root) {
    auto& runner = root.add<UnitKamikaze>();
    lightFuse(fitInfantry(runner, {.unitName = "stickKam", .model = "Kamikaze", .radius = 13}));
    runner.audioClips = sounds("Units", {"KamikazeCry", "KamikazeBlast"});
    runner.jumpForwardDist = 22;  // From his range to the foot of the wall.
}

void buildFlamer(SceneObject& root) {
    auto& flamer = root.add<UnitFlamer>();
    SceneObject& muzzle = fitInfantry(flamer, {.unitName = "stickFire", .model = "Flamer"}).child("Muzzle");
    flamer.audioClips = sounds("Units", {"FlameStart", "FlameLoop", "FlameEnd", "FlamerBlast1", "FlamerBlast2"});
    // Jet and pilot flame share the muzzle. The jet is told to wait for its cue, while the pilot
    // flame gets no such order here.
    flamer.shotParticles = addFlameJet(muzzle, 70);
    flamer.shotParticles->waitForPlay();
    flamer.shotIdleParticles = addPilotFlame(muzzle);
}

void buildGrenadier(SceneObject& root) {
    auto& thrower = root.add<UnitGrenade>();
    // The slot is part of the model, so the grenade that hangs from it moves with the throwing
    // hand until it is let go.
    thrower.slot = fitInfantry(thrower, {.unitName = "stickGrenade", .model = "Grenadier", .height = 52}).child("Slot");
    thrower.audioClips = sounds("Units", {"GrenadierBlast"});
    thrower.viewSplashes = {blastView()};

    SceneObject& shot = thrower.slot->addChild("Grenade");
    auto& grenade = shot.add<UnitGrenadeWeapon>();
    grenade.trailPS = addSmokeTrail(fitShot(shot, "Grenade"));
    // No smoke while the grenade is still in the hand.
    grenade.trailPS->waitForPlay();
    grenade.clip = sound("Units/GrenadeImpact");
    thrower.weapon = grenade;
}

void buildMissiler(SceneObject& root) {
    auto& soldier = root.add<UnitMissiler>();
    SceneObject& model = fitInfantry(soldier, {.unitName = "stickMissile", .model = "Missiler"});
    soldier.audioClips = sounds("Units", {"MissileLaunch", "MissileImpact"});
    soldier.slot = model.child("Slot");
    // The scale goes on an extra child, which leaves the model's own "Hand" at its size.
    soldier.hand = model.child("Hand").addChild("Grip");
    soldier.hand->setLocalScale(10);
    // The smoke is built on an inactive child, so launching has just to switch it on.
    soldier.smokeBack = addDormant(model.child("Exhaust"), "Smoke");
    addBackBlast(*soldier.smokeBack);

    SceneObject& shot = soldier.slot->addChild("Missile");
    auto& missile = shot.add<UnitMissilerWeapon>();
    missile.trailPS = addRocketTrail(fitShot(shot, "Missile"), 0.6f).object();
    // Soldier and missile refer to each other: he fires it, and it knows who launched it.
    missile.launcher = soldier;
    soldier.weapon = missile;
}

void buildGunner(SceneObject& root) {
    auto& gunner = root.add<UnitSubgunner>();
    SceneObject& muzzle = fitInfantry(gunner, {.unitName = "stickRifle", .model = "Gunner"}).child("Muzzle");
    gunner.audioClips = sounds("Units", {"GunBurst"});

    // The generator sits on the muzzle itself, so that shots start where the model's barrel is.
    auto& gun = muzzle.add<ProjectileGenerator>();
    gun.delay = 0.25f;
    gun.projectileSpeed = 30000;  // 600 units a second.
    // Bullets come from a template because one burst needs several, unlike the single grenade or
    // missile in a slot.
    gun.projectilePrefab = templates().obtain("Units/Shots/Bullet", buildBullet);
    gun.muzzlePrefab = looseEffect("Effects/GunFlash", [](SceneObject& flash) { addMuzzleFlash(flash, 0.8f); });
    gun.clip = sound("Units/GunShot");
    gunner.projectileGenerator = gun;
}

void buildSwordsman(SceneObject& root) {
    fitSwordsman(root.add<UnitJedi>(), {.unitName = "stickJedai", .model = "Swordsman", .radius = 13}, kBladeColor);
}

void buildLeader(SceneObject& root) {
    auto& leader = root.add<UnitJediChief>();
    // He is larger than the plain swordsman: radius 15 against 13, and height 58 against the
    // default 46.
    fitSwordsman(leader, {.unitName = "stickExo", .model = "Leader", .radius = 15, .height = 58, .shadow = 48},
                 kAuraColor);
    leader.auraView = templates().obtain("Effects/AuraView", buildAuraView);
}

}  // namespace arkon::content
