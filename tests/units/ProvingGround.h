#pragma once

#include <gtest/gtest.h>

#include "support/Hurting.h"

namespace harness {

/// A quiet battle, for tests that bring their own enemies.
class ProvingGround : public testing::Test {
protected:
    using States = arkon::AiControll::States;

    ProvingGround() { startProvingGround(play); }

    /// One that has taken its first steps.
    Unit put(glm::vec2 place = {-100, 300}, std::string_view kind = kSoldier) {
        const Unit unit = putUnit(kind, place);
        play.step(20);
        return unit;
    }

    /// One that has just landed its first blow on the wall.
    Unit putAtWall(std::string_view kind = kSoldier) {
        const float before = towerDamage();
        const Unit unit = putUnit(kind, {-100, 150});
        play.runUntil([&] { return towerDamage() > before; }, 5);
        return unit;
    }

    float towerDamageIn(double seconds) {
        const float before = towerDamage();
        play.run(seconds);
        return towerDamage() - before;
    }

    /// Those on the field.
    template <class T>
    static std::vector<engine::Ref<T>> all() {
        auto found = engine::sceneRoot().getAllInTree<T>();
        std::erase_if(found, [](const engine::Ref<T>& one) { return !one->object().activeInScene(); });
        return found;
    }

    static arkon::Level& level() { return *arkon::Level::instance; }

    Harness play{game()};
};

}  // namespace harness
