/*
 * Bakes ambient occlusion into the paint of corners. The shapes are merged into one RayScene so
 * that they darken each other, but are shaded one by one and returned in the order given. For each
 * shape, one pass samples the sky at the corners and tallies it by vertexKey(), and a second pass
 * looks the averages up to mix in the shade colour. Both passes must see the same unpainted
 * corners, or the keys wouldn't match.
 */
#include "kit/model/Shading.h"

#include <map>

#include "kit/model/RayScene.h"

namespace art::model {
namespace {

constexpr int kRays = 20;
constexpr float kGoldenAngle = 2.39996f;
/// Shade is measured this far from a corner toward the middle of its face, as corners are often buried in a neighbour.
constexpr float kInset = 0.25f;
constexpr Paint kShadeColour{0x0d0c22};

/// The share of the sky that a point on a surface can't see, near things counting most.
float hiddenShare(const RayScene& scene, vec3 point, vec3 normal, const Occlusion& occlusion) {
    const vec3 tangent = perpendicular(normal);
    const vec3 bitangent = glm::cross(normal, tangent);
    // Lifts the start off the face, so that rays don't catch on surfaces touching it.
    const vec3 origin = point + normal * 0.03f;
    float hidden = 0;
    for (int i = 0; i < kRays; ++i) {
        // Spaces the rays evenly over a disc and raises them onto the dome above it. They crowd
        // toward the normal as a cosine would, so a plain average is already weighted. The first
        // has spread 0.025, which is 0.158 sideways and 0.987 up.
        const float spread = (i + 0.5f) / kRays;
        const vec3 around = tangent * std::cos(i * kGoldenAngle) + bitangent * std::sin(i * kGoldenAngle);
        const vec3 direction = around * std::sqrt(spread) + normal * std::sqrt(1 - spread);
        float free = occlusion.reach;
        // The ground is the plane y = 0, met after height divided by descent. A start below it
        // clamps to 0 and counts as fully hidden.
        if (occlusion.onGround && direction.y < 0) free = glm::clamp(origin.y / -direction.y, 0.f, free);
        if (const auto hit = scene.cast(origin, direction, free)) free = hit->distance;
        // An unblocked ray adds 0; one stopped halfway adds 1 - 0.25 = 0.75.
        hidden += 1 - free * free / (occlusion.reach * occlusion.reach);
    }
    return hidden / kRays;
}

Shape shade(const Shape& shape, const RayScene& scene, const Occlusion& occlusion) {
    struct Tally {
        float hidden = 0;
        int samples = 0;
    };
    // Averaging over corners with equal keys gives neighbouring triangles the same shade at a
    // shared vertex, so no seam shows between them.
    std::map<std::array<int, 8>, Tally> tallies;
    for (const Triangle& triangle : shape.triangles()) {
        const vec3 middle = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.f;
        const vec3 normal = glm::normalize(areaNormal(triangle));
        for (const Corner& corner : triangle) {
            Tally& tally = tallies[vertexKey(corner)];
            tally.hidden += hiddenShare(scene, glm::mix(corner.position, middle, kInset), normal, occlusion);
            ++tally.samples;
        }
    }
    return shape.painted([&](const Corner& corner) {
        const Tally& tally = tallies[vertexKey(corner)];
        const float darkness = tally.hidden / tally.samples * occlusion.strength * (1 - corner.paint.glow);
        // mixed() also pulls the glow toward the shade colour's 0, so it is put back here.
        return corner.paint.mixed(kShadeColour, darkness).glowing(corner.paint.glow);
    });
}

}  // namespace

std::vector<Shape> shadeTogether(const std::vector<Shape>& shapes, const Occlusion& occlusion) {
    if (occlusion.strength <= 0) return shapes;
    Shape whole;
    for (const Shape& shape : shapes) whole += shape;
    const RayScene scene(whole);
    std::vector<Shape> shaded;
    shaded.reserve(shapes.size());
    for (const Shape& shape : shapes) shaded.push_back(shade(shape, scene, occlusion));
    return shaded;
}

std::array<int, 8> vertexKey(const Corner& corner) {
    // Positions match to about 0.004 and normals to 0.02, so rounding noise rarely splits a
    // vertex.
    const glm::ivec3 place(glm::round(corner.position * 250.f));
    const glm::ivec3 normal(glm::round(corner.normal * 50.f));
    // The colour fills the low 24 bits and the swatch sits above them: swatch 3 with 0xdc2b24
    // gives 0x03dc2b24.
    return {place.x,
            place.y,
            place.z,
            normal.x,
            normal.y,
            normal.z,
            static_cast<int>(corner.paint.hex) | corner.paint.swatch << 24,
            static_cast<int>(corner.paint.glow * 255)};
}

}  // namespace art::model
