#include "menus/upgrade/MoneyCounter.h"

#include <algorithm>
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
    if (!counting) Write(engine::toInt(money));
}

void MoneyCounter::StartTotalMoneyAnimation(float fromMoney, float toMoney) {
    const int from = engine::toInt(fromMoney);
    const int to = engine::toInt(toMoney);
    engine::logInfo("StartTotalMoneyAnimation UpgradeMenu, currentAnimScore = {} , finishAnimScore = {}", from, to);
    stopRoutines();
    startRoutine(Count(from, to));
}

engine::Routine MoneyCounter::Count(int from, int to) {
    counting = true;
    const auto perSecond = static_cast<float>(from - to);
    for (int shown = from; shown > to; shown -= std::max(engine::toInt(engine::frameTime() * perSecond), 1)) {
        Write(shown);
        co_await engine::seconds(kStepSeconds);
    }
    Write(to);
    counting = false;
}

void MoneyCounter::Write(int money) const {
    object().get<engine::Label>()->text = std::to_string(money);
}

}  // namespace arkon
