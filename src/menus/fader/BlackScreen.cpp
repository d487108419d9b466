/*
 * Changes screens under a single full-screen quad, driven by animations whose end callbacks do the
 * work. SwitchScreens runs its action between two zero-length fades, while TurnScreen fades once
 * and then calls its action. Both share the plane and the current handle, so a new request cancels
 * the one in flight and its pending action never runs.
 */
#include "menus/fader/BlackScreen.h"

#include "core/timing/ThreadAnimationMain.h"
#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/UICamera.h"

namespace arkon {
namespace {

constexpr float kSwitchDepth = 2;
constexpr float kTurnDepth = 1;

}  // namespace

void BlackScreen::SwitchScreens(Action switchFunc) {
    GUIPlaneController& black = instance->Cover(kSwitchDepth);
    black.SetAlpha(0);
    instance->current =
        UIAnimation::AlphaTo(black, 1, 0, {.end = {*instance, &BlackScreen::Switch, std::move(switchFunc)}});
}

void BlackScreen::SwitchScreens(float /*blackTime*/, Action switchFunc, float /*transparentTime*/) {
    SwitchScreens(std::move(switchFunc));
}

void BlackScreen::TurnScreen(float fromAlpha, float toAlpha, float time, Action func) {
    GUIPlaneController& black = instance->Cover(kTurnDepth);
    instance->current = UIAnimation::AlphaFromTo(black, fromAlpha, toAlpha, time,
                                                 {.end = {*instance, &BlackScreen::EndTurn, std::move(func)}});
}

engine::Ref<GUIPlaneController> BlackScreen::BlackPlane() {
    return instance->plane;
}

GUIPlaneController& BlackScreen::Cover(float depth) {
    Uncover();
    plane = GUIPlaneController::Create(UICamera::FullScreen(), nullptr, true);
    plane->SetZ(depth);
    plane->SetMat(blackMat);
    return *plane;
}

// Stops the animation before removing the quad it acts on. It works with nothing in flight as
// well, because the plane is tested.
void BlackScreen::Uncover() {
    ThreadAnimationMain::RemoveIAnimation(std::exchange(current, nullptr));
    if (plane) plane->Remove();
    plane = nullptr;
}

void BlackScreen::Switch(const Action& switchFunc) {
    // Begun first, so that a switch which the action itself asks for replaces it.
    current = UIAnimation::AlphaTo(*plane, 0, 0, {.end = {*this, &BlackScreen::EndSwitch}});
    if (switchFunc) switchFunc();
}

void BlackScreen::EndSwitch() {
    Uncover();
    // The event is emptied before it is called, so a handler that subscribes again is kept for the
    // next switch.
    std::exchange(*OnSwitchEnd, {})();
}

void BlackScreen::EndTurn(const Action& func) {
    // The quad goes first; otherwise a switch or turn started by the action would have its new
    // quad removed here.
    Uncover();
    if (func) func();
}

}  // namespace arkon
