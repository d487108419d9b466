/*
 * Recognises a won field, stops the battle, plays the celebration and leads back to the hub.
 * ZeroMonsters is the gate: once IsFieldWon agrees, it freezes the level and queues light, sounds,
 * music and fireworks, mostly as delayed calls bound to the level. FiveSecondWinDelay ends that
 * show and opens the results. Restart instead cancels the queued calls, clears the field and
 * leaves through the transition menu with the result set to a loss.
 */
#include "battle/effects/CommonResources.h"
#include "battle/effects/VictoryEffects.h"
#include "battle/level/Level.h"
#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "battle/tower/TouchManager.h"
#include "battle/world/LightController.h"
#include "core/Tags.h"
#include "core/app/GUIMain.h"
#include "core/audio/MusicRK.h"
#include "core/timing/UIAnimation.h"
#include "engine/tween/Tween.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/results/StatsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialsMenu3d.h"
#include "specials/kinds/SpecialShield.h"

// Victory, and the way back to the hub. Times are seconds of game time.
namespace arkon {
namespace {

constexpr float kFanfareVolume = 0.9f;
constexpr float kFanfareFade = 2;
constexpr float kFanfareLength = 16;

constexpr float kVictoryLight = 0.8f;
constexpr float kVictoryLightFade = 1.5f;
constexpr float kCrestDelay = 1;
constexpr float kFireworkDelay = 2;

}  // namespace

// An empty field isn't enough: no wave object may be left, spawnTimes must be down to 0 and the
// crawling torsos must be gone too. The tower has to be alive, so clearing the field as it falls
// is no victory.
bool Level::IsFieldWon() const {
    return SceneTag::LengthAi() == 0 && SceneTag::LengthDefense() == 0 && !engine::findWithTag(tags::kWave) &&
           spawnTimes == 0 && SceneTag::LengthWounded() == 0 && createBoss && arkon->isAlive;
}

void Level::ZeroMonsters() {
    if (!IsFieldWon()) return;
    won = true;

    GUIMain::SetScreenSettings(GUIMain::Screens::GameScreen);
    // From here AddPoints ignores kills because the level is disabled, and with the pause set
    // below AddRunAway ignores escapes. The runaway count tested further down is therefore final.
    setEnabled(false);
    pause = true;
    SpecialsMenu3d::instance->DisableButtons();
    TurnOffSpecials();
    PlayVictoryMusic();
    PlayVictorySounds();
    TouchManager::instance->ClearTrackers();
    arkon->setEnabled(false);

    VictoryEffects::instance->ShowFireworks();
    engine::tweenProperty(
        *this, LightController::CurrentIntensity, [](float intensity) { LightController::SetIntensity(intensity); },
        kVictoryLight, kVictoryLightFade);
    UIAnimation::DoCall(*this, [] { LevelUIController::instance->StartVictoryTimeline(); }, kCrestDelay);
    if (runAways == 0) ScoreMenuRK::instance->NoMercy();
    UIAnimation::DoCall(*this, [] { ScoreMenuRK::instance->CreateFirework(2); }, kFireworkDelay);
}

void Level::TurnOffSpecials() {
    // Walks a copy, so the loop stays valid even if turning a special off changes the list.
    for (const auto& special : std::vector(continiousSpecialsList)) {
        if (!special || !special->exist) continue;
        if (const auto shield = special.as<SpecialShield>()) shield->HideShieldVfx();
        special->OnTurnOff();
    }
}

// The fanfare starts silent, rises over 2 seconds and begins to fade at 16, so it is gone at about
// 18.
void Level::PlayVictoryMusic() {
    if (!MusicRK::Enable()) return;
    MusicRK::StopAllMusic();
    const auto fanfare = MusicRK::PlayMusic("menuWin", 0);
    fanfare->SetToOn(kFanfareFade, kFanfareVolume);
    const auto fadeOut = [fanfare] {
        // The music may have been destroyed during the wait, so the reference is tested when the
        // call runs.
        if (fanfare) fanfare->SetToOff(kFanfareFade);
    };
    UIAnimation::DoCall(*this, fadeOut, kFanfareLength);
}

void Level::PlayVictorySounds() {
    const auto playAfter = [this](float delay, EffectSound sound) {
        UIAnimation::DoCall(*this, [sound] { CommonResources::Play(sound); }, delay);
    };
    playAfter(0.5f, EffectSound::Banner);
    playAfter(0.7f, EffectSound::VictorySparkle);
    // Falls at the same moment as the start of the victory timeline, which kCrestDelay also puts
    // at 1 second.
    playAfter(1, EffectSound::ButtonDown);
}

void Level::FiveSecondWinDelay() {
    EndStreak();
    LevelUIController::instance->StopVictoryTimeline();
    StatsLogic::instance->LoadStatsMenu(StatsLogic::Result::WIN);
}

void Level::StopDefeatChestSignal() {
    LevelUIController& hud = *LevelUIController::instance;
    hud.MakeClearAndRestart();
    hud.smokeEmberObject->setActive(false);
}

void Level::Restart() {
    // Comes first so that no queued firework, sound or fade goes off after the field is cleared.
    UIAnimation::StopAllCalls(*this);
    ClearLevel();
    setEnabled(false);
    arkon->setEnabled(false);
    StatsLogic::instance->levelProgress = StatsLogic::Result::LOSE;
    StatsLogic::instance->RestoreProgressLevel();
    TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame);
}

void Level::Restart(int levelNum) {
    // Stored before leaving, because NextLevelGenerate builds whichever level this holds.
    levelNumber = levelNum;
    Restart();
}

}  // namespace arkon
