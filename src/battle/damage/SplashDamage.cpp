/*
 * Carries one blast from its arming to the end of its object. The overloads that take numbers pass
 * through Arm, which fills the fields and shows the explosion, and then reach the plain DoDamage
 * at once or after a delay. That one hurts the units in reach, lets the wounded react and destroys
 * the object, so nothing may use the blast afterwards. The damage field doubles as the message to
 * the takers, who are handed the blast itself.
 */
#include "battle/damage/SplashDamage.h"

#include <cmath>

#include "battle/level/SceneTag.h"
#include "battle/tower/ArkonScript.h"
#include "core/timing/UIAnimation.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "menus/options/OptionsMenuRK.h"
#include "units/base/AiControll.h"

namespace arkon {

void SplashDamage::MakeSplash(ISplashTaker& taker) {
    taker.LoseLife(damage);
    taker.TakeSplashDamage(*this);
}

void SplashDamage::DoDamage() {
    HitUnits();
    HitWounded();
    object().destroy();
}

void SplashDamage::DoDamage(float amount, float reach, glm::vec3 position) {
    Arm(amount, reach, position);
    DoDamage();
}

void SplashDamage::DoDamage(float amount, float reach, glm::vec3 position, engine::SceneObject& spawner) {
    spawner.setTag(engine::kUntagged);
    DoDamage(amount, reach, position);
}

void SplashDamage::DoDamage(float amount, float reach, glm::vec3 position, AiControll& spawner) {
    // Must come before the blast, because HitUnits gets its victims from SceneTag.
    SceneTag::RemoveAi(spawner);
    DoDamage(amount, reach, position);
}

void SplashDamage::DoDamageDelayed(float amount, float reach, glm::vec3 position, float delay) {
    Arm(amount, reach, position);
    // The call reads the fields when it comes due, so a change to the damage, the radius or the
    // object's position during the delay still counts.
    UIAnimation::DoCall(*this, [this] { DoDamage(); }, delay);
}

void SplashDamage::DoDamageDelayed(float amount, float reach, glm::vec3 position, float delay,
                                   engine::SceneObject& spawner) {
    // The spawner loses its tag now, not when the delay is over.
    spawner.setTag(engine::kUntagged);
    DoDamageDelayed(amount, reach, position, delay);
}

void SplashDamage::DoDamageDelayed(float amount, float reach, glm::vec3 position, float delay, AiControll& spawner) {
    SceneTag::RemoveAi(spawner);
    DoDamageDelayed(amount, reach, position, delay);
}

void SplashDamage::ViewSplashAndDestroy(float delay) {
    if (delay > 0) {
        // The second call passes no delay, so it takes the default 0 and goes straight on to the
        // view.
        UIAnimation::DoCall(*this, [this] { ViewSplashAndDestroy(); }, delay);
        return;
    }
    ViewSplash();
    object().destroy();
}

void SplashDamage::Arm(float amount, float reach, glm::vec3 position) {
    damage = amount;
    radius = reach;
    // The position has to be set before ViewSplash, which places the explosion and measures the
    // distance to the tower from it.
    SetPosition(position);
    ViewSplash();
}

void SplashDamage::ViewSplash() const {
    if (explosionPreFab) {
        auto& view = engine::instantiate(*explosionPreFab, {.position = Position() - kViewDrop * engine::kUp});
        view.setLocalScale(view.localScale() * scale);
    }
    // Only the z axis counts: with a radius of 100, a blast 40 away in z vibrates however far to
    // the side it is.
    const float fromWall = std::abs(Position().z - ArkonScript::instance->object().position().z);
    if (vibro && OptionsMenuRK::IsVibroAllow() && fromWall < radius) engine::input().vibrate();
}

void SplashDamage::HitUnits() {
    // Kept because the loop overwrites damage for each unit. With the default shares, a damage of
    // 50 and a radius of 100, a unit at 70 is dealt 50 and one at 90 only 0.5.
    const float fullDamage = damage;
    for (const auto& unit : SceneTag::FindActiveAiControllerNear(Position(), radius)) {
        // The search of the unit's components costs most, so it comes last.
        const float distance = glm::distance(unit->position(), Position());
        // Units outside the main camera's view are spared, even in the middle of the blast.
        if (!AiControll::IsSeeByMainCamera(unit->position())) continue;
        const auto taker = unit->get<ISplashTaker>();
        if (!taker) continue;

        // The unit's reaction reads what it was dealt.
        damage = distance / radius > radiusToCutDamage ? fullDamage * damageCutPercent : fullDamage;
        MakeSplash(*taker);
    }
    // Without this the wounded, who come next, could be shown the reduced damage of the last unit.
    damage = fullDamage;
}

// The wounded lose no life here: they get the reaction alone, with no check of the camera and no
// cut towards the edge.
void SplashDamage::HitWounded() {
    for (const auto& body : SceneTag::FindActiveWounded()) {
        if (glm::distance(body->position(), Position()) >= radius) continue;
        if (const auto taker = body->get<ISplashTaker>()) taker->TakeSplashDamage(*this);
    }
}

}  // namespace arkon
