/*
 * Gives out entity ids from a table of reusable slots, and pairs originals with their copies while
 * a CopyScope is open.
 */
#include "engine/scene/Entity.h"

namespace engine {

Id Entity::reserve() {
    if (freeSlots.empty()) {
        // The table starts with one slot, so the first given out is 1 and slot 0 stays without a
        // tenant.
        freeSlots.push_back(static_cast<std::uint32_t>(table.size()));
        table.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    // A slot used twice gives {1, 1} and then {1, 2}, so old ids no longer match.
    return {slot, ++table[slot].generation};
}

Entity::Entity() : id_(reserve()) {
    table[id_.slot].tenant = this;
}

Entity::Entity(const Entity& original) : id_(CopyScope::map(original.id_)) {
    // Unchanged means that no id was reserved for this copy.
    if (id_ == original.id_) id_ = reserve();
    table[id_.slot].tenant = this;
}

Entity::~Entity() {
    table[id_.slot].tenant = nullptr;
    freeSlots.push_back(id_.slot);
}

CopyScope::~CopyScope() {
    for (const std::uint32_t slot : enrolled) Entity::table[slot].twin = {};
    isOpen = false;
}

void CopyScope::enrol(const Entity& original) {
    const Id twin = Entity::reserve();
    Entity::table[original.id().slot].twin = twin;
    enrolled.push_back(original.id().slot);
}

Id CopyScope::twinOf(Id id) {
    const Entity::Slot& slot = Entity::table[id.slot];
    return slot.generation == id.generation && slot.twin != Id{} ? slot.twin : id;
}

}  // namespace engine
