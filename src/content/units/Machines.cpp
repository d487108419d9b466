/*
 * Builds three ground machines, the rocket cart, the toy tank and the cyborg, along with the shots
 * they or others fire. Each machine gets its component, a fitted model, a wreck and sounds; the
 * cart and the tank then hang further parts on named nodes of the model. The cart carries its big
 * rocket and its crew as dormant children, whereas the tank's shells and the siege shot come from
 * templates.
 */
#include "content/units/Machines.h"

#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/effects/Fire.h"
#include "content/effects/Hits.h"
#include "content/effects/Layers.h"
#include "content/effects/Loose.h"
#include "content/units/MachineKit.h"
#include "content/units/RemainsKit.h"
#include "content/units/UnitKit.h"
#include "engine/particles/Lifetime.h"
#include "engine/physics/Body.h"
#include "engine/physics/CharacterMover.h"
#include "units/infantry/UnitVandal.h"
#include "units/machines/UnitCyborg.h"
#include "units/machines/UnitRocketLauncher.h"
#include "units/machines/UnitTankToy.h"
#include "units/shots/BreaksOnWall.h"
#include "units/shots/ProjectileGenerator.h"
#include "units/shots/UnitRocketLauncherWeapon.h"
#include "units/shots/UnitSiegeShot.h"

namespace arkon::content {

using namespace engine;

namespace {

/// Lays a vehicle's capsule along its length.
void stretchCapsule(SceneObject& vehicle, float length) {
    // The vehicle must have its CharacterMover by now, so the builders call this after fitUnit. It
    // replaces the height given there: the cart's 48 becomes 104, measured along its forward axis.
    CharacterMover& capsule = *vehicle.get<CharacterMover>();
    capsule.axis = kForward;
    capsule.height = length;
}

UnitRocketLauncherWeapon& addBigRocket(SceneObject& mount) {
    SceneObject& root = addDormant(mount, "BigRocket");
    auto& rocket = root.add<UnitRocketLauncherWeapon>();
    rocket.time = 2.2f;
    rocket.jetFire = addRocketTrail(fitShot(root, "BigRocket"), 1.8f);

    // Solid, so that it feels only triggers, the wall's and the weapons', and passes the crew that it leaves behind.
    rocket.cc = addCapsuleCollider(root, 18, 72);
    rocket.cc->axis = kForward;
    rocket.rigid = root.add<Body>();
    // Kinematic, so that forces and contacts do not move it; its own code has to.
    rocket.rigid->isKinematic = true;
    rocket.rigid->hasGravity = false;
    return rocket;
}

void buildTankShell(SceneObject& root) {
    SceneObject& tail = fitShot(root, "Shell");
    addSmokeTrail(tail);
    addTracer(tail, kFireColor);
    // A trigger, so the shell is not bounced off what it meets.
    addSphereCollider(root, 3).isTrigger = true;
    // This body is not kinematic, so without gravity it keeps a straight path from the muzzle.
    root.add<Body>().hasGravity = false;
    root.add<BreaksOnWall>().impact = shotImpact();
    // A limit for a shell that never meets a wall to break on.
    root.add<Lifetime>(2.0f);
}

ProjectileGenerator& addTankGun(SceneObject& muzzle) {
    auto& gun = muzzle.add<ProjectileGenerator>();
    gun.projectilePrefab = templates().obtain("Units/Shots/TankShell", buildTankShell);
    // From the tank's usual range a shell reaches the wall as its damage does.
    gun.projectileSpeed = onPhone() ? 9500 : 6000;
    return gun;
}

Ref<Template> stampDust() {
    return looseEffect("Effects/StampDust", [](SceneObject& root) { addDustPuff(root, 0.8f); });
}

}  // namespace

void buildRocketCart(SceneObject& root) {
    auto& cart = root.add<UnitRocketLauncher>();
    SceneObject& model = fitUnit(
        cart, {.unitName = "stickRocketLauncher", .model = "RocketCart", .radius = 24, .height = 48, .shadow = 84});
    stretchCapsule(root, 104);
    useAnimator(cart);
    // The box is 30 high around a centre at 22, so it reaches from 7 to 37 above the cart's
    // origin.
    addWreck(cart, "RocketCart", {36, 30, 90}, {0, 22, 0});
    cart.audioClips = sounds("Units", {"CartFireUp", "CartRocketFlight", "CartBlast"});

    for (const auto* rider : {"Rocket", "FrontPilot", "BackPilot"}) {
        // The first three entries of hitLooks and viewRenderers belong together by index. The body
        // is added afterwards to viewRenderers alone, as entry 3, and has no hit look.
        cart.hitLooks.push_back(hitLookOf(model.child(rider)));
        cart.viewRenderers.push_back(cart.hitLooks.back().renderer);
    }
    cart.viewRenderers.push_back(model.child("Body").get<Renderer>());

    cart.pilots = {addPilot(root, {0, 0, 33}), addPilot(root, {0, 0, -44})};
    // addPilot makes a plain soldier that knows nothing of the cart, so both are marked here.
    for (const auto& pilot : cart.pilots) pilot->isRocketLauncherPilot = true;
    // The rocket that flies is a separate dormant object, hung on the node whose mesh shows the
    // rocket on the cart.
    cart.weapon = addBigRocket(model.child("Rocket"));
    // Trail and back blast share this one dormant object, so waking it brings on both.
    cart.rocketFirePS = addDormant(model.child("Exhaust"), "FireUp");
    addRocketTrail(*cart.rocketFirePS, 1.5f);
    addBackBlast(*cart.rocketFirePS, 1.5f);
}

void buildToyTank(SceneObject& root) {
    auto& tank = root.add<UnitTankToy>();
    SceneObject& model =
        fitUnit(tank, {.unitName = "stickTankToy", .model = "Tank", .radius = 23, .height = 46, .shadow = 70});
    stretchCapsule(root, 70);
    useAnimator(tank);
    addWreck(tank, "Tank", {40, 30, 56}, {0, 20, 0});
    tank.audioClips = sounds("Units", {"TankShot"});
    tank.hitLook = hitLookOf(model.child("Body"));

    // Read once, as the model stands while it is being built. The gun and the flash are children
    // of the root and not of the muzzle node, so they do not follow its animation.
    const glm::vec3 muzzle = model.child("Muzzle").position();
    tank.projectileGenerator = addTankGun(root.addChild("Gun", muzzle));
    tank.muzzlePS = addMuzzleFlash(root.addChild("Flash", muzzle), 1.6f);
    // Keeps the flash from going off as the tank appears.
    tank.muzzlePS->waitForPlay();
    tank.smokePreFab = addDormant(model.child("Smoke"), "Damage");
    addWreckSmoke(*tank.smokePreFab, 0.7f);
}

void buildCyborg(SceneObject& root) {
    auto& cyborg = root.add<UnitCyborg>();
    fitUnit(cyborg, {.unitName = "stickRobot", .model = "Cyborg", .radius = 18, .height = 58, .shadow = 50});
    // The box is 46 high around a centre at 28, so it spans 5 to 51 above the origin.
    addWreck(cyborg, "Cyborg", {30, 46, 22}, {0, 28, 0});
    cyborg.audioClips = sounds("Units", {"CyborgBlow", "CyborgThrown", "CyborgCrash1", "CyborgCrash2", "CyborgCrash3"});
    cyborg.effectHitPrefab = meleeHit();
    cyborg.effectSplashPrefab = stampDust();
}

Ref<Template> siegeShot() {
    return templates().obtain("Units/Shots/SiegeShot", [](SceneObject& root) {
        // The root is switched off before any component is added, so none of them is active while
        // its trails, speed and damage are still being set.
        root.setActive(false);
        auto& shot = root.add<UnitSiegeShot>();
        // Unlike the tank's shell, this shot is given no collider or body here.
        shot.trails = {addRocketTrail(fitShot(root, "SiegeShot"))};
        shot.speed = 260;
        shot.damage = 20;
        shot.iskres = shotImpact();
        shot.audioClips = sounds("Units", {"SiegeShotImpact"});
    });
}

}  // namespace arkon::content
