/*
 * Sets up the tower's object with its firing by touch and its weapon changer, and turns off
 * contact between unrelated layers. The weapons come from shared accessors such as lightning(),
 * which the tower, the changer and the configure calls all use, so settings made in one place are
 * seen in the others. The tower script and the touch manager are left disabled, to be enabled from
 * elsewhere.
 */
#include "content/tower/Tower.h"

#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "battle/weapons/WeaponChanger.h"
#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/effects/Blasts.h"
#include "content/effects/Layers.h"
#include "content/weapons/Bolts.h"
#include "content/weapons/Pools.h"
#include "content/weapons/SharedResources.h"
#include "content/weapons/Weapons.h"
#include "content/world/Battlefield.h"
#include "content/world/Fortress.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/physics/Physics.h"

namespace arkon::content {

using namespace engine;
using namespace layers;

namespace {

/// Parts the layers that have nothing to do with each other. Flying parts are on the default layer.
void partLayers() {
    constexpr std::pair<int, int> kStrangers[]{
        {kDefault, kWeapons}, {kDefault, kUnits},   {kDefault, kShots}, {kDefault, kRemains}, {kWeapons, kWeapons},
        {kWeapons, kRemains}, {kRemains, kRemains}, {kRemains, kShots}, {kShots, kShots},     {kGround, kWall}};
    // Pairs that are not listed keep their setting, so units and shots, for one, are untouched
    // here. A layer paired with itself, such as kShots, keeps its own members from meeting each
    // other.
    for (const auto& [first, second] : kStrangers) setLayersMeet(first, second, false);
}

Ref<Template> explosion(std::string_view path, ParticleSystem& (*addEffect)(SceneObject&, float), float scale,
                        float height) {
    // Captured by value, so that the builder does not depend on this call's parameters still being
    // alive.
    return templates().obtain(path, [=](SceneObject& root) {
        // The effect sits on a raised child, so an explosion can be placed by its foot: the core
        // blast then goes off 120 above that point.
        addEffect(root.addChild("Centre", kUp * height), scale);
        makeLoose(root);
    });
}

ArkonScript& addTower(SceneObject& object) {
    auto& tower = object.add<ArkonScript>();
    tower.setEnabled(false);
    tower.lightningPreFab = lightning();
    tower.clips = sounds("Tower", {"AlarmCritical", "AlarmLow", "", "PowerOn", "Overload", "Blast1", "Blast2", "Blast3",
                                   "BurningLoop", "Crackle", "Explosion"});
    tower.explosions = {explosion("Arkon/SmallBlast", addBlast, 1, 30),
                        explosion("Arkon/BigBlast", addTowerBlast, 1.3f, 40),
                        explosion("Arkon/CoreBlast", addElectricBlast, 1.2f, 120)};
    tower.debrisCount = 12;
    tower.arkonDestroyedView = addTowerWreck(object);
    return tower;
}

void addTouchFiring(SceneObject& object) {
    auto& touches = object.add<TouchManager>();
    touches.setEnabled(false);
    // Not the wall, whose trigger reaches into the sky and would catch every touch above it.
    touches.mask = maskOf(kGround) | maskOf(kUnits) | maskOf(kShots);
}

SkinLook<WeaponChanger::GlowLook> glowLooks(float brightness) {
    return {{kPowerColor, brightness}, {kBoltColors.redArmy, brightness}, {kBoltColors.blackSkin, brightness}};
}

void addWeaponChanger(SceneObject& object) {
    auto& changer = object.add<WeaponChanger>();
    changer.weapons = {lightning(), chainLightning(), sphere()};
    // Each glow gets a material of its own, which is why the laser's can be recoloured below
    // without changing the rest.
    for (auto& glow : changer.glowEffects) glow = Material::make(Shader::Electricity, {}, kPowerColor);
    changer.glowEffects[WeaponChanger::LaserGlow]->color = kLaserColor;
    changer.glowEffects[WeaponChanger::LaserGlow]->setNumber("_ElectricityBrightness", 4);
    // The looks differ only in brightness, 1.5 at rest and 4 while firing; the colours per skin
    // are the same.
    changer.idleLooks = glowLooks(1.5f);
    changer.firingLooks = glowLooks(4);
    changer.sparks = boltSparks(1);
    changer.sparksScale = boltSparks(0.9f);
}

}  // namespace

void buildTower(SceneObject& root) {
    partLayers();

    SceneObject& object = root.addChild("Arkon", kTowerPlace);
    object.setTag(tags::kArkon);
    configure(root, addTower(object));
    addTouchFiring(object);
    addWeaponChanger(object);
    // The laser is configured here like the other three, though it is not in the changer's list.
    configure(root, *lightning());
    configure(root, *chainLightning());
    configure(root, *sphere());
    configure(root, *laser());

    buildSharedResources(root);
    buildPools(root);
}

}  // namespace arkon::content
