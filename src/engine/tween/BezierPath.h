#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One cubic Bezier curve of a path. It starts where the one before it ends.
struct BezierSegment {
    glm::vec3 firstControl;
    glm::vec3 secondControl;
    glm::vec3 end;
};

/// A chain of cubic Bezier curves that can be travelled at constant speed.
class BezierPath {
public:
    BezierPath(glm::vec3 start, std::span<const BezierSegment> segments);

    /// The point reached after `share` (0 to 1) of the path's length.
    glm::vec3 pointAt(float share) const;

private:
    /// `parameter` runs from 0 to 1 over the first segment, from 1 to 2 over the second, and so on.
    glm::vec3 evaluate(float parameter) const;

    glm::vec3 start;
    std::vector<BezierSegment> segments;
    std::vector<float> lengths;  ///< Distance from the start at each sample.
};

}  // namespace engine
