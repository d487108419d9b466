// The tower's death: small blasts, the big one, and the fade into defeat.

#include "battle/effects/Activator.h"
#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/timing/UIAnimation.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "progression/results/StatsLogic.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialsMenu3d.h"

namespace arkon {
namespace {

// Seconds
constexpr float kDefeatDelay = 1;
constexpr float kBurningTime = 5;
constexpr float kCrackleInterval = 0.25f;
constexpr float kCrackleTime = 4;

constexpr int kDebrisSpread = 10;
constexpr float kDebrisHeight = 20;
constexpr float kDebrisForce = 12000;
constexpr float kDebrisForceRadius = 60;

}  // namespace

// Answers true on every call while life is at zero or below, but `dead` lets the sequence start
// only once. ClearRound arms it again.
bool ArkonScript::CheckDeath() {
    if (life > 0) return false;
    if (!dead) Wait4FiveSec();
    return true;
}

void ArkonScript::Wait4FiveSec() {
    // Set before anything else, so that a CheckDeath made during the reactions below can't start a
    // second sequence.
    dead = true;
    setEnabled(false);
    for (const auto& unit : engine::sceneRoot().getAllInTree<IArkonDeadEffectable>()) {
        if (unit.as<Component>()->object().activeInScene()) unit->ArkonDieReaction();
    }
    SpecialsLogic::ClearSpecials();
    // Disabling the tower has switched TouchManager off, so its own update no longer ends the
    // bolts that fingers still hold.
    TouchManager::instance->ClearTrackers();

    // With the defaults the small blasts take 4 times 0.2, or 0.8 seconds, and the big one comes
    // 0.8 seconds after them, at 1.6.
    const float smallBlastsTime = explosionDelaySimple * static_cast<float>(simpleExplosions);
    UIAnimation::MakeCallsDelay(*this, [this] { SmallExplosion(); }, explosionDelaySimple, smallBlastsTime);
    UIAnimation::DoCall(*this, [this] { Explosion(); }, smallBlastsTime + explosionBigDelay);
    // Levels of other types get the blasts but keep their music and buttons, and no defeat is
    // shown from here.
    if (StatsLogic::GetLevelType() != StatsLogic::LevelType::Normal) return;

    if (SpecialsMenu3d::instance) SpecialsMenu3d::instance->DisableButtons();
    MusicRK::StopAllMusic();
    CommonResources::Play(EffectSound::TowerLost);
    UIAnimation::DoCall(*this, ShowLose, kDefeatDelay);
}

void ArkonScript::SmallExplosion() const {
    engine::Random& random = engine::looksRandom();
    // The height starts at 0, so a small blast appears level with the tower's position or above
    // it, never below.
    const glm::vec3 offset{random.realWithEnds(-rangeExplosion, rangeExplosion), random.realWithEnds(0, rangeExplosion),
                           random.realWithEnds(-rangeExplosion, rangeExplosion)};
    engine::instantiate(*explosions.at(Small), {.position = object().position() + offset});
    Play(random.whole(FirstBlast, LastBlast));
}

void ArkonScript::Explosion() {
    ThrowDebris();
    Play(Overload);
    for (const Blast blast : {Big, Aftermath, Small}) {
        engine::instantiate(*explosions.at(blast), {.position = object().position()});
    }
    Play(BigBlast);
    // The ruin must be set, while the intact model may be missing. ClearRound swaps the two back.
    arkonDestroyedView->setActive(true);
    if (viewArkon) viewArkon->setActive(false);

    SoundRK::CreateSound(clips.at(Burning), true, kBurningTime);
    // Every tick is an even chance, which makes the crackle irregular although the ticks are
    // regular.
    const auto crackle = [this] {
        if (engine::looksRandom().chance(0.5f)) Play(Crackle);
    };
    UIAnimation::MakeCallsDelay(*this, crackle, kCrackleInterval, kCrackleTime);

    Level::instance->setEnabled(false);
    // Explosion is public, so it can't rely on Wait4FiveSec having disabled the tower already.
    setEnabled(false);
}

void ArkonScript::ThrowDebris() const {
    // Each piece takes two of the rules' draws, one for x and one for z, so a change to
    // `debrisCount` also changes what later rules draw.
    const auto stray = [] { return static_cast<float>(engine::rulesRandom().whole(-kDebrisSpread, kDebrisSpread)); };
    for (int i = 0; i < debrisCount; ++i) {
        const glm::vec3 place = object().position() + glm::vec3{stray(), kDebrisHeight, stray()};
        const auto piece = Activator::CreateObject("arkon", place);
        // One failed creation gives up the remaining pieces too.
        if (!piece) return;
        // The force is centred on the piece's own starting point, 20 above the tower, not on the
        // tower itself.
        piece->get<engine::Body>()->addExplosionForce(kDebrisForce, place, kDebrisForceRadius, 1);
        piece->setLayer(object().layer());
    }
}

void ArkonScript::ShowLose() {
    const auto hud = LevelUIController::instance;
    // The call comes a second after the death, and the HUD may be gone by then.
    if (!hud) return;
    if (hud->smokeEmberObject) hud->smokeEmberObject->setActive(true);
    hud->FadeToBlack();
}

}  // namespace arkon
