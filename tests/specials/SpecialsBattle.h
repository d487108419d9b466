#pragma once

#include <gtest/gtest.h>

#include "battle/tower/ArkonScript.h"
#include "engine/platform/Device.h"
#include "specials/SpecialContinious.h"
#include "specials/SpecialsLogic.h"
#include "specials/aiming/SpecialTouchManager.h"
#include "support/Battle.h"
#include "support/CanvasProbe.h"
#include "support/Specials.h"

namespace harness {

/// The real game, for tests of what the specials do in a battle.
class SpecialsBattle : public testing::Test {
protected:
    static constexpr std::string_view kTank = "Units/Unit/UnitTankToy";
    static constexpr std::string_view kDrone = "Units/Unit/UnitWaspNew2";
    static constexpr float kPlentyOfLife = 1000;

    explicit SpecialsBattle(bool phone = true)
        : play(game({.device = phone ? engine::Device::phone() : engine::Device::tablet()})) {}

    /// A quiet battle with these specials on the hot buttons.
    void begin(const std::vector<int>& specials, int researchLevel = 1, int level = 1) {
        startBattle(play, {.level = level, .quiet = true});
        giveSpecials(specials, researchLevel);
        play.run(1);
    }

    /// A unit that stays where it is put, and outlives most blows.
    Unit putDummy(std::string_view kind, glm::vec2 place) {
        const Unit unit = putUnit(kind, place);
        unit->speed = 0;
        play.step(2);
        unit->SetCurrentSpeed(0);
        unit->SetLife(unit->lifeMax = kPlentyOfLife);
        return unit;
    }

    /// From its hot button, aimed at `marks` if there are any.
    void use(int slot, const std::vector<glm::vec2>& marks = {}) {
        tapHotButton(play, slot);
        if (marks.empty()) return;
        placeMarks(play, marks);
        confirmAim(play);
    }

    static bool isAiming() { return arkon::SpecialTouchManager::instance->isActivated; }
    static bool isGone(const Unit& unit) { return !unit || unit->IsDead(); }
    static arkon::ArkonScript& tower() { return *arkon::ArkonScript::instance; }

    template <class Kind = arkon::SpecialContinious>
    static Kind& special(int index) {
        return dynamic_cast<Kind&>(arkon::SpecialsLogic::At(index));
    }

    template <class T>
    static std::vector<engine::Ref<T>> all() {
        return engine::sceneRoot().getAllInTree<T>();
    }

    Harness play;
};

}  // namespace harness
