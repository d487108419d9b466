/*
 * Keeps the tower's life and energy and shows their state. Each frame onUpdate regenerates both,
 * picks the idle or the firing look by the number of live bolts, and only then updates the alarms
 * and the bars, so these show the frame's final values. Hits arrive through TakeHit, which ends in
 * CheckDeath. Reset and New prepare a battle from the profile or from the balance, after clearing
 * what the last round and its buffs left behind.
 */
#include "battle/tower/ArkonScript.h"

#include "battle/level/Level.h"
#include "battle/tower/TouchManager.h"
#include "battle/weapons/WeaponChanger.h"
#include "battle/world/ArkonModelLoad.h"
#include "battle/world/BuffArkon.h"
#include "battle/world/CameraRotate.h"
#include "battle/world/WallScript.h"
#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "specials/hud/LevelUIController.h"
#include "specials/kinds/SpecialShield.h"

namespace arkon {
namespace {

// Of a maximum of 100, low means below 20 for both. Critical is a tenth for life, below 10, but a
// fixed amount for energy, 1 or less.
constexpr float kLowShare = 0.2f;
constexpr float kCriticalLifeShare = 0.1f;
constexpr float kCriticalEnergy = 1;

/// Under the shield; or after the victory, which a shot still in flight must not undo.
bool isOutOfReach() {
    return SpecialShield::shieldOn || (Level::instance && Level::instance->IsWon());
}

void setSize(engine::Ref<engine::ParticleSystem> emitter, float size) {
    if (emitter) emitter->setStartSize(size);
}

}  // namespace

void ArkonScript::onEnable() {
    if (TouchManager::instance) TouchManager::instance->setEnabled(true);
    if (CameraRotate::instance) CameraRotate::TurnOn();
    // Energy regenerates only at a count of zero, so a count left from before the tower was
    // disabled would hold it back.
    lightningsCount = 0;
    // The level may have replaced the model, so the emitters are looked up at each enabling.
    FindEmitters();
}

void ArkonScript::onDisable() {
    if (TouchManager::instance) TouchManager::instance->setEnabled(false);
    if (CameraRotate::instance) CameraRotate::TurnOff();
}

void ArkonScript::onUpdate() {
    const float seconds = engine::frameTime();
    // The power-on comes first: while it lasts, energy doesn't regenerate and the firing look
    // isn't shown. The emitters join in only if the model has a LightControlPS.
    if (turnArkonOn) {
        ShowIdle(static_cast<bool>(lightControlPS));
    } else if (lightningsCount == 0) {
        if (energy < maxEnergy) energy += energyRegen * seconds;
        if (!specialWeaponActive) ShowIdle(true);
    } else if (!specialWeaponActive) {
        ShowFiring();
    }
    // Life comes back even while bolts are alive. It is written directly, so the shield and the
    // victory, which block SetLife, don't stop it.
    if (life < lifeMax) life += lifeRegen * seconds;

    UpdateEnergyAlarm();
    UpdateLifeAlarm();
    ShowBars();
}

// Sets the maxima and rates but leaves the current life and energy alone. The post and turret
// scales come from sections of their own, whatever `name` is.
void ArkonScript::setSettings(const std::string& name) {
    lifeMax = XMLTest::GetFloat(name, "Life");
    maxEnergy = XMLTest::GetFloat(name, "Energy");
    energyRegen = XMLTest::GetFloat(name, "EnergyRegen");
    lifeRegen = XMLTest::GetFloat(name, "LifeRegen");
    scale = DeviceScale::Read(name);
    scaleStolb = DeviceScale::Read("stolbWall");
    scaleTower = DeviceScale::Read("towerWall");
}

ArkonScript::DeviceScale ArkonScript::DeviceScale::Read(std::string_view section) {
    return {.iPad = XMLTest::GetFloat(section, "IpadScale"), .iPhone = XMLTest::GetFloat(section, "IphoneScale")};
}

float ArkonScript::DeviceScale::OnThisDevice() const {
    return TextureSelector::IsPhone() ? iPhone : iPad;
}

void ArkonScript::SetLife(float value) {
    if (!isOutOfReach()) LifeParent::SetLife(value);
}

// Takes no life itself: the loss has to be in `life` already, or CheckDeath judges the old value.
// The buffs hear of the hit before that check, so what they do to `life` still counts.
void ArkonScript::TakeHit() {
    if (isOutOfReach()) return;
    // The explicit string matters: a bare literal would put a `const char*` into the `std::any`,
    // and a cast to `std::string` would fail.
    BuffSendMessage(std::string("hit"));
    if (life < kCriticalLifeShare * lifeMax) engine::logInfo("Low health Notification!!!!!!!! show vingetting here");
    wasHitted = true;
    CheckDeath();
}

void ArkonScript::TurnOnArkon() {
    // A second call during the power-on does nothing. PowerOn is slot 3, so fewer than four clips
    // skip the effect altogether, where Play would throw.
    if (turnArkonOn || clips.size() <= PowerOn) return;
    // The idle glow is what the tower wears while it powers on, and the renderer is handed it afresh every frame:
    // a copy of the renderer's own would be dropped before it is drawn.
    engine::Material& glow = *WeaponChanger::instance->glowEffects[WeaponChanger::IdleGlow];
    glow.setNumber("_ElectricityBrightness", 0.5f);
    Play(PowerOn);
    turnArkonOn = true;

    // `glow` is captured by reference, so the material must live until the power-on ends, 3
    // seconds later.
    const auto finish = [this, &glow] {
        turnArkonOn = false;
        glow.setNumber("_ElectricityBrightness", 1.43f);
        glow.setNumber("Power", 4);
    };
    UIAnimation::DoCall(*this, finish, timeOn);
}

// The maxima must be loaded first, because the saved values are cut to them: with a maximum of
// 100, a saved energy of 140 gives 100 and one of -5 gives 0.
void ArkonScript::Reset() {
    ClearRound();
    ClearBuffs();
    energy = std::max(0.0f, std::min(Prefs::GetFloat("arkonEnergy"), maxEnergy));
    // Only a standing tower is ever saved, so no life means a damaged save.
    const float saved = Prefs::GetFloat("arkonLife");
    // Goes past this class's SetLife, which would refuse the value after a victory. Under the
    // shield life stays as it is.
    if (!SpecialShield::shieldOn) LifeParent::SetLife(saved > 0 ? std::min(saved, lifeMax) : lifeMax);
    ShowBars();
}

void ArkonScript::New() {
    ClearRound();
    // Buffs end before the values are set, so whatever ending them does to life or energy is
    // overwritten.
    ClearBuffs();
    energy = maxEnergy = XMLTest::GetFloat(SettingsName(), "Energy");
    life = lifeMax = XMLTest::GetFloat(SettingsName(), "Life");
    Prefs::SetFloat("arkonLife", life);
    Prefs::SetFloat("arkonEnergy", energy);
    Prefs::SetFloat("arkonLifeMax", lifeMax);
    Prefs::SetFloat("arkonEnergyMax", maxEnergy);
}

void ArkonScript::ClearRound() {
    // While this stays true, CheckDeath can't start another death sequence.
    dead = false;
    arkonDestroyedView->setActive(false);
    if (viewArkon) viewArkon->setActive(true);
    ClearAchievementsCounters();
}

void ArkonScript::ClearAchievementsCounters() {
    wasHitted = false;
    usedSpecials = 0;
}

void ArkonScript::ClearBuffs() {
    // The list is emptied before any buff ends, so a buff that changes `listBuffs` in BuffEnd
    // can't disturb this loop.
    for (const auto& buff : std::exchange(listBuffs, {})) {
        if (buff) buff->BuffEnd();
    }
}

void ArkonScript::BuffSendMessage(const std::any& message) const {
    const auto listeners = listBuffs;  // A buff may end on hearing it.
    for (const auto& buff : listeners) {
        if (buff) buff->GetMessage(message);
    }
}

void ArkonScript::SetGlow(std::shared_ptr<engine::Material> material) const {
    if (ArkonGlowEffect) ArkonGlowEffect->setMaterial(std::move(material));
}

// Finds the two neighbouring posts around `x` and interpolates between them. The posts must run
// from high x to low. With posts at x 10, z 4 and x 0, z 2, an `x` of 5 gives z 3. The lower end
// of a stretch is excluded, so its width is never zero and a shared post belongs to one stretch
// only.
float ArkonScript::GetZWallForAxeX(float x) {
    if (instance->wall) {
        const auto& posts = instance->wall->get<WallScript>()->stolbs;
        for (std::size_t i = 1; i < posts.size(); ++i) {
            const glm::vec3 high = posts[i - 1]->position();
            const glm::vec3 low = posts[i]->position();
            if (low.x < x && x <= high.x) return engine::lerp(low.z, high.z, engine::inverseLerp(low.x, high.x, x));
        }
    }
    // Also the answer without a wall, with fewer than two posts, or exactly at the last post's x.
    return instance->object().position().z;
}

void ArkonScript::FindEmitters() {
    const auto model = viewArkon ? viewArkon->get<ArkonModelLoad>() : nullptr;
    // A missing model, child or particle system gives null, which the users of the emitters check
    // for.
    const auto find = [&](std::string_view path) {
        const auto found = model ? model->lightningSource->findChild(path) : nullptr;
        return found ? found->get<engine::ParticleSystem>() : nullptr;
    };
    sourcePS = find("SourcePS");
    lightningPS = find("SourcePS/Lightning");
    glowPS = find("SourcePS/Glow");
    lightControlPS = find("LightControlPS");
}

void ArkonScript::ShowIdle(bool withEmitters) const {
    SetGlow(WeaponChanger::instance->glowEffects[WeaponChanger::IdleGlow]);
    if (!withEmitters) return;
    // A new size every frame makes the lightning flicker; it is drawn from the numbers for looks,
    // not the rules'.
    setSize(lightningPS, engine::looksRandom().real(10, 12));
    setSize(glowPS, 45);
    setSize(sourcePS, 2);
}

// Compared with the idle look, the lightning grows from 10-12 to 15-17 while the glow shrinks from
// 45 to 25.
void ArkonScript::ShowFiring() const {
    SetGlow(WeaponChanger::instance->glowEffects[WeaponChanger::FiringGlow]);
    setSize(lightningPS, engine::looksRandom().real(15, 17));
    setSize(glowPS, 25);
    if (lightControlPS) lightControlPS->play();
}

// Each alarm sounds on the way down, and is armed again only by a climb out of its critical state.

void ArkonScript::UpdateEnergyAlarm() {
    const bool low = energy < kLowShare * maxEnergy;
    const bool critical = energy <= kCriticalEnergy;
    // One step is taken per frame, so a sudden drop from full to nothing sounds the low alarm
    // first and the critical one a frame later. With a maximum of 100, a fall to 15 and a climb to
    // 50 leave the alarm at Low, and a new fall to 15 is silent.
    if (energyAlarm == Alarm::Normal && low) {
        energyAlarm = Alarm::Low;
        Play(LowAlarm);
        if (LevelUIController::instance) LevelUIController::instance->EnergyLow();
        engine::logInfo("load");
    } else if (energyAlarm == Alarm::Low && critical) {
        energyAlarm = Alarm::Critical;
        Play(CriticalAlarm);
        if (LevelUIController::instance) LevelUIController::instance->EnergyLow();
    } else if (energyAlarm == Alarm::Critical && !low) {
        energyAlarm = Alarm::Normal;
        engine::logInfo("reset");
    } else if (energyAlarm == Alarm::Critical && !critical) {
        energyAlarm = Alarm::Low;
    }
}

// With a `lifeMax` of 200 the alarms sound below 40 and below 20. Only the first of them is also
// passed to the HUD.
void ArkonScript::UpdateLifeAlarm() {
    const float low = kLowShare * lifeMax;
    const float critical = kCriticalLifeShare * lifeMax;
    if (lifeAlarm == Alarm::Normal && life < low) {
        lifeAlarm = Alarm::Low;
        Play(LowAlarm);
        if (LevelUIController::instance) LevelUIController::instance->LifeLow();
    } else if (lifeAlarm == Alarm::Low && life < critical) {
        lifeAlarm = Alarm::Critical;
        Play(CriticalAlarm);
    } else if (lifeAlarm == Alarm::Critical && life > critical) {
        lifeAlarm = life > low ? Alarm::Normal : Alarm::Low;
    }
}

void ArkonScript::ShowBars() const {
    const auto hud = LevelUIController::instance;
    if (!hud || !hud->create) return;
    hud->BarHP(life, lifeMax);
    hud->BarEnergy(energy, maxEnergy);
}

void ArkonScript::Play(int clip) const {
    // `at` throws for a missing slot. BigBlast is slot 10, so the full death sequence needs eleven
    // clips.
    SoundRK::PlayOnce(clips.at(clip));
}

}  // namespace arkon
