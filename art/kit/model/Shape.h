#pragma once

#include <array>
#include <functional>
#include <vector>

#include "kit/model/Paint.h"
#include "kit/model/Space.h"

namespace art::model {

struct Corner {
    vec3 position;
    vec3 normal;
    Paint paint;
};

/// Wound so that cross(b - a, c - a) points outward.
using Triangle = std::array<Corner, 3>;

/// Painted triangles. Every operation answers a new shape, so a recipe reads as one expression:
/// `box({4, 2, 6}, kSteel, 0.5f).turned({10, 0, 0}).at({3, 1, 0}).paired() + ball(2, kGold)`.
class Shape {
public:
    /// Faces that meet at less than this many degrees are shaded as one curved surface.
    static constexpr float kCrease = 62;

    const std::vector<Triangle>& triangles() const { return triangles_; }
    /// Triangles without area are dropped.
    void add(const Triangle& triangle);
    /// Adds a flat convex face.
    void addFace(const std::vector<vec3>& points, Paint paint);

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape shape, const Shape& other) { return shape += other; }

    Shape at(vec3 offset) const;
    Shape turned(vec3 degrees) const;
    Shape scaled(vec3 factors) const;
    Shape scaled(float factor) const { return scaled(vec3(factor)); }
    Shape transformed(const glm::mat4& matrix) const;
    /// Lays an upright shape down, its top to +z or to +x.
    Shape alongZ() const { return turned({90, 0, 0}); }
    Shape alongX() const { return turned({0, 0, -90}); }

    /// The mirror image across x = 0.
    Shape mirrored() const { return scaled({-1, 1, 1}); }
    /// The shape together with its mirror image.
    Shape paired() const { return *this + mirrored(); }
    /// Copies evenly spaced round the y axis.
    Shape ring(int count) const;
    /// Copies, each one step further than the last.
    Shape row(int count, vec3 step) const;
    /// Adds the back of every face: for cloth, leaves and other sheets.
    Shape twoSided() const;

    /// Narrows (or widens) toward the top, where x and z are multiplied by the two factors.
    Shape tapered(vec2 top) const;
    /// Moves every point, and shades the result anew.
    Shape warped(const std::function<vec3(vec3)>& move, float crease = kCrease) const;
    /// Shifts every point by up to `amount` at random and leaves flat facets: for rock, ice and rubble.
    Shape roughened(float amount, int seed) const;
    /// What lies behind the plane through `point`. The cut stays open.
    Shape cut(vec3 point, vec3 normal) const;
    Shape smoothed(float crease = kCrease) const;
    Shape faceted() const { return smoothed(1); }

    Shape painted(Paint paint) const;
    /// Paints every corner by where it is and which way it faces: gradients, snow on top, scorching.
    Shape painted(const std::function<Paint(const Corner&)>& choose) const;

    struct Bounds {
        vec3 low;
        vec3 high;
    };
    Bounds bounds() const;

private:
    Shape edited(const std::function<void(Corner&)>& edit) const;

    std::vector<Triangle> triangles_;
};

/// Points outward; its length is twice the triangle's area.
vec3 areaNormal(const Triangle& triangle);

/// A number in -1..1 that is always the same for the same arguments.
float scatter(int index, int seed = 0);

}  // namespace art::model
