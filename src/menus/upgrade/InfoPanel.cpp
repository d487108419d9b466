/*
 * Opens, closes and hides the description window, with `open` as the state its tweens settle to.
 * Open and Close both go through AnimateTo, which fades on from the current alpha, so a reversal
 * halfway doesn't jump; Hide sets the closed state without a tween.
 */
#include "menus/upgrade/InfoPanel.h"

#include "engine/tween/Tween.h"
#include "gui/menus/Elements.h"
#include "progression/upgrades/Upgrade.h"

namespace arkon {

namespace {

constexpr float kClosedScale = 0.75f;
constexpr float kShadeAlpha = 0.5f;
constexpr float kScaleSeconds = 0.25f;
// Shorter than the scaling, so the parts have faded out before the panel is switched off.
constexpr float kFadeSeconds = 0.15f;

}  // namespace

void InfoPanel::Open(const Upgrade& upgrade, const engine::Sprite& icon) {
    object().setActive(true);
    Find<engine::Image>(object(), "Icon").sprite = icon;
    SetText(object(), "Name", upgrade.iconText);
    SetText(object(), "Description", upgrade.Description());
    AnimateTo(true);
}

void InfoPanel::ShowLevel(std::string text) {
    SetText(object(), "Level", std::move(text));
}

void InfoPanel::Close() {
    if (open) AnimateTo(false);
}

void InfoPanel::Hide() {
    open = false;
    // A tween left running would overwrite the scale and alpha set below.
    engine::killTweens(object());
    object().setActive(false);
    object().setLocalScale(kClosedScale);
    parts->alpha = 0;
    shade->setAlpha(shadeStays ? kShadeAlpha : 0);
}

void InfoPanel::AnimateTo(bool opened) {
    open = opened;
    parts->touchable = opened;
    engine::killTweens(object());

    engine::tweenValue(object(), parts->alpha, opened ? 1 : 0, kFadeSeconds, [this](float alpha) {
        parts->alpha = alpha;
        // With the parts at 0.5, a shade that doesn't stay is at 0.25.
        shade->setAlpha(shadeStays ? kShadeAlpha : kShadeAlpha * alpha);
    });
    engine::tweenScale(object(), opened ? 1 : kClosedScale, kScaleSeconds)
        .ease(engine::Ease::OutBack)
        .onComplete([this] {
            onSettled();
            object().setActive(open);
        });
}

}  // namespace arkon
