/*
 * Hangs rows of bolts between neighbouring wall posts and, on each timer tick, ties one more bolt
 * to every unhit enemy or torso that is near enough along z. The bolts are children of one
 * container, which TurnOn makes before it strings the posts. OnTurnOff searches that container for
 * the enemies to let go and only then destroys it. setSettings has to run before TurnOn, since it
 * fetches the bolt template and the reach.
 */
#include "specials/kinds/SpecialElectroWall.h"

#include "battle/effects/CommonResources.h"
#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponLightning.h"
#include "battle/world/WallScript.h"
#include "core/audio/SoundRK.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/scene/Template.h"
#include "specials/items/ElectrowallLightning.h"
#include "specials/kinds/Common.h"
#include "units/base/AiControll.h"
#include "units/remains/UpperBody.h"

namespace arkon {

namespace {
constexpr float kBoltSpacing = 10;
constexpr float kTorsoDeathDelay = 0.25f;  ///< Seconds.
constexpr float kLightReturnSeconds = 2;
}  // namespace

void SpecialElectroWall::setSettings(const std::string& name) {
    SpecialContinious::setSettings(name);
    distanseToAttack = ReadLevelled(name, "Distanse", "DistanseAdd");
    lightningPreFab = specialContiniousItem->get<ElectrowallLightning>();
    // Taken over when the settings are read, so a later change to the tower's damage shows here
    // only after the next call.
    lightningPreFab->damage = CommonResources::instance->lightning->damage;
}

void SpecialElectroWall::TurnOn() {
    SpecialContinious::TurnOn();
    activeElectroWalls = engine::createObject("ActiveElectroLightnings");
    DimField();
    audioSource = SoundRK::CreateSound(audioClips[Hum], true);
    lightningSound = SoundRK::CreateSound(audioClips[Crackle], true, -1, 0);
    StringPosts();
}

void SpecialElectroWall::StringPosts() {
    const WallScript::Parts& posts = ArkonScript::instance->wall->get<WallScript>()->stolbs;
    // Starts at 1 because each post is joined to the one before it: four posts make three spans,
    // and at three rows nine bolts. Fewer than two posts get none.
    for (std::size_t post = 1; post < posts.size(); ++post) {
        for (int row = 0; row < countOfView; ++row) {
            // With the default position the rows hang 5, 15 and 25 above the post.
            const glm::vec3 offset = position + engine::kUp * (kBoltSpacing * static_cast<float>(row));
            const glm::vec3 end = posts[post]->position() + offset;
            auto& bolt = engine::instantiate(
                *lightningPreFab, {.position = posts[post - 1]->position() + offset, .parent = activeElectroWalls});
            bolt.SetView();
            bolt.ShootToTarget(end);
            engine::instantiate(*lightningHitVfx, {.position = end});
        }
    }
}

void SpecialElectroWall::Timer() {
    SpecialContinious::Timer();
    // Once exist is false nothing more may be caught, as OnTurnOff drops the container that a new
    // bolt needs for its parent.
    if (!exist) return;

    bool caught = false;
    // Generic because the two lists hold different types; the call to Catch picks the overload for
    // each.
    const auto catchAmong = [&](const auto& victims) {
        for (const auto& victim : victims) {
            // A victim that already reports a lightning hit gets no further bolt and does not
            // count for the crackle either.
            if (victim->IsHittedByLightning() || !IsInReach(victim->Position())) continue;
            victim->HitElectrowall(true);
            Catch(*victim);
            caught = true;
        }
    };
    catchAmong(ActiveEnemies());
    catchAmong(ActiveTorsos());
    if (lightningSound) lightningSound->SetVolume(caught ? 1 : 0);
}

bool SpecialElectroWall::IsInReach(glm::vec3 point) const {
    // Height and x play no part, and both sides of the tower count. With the tower at z 100 and a
    // reach of 30, z 71 is caught and z 70 is not.
    return std::abs(AiControll::TowerPosition().z - point.z) < distanseToAttack;
}

ElectrowallLightning& SpecialElectroWall::StrikeAt(glm::vec3 point) const {
    // The bolt leaves the wall at the victim's own x. Here position.y is a height in the world,
    // while StringPosts adds it to a post's.
    const glm::vec3 onWall{point.x, position.y, ArkonScript::GetZWallForAxeX(point.x)};
    auto& bolt = engine::instantiate(*lightningPreFab, {.position = onWall, .parent = activeElectroWalls});
    bolt.ShootToTarget(point);
    return bolt;
}

void SpecialElectroWall::Catch(AiControll& enemy) const {
    ElectrowallLightning& bolt = StrikeAt(enemy.Position());
    engine::instantiate(*lightningHitVfx, {.position = enemy.Position()});
    // ReleaseEnemies finds the enemy again through this link.
    bolt.SetAi(enemy);
    bolt.CreateSparks();
}

void SpecialElectroWall::Catch(UpperBody& torso) const {
    ElectrowallLightning& bolt = StrikeAt(torso.Position());
    // Hosted by the torso, which would otherwise be spared for good by a wall that goes down meanwhile.
    UIAnimation::DoCall(torso, [&torso] { torso.Die(); }, kTorsoDeathDelay);
    // The bolt goes when the torso dies, without waiting for the container.
    bolt.object().destroy(kTorsoDeathDelay);
}

void SpecialElectroWall::OnTurnOff() {
    SpecialContinious::OnTurnOff();
    for (const auto& sound : {audioSource, lightningSound}) {
        if (sound) sound->Destroy();
    }
    RestoreFieldLight(kLightReturnSeconds);

    engine::logInfo("Active = {}", activeElectroWalls ? activeElectroWalls->name() : "");
    // A second turn-off, or one with no start before it, ends here.
    if (!activeElectroWalls) return;
    // Has to come before the container is destroyed, as the held enemies are known only through
    // its bolts.
    ReleaseEnemies();
    activeElectroWalls->destroy();
    activeElectroWalls = nullptr;
}

void SpecialElectroWall::ReleaseEnemies() const {
    for (const auto& bolt : activeElectroWalls->getAllInTree<ElectrowallLightning>()) {
        const auto& enemy = bolt->TargetAi();
        // Post and torso bolts are given no enemy by this class, and an enemy may have died while
        // it was held.
        if (!enemy || !enemy->IsLive()) continue;
        enemy->StopTakeChannelDamage(*lightningPreFab, 0);
        enemy->HitElectrowall(false);
    }
}

void SpecialElectroWall::onGui() {
    OfferDebugButton(*this, {300, 100}, "Electro");
}

}  // namespace arkon
