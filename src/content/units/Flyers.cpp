/*
 * Assembles four airborne enemies and the effects and remains that go with them. The public
 * builders keep one order: add the unit's component, fit the model and its measures with fitUnit,
 * make it a flyer, then hang the remaining parts on the root or on named nodes of the model.
 * Wrecks, the falling drone and the pilot are dormant children of the unit, while blasts,
 * interceptions and the empty parachute are templates obtained by name.
 */
#include "content/units/Flyers.h"

#include <fmt/format.h>

#include "battle/effects/LaserEffect.h"
#include "battle/world/ShadowMy.h"
#include "content/Sounds.h"
#include "content/effects/Blasts.h"
#include "content/effects/Electric.h"
#include "content/effects/Fire.h"
#include "content/effects/Hits.h"
#include "content/effects/Layers.h"
#include "content/effects/Lines.h"
#include "content/effects/Loose.h"
#include "content/units/MachineKit.h"
#include "content/units/RemainsKit.h"
#include "content/units/UnitKit.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "units/infantry/UnitVandal.h"
#include "units/machines/AnimationEventsHandler.h"
#include "units/machines/UnitHeli.h"
#include "units/machines/UnitParachute.h"
#include "units/machines/UnitRocketman.h"
#include "units/remains/ExplodeOnDestroy.h"
#include "units/remains/FlyUnitFallDeath.h"
#include "units/remains/JetPackScript.h"
#include "units/remains/RagDollScript.h"
#include "units/shots/UnitHeliRocket.h"

namespace arkon::content {

using namespace engine;

namespace {

// Used both for the unit and for its empty parachute, which looks up the same scale by this name.
constexpr std::string_view kParatrooper = "parashutStick";

/// A child of a nozzle that blows along its -y, turned for effects that blow along -z.
SceneObject& downwardJet(SceneObject& nozzle) {
    // A turn of -90 degrees about x carries the child's -z onto the nozzle's -y; a turn of +90
    // would blow the flame the opposite way.
    SceneObject& jet = nozzle.addChild("Jet");
    jet.setLocalRotation(fromEuler({-90, 0, 0}));
    return jet;
}

/// A flyer's shadow swells without limit as it nears the ground, so one that lands is measured at a point above it.
void makeLandingFlyer(AiControll& unit) {
    makeFlyer(unit);
    // A ShadowMy must be in the unit's tree by now, since the pointer is dereferenced at once.
    ShadowMy& shadow = *unit.object().getInTree<ShadowMy>();
    // The point is a child of the unit and so moves with it, staying 30 of the unit's own lengths
    // above its origin.
    shadow.parent = unit.object().addChild("ShadowCaster", {0, 30, 0});
    shadow.parentSet = true;
}

// The rocket man

/// His effects are made above him; this is where he was.
SceneObject& addRocketmanSpot(SceneObject& effect, std::string name) {
    return effect.addChild(std::move(name), -kUp * UnitRocketman::kEffectHeight);
}

void addRunawayJetPack(SceneObject& root) {
    addRocketTrail(downwardJet(addModel(root, "Models/Remains/JetPack").child("Exhaust")));
    // A trigger notices what it meets without pushing it or being stopped by it.
    addSphereCollider(root, 6).isTrigger = true;
    auto& pack = root.add<JetPackScript>();
    pack.speed = 130;
    pack.timeFreq = 0.3f;
    pack.lifeTime = 1.2f;
    pack.explosionPreFab = shotImpact();
    pack.clips = sounds("Units", {"JetPackFlight", "JetPackBlast"});
    markAsRemains(root);
}

// The name is part of the template's path, so each colour needs its own: "Gold" gives
// "Effects/InterceptionGold". The colour is captured by value, so the builder does not depend on
// the argument outliving this call.
Ref<Template> interception(std::string_view name, Color color) {
    return templates().obtain(fmt::format("Effects/Interception{}", name), [color](SceneObject& root) {
        // Only the firework is scaled down; the jet pack hangs from the root and keeps its full
        // size.
        addFirework(root, color).object().setLocalScale(0.7f);
        addRunawayJetPack(addRocketmanSpot(root, "JetPack"));
        makeLoose(root, 3);
    });
}

Ref<Template> rocketmanBlast() {
    return looseEffect("Effects/RocketmanBlast", [](SceneObject& root) { addBlast(addRocketmanSpot(root, "Centre")); });
}

// The drone

LaserEffect& addDroneLaser(SceneObject& root) {
    SceneObject& view = root.addChild("Laser");
    auto& beam = view.add<LaserEffect>();
    beam.lr = addLaserLine(view);
    beam.flashPS = addLaserFlare(view, 0.5f);
    beam.rayWay = addLaserMotes(view);
    // The beam starts at its least width: laserWidth and wMin are both 6, under a wMax of 10.
    beam.laserWidth = beam.wMin = 6;
    beam.wMax = 10;
    return beam;
}

void addDroneEvents(UnitWasp& drone) {
    // drone.animations must be set by now, which is why buildDrone calls useAnimator first.
    ClipPlayer& clips = *drone.animations;
    clips.addEvent("Attack", 0.4f, AnimationEventsHandler::kStartLaser);
    // The event for the jet comes 0.3 ahead of the one for the climb, so the flame is lit before
    // the drone rises.
    clips.addEvent("StandUp", 0.5f, AnimationEventsHandler::kStartJetFire);
    clips.addEvent("StandUp", 0.8f, AnimationEventsHandler::kStartFlyUp);
    // The handler sits on the clip player's own object, and parentObject gives it the way back to
    // the drone.
    clips.object().add<AnimationEventsHandler>().parentObject = drone.object();
}

// A second body for the drone, with its own copy of the model, so the living model need not be
// altered or taken apart. "Shock" is the copy's default clip.
FlyUnitFallDeath& addFallingDrone(SceneObject& parent) {
    SceneObject& root = addDormant(parent, "Falling");
    addModel(root, "Models/Units/Drone").get<ClipPlayer>()->defaultClip = "Shock";
    addBurning(root, 0.8f);
    addSmokeTrail(root, 2);

    auto& view = root.add<FlyUnitFallDeath>();
    view.timeToFall = 1.2f;
    view.rangeNoise = 70;
    view.explosionView = wreckBlast();
    view.clips = sounds("Units", {"FlyerBurst", "FlyerFall"});
    markAsRemains(root);
    return view;
}

// The helicopter and the paratrooper

UnitHeliRocket& addHeliRocket(SceneObject& slot) {
    SceneObject& root = slot.addChild("Rocket");
    auto& rocket = root.add<UnitHeliRocket>();
    rocket.trail = addRocketTrail(fitShot(root, "HeliRocket"), 0.8f);
    // Keeps the trail from burning while the rocket still hangs in its slot.
    rocket.trail->waitForPlay();
    return rocket;
}

void buildEmptyParachute(SceneObject& root) {
    // The model is made to stand as it did on the soldier, whatever is done to the root.
    const glm::quat upright = fromEuler({-UnitParachute::kCanopyPitch, 0, 0});
    // The drop is in the root's own units. If the height were 60 and the two scales 1.5 and 2, it
    // would be 60 / 3 = 20, and a root scaled by both would bring it back to 60.
    const float drop = UnitParachute::kCanopyHeight / (UnitParachute::kCanopyScale * scaleOf(kParatrooper));
    SceneObject& model = addModel(root, "Models/Remains/Parachute");
    model.setLocalRotation(upright);
    // The offset is turned as well, because a position is measured along the root's axes and not
    // the model's. Under a root pitched by kCanopyPitch the two turns cancel, and the model hangs
    // straight below.
    model.setLocalPosition(upright * (-kUp * drop));
    // Cancels the canopy's scale where the root carries it, which leaves the model at the
    // soldier's own scale.
    model.setLocalScale(1 / UnitParachute::kCanopyScale);
    model.get<ClipPlayer>()->defaultClip = "collapse";

    auto& cloth = root.add<RagDollScript>();
    cloth.time = 4;
    cloth.rotate = false;
    cloth.rnd = model.getInTree<Renderer>();
    markAsRemains(root);
}

}  // namespace

void buildRocketman(SceneObject& root) {
    auto& man = root.add<UnitRocketman>();
    SceneObject& model = fitUnit(
        man, {.unitName = "rocketStick", .model = "Rocketman", .radius = 26, .height = 52, .feet = 26, .shadow = 36});
    makeLandingFlyer(man);
    addGrabDoll(man, "Rocketman");
    for (const auto* nozzle : {"ExhaustL", "ExhaustR"}) addRocketTrail(downwardJet(model.child(nozzle)), 0.8f);
    man.audioClips = sounds("Units", {"RocketManWarning", "RocketManTakeOff", "RocketManBlast"});
    man.arrowTex = load<Texture>("NewMenuFinal/Textures/Hud/edgeMarker");
    man.explosionDirectionParticles = rocketmanBlast();
    // Three templates alike in all but name and colour, each with its own runaway jet pack.
    man.fireworksArr = {interception("Gold", rgb(0xffc23c)), interception("Rose", rgb(0xff4f9a)),
                        interception("Blue", rgb(0x46b4ff))};
}

void buildDrone(SceneObject& root) {
    auto& drone = root.add<UnitWasp>();
    SceneObject& model = fitUnit(
        drone, {.unitName = "stickReaper", .model = "Drone", .radius = 27, .height = 54, .feet = 27, .shadow = 50});
    makeLandingFlyer(drone);
    useAnimator(drone);
    addDroneEvents(drone);
    // Scaled with the unit: at a scale of 1.5 this would be 15. It reads drone.unitName, so the
    // name must be set before this line.
    drone.groundYPos = 10 * scaleOf(drone.unitName);
    drone.audioClips = sounds("Units", {"DroneBeamStart", "DroneBeamLoop"});
    drone.hitLook = hitLookOf(model.child("Body"));

    drone.eye = model.child("Eye");
    drone.laser = addDroneLaser(root);
    // The sparks, the dust and the damage smoke are each built inside a dormant object, so that
    // none of them runs as soon as the drone appears.
    drone.sparks = addDormant(root, "Sparks");
    addLaserBurn(drone.sparks->addChild("WallFace", {0, 4, -12}), 0.7f);
    drone.jetFire = addJetFlame(downwardJet(model.child("Jet")), 0.8f).object();
    drone.groundedSmokePS = addDormant(root, "Dust", {0, -8, 0});
    addDustPuff(*drone.groundedSmokePS, 1.3f);
    drone.hitSmokePS = addDormant(model.child("Abdomen"), "Damage");
    addWreckSmoke(*drone.hitSmokePS, 0.6f);

    // The drone carries two sets of remains: this falling copy, and the wreck below, which
    // addWreck also stores as its ragdoll.
    drone.deathView = addFallingDrone(root);
    RagDollScript& wreck = addWreck(drone, "Drone", {30, 22, 50});
    wreck.detonator = nullptr;  // Its blast is only for show.
    // Stands in for the detonator that addWreck fitted and the line above took away.
    wreck.object().add<ExplodeOnDestroy>().explosion = wreckBlast();
    wreck.object().setLocalPosition({0, 26, 0});  // Inside its ice, which forms above the drone.
}

void buildHelicopter(SceneObject& root) {
    auto& heli = root.add<UnitHeli>();
    SceneObject& model = fitUnit(
        heli, {.unitName = "stickVert", .model = "Helicopter", .radius = 32, .height = 64, .feet = 32, .shadow = 70});
    // Plain makeFlyer, without the raised shadow point that the landing flyers get.
    makeFlyer(heli);
    addWreck(heli, "Helicopter", {34, 34, 70});
    heli.slots = {model.child("SlotL"), model.child("SlotR")};
    // Rockets and slots run in the same order, left then right. The rockets are built from the
    // slots, so the slots must be filled first.
    heli.rockets = {addHeliRocket(*heli.slots[0]), addHeliRocket(*heli.slots[1])};
}

void buildParatrooper(SceneObject& root) {
    auto& carrier = root.add<UnitParachute>();
    fitUnit(carrier, {.unitName = kParatrooper, .model = "Paratrooper", .radius = 20, .height = 86});
    makeLandingFlyer(carrier);
    addGrabDoll(carrier, "Soldier");
    carrier.speed = 45;
    carrier.audioClips = sounds("Units", {"ParachuteDescent"});
    // A complete soldier, dormant at the carrier's own origin, as the seat is zero.
    carrier.pilot = addPilot(root, {});
    carrier.parachute = templates().obtain("Units/Remains/Parachute", buildEmptyParachute);
}

}  // namespace arkon::content
