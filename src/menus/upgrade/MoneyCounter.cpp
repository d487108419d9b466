#include "menus/upgrade/MoneyCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace arkon {

namespace {

constexpr float kStepSeconds = 0.01f;

}  // namespace

void MoneyCounter::Show(float money) {
    Write(engine::toInt(money));
}

void MoneyCounter::StartTotalMoneyAnimation(float fromMoney, float toMoney) {
    currentAnimScore = engine::toInt(fromMoney);
    finishAnimScore = engine::toInt(toMoney);
    scoreAnimationIncreaseRate = engine::toInt(std::abs(toMoney - fromMoney));
    engine::logInfo("StartTotalMoneyAnimation UpgradeMenu, currentAnimScore = {} , finishAnimScore = {}",
                    currentAnimScore, finishAnimScore);
    startRoutine(Count());
}

engine::Routine MoneyCounter::Count() {
    // Counts down only; with nothing to count down, a step changes nothing.
    while (true) {
        if (finishAnimScore < currentAnimScore) {
            // A step too small to take a whole coin still takes one, so that a small count ends.
            const int step = engine::toInt(engine::frameTime() * static_cast<float>(scoreAnimationIncreaseRate));
            currentAnimScore -= std::max(step, 1);
            Write(currentAnimScore);
            if (finishAnimScore >= currentAnimScore) {
                currentAnimScore = finishAnimScore;
                Write(finishAnimScore);
                stopRoutines();
                co_return;
            }
        }
        co_await engine::seconds(kStepSeconds);
    }
}

void MoneyCounter::Write(int money) const {
    object().get<engine::Label>()->text = std::to_string(money);
}

}  // namespace arkon
