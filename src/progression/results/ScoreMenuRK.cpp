/*
 * Opens the results of a battle, offers to double the money for a video, and banks the victory on
 * the way out. Create(win, isReplay) stores the outcome that Create() and SaveToNext() read later.
 * The saveProgress flag links the steps: each opening clears it, the first banking sets it, and
 * MultiplyMoney looks at it to decide where the extra money goes. Next and MainMenu both go
 * through Leave, which banks first and tears the screen down only inside the switch callback.
 */
#include "progression/results/ScoreMenuRK.h"

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/save/Prefs.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "gui/animations/ButtonAnimation.h"
#include "gui/menus/Elements.h"
#include "menus/fader/BlackScreen.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/title/MainMenuRK.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/results/MoneyText.h"
#include "progression/results/StatsLogic.h"
#include "progression/rewards/AdsManagerRK.h"
#include "progression/rewards/AwardPanel.h"
#include "progression/rewards/VideoLocks.h"

namespace arkon {
namespace {

constexpr float kMusicFadeTime = 2;
constexpr float kCountStepTime = 0.01f;
const engine::Color kOfferColor = engine::rgb(0xFFCB47);

}  // namespace

// Runs for the pause and for the resume alike; once the first call has banked, the second finds
// saveProgress set and returns.
void ScoreMenuRK::onApplicationPause(bool paused) {
    engine::logInfo("Pause = {}", paused);
    SaveToNext();
}

void ScoreMenuRK::Create(bool win, bool isReplay) {
    replay = isReplay;
    result = win;
    if (!win && MusicRK::Enable()) {
        MusicRK::StopAllMusic();
        musicSource = MusicRK::PlayMusic("defeatBoss", 0);
        if (musicSource) musicSource->SetToOn(3, 0.6f);
    }
    Create();
}

void ScoreMenuRK::Create() {
    if (!BeginCreate()) return;
    victoryCanvas->setActive(true);
    isAds2xMoneyGetted = false;
    if (result) {
        // ShowEarnings has to come first, because it computes the earnedMoneyForLevel that
        // ShowOffer prints.
        ShowEarnings();
        ShowOffer();
        AdsManagerRK::instance->currentCanvas = victoryCanvas;
        arkon::SetText(*uranusGroup, "Text", fmt::format("+{}", UranusEnergy::instance->AddUranusEnergy()));
    }
    // Each showing starts unbanked. Left true from the victory before, it would make SaveToNext
    // skip this one.
    saveProgress = false;
    EndCreate();
}

void ScoreMenuRK::DestroyElements() {
    if (!create) return;
    awardsPanelGroup->setActive(false);
    ads2xGroup->setActive(false);
    victoryCanvas->setActive(false);
    if (result) DestroyFireWork();
    UIAnimation::StopAllCalls(*this);
    EndDestroy();
}

void ScoreMenuRK::CreateFirework(float /*secs*/) {
    fireworks.Light();
    const auto burning = fireworks.Burning();
    // Null when nothing burns or when the root has no particle system; then the gravity is left
    // alone.
    if (const auto root = burning ? burning->get<engine::ParticleSystem>() : nullptr) {
        root->settings.gravity *= Fireworks::kGravityFactor;
    }
}

void ScoreMenuRK::DestroyFireWork() {
    fireworks.PutOut();
    SoundRK::ClearAllSounds();  // The reward panel's loops too.
}

void ScoreMenuRK::SaveToNext() {
    // The exchange is reached only with the screen open on a win, so an earlier call or a defeat
    // doesn't use up the one banking.
    if (!create || !result || std::exchange(saveProgress, true)) return;
    UranusEnergy::instance->SaveCurrentState();
    // Banking works from the counters in Level, so it precedes NullValues.
    StatsLogic::SaveProgressToNextLevel();
    Level::NullValues();
    MusicRK::StopAllMusicExcept("mainTheme", kMusicFadeTime);
}

void ScoreMenuRK::Next() {
    Leave([] { TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame); });
}

void ScoreMenuRK::MainMenu(int /*idx*/) {
    Leave([] { MainMenuRK::instance->Create(); });
}

// SaveToNext needs the screen still open, so it can't wait for DestroyElements.
// RestoreProgressLevel then reloads the money from the profile, which must already hold this
// victory's share. openNext is a plain function pointer, so the lambdas passed in can't capture
// anything.
void ScoreMenuRK::Leave(void (*openNext)()) {
    SaveToNext();
    StatsLogic::instance->RestoreProgressLevel();
    BlackScreen::SwitchScreens([this, openNext] {
        DestroyElements();
        openNext();
    });
}

void ScoreMenuRK::Restart(int /*idx*/) {
    BlackScreen::SwitchScreens([this] {
        DestroyElements();
        // Leave gets this from SaveToNext, which isn't called here, so the music is stopped
        // separately.
        MusicRK::StopAllMusicExcept("mainTheme", kMusicFadeTime);
        Level::instance->Restart();
    });
}

void ScoreMenuRK::ShowOffer() {
    ads2xGroup->setActive(ads2xMoneyWork);
    if (!ads2xMoneyWork) return;
    arkon::SetText(*ads2xGroup, "Text", fmt::format("+${} x 2", engine::toInt(earnedMoneyForLevel)));
    AdsVictoryReward::instance->CheckEndTime();
}

void ScoreMenuRK::On2xMoneyHandler() {
    AdsManagerRK::instance->rewardMode = AwardManager::Mode::reward2xMoney;
    AdsManagerRK::instance->ShowRewardedVideo();
}

void ScoreMenuRK::Refresh2xMoneySlot() {
    const ArkonScript& tower = *ArkonScript::instance;
    const bool worn = tower.life < tower.lifeMax || tower.energy < tower.maxEnergy;
    // Without the key the offer is open whatever the tower's state. With the key at 0 it also
    // takes lost life or energy: 80 of 100 life opens it, a full tower doesn't.
    const bool open = !Prefs::CheckKey("2xMoneyBonusLocked") || (Prefs::GetInt("2xMoneyBonusLocked") == 0 && worn);
    // Once paid, the offer stays grey for the rest of this victory, even when its lock runs out meanwhile.
    const bool enabled = open && !isAds2xMoneyGetted;

    SetButtonEnabled(Find<engine::Button>(*ads2xGroup, "Ads2xButton"), enabled, kOfferColor);
    auto& pulse = Find<ButtonAnimation>(*ads2xGroup, "Ads2xButton");
    if (enabled) {
        pulse.MakeLeaving();
    } else {
        pulse.StopLeaving();
    }
}

// Before banking, the extra joins the level's score and is saved with it: a score of 200 with
// bonuses of 150 earned 350, becomes 550 here, and SaveProgress adds the 150 again to bank 700.
// After banking nobody reads that score any more, so the money goes straight to the profile and is
// written out at once.
void ScoreMenuRK::MultiplyMoney() {
    isAds2xMoneyGetted = true;
    adsMoneyTotal = engine::toInt(earnedMoneyForLevel);
    if (!saveProgress) {
        Level::instance->currentLevelScore += adsMoneyTotal;
    } else if (!replay) {  // An application pause during the video has banked the rest already.
        StatsLogic::BankMoney(adsMoneyTotal);
        Prefs::Save();
    }
}

// Call after MultiplyMoney, which sets the adsMoneyTotal that the count climbs by.
void ScoreMenuRK::StartTotalMoneyAnimation() {
    currentAnimScore = engine::toInt(totalMoney);
    startRoutine(CountTotalUp());
}

/// Takes about a second. A second count started meanwhile shares the figure and adds to it.
engine::Routine ScoreMenuRK::CountTotalUp() {
    // Wide enough for a total that a damaged save lifts to the largest integer.
    const std::int64_t target = std::int64_t{adsMoneyTotal} + engine::toInt(totalMoney);
    for (;;) {
        // A step may overshoot, so the last text prints the target and not the counter. From 1000
        // with 355 to add in steps of 7, the count reaches 1357 and then settles on 1355.
        if (currentAnimScore >= target) {
            arkon::SetText(*victoryCanvas, "TotalMoney", InGold(fmt::format("${}", target)));
            co_return;
        }
        // The step grows with the sum: 355 at 0.02 seconds a frame adds 7. The minimum of 1 keeps
        // small sums moving, as 20 at 0.016 gives 0 and the loop would never end.
        currentAnimScore += std::max(1, engine::toInt(engine::frameTime() * adsMoneyTotal));
        arkon::SetText(*victoryCanvas, "TotalMoney", InGold(fmt::format("${}", currentAnimScore)));
        co_await engine::seconds(kCountStepTime);
    }
}

void ScoreMenuRK::ShowAwardPanel(bool bShow) {
    AnimateAwardPanel(*awardsPanelGroup, bShow);
    if (bShow) PlayClip(0);
    SoundRK::CreateSound(CommonResources::Clip(EffectSound::Fireworks), true);
}

void ScoreMenuRK::SetIcon(const engine::Sprite& iconSprite) {
    Find<engine::Image>(*awardsPanelGroup, "Icon").sprite = iconSprite;
}

void ScoreMenuRK::SetText(const std::string& newText) {
    // The namespace is spelled out because this class's own SetText hides the free function.
    arkon::SetText(*awardsPanelGroup, "TextInfo", newText);
}

}  // namespace arkon
