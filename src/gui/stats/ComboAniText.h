#pragma once

#include "battle/level/ComboStreak.h"
#include "gui/stats/CountingLine.h"

namespace arkon {

/// A kill-streak line: "Double kill $50 x 3 = $150".
class ComboAniText : public CountingLine {
public:
    /// Makes its text, hidden, under `parentTrans`. `parent` hosts its timed steps, `delay` seconds apart.
    ComboAniText(int fontSize, ComboStreakAchivements combo, int comboCounts, float delay, engine::Component& parent,
                 engine::SceneObject& parentTrans);

    /// Shows the empty text, to grow rightward from the rectangle's centre.
    void SetRect(engine::Rect rect);
    void Show();
    /// Shows the whole line at once, and stops everything else that its host has pending.
    void ShowComplete();

private:
    int Count() const override { return comboCount; }
    void KeepCount() override;
    void ShowTotal() override;

    std::string comboName;
    int comboCount;
    float scoreCombo;
    float delayShow;
    engine::Ref<engine::Component> parent;
};

}  // namespace arkon
