// The tower's weapons at work on real soldiers, and the tower's end.

#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponChanger.h"
#include "content/weapons/Weapons.h"
#include "core/save/Prefs.h"
#include "gallery/Still.h"
#include "progression/skins/SkinMenu.h"
#include "progression/upgrades/MultiLightningUpgrade.h"
#include "support/Battle.h"

namespace {

using namespace arkon;
using gallery::On;
using harness::Harness;
using harness::screenPointOf;
using Squad = std::vector<harness::Unit>;

/// Five soldiers come from the left, and the last from the right.
Squad muster(Harness& play, int level = 1) {
    // Scenes pick soldiers by their place in the list: front() is the one at {-30, 320}, squad[1]
    // the one at {60, 360} and back() the lone one on the other side at {-90, -130}. Keep that
    // order when changing the places.
    harness::startBattle(play, {.level = level, .quiet = true});
    play.run(3);
    Squad squad;
    for (const glm::vec2& place : {glm::vec2{-30, 320}, {60, 360}, {-120, 370}, {-50, 420}, {130, 300}, {-90, -130}}) {
        squad.push_back(harness::putUnit(harness::kSoldier, place));
    }
    play.run(0.5);
    return squad;
}

// Puts the finger where the unit is on the screen at this moment. It does not follow the unit and
// is not lifted, so it stays down through the run that comes after.
void aimAt(Harness& play, const harness::Unit& unit, int finger = 0) {
    play.fingerDown(screenPointOf(unit->object()), finger);
}

void buy(std::string_view upgrade) {
    // The upgrade is stored first, and RefreshAccess then makes the weapon changer take notice of
    // it in the running battle.
    Prefs::SetInt(upgrade, 1);
    WeaponChanger::instance->RefreshAccess();
}

void showBolt(Harness& play) {
    aimAt(play, muster(play).front());
    play.run(0.3);
}

void showKill(Harness& play) {
    const harness::Unit victim = muster(play).front();
    // Rules out the death in which the body flies away, so the picture shows the same kind of kill
    // each time.
    victim->chanceToFlyAway = 0;
    aimAt(play, victim);
    // The handle turns false when the soldier is gone, so the 0.3 seconds count from the death and
    // not from the touch.
    play.runUntil([&] { return !victim; });
    play.run(0.3);
}

void showMiss(Harness& play) {
    muster(play);
    play.fingerDown(screenPointOf({80, 0, -120}));
    // Drags over empty ground away from the squad: the last of the 23 moves ends at {-35, 0, -51}.
    for (int frame = 1; frame < 24; ++frame) play.fingerMove(screenPointOf({80 - 5 * frame, 0, -120 + 3 * frame}));
}

template <SkinNames skin, int level>
void showTwoFingers(Harness& play) {
    harness::finishBoot(play);
    // Chosen before muster() starts the battle, so that the tower comes up in this skin.
    SkinMenu::currentSkin = skin;
    const Squad squad = muster(play, level);
    MultiLightningUpgrade::isBought = true;
    MultiLightningUpgrade::maxCountOfLightnings = 2;
    content::lightning()->countOfLightnings = 3;
    // Two separate finger numbers are needed for two touches at once. The first and last soldiers
    // stand on opposite sides, so the bolts part to the left and the right.
    aimAt(play, squad.front(), 0);
    aimAt(play, squad.back(), 1);
    play.run(0.3);
}

void showChain(Harness& play) {
    const Squad squad = muster(play);
    buy("upgradeChainLightning");
    // Both numbers are in place before the finger goes down, so the very first strike already goes
    // by them.
    WeaponChainLightning::needEnergyToSpawn = 2;
    content::chainLightning()->bolts = 3;
    aimAt(play, squad.front());
    play.run(0.3);
}

void showLaser(Harness& play) {
    const Squad squad = muster(play);
    // Swaps the weapon on the tower directly, with no purchase, and before the touch that is to
    // fire it.
    ArkonScript::instance->lightningPreFab = content::laser();
    play.fingerDown(screenPointOf(squad[1]->object()));
    // Sweeps 25 moves from near the second soldier to {-65, 0, 270}, past others of the squad, and
    // leaves the finger down.
    for (int frame = 1; frame < 26; ++frame) play.fingerMove(screenPointOf({60 - 5 * frame, 0, 320 - 2 * frame}));
}

void showForce(Harness& play) {
    const harness::Unit victim = muster(play).front();
    ArkonScript::instance->lightningPreFab = content::force();
    aimAt(play, victim);
    play.run(0.1);
    // Reads the victim's position anew, since it may have moved since the touch, and pulls the
    // finger to a point 90 above it.
    play.fingerMove(screenPointOf(victim->Position() + glm::vec3(0, 90, 0)));
    play.run(0.5);
}

template <int framesAfterLaunch>
void showSphere(Harness& play) {
    muster(play);
    buy("upgradeSphereLightning");
    // Three taps on the same spot, each after two frames, launch the sphere. Only the number of
    // frames that follow differs between its flight, 2, and its burst, 29.
    for (int taps = 0; taps < 3; ++taps) {
        play.step(2);
        play.tap(screenPointOf({-30, 0, 290}));
    }
    play.step(framesAfterLaunch);
}

void showFrost(Harness& play) {
    const Squad squad = muster(play);
    // The whole squad is frozen but only one soldier is struck, so the picture has both: frost
    // that has had 2 seconds to settle, and a bolt 0.15 seconds old.
    for (const harness::Unit& unit : squad) unit->Froze(5);
    play.run(2);
    aimAt(play, squad.front());
    play.run(0.15);
}

// The time comes as a whole number of tenths, so 19 is 1.9 seconds and 26 is 2.6. It is divided by
// 10.0 because whole-number division would drop the fraction.
template <int tenthsOfASecond>
void showTowerFall(Harness& play) {
    muster(play);
    ArkonScript::instance->SetLife(0);
    // Starts the fall now, so the time that follows is counted from the tower's end.
    ArkonScript::instance->CheckDeath();
    play.run(tenthsOfASecond / 10.0);
}

const gallery::Topic kTopic{
    {"weapons-bolt", showBolt, On::Both, true},
    {"weapons-kill", showKill, On::Phone, true},
    {"weapons-miss", showMiss, On::Phone, true},
    {"weapons-fingers", showTwoFingers<SkinNames::defaultSkin, 7>, On::Phone, true},
    {"weapons-skin", showTwoFingers<SkinNames::redArmy, 4>, On::Phone, true},
    {"weapons-chain", showChain, On::Phone, true},
    {"weapons-laser", showLaser, On::Phone, true},
    {"weapons-force", showForce, On::Phone, true},
    {"weapons-sphere-flight", showSphere<2>, On::Phone, true},
    {"weapons-sphere-burst", showSphere<29>, On::Phone, true},
    {"weapons-frost", showFrost, On::Phone, true},
    {"weapons-tower-blast", showTowerFall<19>, On::Phone, true},
    {"weapons-tower-wreck", showTowerFall<26>, On::Phone, true},
};

}  // namespace
