#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace arkon {

/// The wall on either side of the tower.
class WallScript : public engine::Component {
public:
    using Parts = std::vector<engine::Ref<engine::SceneObject>>;

    Parts stolbs;  ///< The tips of the posts, by falling x. The wall line runs from each to the next.
    Parts towersToScale;
    Parts stolbsToScale;

    /// Gives the turrets and the posts their sizes for this class of device.
    void Scale();
};

}  // namespace arkon
