#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A slot of the entity table and which of that slot's successive tenants is meant. The default names nothing.
struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Id&) const = default;
};

/// Anything that a Ref can point to.
class Entity {
public:
    Entity();
    /// A copy is a new entity; inside a CopyScope it takes the id that was reserved for it.
    Entity(const Entity& original);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Id id() const { return id_; }

    /// Null once the entity is gone.
    static Entity* find(Id id) {
        const Slot& slot = table[id.slot];
        return slot.generation == id.generation ? slot.tenant : nullptr;
    }

private:
    friend class CopyScope;

    struct Slot {
        Entity* tenant;
        std::uint32_t generation;
        Id twin;  ///< The tenant's copy, while a CopyScope is open.
    };

    static Id reserve();

    // These outlive the engine: an id is never given twice in a process, so even a static Ref can't come back to life.
    static inline std::vector<Slot> table = std::vector<Slot>(1);
    static inline std::vector<std::uint32_t> freeSlots;

    Id id_;
};

/// While one is open, copying a Ref to an enrolled entity gives a Ref to that entity's copy.
class CopyScope {
public:
    CopyScope() { isOpen = true; }
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;
    ~CopyScope();

    /// Reserves the id of the copy, which must be made before the scope ends.
    void enrol(const Entity& original);

    /// The id of the copy of `id`, or `id` itself when it isn't being copied.
    static Id map(Id id) { return isOpen ? twinOf(id) : id; }
    static bool isCopying() { return isOpen; }

private:
    static Id twinOf(Id id);

    static inline bool isOpen = false;

    std::vector<std::uint32_t> enrolled;
};

}  // namespace engine
