#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace arkon {

class ISpecialTouchable;
class MineScript;

/// One place that the player has marked for a special.
class Marks {
public:
    /// Lays a copy of the mine there, unarmed.
    Marks(glm::vec2 pos, const MineScript& mine);
    /// Shows the mark visual there, in the special's look if it has one.
    Marks(glm::vec2 pos, const ISpecialTouchable* imark);

    glm::vec2 mark;    ///< Screen pixels from the bottom-left corner.
    bool set = false;  ///< False when there was nothing to mark at that point.

    /// What lies under the mark now, enemies included.
    std::optional<glm::vec3> AimedPoint() const;
    /// Takes the visual away and arms the mines.
    void RemoveTarget() const;
    /// Takes everything away.
    void Remove() const;

private:
    std::vector<engine::Ref<MineScript>> spMarks;
    engine::Ref<engine::SceneObject> target;
};

}  // namespace arkon
