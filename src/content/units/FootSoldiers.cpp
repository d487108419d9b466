/*
 * Makes the infantry: a soldier, a brawler and a rescuer, each a unit component fitted with a
 * model and sounds and kept as a template under a path. buildInfantry declares the first two and
 * then fills the CommonResources in the root's tree.
 */
#include "content/units/FootSoldiers.h"

#include "battle/effects/CommonResources.h"
#include "content/Sounds.h"
#include "content/units/Remains.h"
#include "content/units/UnitKit.h"
#include "units/infantry/UnitVandalHelper.h"
#include "units/infantry/UnitVandalMechanim.h"

namespace arkon::content {

using namespace engine;

namespace {

// These paths serve both the getters and buildInfantry, so that what is declared and what is
// obtained are the same template.
constexpr std::string_view kSoldierPath = "Units/Unit/UnitVandalRK_2";
constexpr std::string_view kBrawlerPath = "Units/Unit/Brawler";

void buildBrawler(SceneObject& root) {
    auto& brawler = root.add<UnitVandalMechanim>();
    fitInfantry(brawler, {.unitName = "stickDroid", .model = "Brawler", .radius = 13, .shadow = 42});
    brawler.audioClips = sounds("Units", {"DroidHit1", "DroidHit2"});
}

void buildRescuer(SceneObject& root) {
    auto& rescuer = root.add<UnitVandalHelper>();
    rescuer.hand = fitInfantry(rescuer, {.unitName = "stickWorker", .model = "Rescuer"}).child("Hand");
    rescuer.audioClips = sounds("Units", {"ClubHit"});
}

}  // namespace

// Serves as a template's builder and is also called directly by addPilot, which needs the unit it
// returns.
UnitVandal& buildSoldier(SceneObject& root) {
    auto& soldier = root.add<UnitVandal>();
    fitInfantry(soldier, {.unitName = "stickVandal", .model = "Soldier"});
    soldier.audioClips = sounds("Units", {"ClubHit"});
    return soldier;
}

Ref<Template> soldier() {
    return templates().obtain(kSoldierPath, buildSoldier);
}

Ref<Template> brawler() {
    return templates().obtain(kBrawlerPath, buildBrawler);
}

Ref<Template> rescuer() {
    return templates().obtain("Units/Unit/Rescuer", buildRescuer);
}

void buildInfantry(SceneObject& root) {
    templates().declare(kSoldierPath, buildSoldier);
    templates().declare(kBrawlerPath, buildBrawler);

    // The root's tree must already hold a CommonResources, as the pointer is dereferenced at once.
    CommonResources& shared = *root.getInTree<CommonResources>();
    shared.legs = runningLegs();
    shared.body = crawlingTorso();
    shared.verticalRaspil = verticalCut();
    shared.disolve = dissolvingBody();
    // This is the component inside the template itself, not one on a copy made from it.
    shared.unitVandalHelper = rescuer()->get<UnitVandalHelper>();
}

}  // namespace arkon::content
