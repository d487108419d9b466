/*
 * Sizes a foreground quad against a background quad to show a value out of a maximum, and fades a
 * red quad in and out while the share is low. SetValues starts the fade, and AlphaSwitchRedBar
 * carries it on by scheduling itself until it finds the red quad hidden.
 */
#include "gui/quads/TransitionBarController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/timing/UIAnimation.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/Text3D.h"

namespace arkon {

constexpr float kLowShare = 0.3f;
constexpr float kBlinkSeconds = 1;

void TransitionBarController::SetValues(float val, float valMax) {
    if (valMax <= 0) return;
    const float value = std::max(val, 0.0f);
    const float share = value / valMax;
    // Quads are placed by their centre, so the left edge is held still by moving the centre. A bar
    // 200 wide centred at 300 starts at 200; a share of 0.25 gives width 50 and centre 225.
    const float left = backBar->ScreenPosition().x - backBar->Width() / 2;
    foreBar->SetWidth(share * backBar->Width());
    foreBar->SetScreenPosition({left + foreBar->Width() / 2, foreBar->ScreenPosition().y});
    output->SetText(FormatValues(value, valMax));

    redBar->SetVisible(share < kLowShare);
    if (!redBar->Visible()) return;
    redBar->SetAlpha(0);
    alphaSwitch = true;
    AlphaSwitchRedBar();
}

std::string TransitionBarController::FormatValues(float v, float vMax) {
    return fmt::format("{}/{}", engine::toInt(v), engine::toInt(vMax));
}

void TransitionBarController::AlphaSwitchRedBar() {
    // The next call comes after exactly one fade, so the fades follow each other without overlap.
    UIAnimation::AlphaTo(*redBar, alphaSwitch ? 1 : 0, kBlinkSeconds);
    alphaSwitch = !alphaSwitch;
    if (redBar->Visible()) {
        UIAnimation::DoRealDelayCall(*redBar, engine::Binding<>(*this, &TransitionBarController::AlphaSwitchRedBar),
                                     kBlinkSeconds);
    }
}

void TransitionBarController::SetVisible(bool value) {
    visible = value;
    backBar->SetVisible(value);
    foreBar->SetVisible(value);
    output->SetVisible(value);
    if (icon) icon->SetVisible(value);
}

void TransitionBarController::Remove() {
    if (icon) icon->Remove();
    backBar->Remove();
    foreBar->Remove();
    redBar->Remove();
    output->Remove();
}

}  // namespace arkon
