#pragma once

#include "engine/scene/SceneObject.h"

namespace arkon {

/// Leaves an explosion where its object ends.
class ExplodeOnDestroy : public engine::Component {
public:
    engine::Ref<engine::Template> explosion;  ///< Optional.

    void onDestroy() override;
};

}  // namespace arkon
