/*
 * Keeps a renderer's materials in slots that are shared until someone asks to change one.
 * material() then puts a copy in the slot and marks it owned, and later calls give that same copy.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Drawables.h"

namespace engine {

Renderer::Slot::Slot(const Slot& original)
    : material(original.owned ? std::make_shared<Material>(*original.material) : original.material),
      owned(original.owned) {}

std::shared_ptr<Material> Renderer::material(std::size_t index) {
    // Asking for index 2 of an empty renderer makes three slots, the first two without a material.
    if (index >= slots.size()) slots.resize(index + 1);
    Slot& slot = slots[index];
    if (!slot.owned) {
        slot.material = std::make_shared<Material>(slot.material ? *slot.material : Material());
        slot.owned = true;
    }
    return slot.material;
}

std::shared_ptr<Material> Renderer::sharedMaterial(std::size_t index) const {
    return index < slots.size() ? slots[index].material : nullptr;
}

void Renderer::setMaterial(std::shared_ptr<Material> shared) {
    if (slots.empty()) slots.emplace_back();
    // Setting the material that is already there must keep the slot, as a new one would lose its
    // owned mark and the next material() would copy again.
    if (slots.front().material != shared) slots.front() = Slot(std::move(shared));
}

void Renderer::setMaterials(const std::vector<std::shared_ptr<Material>>& shared) {
    slots.resize(shared.size());
    for (std::size_t i = 0; i < shared.size(); ++i) {
        // A material that stays where it is stays the renderer's own.
        if (slots[i].material != shared[i]) slots[i] = Slot(shared[i]);
    }
}

void Renderer::onEnable() {
    drawables().renderers.add(*this);
}

void Renderer::onDisable() {
    drawables().renderers.remove(*this);
}

}  // namespace engine
