/*
 * Registers the builders of the enemy kinds, their leader, the wave and the group under the paths
 * they are loaded by. The units must be declared first, because building the wave loads the
 * leader's template. The wave is obtained at once, as its generator has to be configured here,
 * while the others are merely declared with their builders.
 */
#include "content/level/Enemies.h"

#include <fmt/format.h>

#include "battle/spawning/GroupGenerator.h"
#include "battle/spawning/WaveGenerator.h"
#include "content/CoreServices.h"
#include "content/units/Flyers.h"
#include "content/units/FootSoldiers.h"
#include "content/units/Machines.h"
#include "content/units/SoldierKinds.h"
#include "core/Tags.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace arkon::content {
namespace {

// Shared by the declaration and by buildWave, so that the wave's chief can't drift away from the
// declared path.
constexpr std::string_view kLeader = "Units/Unit/UnitJediChiefNew";
// The frames are numbered from 0, so the files are waveArrow0 to waveArrow3.
constexpr int kArrowFrames = 4;

void declareUnits() {
    engine::Templates& all = engine::templates();
    all.declare("Units/Unit/UnitBochkaNew", buildBarrelCarrier);
    all.declare("Units/Unit/UnitFlamerNew", buildFlamer);
    all.declare("Units/Unit/UnitGrenadeNew", buildGrenadier);
    all.declare("Units/Unit/UnitKamikazeNew", buildKamikaze);
    all.declare("Units/Unit/UnitMissilerNew", buildMissiler);
    all.declare("Units/Unit/UnitSubgunnerNew2", buildGunner);
    all.declare("Units/Unit/UnitJediBezFlagaNew", buildSwordsman);
    all.declare(kLeader, buildLeader);

    all.declare("Units/Unit/UnitRocketLauncherNew", buildRocketCart);
    all.declare("Units/Unit/UnitRocketmanNew", buildRocketman);
    all.declare("Units/Unit/UnitWaspNew2", buildDrone);
    all.declare("Units/Unit/UnitTankToy", buildToyTank);

    // No level draws these.
    all.declare("Units/Unit/Cyborg", buildCyborg);
    all.declare("Units/Unit/Helicopter", buildHelicopter);
    all.declare("Units/Unit/Paratrooper", buildParatrooper);
}

void buildWave(engine::SceneObject& root) {
    root.setTag(tags::kWave);
    auto& wave = root.add<WaveGenerator>();
    wave.chief = engine::templates().load(kLeader);
    wave.warningClip = engine::load<engine::SoundClip>("Sounds/Effects/WaveWarningLoop");
    wave.arrivalClip = engine::load<engine::SoundClip>("Sounds/Effects/WaveArrives");
    for (int frame = 0; frame < kArrowFrames; ++frame) {
        wave.arrow.arrowTexRight.push_back(
            engine::load<engine::Texture>(fmt::format("NewMenuFinal/Textures/Hud/waveArrow{}", frame)));
    }
}

// Carries the same tag as a wave, so a search by that tag meets both. Code that needs one of them
// must look at the generator component.
void buildGroup(engine::SceneObject& root) {
    root.setTag(tags::kWave);
    auto& group = root.add<GroupGenerator>();
    group.freqSpawnUnit = 0.35f;
    group.randomFreq = 0.15f;
}

}  // namespace

void declareEnemies(engine::SceneObject& root) {
    declareUnits();
    // Needs a built template and not just a declared one: configure works on the WaveGenerator
    // that buildWave puts on it.
    configure(root, *engine::templates().obtain("Units/Unit/Wave", buildWave)->get<WaveGenerator>());
    engine::templates().declare("Units/Unit/Group", buildGroup);
}

}  // namespace arkon::content
