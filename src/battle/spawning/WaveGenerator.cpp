/*
 * Runs a wave from its warning to its entry. Begin shows the arrow and starts repeated calls that
 * animate it, steer it and count down the metres. At zero, Arrive stops them, moves the spawner to
 * the ground point behind the arrow and starts the spawning. The state decides what onUpdate and
 * onGui do meanwhile.
 */
#include "battle/spawning/WaveGenerator.h"

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "core/Layers.h"
#include "core/app/GUIMain.h"
#include "core/audio/SoundRK.h"
#include "core/localization/Localization.h"
#include "core/settings/XMLTest.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "units/base/AiControll.h"

namespace arkon {

constexpr float kMetersPerDrift = 10;
constexpr float kMetersPerSecond = 10;
constexpr float kCountdownDelay = 1;  ///< Seconds for which the arrow first holds still.

void WaveGenerator::setSettings(const std::string& name) {
    freqSpawnUnit = XMLTest::GetFloat(name, "freqSpawnUnit");
    randomFreq = XMLTest::GetFloat(name, "randomFreq");
    arrowTime = XMLTest::GetFloat(name, "arrowTime");
    // DriftTime divides by this count, so it is kept at one or more.
    countOfSwitch = std::max(1, XMLTest::GetInt(name, "countOfSwitch"));
    jediLeaderPercent = XMLTest::GetFloat(name, "jediLeaderPercent");
}

bool WaveGenerator::NeedJediLeader(int level, int /*dif*/) const {
    // A `jediLeaderPercent` of 0.3 lets the chief lead in about 70 of 100 draws. Without a chief,
    // or up to the chief's own level, nothing is drawn from the rules' numbers.
    return chief && chief->get<AiControll>()->difficultyLevel < level &&
           engine::rulesRandom().real() > jediLeaderPercent;
}

void WaveGenerator::Begin() {
    arrow.Appear(right ? WaveArrow::Edge::Left : WaveArrow::Edge::Right);
    const float frameTime = 1 / arrow.framesPreSec;
    callRepeatedly(frameTime, frameTime, &WaveGenerator::SwitchBack);
    // With the defaults this makes 40 metres. DriftTime is then 1 second and a metre goes every
    // 0.1 seconds, so the count takes about 4 seconds.
    meters = (arrowTime - kCountdownDelay) * kMetersPerSecond;
    callRepeatedly(kCountdownDelay, DriftTime(), &WaveGenerator::PositionTo);
    callRepeatedly(kCountdownDelay, DriftTime() / kMetersPerDrift, &WaveGenerator::MeterCount);
    warning = SoundRK::CreateSound(warningClip, true, arrowTime, SoundRK::kUnitVolume);
    state = State::Arrow;
}

void WaveGenerator::MeterCount() {
    meters -= 1;
    if (meters <= 0) Arrive();
}

void WaveGenerator::Arrive() {
    // `meters` stays at zero or below, so a further MeterCount would bring the wave in a second
    // time.
    cancelCalls();
    const engine::Camera& camera = *engine::Camera::main();
    // If the ray hits nothing, the units enter from wherever the spawner already stands.
    if (const auto hit =
            engine::castRay(camera.screenRay(arrow.Corner()), camera.farClip, ~engine::maskOf(layers::kUI))) {
        object().setPosition(hit->point);
        object().lookAt({hit->point.x, hit->point.y, Level::instance->playingBorder.z});
    }
    StartSpawn();
    SoundRK::PlayOnce(arrivalClip);
}

void WaveGenerator::onUpdate() {
    if (state == State::Arrow) arrow.Drift(engine::frameTime());
    if (state == State::End) object().destroy();
}

void WaveGenerator::onGui() {
    // Other screens only hide the arrow; its drift and the countdown don't depend on this test.
    const GUIMain::Screens screen = GUIMain::CurrentScreen();
    const bool inBattle = screen == GUIMain::Screens::GameScreen || screen == GUIMain::Screens::BossFight;
    if (state == State::Arrow && inBattle) arrow.Draw(Caption());
}

std::string WaveGenerator::Caption() const {
    return fmt::format("{} {}.", meters, Localization::GetCommonString("metres"));
}

void WaveGenerator::onDestroy() {
    // A wave that is destroyed before Begin has no warning sound.
    if (warning) warning->Destroy();
}

}  // namespace arkon
