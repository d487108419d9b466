#pragma once

#include <glm/glm.hpp>

#include "core/app/IProccess.h"
#include "engine/scene/Entity.h"

namespace arkon {

/// Reads the pointer every frame, paused or not, from its construction to its destruction.
class Detector : public engine::Entity, public IProccess {
public:
    explicit Detector(bool enable);

    bool Enable() const override { return enabled; }
    void SetEnable(bool enable) override { enabled = enable; }

protected:
    /// The input's point, with y counted from the top as in areas.
    static glm::vec2 FromTop(glm::vec2 screenPoint);

private:
    bool enabled;
};

}  // namespace arkon
