/*
 * Fills the Activator with ready-made blood bursts, ice bursts and flying parts, so that they
 * exist before they are needed. The pool function makes the members, and a Dresser turns each bare
 * member into one kind of effect, using its number to vary the look. Flying parts get their model
 * first and their physics and lifetime second. The finished lists are assigned to the Activator
 * before configure is called on it.
 */
#include "content/weapons/Pools.h"

#include "battle/effects/Activator.h"
#include "battle/effects/BloodExplosion.h"
#include "battle/effects/ParticleSetting.h"
#include "battle/effects/Scatter.h"
#include "content/CoreServices.h"
#include "content/effects/Fire.h"
#include "content/effects/Hits.h"
#include "content/world/Fortress.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"

namespace arkon::content {

using namespace engine;

namespace {

using Members = ActivatorParent::Members;
using Dresser = std::function<void(SceneObject& member, int number)>;

constexpr float kPartSeconds = 3.5f;
/// Bursts are asked for at a unit's feet.
const glm::vec3 kChestHeight{0, 18, 0};

// Makes `size` members numbered from 0 and returns them in that order. Each is switched off before
// it is dressed, so the dresser adds its components to an object that is already inactive.
Members pool(SceneObject& parent, const std::string& name, int size, const Dresser& dress) {
    Members members;
    for (int number = 0; number < size; ++number) {
        SceneObject& member = parent.addChild(name);
        member.setActive(false);
        dress(member, number);
        members.emplace_back(member);
    }
    return members;
}

Dresser bloodBurst(Color color) {
    return [color](SceneObject& member, int /*number*/) {
        member.add<BloodExplosion>().rotate = false;
        member.add<ParticleSetting>().ps = {addBlood(member.addChild("Centre", kChestHeight), color)};
    };
}

void iceBurst(SceneObject& member, int /*number*/) {
    member.add<ParticleBurst>().rotate = false;
    member.add<ParticleSetting>().ps = {addIceBurst(member)};
}

/// Makes `member`, which has its model already, fly, tumble, bounce and fade.
template <class Life = JointLife>
void makeFlyingPart(SceneObject& member, float size, float sidewaysSpeed) {
    // The tag is JointLife's even when `Life` is another type, as it is for soldiers.
    member.setTag(JointLife::kPartTag);
    auto& life = member.add<Life>();
    life.time = kPartSeconds;
    // This lookup is why the model must be added first: it finds the renderer below the member.
    life.rnd = member.getInTree<Renderer>();
    addBoxCollider(member, glm::vec3(size));
    auto& body = member.add<Body>();
    body.drag = 0.6f;
    body.angularDrag = 1;
    member.add<Scatter>().speed = sidewaysSpeed;
}

void addRemains(SceneObject& member, const std::vector<std::string>& models, int number) {
    // The number goes round the list: with five models, parts 0, 5 and 10 are all heads, and 35
    // soldier parts make seven of each. The list must not be empty, or the remainder would divide
    // by zero.
    addModel(member, "Models/Remains/" + models[number % models.size()]);
}

void soldierPart(SceneObject& member, int number) {
    addRemains(member, {"Head", "Arm", "Cuirass", "Leg", "Helmet"}, number);
    makeFlyingPart<BloodParticles>(member, 8, 80);
}

Dresser machinePart(std::vector<std::string> models) {
    // The closure owns its list of models, because the dresser outlives the call that made it.
    return [models = std::move(models)](SceneObject& member, int number) {
        addRemains(member, models, number);
        makeFlyingPart(member, 7, 100);
    };
}

void towerPart(SceneObject& member, int number) {
    addTowerDebris(member, number);
    makeFlyingPart(member, 11, 150);
    // Parts 0, 2, 4 and so on trail smoke, which is six of the twelve in the pool.
    if (number % 2 == 0) addSmokeTrail(member);
}

}  // namespace

void buildPools(SceneObject& root) {
    SceneObject& home = root.addChild("Pools");
    auto& pools = home.add<Activator>();
    pools.bloods = pool(home, "Blood", 14, bloodBurst(kRedBlood));
    pools.bloodsBlue = pool(home, "BlueBlood", 8, bloodBurst(kBlueBlood));
    pools.iceExplosions = pool(home, "IceBurst", 6, iceBurst);
    pools.vandalsParticles = pool(home, "SoldierPart", 35, soldierPart);
    pools.arkonParticles = pool(home, "TowerPart", 12, towerPart);
    pools.toyParticles = pool(home, "TankPart", 12, machinePart({"Gear", "Wheel", "Spring", "Plate"}));
    pools.cyborgParticles = pool(home, "CyborgPart", 9, machinePart({"Gear", "Spring", "Plate"}));
    pools.heliParticles = pool(home, "HelicopterPart", 9, machinePart({"Blade", "Plate", "Gear"}));
    configure(root, pools);
}

}  // namespace arkon::content
