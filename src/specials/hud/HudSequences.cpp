/*
 * Runs the timed sequences around a battle: the intro banners, the victory and defeat timelines,
 * and the black and frozen overlays. Delayed steps are queued on this object, and EndIntro takes
 * back those of the intro when a battle is cut short. Both overlays change through Fade, either
 * over time or at once. A banner is hidden during a pause by its graphics alone, which PlayBanner
 * switches on again.
 */
#include <fmt/format.h>

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "core/audio/MusicRK.h"
#include "core/timing/UIAnimation.h"
#include "engine/animation/Timeline.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"
#include "specials/kinds/SpecialFreeze.h"

namespace arkon {

namespace {

// Seconds from the start of a level
constexpr float delayIntroOutput = 0.1f;
constexpr float alphaTime = 0.7f;
constexpr float kStartTextDelay = 1;

constexpr float kFadeSeconds = 1;
constexpr float kDefeatDarkness = 0.7f;
constexpr float kDefeatDelay = 2;  ///< Seconds from the start of the fade.

void Fade(engine::Image& image, float alpha, bool animated) {
    // A fade still under way would go on writing its own alpha over the new one, even after the
    // instant setAlpha below.
    engine::killTweens(image);
    if (animated)
        engine::tweenAlpha(image, alpha, kFadeSeconds);
    else
        image.setAlpha(alpha);
}

void ShowGraphics(engine::SceneObject& banner, bool shown) {
    // Only the drawing is switched. The objects stay active, so their timelines keep their place.
    for (const auto& graphic : banner.getAllInTree<engine::Graphic>()) graphic->setEnabled(shown);
}

void PlayBanner(engine::SceneObject& banner) {
    banner.setActive(true);
    // A pause may have left the graphics disabled, in which case the timeline would play unseen.
    ShowGraphics(banner, true);
    banner.get<engine::Timeline>()->play();
}

}  // namespace

void LevelUIController::StartTimeline(int num) {
    // Counted from this call, the sweep sounds at 0.1 seconds, the slam at 0.7, and the lower
    // banner follows at 1.
    UIAnimation::DoCall(*this, [] { CommonResources::Play(EffectSound::IntroSweep); }, delayIntroOutput);
    UIAnimation::DoCall(*this, [] { CommonResources::Play(EffectSound::IntroSlam); }, alphaTime);
    // The size tags make the word smaller than the number: for level 12, the word is at 70% and
    // "12" at full size.
    startLevelTextTopObject->child("LevelTextAnimated").get<engine::Label>()->text =
        fmt::format("<size=70%>{}<size=100%> {}", Localization::GetCommonString("level"), num);
    PlayBanner(*startLevelTextTopObject);
    callAfter(kStartTextDelay, &LevelUIController::ShowStartText);
}

void LevelUIController::ShowStartText() {
    PlayBanner(*startLevelTextBottomObject);
}

void LevelUIController::ShowIntroTexts(bool shown) {
    // Their timelines run on game time, so they go on from where a pause found them.
    ShowGraphics(*startLevelTextTopObject, shown);
    ShowGraphics(*startLevelTextBottomObject, shown);
}

void LevelUIController::EndIntro() {
    stopRoutines();
    // ShowStartText was queued by callAfter. If the HUD is hidden within the first second, it
    // would otherwise switch the lower banner back on after it was hidden here.
    cancelCall(&LevelUIController::ShowStartText);
    startLevelTextTopObject->setActive(false);
    startLevelTextBottomObject->setActive(false);
}

void LevelUIController::StartVictoryTimeline() {
    victoryTimelineObject->play();
}

void LevelUIController::StopVictoryTimeline() {
    victoryUiCrest->setActive(false);
    victoryTimelineObject->stop();
}

void LevelUIController::FadeToBlack() {
    blackFrame->object().setActive(true);
    // The fade takes 1 second and the announcement comes at 2, so the screen rests at 0.7 darkness
    // for a second before the defeat timeline and its sound.
    Fade(*blackFrame, kDefeatDarkness, true);
    const auto announce = [this] {
        StartDefeatTimeline();
        CommonResources::Play(EffectSound::Banner);
    };
    UIAnimation::DoCall(*this, announce, kDefeatDelay);
}

void LevelUIController::StartDefeatTimeline() {
    defeatTimelineObject->play();
}

void LevelUIController::StopDefeatTimeline() {
    defeatUiCrest->setActive(false);
    defeatTimelineObject->stop();
}

void LevelUIController::MakeClearAndRestart() {
    // Also kills a darkening still in progress, so the restarted level begins clear and the next
    // FadeToBlack starts from alpha 0.
    Fade(*blackFrame, 0, false);
    blackFrame->object().setActive(false);
    // The old battle is cleared before Restart() sets up the next.
    Level::ClearLevel();
    Level::instance->Restart();
    MusicRK::StopAllMusicExcept("mainTheme", 1);
}

void LevelUIController::ShowFrozenFrame(bool showAnimated) {
    Fade(*frozenFrame, 1, showAnimated);
}

void LevelUIController::HideFrozenFrame(bool hideAnimated) {
    Fade(*frozenFrame, 0, hideAnimated);
}

void LevelUIController::HideSpecialsScreenEffects() {
    const auto freeze = SpecialsLogic::instance->specials.at(SpecialsLogic::Freeze).as<SpecialFreeze>();
    // The frame is touched only while the freeze special is at work.
    if (Level::instance->isFreezeSpecialWork) freeze->HideFrozenFrameAnimated();
}

}  // namespace arkon
