/*
 * Follows a copy of a blast effect that is set to remove itself, from its creation to its
 * disappearance. The effect must outlive its crater's particles, yet leave no particle system
 * behind.
 */
#include <gtest/gtest.h>

#include "content/effects/Blasts.h"
#include "content/effects/Layers.h"
#include "engine/scene/Template.h"
#include "support/Harness.h"

namespace arkon::content {
namespace {

using namespace engine;

TEST(LooseEffect, PlaysWhenCopiedAndGoesOnlyAfterItsLastParticle) {
    harness::Harness play;
    const Ref<Template> original = templates().obtain("Effects/TowerBlast", [](SceneObject& root) {
        addTowerBlast(root);
        makeLoose(root);
    });
    const Ref<SceneObject> copy = instantiate(*original);
    play.run(3);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->get<ParticleSystem>()->isAlive()) << "the crater should still show";

    float oldestLifeLeft = 0;
    play.runUntil([&] {
        if (!copy) return true;
        // Starts again at each step, so when the copy vanishes this holds the longest life left on
        // the step before. A large value would mean that visible particles were cut off.
        oldestLifeLeft = 0;
        for (const auto& system : copy->getAllInTree<ParticleSystem>()) {
            for (const Particle& particle : system->particles()) {
                oldestLifeLeft = std::max(oldestLifeLeft, particle.life - particle.age);
            }
        }
        return false;
    });
    EXPECT_LT(oldestLifeLeft, 0.05f);
    EXPECT_TRUE(liveParticleSystems().empty());
}

}  // namespace
}  // namespace arkon::content
