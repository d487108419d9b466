#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/BatchRenderer.h"

namespace engine {

/// A band along the path that its object has lately taken. Disabling it forgets the path.
class TrailRenderer : public BatchRenderer {
public:
    explicit TrailRenderer(std::shared_ptr<Material> material = nullptr);

    float startWidth = 1;  ///< At the object; world units, whatever its scale.
    float endWidth = 0;
    Color startColor{1};
    Color endColor{1, 1, 1, 0};

    /// How many seconds of game time the trail reaches back.
    float time() const { return time_; }
    /// What is older goes at once, so setting 0 before a jump leaves no streak across it.
    void setTime(float seconds);
    void clear() { path->clear(); }

    void append(Batch& batch, const View& view) override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    struct Footprint {
        glm::vec3 position;
        double gameTime;
    };

    void forgetOld();

    float time_ = 0.3f;
    Transient<std::vector<Footprint>> path;  ///< The newest first.
};

}  // namespace engine
