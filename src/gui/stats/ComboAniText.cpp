/*
 * Plays a kill-streak line as a timed series: name, score for one, "x", a running count and the
 * total. The constructor looks up the name and score and makes a hidden text, SetRect reveals it,
 * and Show schedules the pieces. CountingLine then calls KeepCount and, outside a replay,
 * ShowTotal.
 */
#include "gui/stats/ComboAniText.h"

#include "battle/level/Level.h"
#include "engine/Log.h"
#include "gui/stats/StatsMenuRK.h"

namespace arkon {

ComboAniText::ComboAniText(int fontSize, ComboStreakAchivements combo, int comboCounts, float delay,
                           engine::Component& parent, engine::SceneObject& parentTrans)
    : CountingLine("ComboSoundUp", false),
      comboName(Level::instance->GetComboAchievementString(combo)),
      comboCount(comboCounts),
      scoreCombo(Level::GetComboScore(combo)),
      delayShow(delay),
      parent(parent) {
    textText =
        Text3D::CreateText({}, "", StatsMenuRK::instance->LocalFont(), TextureSelector::CurrentFontStyle(), fontSize);
    textText->object().setParent(parentTrans);
    textText->SetAnchor(engine::Anchor::Left);
    textText->SetVisible(false);
}

void ComboAniText::SetRect(engine::Rect rect) {
    textText->SetTextToRect("", rect);
    textText->SetVisible(true);
}

void ComboAniText::Show() {
    if (IsComplete()) return;
    // All delays run from this call. With a delay of 0.5 the name comes at 0.5 s, the score at 1,
    // the "x" at 1.5 and the count at 2. A replay leaves the score's slot empty and keeps the
    // other times.
    AddAfter(*parent, delayShow, comboName);
    if (!StatsMenuRK::IsReplay()) AddAfter(*parent, 2 * delayShow, Money(scoreCombo));
    AddAfter(*parent, 3 * delayShow, "x");
    CountAfter(*parent, 4 * delayShow);
}

void ComboAniText::ShowComplete() {
    if (IsComplete()) return;
    JumpToEnd(*parent, StatsMenuRK::IsReplay() ? fmt::format("{} x {}", comboName, comboCount)
                                               : fmt::format("{} {} x {} = {}", comboName, Money(scoreCombo),
                                                             comboCount, Money(scoreCombo * comboCount)));
}

void ComboAniText::KeepCount() {
    // The running numbers are drawn after the stored pieces but not stored, so without this the
    // "=" would replace the last one.
    AddString(std::to_string(comboCount));
    engine::logInfo("Show =  is replay {}", StatsMenuRK::IsReplay() ? "True" : "False");
}

void ComboAniText::ShowTotal() {
    // These delays start when the count ends, however long it took.
    AddAfter(*parent, delayShow, "=");
    FinishAfter(*parent, 2 * delayShow, Money(scoreCombo * comboCount));
    engine::logInfo("End call");
}

}  // namespace arkon
