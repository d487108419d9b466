// Thrown soldiers, after they have come to rest.

#include "content/units/RagDollRig.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagDoll.h"
#include "engine/render/Model.h"
#include "gallery/Backdrop.h"
#include "gallery/Still.h"

namespace gallery {
namespace {

using namespace engine;

void showRagDollsAtRest(harness::Harness& play) {
    addBackdrop(75);
    // Centred at y = -100 and 200 high, the box has its top at y = 0, just below the dolls' start
    // at 20.
    addBoxCollider(createObject("Floor"), {2000, 200, 2000}, {0, -100, 0});
    for (const float x : {-50.0f, 50.0f}) {
        for (const float z : {-80.0f, 0.0f, 80.0f}) {
            SceneObject& doll = createObject("RagDoll");
            addModel(doll, "Models/Units/Soldier");
            // Comes after the model and before the launch: the throw and the push on the head
            // below act on the bodies this adds.
            arkon::content::addHumanoidRagDoll(doll, 10);
            doll.setPosition({x, 20, z});
            doll.setRotation(lookRotation(looksRandom().onSphere()));
            launchRagDoll(doll, kUp * 100.0f);
            // A push of its own in a random direction makes each doll tumble differently.
            doll.child("Head").get<Body>()->addImpulse(looksRandom().onSphere() * 150.0f);
        }
    }
    play.run(6);
}

const Topic kTopic{{"rag-dolls", showRagDollsAtRest}};

}  // namespace
}  // namespace gallery
