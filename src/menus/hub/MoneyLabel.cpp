/*
 * Shows whole coins on the label, either straight from the store or as a running count. The count
 * is a routine that the hub hosts, and it shares its counters with EndCount and with later calls
 * to CountUp.
 */
#include "menus/hub/MoneyLabel.h"

#include <algorithm>

#include "core/audio/SoundRK.h"
#include "core/save/Prefs.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/results/MoneyText.h"

namespace arkon {
namespace {

constexpr float kStepPause = 0.01f;  ///< Seconds.

}  // namespace

void MoneyLabel::Refresh() {
    Show(engine::toInt(Prefs::GetFloat("playerScore")));
}

void MoneyLabel::CountUp(float fromMoney, float toMoney) {
    currentAnimScore = engine::toInt(fromMoney);
    finishAnimScore = engine::toInt(toMoney);
    // The whole difference is the rate per second. From 100 to 800 it is 700, so a frame of 0.016
    // seconds adds 11 coins.
    scoreAnimationIncreaseRate = engine::toInt(toMoney - fromMoney);
    TransitionMenuRK2::instance->startRoutine(MoneyAnimationRoutine());
    SoundRK::PlayOnce(moneyCalcClip);
}

engine::Routine MoneyLabel::MoneyAnimationRoutine() {
    // A target at or below the start skips the loop and leaves the label as it was. EndCount stops
    // a running count through this same test.
    while (currentAnimScore < finishAnimScore) {
        // A step too small to take a whole coin still takes one, so that a small count ends.
        currentAnimScore += std::max(1, engine::toInt(engine::frameTime() * scoreAnimationIncreaseRate));
        // Clamped so that the last step cannot overshoot the target.
        if (currentAnimScore >= finishAnimScore) {
            currentAnimScore = finishAnimScore;
            Show(finishAnimScore);
            co_return;
        }
        Show(currentAnimScore);
        co_await engine::seconds(kStepPause);
    }
}

void MoneyLabel::Show(int money) const {
    object().get<engine::Label>()->text = WithThousands(static_cast<float>(money));
}

}  // namespace arkon
