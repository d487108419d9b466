#include "gui/quads/ClickDetector.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/input/Input.h"

namespace arkon {
namespace {

constexpr float kOutOfReach = 10000;  ///< No element this deep takes a touch.

std::string_view spelt(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ClickDetector::AddClickArea(IClickAble& iclick) {
    std::erase(clickAreas, nullptr);
    clickAreas.emplace_back(iclick);
}

void ClickDetector::AddClickAreas(std::span<const engine::Ref<IClickAble>> iclicks) {
    for (const auto& iclick : iclicks) AddClickArea(*iclick);
}

void ClickDetector::RemoveArea(IClickAble& iclick) {
    const auto found = std::ranges::find(clickAreas, engine::Ref<IClickAble>(iclick));
    if (found != clickAreas.end()) clickAreas.erase(found);
}

void ClickDetector::Proccess() {
    const engine::Input& input = engine::input();
    if (input.touches().empty()) {
        if (input.pressed(engine::Key::LeftMouse)) CheckButtonsTouchBegin(FromTop(input.mousePosition()));
        if (input.released(engine::Key::LeftMouse)) CheckClickTouch(FromTop(input.mousePosition()));
        return;
    }
    const engine::Touch touch = input.touches().front();
    if (touch.phase == engine::TouchPhase::Began) CheckButtonsTouchBegin(FromTop(touch.position));
    if (touch.isOver()) CheckClickTouch(FromTop(touch.position));
}

void ClickDetector::CheckButtonsTouchBegin(glm::vec2 pos) {
    std::erase(clickAreas, nullptr);
    engine::logInfo("clickarea = {}", clickAreas.size());
    for (const auto& element : clickAreas) element->TouchMissed();
    if (const auto touched = FrontMost(pos)) touched->TouchBegin();
}

bool ClickDetector::CheckClickTouch(glm::vec2 pos) {
    const auto touched = FrontMost(pos);
    if (!touched) return false;
    engine::logInfo("Need = {} istouchBeibg{}", spelt(touched->NeedTouchIn()), spelt(touched->IsTouchBegin()));
    if (!touched->NeedTouchIn() || touched->IsTouchBegin()) touched->OnClick()(touched->areaClick().Index());
    return true;
}

engine::Ref<IClickAble> ClickDetector::FrontMost(glm::vec2 pos) const {
    engine::Ref<IClickAble> nearest;
    for (const auto& element : clickAreas) {
        if (!element || !element->areaClick().Check(pos)) continue;
        if (element->Z() < (nearest ? nearest->Z() : kOutOfReach)) nearest = element;
    }
    return nearest;
}

}  // namespace arkon
