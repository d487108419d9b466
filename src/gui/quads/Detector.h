#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "core/app/IProccess.h"
#include "engine/scene/Entity.h"

namespace arkon {

/// Reads the pointer every frame, paused or not, from its construction to its destruction.
class Detector : public engine::Entity, public IProccess {
public:
    /// Registers it; `name` is its class's, for the log.
    Detector(bool enable, std::string_view name);

    bool Enable() const override { return enabled; }
    void SetEnable(bool enable) override { enabled = enable; }
    std::string_view Text() const override { return text; }

protected:
    /// The input's point, with y counted from the top as in areas.
    static glm::vec2 FromTop(glm::vec2 screenPoint);

private:
    bool enabled;
    std::string_view text;
};

}  // namespace arkon
