/*
 * Creates the registry of specials and fills it with twelve disabled specials, each on a child
 * object of its own. Every add function sets up one special: its sounds and icon, the template of
 * what it puts on the field and, for some, an aura below a second object at the tower's place.
 * Special and aura are tied by isOn, a condition that asks the special for its state. The order of
 * the calls in buildSpecials is the order of the registry, and the icons are picked by it.
 */
#include "content/specials/Specials.h"

#include "battle/weapons/WeaponLaser.h"
#include "content/Sounds.h"
#include "content/specials/AimingScreen.h"
#include "content/specials/SpecialItems.h"
#include "content/specials/SpecialPictures.h"
#include "content/specials/SpecialScenery.h"
#include "content/ui/Theme.h"
#include "content/weapons/Weapons.h"
#include "content/world/Battlefield.h"
#include "specials/SpecialsLogic.h"
#include "specials/items/AirStrikeWeapon.h"
#include "specials/items/AtomicBombScript.h"
#include "specials/items/Impulse.h"
#include "specials/items/MineScript.h"
#include "specials/items/SpecialAura.h"
#include "specials/items/WeaponToxicBomb.h"
#include "specials/kinds/SpecialAirStrike.h"
#include "specials/kinds/SpecialAtomicBomb.h"
#include "specials/kinds/SpecialEarthQuake.h"
#include "specials/kinds/SpecialElectroSputnik.h"
#include "specials/kinds/SpecialElectroWall.h"
#include "specials/kinds/SpecialFreeze.h"
#include "specials/kinds/SpecialLaser.h"
#include "specials/kinds/SpecialMines.h"
#include "specials/kinds/SpecialShield.h"
#include "specials/kinds/SpecialStorm.h"
#include "specials/kinds/SpecialTimeSlow.h"
#include "specials/kinds/SpecialToxicBomb.h"

namespace arkon::content {

using namespace engine;

namespace {

using Clips = std::initializer_list<std::string_view>;

/// Appends a special to the registry.
template <std::derived_from<Special> Kind>
Kind& addSpecial(SpecialsLogic& logic, const std::string& name, Clips clips = {}) {
    auto& special = logic.object().addChild(name).add<Kind>();
    special.specialName = name;
    // The size before the append is this special's own index, so the first gets picture 0. After
    // the append below, each icon would be one off and the twelfth would ask for a picture that
    // does not exist.
    special.icon = specialPicture(static_cast<int>(logic.specials.size())).texture;
    special.audioClips = sounds("Specials", clips);
    special.setEnabled(false);  // Specials run on timed calls; enabled, some would draw a developer's button.
    logic.specials.emplace_back(special);
    return special;
}

template <std::derived_from<SpecialMarked> Kind>
Kind& addMarked(SpecialsLogic& logic, const std::string& name, Clips clips, Color light, Color marks) {
    Kind& special = addSpecial<Kind>(logic, name, clips);
    // The name is part of the path: "AirStrike" loads "Hud/markAirStrike". Renaming a marked
    // special therefore means renaming its texture too.
    special.markTex = uiSprite("Hud/mark" + name).texture;
    special.markVerTex = uiSprite("Hud/markPin").texture;
    special.color = light;
    special.colorPS = marks;
    return special;
}

/// Makes an item's template the special's own, and answers it.
template <class Item>
Ref<Item> ownedBy(Special& special, const Ref<Item>& item) {
    // This writes to the template itself, so a template can serve one special only; a second call
    // with the same item would replace the first owner.
    item->special = special;
    return item;
}

void showWhileRunning(SpecialAura& aura, SpecialContinious& special) {
    // The condition reads `exist` afresh each time it is asked, so the special need not tell the
    // aura that it has started or ended.
    aura.isOn = [special = Ref(special)] { return special->exist; };
}

void addAirStrike(SpecialsLogic& logic) {
    auto& strike = addMarked<SpecialAirStrike>(logic, "AirStrike", {"AirStrikeAim"}, rgb(0x60D0E8), rgb(0xFF9070));
    strike.weapon = ownedBy(strike, airStrikeShell());
}

void addAtomicBomb(SpecialsLogic& logic) {
    auto& bomb = addMarked<SpecialAtomicBomb>(logic, "AtomicBomb", {"AtomicAim"}, rgb(0xFF3020), rgb(0xFFE070));
    bomb.atom = ownedBy(bomb, atomicBomb());
}

void addEarthquake(SpecialsLogic& logic, SceneObject& vfx) {
    auto& quake = addSpecial<SpecialEarthQuake>(logic, "EarthQuake", {"EarthquakeLoop"});
    addQuakeAura(vfx).isOn = [quake = Ref(quake)] { return quake->Quaking(); };
}

void addSputnik(SpecialsLogic& logic) {
    auto& sputnik = addMarked<SpecialElectroSputnik>(logic, "ElectroSputnik", {"SputnikAim", "SputnikLaunch"},
                                                     rgb(0x3050FF), rgb(0xA0F0FF));
    sputnik.item = ownedBy(sputnik, sputnikStrike());
}

void addElectroWall(SpecialsLogic& logic, SceneObject& vfx) {
    auto& wall = addSpecial<SpecialElectroWall>(logic, "ElectroWall", {"ElectroWallHumLoop", "ElectroWallCrackleLoop"});
    // The owner is set on the damage component, but the special wants the whole object, hence the
    // step back through object().
    wall.specialContiniousItem = ownedBy(wall, wallBolt()->get<SpecialDamageParent>())->object();
    wall.lightningHitVfx = zap(0.8f);
    showWhileRunning(addWallAura(vfx), wall);
}

void addFreeze(SpecialsLogic& logic, SceneObject& vfx) {
    addSpecial<SpecialFreeze>(logic, "Freeze", {"Freeze"}).specialFreezeTexture = uiSprite("Hud/frost").texture;
    // A static function, so there is no special to capture here.
    addFrostAura(vfx).isOn = SpecialFreeze::IsActive;
}

void addMines(SpecialsLogic& logic) {
    auto& mines = addSpecial<SpecialMines>(logic, "Mines");
    mines.mine = ownedBy(mines, mine());
    mines.damageAdd = 100;
    mines.radiusAdd = 2;
}

void addShield(SpecialsLogic& logic, SceneObject& vfx) {
    auto& shield = addSpecial<SpecialShield>(logic, "Shield", {"ShieldLoop", "ShieldUp", "ShieldDown"});
    // The dome is built once in the scene, and the item's template is given that one field to work
    // with.
    shield.specialContiniousItem = shieldItem(addForceField(vfx));
}

SpecialStorm& addStorm(SpecialsLogic& logic, SceneObject& vfx) {
    auto& storm = addSpecial<SpecialStorm>(logic, "Storm", {"StormLoop", "StormBoltLoop"});
    storm.specialContiniousItem = ownedBy(storm, stormBolt()->get<SpecialDamageParent>())->object();
    storm.sphereEffect = zap(2);
    storm.hitEffect = stormGrip();
    showWhileRunning(addStormAura(vfx), storm);
    return storm;
}

void addLaser(SpecialsLogic& logic, SceneObject& vfx, SpecialStorm& storm) {
    auto& special = addSpecial<SpecialLaser>(logic, "ArkonLaser", {"LaserCharge", "LaserHumLoop"});
    // The laser's item is the tower's laser weapon itself, and the weapon is pointed back at the
    // special below. Both links are needed for each to find the other.
    special.specialContiniousItem = laser()->object();
    special.concurent = storm;  // Both take over the tower's glow.
    laser()->spLaser = special;
    showWhileRunning(addLaserAura(vfx), special);
}

void addTimeSlow(SpecialsLogic& logic, SceneObject& vfx) {
    // The two arguments may be evaluated in either order; one adds only to `vfx` and the other
    // only to `logic`, so the result is the same.
    showWhileRunning(addClockAura(vfx),
                     addSpecial<SpecialTimeSlow>(logic, "TimeSlow", {"TimeSlowStart", "TimeSlowEnd"}));
}

void addToxicBomb(SpecialsLogic& logic) {
    auto& bomb = addMarked<SpecialToxicBomb>(logic, "ToxicBomb", {"ToxicAim"}, rgb(0x50E040), rgb(0xE8FF90));
    bomb.weapon = ownedBy(bomb, toxicBomb());
}

}  // namespace

void buildSpecials(SceneObject& root) {
    auto& logic = root.addChild("Specials").add<SpecialsLogic>();
    logic.hotKeyNull = uiSprite("Hud/slotEmpty").texture;
    logic.setEnabled(false);  // Until the first battle.
    // The scenery is laid out around the tower's foot, so its parent has to stand there.
    SceneObject& vfx = root.addChild("SpecialsVFX", kTowerPlace);

    // In the order of SpecialsLogic::Index.
    addAirStrike(logic);
    addAtomicBomb(logic);
    addEarthquake(logic, vfx);
    addSputnik(logic);
    addElectroWall(logic, vfx);
    addFreeze(logic, vfx);
    addMines(logic);
    addShield(logic, vfx);
    // addStorm runs while the arguments are evaluated, before the body of addLaser, so the storm
    // still takes the place ahead of the laser in the registry.
    addLaser(logic, vfx, addStorm(logic, vfx));
    addTimeSlow(logic, vfx);
    addToxicBomb(logic);

    buildAimingScreen(root);
}

}  // namespace arkon::content
