/*
 * Runs the scale of a whole panel and the alpha of its graphics side by side, replacing whatever
 * tweens they still had.
 */
#include "progression/rewards/AwardPanel.h"

#include "engine/canvas/Element.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace arkon {
namespace {

constexpr float kSmallScale = 0.8f;
constexpr float kFadeTime = 0.25f;
constexpr float kCaptionFadeOutTime = 0.15f;

}  // namespace

void AnimateAwardPanel(engine::SceneObject& panel, bool show) {
    // A hide that is still running would otherwise deactivate the panel after it had been shown
    // again.
    engine::killTweens(panel);
    if (show) {
        panel.setActive(true);
        panel.setLocalScale(kSmallScale);
    }
    // The callback holds the panel by reference, so the panel must outlive the tween.
    engine::tweenScale(panel, show ? 1 : kSmallScale, kFadeTime).ease(engine::Ease::OutBack).onComplete([&panel, show] {
        panel.setActive(show);
    });
    for (const auto& part : panel.getAllInTree<engine::Graphic>()) {
        // Parts are told apart by object name: one called "Text" fades out in 0.15 s, the rest in
        // 0.25 s.
        const bool isCaption = part->object().name() == "Text";
        engine::killTweens(*part);
        engine::tweenAlpha(*part, show ? 1 : 0, isCaption && !show ? kCaptionFadeOutTime : kFadeTime);
    }
}

}  // namespace arkon
