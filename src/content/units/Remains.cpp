/*
 * Builds the templates for what is left of a soldier: running legs, a crawling torso, a body split
 * in two and a melting one. Each public function passes a path and its builder to
 * templates().obtain. The builders put a model and a script on the root and then wire the script
 * to the model's children and clip player. Legs and torso also carry a hidden rag doll of their
 * own half, made from the same model.
 */
#include "content/units/Remains.h"

#include "battle/level/EndsWithBattle.h"
#include "content/CoreServices.h"
#include "content/Sounds.h"
#include "content/effects/Field.h"
#include "content/effects/Hits.h"
#include "content/units/RemainsKit.h"
#include "content/units/UnitKit.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "units/remains/DisolveJointLife.h"
#include "units/remains/Legs.h"
#include "units/remains/RagDollScript.h"
#include "units/remains/UpperBody.h"

namespace arkon::content {

using namespace engine;

namespace {

void addGroundShadow(SceneObject& parent, float across) {
    parent.addChild("Shadow").add<BlobShadow>().size = glm::vec2(across);
}

void buildLegs(SceneObject& root) {
    // The walking model and the doll share this path, so the limp copy looks like the legs it
    // replaces.
    constexpr std::string_view kModel = "Models/Remains/Legs";
    SceneObject& model = addModel(root, kModel);
    addGroundShadow(root, 20);

    auto& legs = root.add<Legs>();
    legs.animationLegs = model.get<ClipPlayer>();
    legs.animationLegs->defaultClip = "run";
    legs.blood = addBleeding(model.child("Blood"));
    legs.cc = addWalker(root, 7, 22);
    legs.ragDollRunTime = 1.6f;
    legs.ragdoll = addHiddenRagDoll(root, kModel, RagDollCut::LowerHalf);
    legs.ragdoll->time = 3;
    // Comes last, when the shadow and the doll are already in the tree whose layer it sets.
    markAsRemains(root);
}

void buildTorso(SceneObject& root) {
    constexpr std::string_view kModel = "Models/Remains/Torso";
    // The torso doesn't go through markAsRemains, which would move its tree to the remains layer.
    // It stays tagged and layered as something that can still be fought, and adds EndsWithBattle
    // itself.
    root.setTag(tags::kWounded);
    root.setLayer(layers::kUnits);
    auto& torso = root.add<UpperBody>();
    root.add<EndsWithBattle>();

    // A torso sets its own scale; everything in it shrinks by as much as leaves it the size of the soldier.
    const float size = scaleOf("stickVandal") / UpperBody::ScaleOn(onPhone());
    // The capsule sits on the root, out of reach of the figure's scale, so its sizes are
    // multiplied here: at a size of 0.8 it is 10.4 by 25.6.
    addWalker(root, 13 * size, 32 * size);
    SceneObject& figure = root.addChild("Figure");
    SceneObject& model = addModel(figure, kModel);
    addGroundShadow(figure, 26);
    RagDollScript& doll = addHiddenRagDoll(figure, kModel, RagDollCut::UpperHalf);
    doll.bloodExplosion = true;
    // Set on the figure, so that model, shadow and doll shrink together.
    figure.setLocalScale(size);

    SceneObject& wound = model.child("Blood");
    torso.bloodCrawlPos = torso.bloodRunPos = torso.bloodAttach = wound;
    torso.blood = addBleeding(wound);
    torso.toxicBlood = addBleeding(wound, kToxicColor);
    torso.animations = model.get<ClipPlayer>();
    // The torso keeps the doll's object, whereas Legs keeps the script itself.
    torso.ragdoll = doll.object();
    torso.psHit = meleeHit();
    torso.audioClips = sounds("Units", {"TorsoHit"});
    torso.life = torso.lifeMax = 1;
}

void buildVerticalCut(SceneObject& root) {
    SceneObject& model = addModel(root, "Models/Remains/Halves");
    model.get<ClipPlayer>()->defaultClip = "split";

    auto& halves = root.add<RagDollScript>();
    halves.rotate = false;
    halves.time = 4;
    halves.rnd = model.getInTree<Renderer>();
    markAsRemains(root);
}

void buildDissolvingBody(SceneObject& root) {
    root.add<DisolveJointLife>().aniRobot = addModel(root, "Models/Remains/Melting").get<ClipPlayer>();
    addToxicBubbles(root);
    markAsRemains(root);
}

}  // namespace

Ref<Template> runningLegs() {
    return templates().obtain("Units/Remains/Legs", buildLegs);
}

Ref<Template> crawlingTorso() {
    return templates().obtain("Units/Remains/Torso", buildTorso);
}

Ref<Template> verticalCut() {
    return templates().obtain("Units/Remains/VerticalCut", buildVerticalCut);
}

Ref<Template> dissolvingBody() {
    return templates().obtain("Units/Remains/DissolvingBody", buildDissolvingBody);
}

}  // namespace arkon::content
