/*
 * Freezes the enemies and torsos on the field and shows snow, a HUD frame and a full-screen quad
 * meanwhile. UseSpecial starts it all and books two delayed calls: one fades the quad during the
 * last second, the other ends the weather when the time is up. Clear cuts a running frost short by
 * dropping those calls and doing the work of both at once. The quad outlives the call that melts
 * it, until its fade is complete, so a new use in that second takes it over.
 */
#include "specials/kinds/SpecialFreeze.h"

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "core/audio/SoundRK.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/UICamera.h"
#include "specials/hud/LevelUIController.h"
#include "specials/hud/SpecialProgress.h"
#include "specials/kinds/Common.h"
#include "units/base/AiControll.h"
#include "units/remains/UpperBody.h"

namespace arkon {

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kScreenDepth = UICamera::distanseUI - 50;

engine::Tween Fade(GUIPlaneController& quad, float alpha) {
    // Two fades on one quad would both write its alpha. The new one starts from the present alpha
    // and takes the full second even if little is left to change.
    engine::killTweens(quad);
    return engine::tweenValue(quad, quad.Alpha(), alpha, kFadeSeconds, [&quad](float value) { quad.SetAlpha(value); })
        .ease(engine::Ease::Linear);
}

}  // namespace

void SpecialFreeze::setSettings(const std::string& name) {
    Special::setSettings(name);
    freezeTime = ReadLevelled(name, "Time", "TimeAdd");
}

void SpecialFreeze::UseSpecial() {
    Special::UseSpecial();
    isActive = true;
    CommonResources::instance->snowPS->play();
    Level::instance->isFreezeSpecialWork = true;
    LevelUIController& hud = *LevelUIController::instance;
    hud.ShowFrozenFrame(true);
    // Drops the end booked by an earlier use. With a freezeTime of 10 and a second use at 4
    // seconds, the old call would end the weather at 10 instead of 14.
    cancelCalls();
    callAfter(freezeTime, &SpecialFreeze::EndWeather);

    Level::instance->StartFreezeCourotine(freezeTime, freezeUpdateTimer, specialName);
    hud.HideHotSpecials();
    hud.ProgressBar().StartProgressWithRoutine(freezeTime, icon, specialName);
    FreezeField();
    CoverScreen();
    callAfter(freezeTime - kFadeSeconds, &SpecialFreeze::MeltScreen);
    SoundRK::PlayOnce(audioClips.front());
}

void SpecialFreeze::FreezeField() const {
    for (const auto& enemy : ActiveEnemies()) {
        if (enemy->IsLive()) enemy->Froze(freezeTime);
    }
    for (const auto& torso : ActiveTorsos()) torso->Froze(freezeTime);
}

void SpecialFreeze::CoverScreen() {
    // A quad left from the last use is shown at full strength at once, with no second fade-in.
    if (freezeScreen) {
        engine::killTweens(*freezeScreen);
        return ShowFrozenFrame();
    }
    freezeScreen = GUIPlaneController::Create(UICamera::FullScreen(), specialFreezeTexture, true);
    freezeScreen->SetZ(kScreenDepth);
    freezeScreen->SetMat(UICamera::GetMaterialByType(UICamera::MaterialType::Standrard));
    freezeScreen->SetTex2d(specialFreezeTexture);
    // Fade starts from the present alpha, so the new quad has to be at 0 first.
    HideFrozenFrame();
    Fade(*freezeScreen, 1);
}

void SpecialFreeze::MeltScreen() {
    if (!freezeScreen) return;
    // The member is emptied before the quad is removed, so the guards see null and the next
    // CoverScreen makes a new one.
    Fade(*freezeScreen, 0).onComplete([this] { std::exchange(freezeScreen, nullptr)->Remove(); });
}

void SpecialFreeze::EndWeather() {
    isActive = false;
    CommonResources::instance->snowPS->stop();
    LevelUIController::instance->HideFrozenFrame(true);
}

void SpecialFreeze::Clear() {
    Special::Clear();
    if (!isActive) return;
    // Calls left standing would melt the screen and end the weather of a later use.
    cancelCalls();
    MeltScreen();
    EndWeather();
}

void SpecialFreeze::ShowFrozenFrame() {
    if (freezeScreen) freezeScreen->SetAlpha(1);
}

void SpecialFreeze::HideFrozenFrame() {
    if (freezeScreen) freezeScreen->SetAlpha(0);
}

void SpecialFreeze::HideFrozenFrameAnimated() {
    if (!freezeScreen) return;
    // The booked calls stay: snow and isActive last until EndWeather, and the later MeltScreen
    // does nothing if the quad is gone by then.
    MeltScreen();
    LevelUIController::instance->ProgressBar().StopProgress(specialName);
}

void SpecialFreeze::onGui() {
    OfferDebugButton(*this, {200, 100}, "Freeze");
}

}  // namespace arkon
