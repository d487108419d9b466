#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Something that cameras draw, once with each of its materials, while it is enabled. With no material it is unseen.
///
/// A subclass that overrides onEnable or onDisable must call this class's too.
class Renderer : public Component {
public:
    /// This renderer's own copy of a material, made on the first call: changes to it show on no other object.
    /// A renderer that has no such material gets a plain one.
    std::shared_ptr<Material> material(std::size_t index = 0);

    /// The material as it is, which other renderers may have too; null when there is none.
    std::shared_ptr<Material> sharedMaterial(std::size_t index = 0) const;
    std::size_t materialCount() const { return slots.size(); }

    /// Replaces the first material and keeps the rest.
    void setMaterial(std::shared_ptr<Material> shared);
    void setMaterials(const std::vector<std::shared_ptr<Material>>& shared);

    /// Adds what the list's camera sees of this. It must change nothing that the game can see.
    virtual void submit(DrawList& list) = 0;

    void onEnable() override;
    void onDisable() override;

private:
    /// A copied renderer shares what its original shares, and copies what it owns.
    struct Slot {
        explicit Slot(std::shared_ptr<Material> shared = nullptr) : material(std::move(shared)) {}
        Slot(const Slot& original);
        Slot(Slot&&) noexcept = default;
        Slot& operator=(Slot&&) noexcept = default;

        std::shared_ptr<Material> material;
        bool owned = false;
    };

    std::vector<Slot> slots;
};

}  // namespace engine
