/*
 * Runs one outing of a reusable part: Activate places it and books the fade and the return, and
 * DeActivate hides it and parks it at the Activator. Both go through Refresh, so no timer or faded
 * material carries over.
 */
#include "units/remains/JointLife.h"

#include "battle/effects/Activator.h"
#include "core/Layers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "units/remains/Remains.h"

namespace arkon {
namespace {

constexpr float kLowestSpin = 20;  ///< The height below which it stops spinning.

}  // namespace

void JointLife::Activate(glm::vec3 position) {
    Refresh();
    object().setLayer(layers::kDefault);
    rotateMem = rotate;
    SetPosition(position);
    SetActive(true);
    // With time 5 and a fade share of 0.8, the fade starts after 1 second and lasts 4, ending as
    // DeActivate comes due.
    callAfter((1 - remains::kFadeShare) * time, &JointLife::BeginPhase);
    callAfter(time, &JointLife::DeActivate);
}

void JointLife::BeginPhase() {
    if (rnd && object().activeInScene()) remains::FadeOut(*this, *rnd, remains::kFadeShare * time);
}

void JointLife::DeActivate() {
    // Must come before SetActive(false) and the move below, as it needs the part active and still
    // in place.
    if (detonator && Active()) engine::instantiate(*detonator, {.position = Position()});
    SetActive(false);
    Refresh();
    if (Activator::instance) SetPosition(Activator::instance->object().position());
}

void JointLife::Refresh() {
    cancelCalls();
    stopRoutines();
    if (rnd) remains::MakeOpaque(*rnd);
}

void JointLife::onUpdate() {
    if (rotateMem) remains::Spin(object());
    CheckHeight();
}

void JointLife::CheckHeight() {
    if (Position().y < kLowestSpin) rotateMem = false;
}

void JointLife::onCollisionEnter(const engine::Collision& collision) {
    if (remains::IsGroundOrWall(collision)) rotateMem = false;
}

}  // namespace arkon
