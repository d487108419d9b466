/*
 * Turns a few measurements into painted triangles that face outward. Round solids reduce to a
 * profile that `lathe` spins; it, `tube` and `slab` lay out closed loops of points and let
 * `bridge` join neighbours, so facing depends on the loops running anticlockwise about the
 * direction from one to the next. `box` instead brings its own normals and settles the facing
 * triangle by triangle. A radius or bevel of 0 collapses some faces, which relies on triangles
 * without area being dropped.
 */
#include "kit/model/Solids.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace art::model {
namespace {

using Loop = std::vector<vec3>;

/// Joins two closed loops of equal length with quads.
void bridge(Shape& shape, const Loop& low, const Loop& high, Paint paint) {
    // With both loops anticlockwise about the direction from `low` to `high`, each quad faces away
    // from the axis; swapping the loops would turn it inside out. The modulo joins the last point
    // to the first.
    for (size_t i = 0; i < low.size(); ++i) {
        const size_t next = (i + 1) % low.size();
        shape.addFace({low[i], low[next], high[next], high[i]}, paint);
    }
}

// Runs anticlockwise about `axis`; `axis` and `front` must be unit vectors at right angles. The
// half step puts a flat side, not a corner, toward `front`: four sides give 45, 135, 225 and 315
// degrees.
Loop circle(vec3 centre, vec3 axis, vec3 front, float radius, int sides) {
    const vec3 side = glm::cross(axis, front);
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        const float angle = kTurn * (i + 0.5f) / sides;
        loop.push_back(centre + radius * (front * std::cos(angle) + side * std::sin(angle)));
    }
    return loop;
}

Loop reversed(Loop loop) {
    std::ranges::reverse(loop);
    return loop;
}

/// Adds a convex face of a solid that surrounds the origin, whichever way round its corners are given.
void addOutward(Shape& shape, const std::vector<Corner>& corners) {
    for (size_t i = 2; i < corners.size(); ++i) {
        Triangle triangle{corners[0], corners[i - 1], corners[i]};
        // Around the origin a corner's own position points roughly outward, so a negative dot
        // product means the triangle faces in. Swapping two corners turns it over, and each keeps
        // its normal.
        if (glm::dot(areaNormal(triangle), corners[0].position) < 0) std::swap(triangle[1], triangle[2]);
        shape.add(triangle);
    }
}

/// A meridian of a ball, from a latitude in quarter turns up to the pole.
std::vector<Ring> meridian(float radius, float from, int steps) {
    std::vector<Ring> profile;
    for (int i = 0; i <= steps; ++i) {
        // `from` is -1 at the south pole, 0 at the equator. From -1 in 5 steps the latitudes are
        // -90, -54, -18, 18, 54 and 90 degrees.
        const float latitude = glm::mix(from, 1.f, static_cast<float>(i) / steps) * kTurn / 4;
        profile.push_back({radius * std::cos(latitude), radius * std::sin(latitude)});
    }
    return profile;
}

// Positive when `b` lies anticlockwise of `a`; its size is twice the area of the triangle they
// span.
float cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Splits an anticlockwise outline into triangles by clipping ears.
std::vector<std::array<size_t, 3>> triangulate(const std::vector<vec2>& outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<size_t, 3>> triangles;
    for (size_t i = 0; left.size() > 2;) {
        // `i` counts the corners tried since the last cut, so reaching the end means that no
        // remaining corner can be clipped.
        if (i == left.size()) throw std::invalid_argument("a slab's outline crosses itself");
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const vec2& a = outline[ear[0]];
        const vec2& b = outline[ear[1]];
        const vec2& c = outline[ear[2]];
        const auto inside = [&](size_t other) {
            const vec2& p = outline[other];
            // Strict comparisons keep the ear's own three corners, which are still in `left`, from
            // blocking it.
            return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
        };
        if (cross(b - a, c - b) < 0 || std::ranges::any_of(left, inside)) {
            ++i;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        // A cut changes the neighbouring corners, so the search starts over. A square 0, 1, 2, 3
        // yields (3, 0, 1), then (3, 1, 2).
        i = 0;
    }
    return triangles;
}

/// An anticlockwise outline, drawn in by `inset` and stood up at `x`.
Loop standOutline(const std::vector<vec2>& outline, float x, float inset) {
    Loop loop;
    for (size_t i = 0; i < outline.size(); ++i) {
        // Neighbouring points must differ, or the edge between them has no direction to normalize.
        const vec2 in = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const vec2 out = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        // The sum of both edges' left normals points inward. Dividing by 1 + dot keeps the
        // distance to both edges at `inset`: a right angle moves by one inset along each axis. The
        // floor of 0.3 stops sharp corners from shooting far off, at about 2.6 insets.
        const vec2 mitre = vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.3f);
        const vec2 point = outline[i] + mitre * inset;
        loop.emplace_back(x, point.y, point.x);
    }
    return loop;
}

}  // namespace

Shape box(vec3 size, Paint paint, float bevel) {
    // Each corner of the box has three points, one on each face that meets there, with that face's normal.
    const auto corner = [&](int axis, vec3 signs) {
        vec3 normal(0);
        normal[axis] = signs[axis];
        // For size (4, 2, 6) and bevel 0.5, the x face's point at signs (1, 1, 1) is (2, 0.5,
        // 2.5): full extent along its own axis, drawn in by the bevel along the others.
        return Corner{signs * (size / 2.f - bevel) + normal * bevel, normal, paint};
    };
    Shape shape;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const auto signs = [&](float first, float second, float third) {
            vec3 result;
            result[a] = first;
            result[b] = second;
            result[(a + 2) % 3] = third;
            return result;
        };
        for (const float s : {-1.f, 1.f}) {
            addOutward(shape, {corner(a, signs(s, -1, -1)), corner(a, signs(s, 1, -1)), corner(a, signs(s, 1, 1)),
                               corner(a, signs(s, -1, 1))});
            for (const float t : {-1.f, 1.f}) {
                // The strip between the faces of axes `a` and `b`, running along the third axis.
                // Since `b` is the axis after `a`, each of the 12 edges comes up once.
                addOutward(shape, {corner(a, signs(s, t, -1)), corner(a, signs(s, t, 1)), corner(b, signs(s, t, 1)),
                                   corner(b, signs(s, t, -1))});
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the signs: 5 is binary 101 and gives (1, -1, 1).
        const vec3 signs = vec3(i & 1, i >> 1 & 1, i >> 2) * 2.f - 1.f;
        addOutward(shape, {corner(0, signs), corner(1, signs), corner(2, signs)});
    }
    return shape;
}

Shape lathe(const std::vector<Ring>& profile, Paint paint, int sides) {
    const auto loop = [&](const Ring& ring) { return circle({0, ring.y, 0}, kUp, kForward, ring.radius, sides); };
    Shape shape;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Ring& from = profile[i - 1];
        // `paint` is overwritten, so a ring's paint carries on until another ring sets one. The
        // last ring starts no band, so its paint goes unused.
        paint = from.paint.value_or(paint);
        bridge(shape, loop(from), loop(profile[i]), paint);
    }
    return shape.smoothed();
}

// The bevel slopes at about 45 degrees, under the default crease, so the rim looks rounded.
// Without a bevel, side and cap meet at 90 degrees and stay sharp.
Shape cylinder(float radius, float height, Paint paint, int sides, float bevel) {
    const float top = height / 2;
    return lathe({{0, -top},
                  {radius - bevel, -top},
                  {radius, bevel - top},
                  {radius, top - bevel},
                  {radius - bevel, top},
                  {0, top}},
                 paint, sides);
}

Shape cone(float radius, float height, Paint paint, int sides) {
    return lathe({{0, 0}, {radius, 0}, {0, height}}, paint, sides);
}

// Five sides meet at 72 degrees round the axis, above the default crease but below 85, so even
// coarse balls are shaded round.
Shape ball(float radius, Paint paint, int sides) {
    return lathe(meridian(radius, -1, sides / 2 + 1), paint, sides).smoothed(85);
}

Shape dome(float radius, Paint paint, int sides) {
    return lathe(meridian(radius, 0, sides / 4 + 1), paint, sides).smoothed(85);
}

Shape torus(float radius, float thickness, Paint paint, int sides, int tubeSides) {
    std::vector<Ring> profile;
    // The first point comes again at the end to close the tube. The profile climbs on the outer
    // side and descends on the inner one, which keeps the faces outward.
    for (int i = 0; i <= tubeSides; ++i) {
        const float angle = kTurn * i / tubeSides;
        profile.push_back({radius + thickness * std::cos(angle), thickness * std::sin(angle)});
    }
    return lathe(profile, paint, sides).smoothed(100);
}

Shape disc(float radius, Paint paint, int sides) {
    return face(circle({}, kUp, kForward, radius, sides), paint);
}

// Needs at least two knots, because the first segment supplies the starting `front`.
Shape tube(const std::vector<Knot>& path, Paint paint, int sides, Ends ends) {
    std::vector<Loop> loops;
    vec3 front = perpendicular(glm::normalize(path[1].point - path[0].point));
    for (size_t i = 0; i < path.size(); ++i) {
        // An inner knot takes its direction from the knot before to the knot after, so its loop
        // halves the bend; an end knot uses its one segment.
        const vec3 axis = glm::normalize(path[std::min(i + 1, path.size() - 1)].point - path[i > 0 ? i - 1 : 0].point);
        // Carrying `front` along and removing only its part along the new axis keeps successive
        // loops lined up. Choosing a fresh perpendicular at each knot could twist the tube.
        front = glm::normalize(front - axis * glm::dot(front, axis));
        loops.push_back(circle(path[i].point, axis, front, path[i].radius, sides));
    }
    Shape shape;
    for (size_t i = 1; i < loops.size(); ++i) bridge(shape, loops[i - 1], loops[i], paint);
    shape = shape.smoothed(100);
    // The caps come after smoothing, so they stay flat with a sharp rim. The first loop is
    // reversed to face back, out of the start.
    if (ends == Ends::Closed) shape += face(reversed(loops.front()), paint) + face(loops.back(), paint);
    return shape;
}

Shape rod(vec3 from, vec3 to, float radius, Paint paint, int sides, Ends ends) {
    return tube({{from, radius}, {to, radius}}, paint, sides, ends);
}

Shape slab(std::vector<vec2> outline, float width, Paint paint, float bevel) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]);
    // A negative sum means a clockwise outline. `standOutline` and `triangulate` both need it
    // anticlockwise, or the bevel would grow outward and the ears be refused.
    if (area < 0) std::ranges::reverse(outline);

    const float half = width / 2;
    // From +x to -x: width 2 and bevel 0.25 put the loops at 1, 0.75, -0.75 and -1, with only the
    // outer two drawn in.
    const std::array loops{standOutline(outline, half, bevel), standOutline(outline, half - bevel, 0),
                           standOutline(outline, bevel - half, 0), standOutline(outline, -half, bevel)};
    Shape shape;
    for (size_t i = 1; i < loops.size(); ++i) bridge(shape, loops[i - 1], loops[i], paint);
    for (const auto& [a, b, c] : triangulate(outline)) {
        // The loops keep the outline's order, so its triangle indices fit both caps. An
        // anticlockwise (z, y) outline faces -x, hence the reversed order on the +x side.
        shape.addFace({loops[0][c], loops[0][b], loops[0][a]}, paint);
        shape.addFace({loops[3][a], loops[3][b], loops[3][c]}, paint);
    }
    // The bevel's 45 degrees exceed this crease, so its edges stay crisp while gentle curves in
    // the outline are smoothed.
    return shape.smoothed(32);
}

Shape face(const std::vector<vec3>& points, Paint paint) {
    Shape shape;
    shape.addFace(points, paint);
    return shape;
}

// `point` is asked again for corners that neighbouring cells share, so it must give the same
// answer each time or the surface tears.
Shape sheet(int columns, int rows, const std::function<vec3(float, float)>& point, Paint paint) {
    const auto grid = [&](int u, int v) {
        return point(static_cast<float>(u) / columns, static_cast<float>(v) / rows);
    };
    Shape shape;
    for (int v = 0; v < rows; ++v) {
        for (int u = 0; u < columns; ++u) {
            shape.addFace({grid(u, v), grid(u + 1, v), grid(u + 1, v + 1), grid(u, v + 1)}, paint);
        }
    }
    return shape.smoothed();
}

}  // namespace art::model
