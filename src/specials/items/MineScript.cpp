/*
 * Lays a mine, waits for a ground unit or a wounded one to touch its trigger, then throws it up
 * and bursts it on a fuse. setSettings must run before onStart, which sizes the trigger from the
 * radius. Activate arms the mine; after the first valid contact further ones are ignored, so only
 * one fuse is ever lit.
 */
#include "specials/items/MineScript.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "core/Tags.h"
#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "core/settings/XMLTest.h"
#include "core/timing/UIAnimation.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "specials/Special.h"
#include "units/base/AiControll.h"

namespace arkon {

namespace {

constexpr float kSinkDepth = 1.2f;
constexpr float kHopHeight = 4;
constexpr float kLeapHeight = 70;
constexpr float kSpinDegrees = 1500;

// Seconds
constexpr float kSinkTime = 1;
constexpr float kHopTime = 0.25f;
constexpr float kLeapTime = 0.3f;
constexpr float kJumpSoundDelay = 0.1f;
// Hop and leap add up to 0.25 + 0.3 = 0.55 seconds, so the burst comes as the spin ends.
constexpr float kFuse = 0.55f;
constexpr float kLinger = 1;

}  // namespace

void MineScript::setSettings(const std::string& name) {
    damage = XMLTest::GetFloat(name, "Power");
    radius = XMLTest::GetFloat(name, "Radius");
    // The scale also stretches the trigger, but not the blast, which is worked out from the bare
    // radius.
    object().setLocalScale(XMLTest::GetFloat(name, TextureSelector::IsPhone() ? "IphoneScale" : "IpadScale"));
}

void MineScript::onStart() {
    cc->radius = radius;
    SoundRK::PlayOnce(audioClips[SetDown]);
    engine::instantiate(*mineSet, {.position = object().position()});
    Rise(-kSinkDepth, kSinkTime).ease(engine::Ease::OutElastic).unscaled();  // It is laid in a pause.
}

void MineScript::onTriggerEnter(engine::Collider& other) {
    if (!triggered || isAlreadyCollided) return;
    const auto unit = other.tag() == tags::kUnit ? other.object().get<AiControll>() : nullptr;
    const bool walks = unit && !unit->flyable;
    // Flying units don't set it off. Wounded ones need only the tag, not an AiControll.
    if (!walks && other.tag() != tags::kWounded) return;

    isAlreadyCollided = true;
    // The laying tween may still be running and would fight the hop over the same height.
    engine::killTweens(object());
    engine::Tween hop = Rise(kHopHeight, kHopTime).ease(engine::Ease::OutBounce);
    // Under a walker the mine starts to rise at once and only the spin waits out the hop. Under a
    // wounded one the whole leap waits for the hop to finish.
    if (walks)
        Leap(kHopTime);
    else
        hop.onComplete([this] { Leap(0); });

    SoundRK::PlayOnce(audioClips[Contact]);
    UIAnimation::DoCall(*this, [this] { SoundRK::PlayOnce(audioClips[Jump]); }, kJumpSoundDelay);
    callAfter(kFuse, &MineScript::DoDamage);
}

// The goal is reckoned from the height at the moment of the call: a leap begun at the top of the
// hop ends 4 + 70 = 74 above the start.
engine::Tween MineScript::Rise(float by, float seconds) const {
    return engine::tweenPosition(object(), engine::Axis::Y, object().position().y + by, seconds);
}

void MineScript::Leap(float spinDelay) const {
    engine::tweenTurn(object(), {0, 0, kSpinDegrees}, kLeapTime).delay(spinDelay);
    // Until now tweens moved the body; from the top physics takes over, and without collisions
    // nothing stops its fall.
    Rise(kLeapHeight, kLeapTime).onComplete([body = object().get<engine::Body>()] {
        body->hasGravity = true;
        body->isKinematic = false;
        body->collides = false;
    });
}

void MineScript::DoDamage() {
    SplashDamage& splash = engine::instantiate(CommonResources::instance->GetMineSplash());
    splash.SetDamageSourceName(special->specialName);
    splash.SetDamageCutPercent(1);
    splash.SetNeedVibro(false);
    // A radius of 20 gives a blast of 40.
    splash.DoDamage(damage, 2 * radius, object().position());

    SoundRK::PlayOnce(audioClips[Explosion]);
    // The object lingers after the burst, so movement still under way is ended here.
    engine::killTweens(object());
    view->setActive(false);
    object().destroy(kLinger);
}

}  // namespace arkon
