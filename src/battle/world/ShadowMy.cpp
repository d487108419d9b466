/*
 * Pins a shadow at a fixed height over the tower's foot, from a timer or from the frame update as
 * `update` chooses, and in the second case also sizes it by height.
 */
#include "battle/world/ShadowMy.h"

#include "battle/tower/ArkonScript.h"
#include "core/timing/UIAnimation.h"
#include "engine/scene/SceneObject.h"

namespace arkon {
namespace {

constexpr float kFollowInterval = 0.05f;  ///< Seconds.
constexpr float kPlainSizeHeight = 50;    ///< A unit this high up has a shadow of the base scale.
constexpr float kVanishingHeight = 200;

}  // namespace

void ShadowMy::onStart() {
    object().setLocalScale({scaleX, 1, scaleZ});
    if (rotateAngle) object().setRotation(engine::kNoRotation);
    if (!update) UIAnimation::DoCallsEveryFrame(*this, [this] { LieBelow(object()); }, kFollowInterval);
}

void ShadowMy::onUpdate() {
    if (!update) return;
    if (!parentSet) {
        LieBelow(object());
        // LieBelow has to run first, since the height is measured from the shadow's new place.
        if (const auto unit = object().parent()) ScaleByHeight(unit->position().y - object().position().y);
    } else if (parent) {
        LieBelow(*parent);
        ScaleByHeight(parent->position().y);
    }
}

void ShadowMy::LieBelow(const engine::SceneObject& followed) {
    const float ground = ArkonScript::instance->object().position().y;
    object().setPosition({followed.position().x, ground + heightUp, followed.position().z});
    if (rotateAngle) object().setRotation(engine::kNoRotation);
}

void ShadowMy::ScaleByHeight(float dist) {
    // The scale falls as 1 / height: with scaleX 5 it is 5 at 50, 2.5 at 100 and 1.25 at 200, and
    // beyond that 0. The test for dist > 0 also prevents a division by zero.
    const float scale = dist > 0 && dist <= kVanishingHeight ? kPlainSizeHeight / dist * scaleX : 0;
    object().setLocalScale({scale, 1, scale});
}

}  // namespace arkon
