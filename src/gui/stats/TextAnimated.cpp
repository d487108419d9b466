/*
 * Plays a kill line on the end-of-battle screen piece by piece: the name, the price, an "x", the
 * running count, then the total. Show books the pieces up to the count at multiples of one delay,
 * and ShowTotal adds the rest. The StatsMenuRK instance hosts the timing, so it must exist before
 * a line is shown.
 */
#include "gui/stats/TextAnimated.h"

#include "engine/Log.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/stats/StatsMenuRK.h"

namespace arkon {

constexpr float kIconInset = 0.6f;  ///< Of the icon's width.

TextAnimated::TextAnimated() : CountingLine("TextAnimated", true) {
    OnComplete.subscribe(*this, [] { engine::logInfo("OnCompleted + "); });
}

void TextAnimated::SetFrame(engine::Rect newRect) {
    // For a rectangle at x 400 that is 200 wide and an icon 50 wide, this gives 400 - 100 + 30 =
    // 330.
    icon->SetScreenPosition({newRect.x - newRect.width / 2 + kIconInset * icon->GetCurrentRect().width, newRect.y});
}

void TextAnimated::SetVisible(bool vis) {
    icon->SetVisible(vis);
    textText->SetVisible(vis);
}

void TextAnimated::Show() {
    engine::logInfo("show ");
    StatsMenuRK& screen = *StatsMenuRK::instance;
    After(screen, delay, [this] {
        SetVisible(true);
        PlayCountOneTime();
    });
    AddAfter(screen, 2 * delay, name);
    // A skipped price leaves its slot empty, and the "x" still comes at 4 * delay. Lines with and
    // without a price thus stay in step.
    if (!StatsMenuRK::IsReplay() && price > 0) AddAfter(screen, 3 * delay, Money(price));
    AddAfter(screen, 4 * delay, "x");
    CountAfter(screen, 5 * delay);
    engine::logInfo("End ");
}

void TextAnimated::ShowComplete() {
    if (IsComplete()) return;
    SetVisible(true);
    JumpToEnd(*StatsMenuRK::instance, WholeLine());
}

void TextAnimated::Remove() {
    icon->Remove();
    CountingLine::Remove();
}

void TextAnimated::ShowTotal() {
    StatsMenuRK& screen = *StatsMenuRK::instance;
    if (price > 0) {
        AddAfter(screen, delay, " = ");
        FinishAfter(screen, 2 * delay, Money(price * count));
    } else {
        FinishAfter(screen, delay, " (run)");
    }
}

std::string TextAnimated::WholeLine() const {
    if (StatsMenuRK::IsReplay()) return fmt::format("{} x {}", name, count);
    if (price <= 0) return fmt::format("{} x {} (run)", name, count);
    return fmt::format("{} {} x {} = {}", name, Money(price), count, Money(price * count));
}

}  // namespace arkon
