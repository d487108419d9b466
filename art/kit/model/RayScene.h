#pragma once

#include <optional>
#include <vector>

#include "kit/model/Shape.h"

namespace art::model {

/// A shape sorted into nested boxes, so that rays find it quickly.
class RayScene {
public:
    struct Hit {
        float distance;
        const Triangle* triangle;
        vec3 weights;  ///< Of the triangle's three corners.
    };

    explicit RayScene(const Shape& shape);

    /// The nearest face within reach that looks toward the ray's origin.
    std::optional<Hit> cast(vec3 origin, vec3 direction, float reach) const;

private:
    /// Holds a run of triangles. Boxes inside it follow it in the list, up to `next`.
    struct Box {
        vec3 low;
        vec3 high;
        int first;
        int count;
        int next;
    };

    void divide(int first, int count);

    std::vector<Triangle> triangles;
    std::vector<Box> boxes;
};

}  // namespace art::model
