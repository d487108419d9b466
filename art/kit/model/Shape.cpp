/*
 * Builds and reshapes lists of triangles. The modelling methods leave their shape alone and return
 * a new one, most of them through edited(), which passes the results to add() so that collapsed
 * triangles disappear. A triangle's facing lies both in its corner normals and in the order of its
 * corners, so code that flips one must flip the other. Methods that bend the surface without
 * knowing its new normals finish with smoothed(), which derives them from the faces.
 */
#include "kit/model/Shape.h"

#include <limits>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

namespace art::model {
namespace {

// Compared with the length of areaNormal(), which is twice the triangle's area.
constexpr float kSmallestArea = 1e-5f;

/// Equal for points that only rounding tells apart.
std::array<int, 3> cellOf(vec3 point) {
    // The shift puts multiples of 1/128, such as 0 or 0.5, well inside a cell instead of on its
    // border: 0.00001 and -0.00001 both land in cell 0.
    const glm::ivec3 cell(glm::floor(point * 128.f + 0.37f));
    return {cell.x, cell.y, cell.z};
}

float cornerAngle(const Triangle& triangle, int corner) {
    const vec3 next = glm::normalize(triangle[(corner + 1) % 3].position - triangle[corner].position);
    const vec3 last = glm::normalize(triangle[(corner + 2) % 3].position - triangle[corner].position);
    // The upper limit keeps the angle at 0.014 or more, so even a sliver has some weight in
    // smoothed().
    return std::acos(glm::clamp(glm::dot(next, last), -1.f, 0.9999f));
}

Corner between(const Corner& from, const Corner& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::normalize(glm::mix(from.normal, to.normal, share)),
            from.paint.mixed(to.paint, share)};
}

}  // namespace

vec3 areaNormal(const Triangle& triangle) {
    // Points to the side from which the corners run anticlockwise.
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

float scatter(int index, int seed) {
    // Unsigned arithmetic wraps on overflow, so the same index and seed give the same number
    // anywhere.
    std::uint32_t bits =
        static_cast<std::uint32_t>(index) * 0x9e3779b1u + static_cast<std::uint32_t>(seed) * 0x7feb352du;
    bits = (bits ^ (bits >> 16) ^ 0x5bd1e995u) * 0x85ebca6bu;
    bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
    // The top 16 bits, 0 to 65535, map onto -1 to 1.
    return static_cast<float>(bits >> 16) / 32767.5f - 1;
}

void Shape::add(const Triangle& triangle) {
    // The comparison is also false for NaN, so triangles with such positions are dropped too.
    if (glm::length(areaNormal(triangle)) > kSmallestArea) triangles_.push_back(triangle);
}

void Shape::addFace(const std::vector<vec3>& points, Paint paint) {
    // Fans out from the first point, which suits convex outlines: four points give 0-1-2 and
    // 0-2-3, fewer than three give nothing.
    for (size_t i = 2; i < points.size(); ++i) {
        // Three points in line have no normal to normalize, but add() then rejects the triangle by
        // its area.
        const vec3 normal = glm::normalize(glm::cross(points[i - 1] - points[0], points[i] - points[0]));
        add({{{points[0], normal, paint}, {points[i - 1], normal, paint}, {points[i], normal, paint}}});
    }
}

Shape& Shape::operator+=(const Shape& other) {
    triangles_.insert(triangles_.end(), other.triangles_.begin(), other.triangles_.end());
    return *this;
}

Shape Shape::edited(const std::function<void(Corner&)>& edit) const {
    Shape result;
    for (Triangle triangle : triangles_) {
        for (Corner& corner : triangle) edit(corner);
        result.add(triangle);
    }
    return result;
}

Shape Shape::at(vec3 offset) const {
    return edited([&](Corner& corner) { corner.position += offset; });
}

Shape Shape::turned(vec3 degrees) const {
    return transformed(glm::mat4_cast(rotation(degrees)));
}

Shape Shape::scaled(vec3 factors) const {
    return transformed(glm::scale(glm::mat4(1), factors));
}

Shape Shape::transformed(const glm::mat4& matrix) const {
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling. It needs
    // an invertible matrix, so no scale factor may be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    Shape result = edited([&](Corner& corner) {
        corner.position = matrix * glm::vec4(corner.position, 1);
        corner.normal = glm::normalize(forNormals * corner.normal);
    });
    // A mirroring matrix, such as a scale of -1 along x, reverses the corner order; swapping two
    // corners makes it agree with the normals again.
    if (glm::determinant(forNormals) < 0) {
        for (Triangle& triangle : result.triangles_) std::swap(triangle[1], triangle[2]);
    }
    return result;
}

Shape Shape::ring(int count) const {
    Shape result;
    // The last copy stops one step short of the full circle: four copies stand at 0, 90, 180 and
    // 270 degrees.
    for (int i = 0; i < count; ++i) result += turned({0, 360.f * i / count, 0});
    return result;
}

Shape Shape::row(int count, vec3 step) const {
    Shape result;
    for (int i = 0; i < count; ++i) result += at(step * static_cast<float>(i));
    return result;
}

// Adds a reversed copy of each triangle, for thin sheets that must also be seen from behind, as
// RayScene ignores back faces.
Shape Shape::twoSided() const {
    Shape back = edited([](Corner& corner) { corner.normal = -corner.normal; });
    for (Triangle& triangle : back.triangles_) std::swap(triangle[1], triangle[2]);
    return *this + back;
}

Shape Shape::tapered(vec2 top) const {
    const Bounds extent = bounds();
    // The change in width per unit of height, so the shape mustn't be flat in y. Narrowing to 0.5
    // over a height of 4 gives -0.125, and a factor of 0.75 halfway up.
    const vec2 slope = (top - 1.f) / (extent.high.y - extent.low.y);
    return edited([&](Corner& corner) {
        const vec3 point = corner.position;
        // The lower limit keeps the division below finite where the shape narrows to a point.
        const vec2 factor = glm::max(1.f + slope * (point.y - extent.low.y), 0.001f);
        const vec2 sideways = vec2(corner.normal.x, corner.normal.z) / factor;
        // Tilts the normal to follow the slope. At the base of that example, a wall at x = 1 with
        // normal (1, 0, 0) gets a lift of -0.125, so its normal turns slightly upward.
        const float lift = glm::dot(sideways, slope * vec2(point.x, point.z));
        corner.position = {point.x * factor.x, point.y, point.z * factor.y};
        corner.normal = glm::normalize(vec3(sideways.x, corner.normal.y - lift, sideways.y));
    });
}

Shape Shape::warped(const std::function<vec3(vec3)>& move, float crease) const {
    return edited([&](Corner& corner) { corner.position = move(corner.position); }).smoothed(crease);
}

Shape Shape::roughened(float amount, int seed) const {
    // The shift depends on the point's cell alone, so corners that meet at a point move together
    // and no cracks open.
    const auto shift = [&](vec3 point) {
        const auto [x, y, z] = cellOf(point);
        const int place = x * 31 + y * 577 + z * 3571;
        return point + amount * vec3(scatter(place, seed), scatter(place + 1, seed), scatter(place + 2, seed));
    };
    // With a crease of one degree, faces blend only if nearly parallel, which leaves the rough
    // surface faceted.
    return warped(shift, 1);
}

// Keeps the part on the side that the normal points away from, and leaves the opening without a
// cap.
Shape Shape::cut(vec3 point, vec3 normal) const {
    Shape result;
    for (const Triangle& triangle : triangles_) {
        std::vector<Corner> kept;
        for (int i = 0; i < 3; ++i) {
            const Corner& from = triangle[i];
            const Corner& to = triangle[(i + 1) % 3];
            const float start = glm::dot(from.position - point, normal);
            const float end = glm::dot(to.position - point, normal);
            // A corner exactly on the plane is kept here, and its product of 0 below adds no
            // second copy.
            if (start <= 0) kept.push_back(from);
            // The distances give the crossing: from -1 to 3 it lies at -1 / -4, a quarter of the
            // way.
            if (start * end < 0) kept.push_back(between(from, to, start / (start - end)));
        }
        // Cutting off one corner leaves four points, hence two triangles; cutting off two leaves
        // one.
        for (size_t i = 2; i < kept.size(); ++i) result.add({kept[0], kept[i - 1], kept[i]});
    }
    return result;
}

Shape Shape::smoothed(float crease) const {
    struct Face {
        vec3 normal;
        float weight;
    };
    std::map<std::array<int, 3>, std::vector<Face>> facesAt;
    for (const Triangle& triangle : triangles_) {
        const vec3 normal = glm::normalize(areaNormal(triangle));
        // Weighting by angle makes the result independent of how a flat side is split: two
        // triangles of 45 degrees count as much as one corner of 90.
        for (int i = 0; i < 3; ++i) facesAt[cellOf(triangle[i].position)].push_back({normal, cornerAngle(triangle, i)});
    }
    const float leastAgreement = std::cos(glm::radians(crease));
    Shape result = *this;
    for (Triangle& triangle : result.triangles_) {
        const vec3 own = glm::normalize(areaNormal(triangle));
        for (Corner& corner : triangle) {
            vec3 sum(0);
            for (const Face& face : facesAt[cellOf(corner.position)]) {
                // Faces join in if their normals differ by less than the crease angle. At 30
                // degrees the limit is 0.866, so a cube's sides, whose product is 0, keep sharp
                // edges.
                if (glm::dot(face.normal, own) > leastAgreement) sum += face.normal * face.weight;
            }
            corner.normal = glm::normalize(sum);
        }
    }
    return result;
}

Shape Shape::painted(Paint paint) const {
    return edited([&](Corner& corner) { corner.paint = paint; });
}

Shape Shape::painted(const std::function<Paint(const Corner&)>& choose) const {
    // The choice is made from the corner as it was, with its old paint still in place.
    return edited([&](Corner& corner) { corner.paint = choose(corner); });
}

Shape::Bounds Shape::bounds() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends. An empty shape returns it like
    // this, with low above high.
    Bounds extent{vec3(kFar), vec3(-kFar)};
    for (const Triangle& triangle : triangles_) {
        for (const Corner& corner : triangle) {
            extent = {glm::min(extent.low, corner.position), glm::max(extent.high, corner.position)};
        }
    }
    return extent;
}

}  // namespace art::model
