/*
 * Holds the steps that armed foot soldiers share: burning by a plan, choosing a fall and an attack
 * clip, and varying their range. Gameplay draws here come from rulesRandom.
 */
#include "units/soldiers/SoldierKind.h"

#include <fmt/format.h>

#include "core/device/TextureSelector.h"
#include "units/base/MyRunOver.h"

namespace arkon {
namespace {

constexpr int kAttackClips = 2;
constexpr int kLeastRangeOffset = -25;
constexpr int kMostRangeOffset = 24;

}  // namespace

// One draw of the burn's length sets all the later times. A burn of 2.2 seconds with leads of
// 1.35, 1.2 and 0.5 gives 0.85 for the charring, 1 for the stumble and 1.7 for the death. A
// negative deathLead puts the death after the burn.
void SoldierKind::Burn(const BurnPlan& plan) {
    if (!CatchFire()) return;
    CutTo("runFire", plan.clipSpeed.Draw());

    const float burnTime = plan.time.Draw();
    ShowFlames(burnTime, plan.bone);
    if (!plan.keepsShadow) HideShadow();
    const float charTime = CharTime(burnTime);
    Char(charTime, burnTime - plan.charLead.Draw());

    SetCurrentSpeed(speed * plan.speedShare.Draw());
    RunBurning();
    Flounder(plan, burnTime);
    BurnOutAfter(burnTime - plan.deathLead);
}

void SoldierKind::Flounder(const BurnPlan& plan, float burnTime) {
    StumbleAfter(burnTime - plan.stumbleLead.Draw());
}

std::string SoldierKind::ChooseFall() {
    const bool isLightKnock = fallType == FallTo::Back && fallSpeed < NeedStandUpFallSpeed;
    // He can skip standing up after a slow fall backwards, unless an earthquake has hold of him.
    needStandUp = !isLightKnock || state == States::Quakeed;
    return DirectedFallClip();
}

std::string SoldierKind::DrawAttackClip() {
    attackNumber = engine::rulesRandom().whole(1, kAttackClips);
    return fmt::format("attack{}", attackNumber);
}

void SoldierKind::CloseInOnTablet(int least, int most) {
    // Subtracts from the current range, so each further call would bring him nearer still.
    if (!TextureSelector::IsPhone()) distanceAttack -= static_cast<float>(engine::rulesRandom().whole(least, most));
}

float SoldierKind::DrawRangeOffset() {
    return static_cast<float>(engine::rulesRandom().whole(kLeastRangeOffset, kMostRangeOffset));
}

void SoldierKind::FaceWall() {
    aiScript->SetLookAt({Position().x, Position().y, target.z});
}

}  // namespace arkon
