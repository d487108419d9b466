#include "battle/world/MaterialSwitcher.h"

#include <algorithm>

#include "battle/world/LightController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace arkon {
namespace {

constexpr float kGoodIntensity = 0.65f;
constexpr float kPlainIntensity = 0.5f;

/// These places of the units' list are for materials that are too bright when lit.
constexpr std::size_t kFirstGreyed = 28;
constexpr std::size_t kLastGreyed = 33;
constexpr engine::Color kGrey{0.7f, 0.7f, 0.7f, 1};

}  // namespace

void MaterialSwitcher::AddUnit(engine::SceneObject& original) {
    // The model comes before the unit's other meshes, such as its rag doll.
    const auto material = original.getInTree<engine::MeshRenderer>()->sharedMaterial();
    if (std::ranges::count(materialsToSwitch, material) == 0) materialsToSwitch.push_back(material);
}

void MaterialSwitcher::SetGood() {
    SetLook(shaderMatCapVertexTextureLit, kGoodIntensity);
    for (std::size_t i = kFirstGreyed; i <= kLastGreyed && i < materialsToSwitch.size(); ++i) {
        materialsToSwitch[i]->color = kGrey;
    }
}

void MaterialSwitcher::SetBad() {
    SetLook(shaderUnlit, kPlainIntensity);
}

void MaterialSwitcher::SetLook(engine::Shader unitShader, float lightIntensity) {
    for (const auto& material : materialsToSwitch) material->shader = unitShader;
    for (const auto& material : locationsMats) material->shader = mobileDiffuse;
    LightController::defaultIntensity = lightIntensity;
}

}  // namespace arkon
