#pragma once

#include <optional>

#include "kit/model/Shape.h"

namespace art::model {

/// Centred on the origin. 12 triangles; with a bevel 44, shaded so that the edges look rounded.
Shape box(vec3 size, Paint paint, float bevel = 0);

/// One point of a lathe's profile. A paint holds from this point on.
struct Ring {
    float radius;
    float y;
    std::optional<Paint> paint;
};

/// Spins a profile, given from bottom to top, round the y axis. An end stays open unless its radius is 0.
/// A flat side faces +z. Six sides or more are shaded round.
Shape lathe(const std::vector<Ring>& profile, Paint paint, int sides = 8);

/// Upright and centred on the origin.
Shape cylinder(float radius, float height, Paint paint, int sides = 8, float bevel = 0);
/// Stands on the origin.
Shape cone(float radius, float height, Paint paint, int sides = 8);
Shape ball(float radius, Paint paint, int sides = 8);
/// The upper half of a ball, open below.
Shape dome(float radius, Paint paint, int sides = 8);
/// Lies flat round the y axis.
Shape torus(float radius, float thickness, Paint paint, int sides = 12, int tubeSides = 6);
/// Lies flat and faces up.
Shape disc(float radius, Paint paint, int sides = 8);

/// One point of a tube's path.
struct Knot {
    vec3 point;
    float radius;
};

enum class Ends { Closed, Open };

/// Hoses, horns, limbs, branches.
Shape tube(const std::vector<Knot>& path, Paint paint, int sides = 6, Ends ends = Ends::Closed);
Shape rod(vec3 from, vec3 to, float radius, Paint paint, int sides = 6, Ends ends = Ends::Closed);

/// A side view, as (z, y) points of any simple outline, given a width along x: hulls, fins, blades.
Shape slab(std::vector<vec2> outline, float width, Paint paint, float bevel = 0);

/// One flat convex face, seen from the side that cross(b - a, c - a) points to.
Shape face(const std::vector<vec3>& points, Paint paint);

/// A surface through `point(u, v)`, both running from 0 to 1, that faces cross(along u, along v).
Shape sheet(int columns, int rows, const std::function<vec3(float, float)>& point, Paint paint);

}  // namespace art::model
