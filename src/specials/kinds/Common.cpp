/*
 * Gathers helpers shared by the specials: lists of enemies and torsos, field lighting and a debug
 * button. Both lists go through one filter that picks a component from tagged objects, and both
 * light changes go through one check on the level.
 */
#include "specials/kinds/Common.h"

#include "battle/level/Level.h"
#include "battle/level/SceneTag.h"
#include "battle/world/LightController.h"
#include "engine/canvas/Immediate.h"
#include "specials/Special.h"
#include "units/base/AiControll.h"
#include "units/remains/UpperBody.h"

namespace arkon {

namespace {

constexpr float kDimSeconds = 1;
constexpr float kDebugButtonSide = 100;  ///< Pixels.

template <class T>
std::vector<engine::Ref<T>> ComponentsOf(const SceneTag::Objects& objects) {
    std::vector<engine::Ref<T>> found;
    for (const auto& object : objects) {
        // Objects that lack the component are skipped, so the list can be shorter than the tagged
        // one, or empty.
        if (const auto component = object->get<T>()) found.push_back(component);
    }
    return found;
}

void FadeUnlessDarkened(float intensity, float seconds) {
    // Without this check the fade would override the light of a special that is still darkening
    // the field.
    if (!Level::instance->ChangeLightSpecialIsWork()) LightController::SetIntensity(intensity, seconds);
}

}  // namespace

std::vector<engine::Ref<AiControll>> ActiveEnemies() {
    return ComponentsOf<AiControll>(SceneTag::FindActiveAiController());
}

std::vector<engine::Ref<UpperBody>> ActiveTorsos() {
    return ComponentsOf<UpperBody>(SceneTag::FindActiveWounded());
}

void DimField() {
    FadeUnlessDarkened(LightController::specialIntensity, kDimSeconds);
}

void RestoreFieldLight(float seconds) {
    FadeUnlessDarkened(LightController::GetIntensityForLocation(), seconds);
}

void OfferDebugButton(Special& special, glm::vec2 topLeft, std::string_view caption) {
    // It has to be called on every immediate-mode pass to stay on screen; the special fires only
    // on a pass that reports a press.
    if (!engine::immediate::button({topLeft.x, topLeft.y, kDebugButtonSide, kDebugButtonSide}, caption)) return;
    special.Reset();
    special.UseSpecial();
}

}  // namespace arkon
