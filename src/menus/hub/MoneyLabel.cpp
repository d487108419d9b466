#include "menus/hub/MoneyLabel.h"

#include <algorithm>

#include "core/audio/SoundRK.h"
#include "core/save/Prefs.h"
#include "engine/canvas/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "progression/results/MoneyText.h"

namespace arkon {
namespace {

constexpr float kStepPause = 0.01f;  ///< Seconds.

}  // namespace

void MoneyLabel::Refresh() {
    stopRoutines();
    Show(engine::toInt(Prefs::GetFloat("playerScore")));
}

void MoneyLabel::CountUp(float fromMoney, float toMoney) {
    stopRoutines();
    // A hidden label is refreshed when it is shown again.
    if (object().activeInScene())
        startRoutine(MoneyAnimationRoutine(engine::toInt(fromMoney), engine::toInt(toMoney),
                                           engine::toInt(toMoney - fromMoney)));
    SoundRK::PlayOnce(moneyCalcClip);
}

engine::Routine MoneyLabel::MoneyAnimationRoutine(int shown, int target, int perSecond) {
    while (shown < target) {
        const double step = std::max(1, engine::toInt(engine::frameTime() * perSecond));
        shown = std::min(engine::toInt(shown + step), target);
        Show(shown);
        co_await engine::seconds(kStepPause);
    }
}

void MoneyLabel::Show(int money) const {
    object().get<engine::Label>()->text = WithThousands(static_cast<float>(money));
}

}  // namespace arkon
