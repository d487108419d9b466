/*
 * Fills in the icons of the passive upgrades from the shop's grades and flies them in towards the
 * viewer. RefreshStatsInfo pairs child i with grade i and starts the flight, which SetDepth draws
 * frame by frame, while CenterOn moves the whole group to a point on the screen.
 */
#include "menus/hub/StatIcons.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Device.h"
#include "engine/tween/Tween.h"
#include "gui/menus/Elements.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/upgrades/Upgrade.h"

namespace arkon {
namespace {

constexpr float kFlightSeconds = 1;
// Canvas units behind and in front of the canvas.
constexpr float kStartDepth = 500;
constexpr float kEyeDistance = 700;

}  // namespace

void StatIcons::RefreshStatsInfo() {
    const UpgradeMenuRK& shop = *UpgradeMenuRK::instance;
    for (std::size_t i = 0; i < shop.passiveGrades.size(); ++i) {
        // at() throws if there are fewer children than grades, so a new passive upgrade needs its
        // own child here.
        engine::SceneObject& stat = *object().children().at(i);
        const int level = shop.passiveGrades[i]->level;
        const bool owned = level > 0;

        engine::Image& icon = Find<engine::Image>(stat, "Icon");
        icon.sprite = shop.upgradeItemsIconSprites.at(i);
        SetGrey(icon, !owned);
        stat.child("Icon/CircleBg").setActive(owned);

        engine::Label& number = Find<engine::Label>(stat, "Text");
        number.text = std::to_string(level);
        number.setColor(statsInfoTextColor);
        number.object().setActive(owned);
    }
    SetDepth(kStartDepth);
    // A flight still running from an earlier refresh would go on setting the depth against the new
    // one.
    engine::killTweens(*this);
    engine::tweenValue(*this, kStartDepth, 0, kFlightSeconds, [this](float depth) {
        SetDepth(depth);
    }).ease(engine::Ease::OutQuint);
}

/// A canvas is flat, so the perspective is made here.
void StatIcons::SetDepth(float depth) {
    // At depth 500 the scale is 700 / (700 + 500), about 0.58, and at 0 it is 1. Keeping x and y
    // lets CenterOn place the group during a flight.
    object().setLocalPosition({glm::vec2(object().localPosition()), depth});
    object().setLocalScale(kEyeDistance / (kEyeDistance + depth));
}

void StatIcons::CenterOn(glm::vec2 screenPoint) {
    const glm::vec2 canvasSize = object().getInParents<engine::Canvas>()->object().get<engine::CanvasRect>()->size();
    const glm::vec2 share = screenPoint / glm::vec2(engine::device().size());
    // A point at three quarters of the width and half the height gives (0.25, 0), a quarter of the
    // canvas size to the right of its middle.
    object().get<engine::CanvasRect>()->setAnchoredPosition((share - 0.5f) * canvasSize);
}

}  // namespace arkon
