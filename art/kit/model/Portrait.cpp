/*
 * Renders a shape to a .png by casting rays. The shape is shaded and turned to face a fixed
 * camera, photographed at twice the wanted size, outlined, then averaged down and written. That
 * order matters: the outline needs pixels that are either covered or clear, and averaging
 * afterwards softens both its rims. Pixels carries the picture between the steps, and one RayScene
 * answers both the camera's rays and the shadow rays.
 */
#include "kit/model/Portrait.h"

#include <stdexcept>

#include <stb_image_write.h>

#include "kit/model/RayScene.h"
#include "kit/model/Shading.h"

namespace art::model {
namespace {

constexpr int kOversampling = 2;
constexpr float kOutlineShare = 0.018f;  ///< Of the picture's size.
constexpr float kMarginShare = 0.04f;
constexpr vec3 kOutlineColour{0.05f, 0.06f, 0.1f};

// The lights, in the camera's frame: x right, y up, z into the picture.
constexpr vec3 kToKey{-0.48f, 0.68f, -0.55f};
constexpr vec3 kToRim{0.8f, 0.35f, 0.48f};
constexpr vec3 kKeyColour{0.72f, 0.62f, 0.48f};
constexpr vec3 kSkyColour{0.66f, 0.72f, 0.84f};
constexpr vec3 kGroundColour{0.5f, 0.45f, 0.45f};
constexpr vec3 kRimColour{0.3f, 0.42f, 0.55f};

/// Rows from the top, colours premultiplied.
struct Pixels {
    int size;
    // Reads size, so size must be declared first. A size of 512 makes 262144 clear pixels.
    std::vector<glm::vec4> values = std::vector<glm::vec4>(static_cast<size_t>(size) * size);

    glm::vec4& at(int x, int y) { return values[y * size + x]; }
};

vec3 light(const RayScene& scene, const RayScene::Hit& hit, vec3 point, float reach) {
    vec3 normal(0);
    vec3 colour(0);
    float glow = 0;
    for (int i = 0; i < 3; ++i) {
        const Corner& corner = (*hit.triangle)[i];
        normal += corner.normal * hit.weights[i];
        colour += corner.paint.rgb() * hit.weights[i];
        glow += corner.paint.glow * hit.weights[i];
    }
    normal = glm::normalize(normal);
    // Starts slightly off the surface, so that faces around the point don't shadow it. In shadow a
    // quarter of the key light remains.
    const float sun = scene.cast(point + normal * (reach * 0.004f), kToKey, reach) ? 0.25f : 1.f;
    const float key = std::max(glm::dot(normal, kToKey), 0.f) * sun;
    // The highlight peaks where the normal lies halfway between the light and the viewer, who is
    // at -kForward.
    const float gloss = std::pow(std::max(glm::dot(normal, glm::normalize(kToKey - kForward)), 0.f), 36.f) * sun;
    const float rim = std::pow(std::max(glm::dot(normal, kToRim), 0.f), 2.f);
    const vec3 ambient = glm::mix(kGroundColour, kSkyColour, normal.y / 2 + 0.5f);
    const vec3 lit = colour * (ambient + kKeyColour * key) + kRimColour * rim + 0.2f * gloss;
    // At glow 1 the lit colour drops out and the paint shows at 1.15 times its strength, capped at
    // 1.
    return glm::min(glm::mix(lit, colour * 1.15f, glow), 1.f);
}

Pixels photograph(const Shape& shape, int size) {
    const auto [low, high] = shape.bounds();
    const vec3 middle = (low + high) / 2.f;
    // Widens the view to leave the margin on both sides: a shape 23 wide gets a span of 25, with 1
    // (4%) free at either end.
    const float span = std::max(high.x - low.x, high.y - low.y) / (1 - 2 * kMarginShare);
    const RayScene scene(shape);
    Pixels pixels{size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Aims through the pixel's centre. Rows count downward while y points up, hence the
            // minus below.
            const vec2 offset = ((vec2(x, y) + 0.5f) / static_cast<float>(size) - 0.5f) * span;
            // Rays start 1 in front of the shape, and their reach of depth plus 2 ends 1 behind
            // it.
            const vec3 origin(middle.x + offset.x, middle.y - offset.y, low.z - 1);
            if (const auto hit = scene.cast(origin, kForward, high.z - low.z + 2)) {
                pixels.at(x, y) = {light(scene, *hit, origin + kForward * hit->distance, span), 1};
            }
        }
    }
    return pixels;
}

/// Fills the clear pixels near the edge of the picture's subject.
Pixels outlined(Pixels subject) {
    // At 512 pixels this is 9, which the reduction turns into 4.5.
    const int width = static_cast<int>(subject.size * kOutlineShare);
    // Edges are read from subject and painted into result, otherwise the outline would grow from
    // itself.
    Pixels result = subject;
    // The disc stamped below extends width pixels each way, so this border keeps it inside the
    // picture.
    for (int y = width; y < subject.size - width; ++y) {
        for (int x = width; x < subject.size - width; ++x) {
            const float neighbours =
                subject.at(x - 1, y).a + subject.at(x + 1, y).a + subject.at(x, y - 1).a + subject.at(x, y + 1).a;
            // Alpha is 0 or 1 here, so a sum of 4 means a covered pixel with no clear neighbour,
            // which is not on the edge.
            if (subject.at(x, y).a == 0 || neighbours == 4) continue;
            for (int dy = -width; dy <= width; ++dy) {
                for (int dx = -width; dx <= width; ++dx) {
                    glm::vec4& pixel = result.at(x + dx, y + dy);
                    if (pixel.a == 0 && dx * dx + dy * dy <= width * width) pixel = {kOutlineColour, 1};
                }
            }
        }
    }
    return result;
}

std::vector<glm::u8vec4> reduce(Pixels pixels) {
    std::vector<glm::u8vec4> bytes;
    for (int y = 0; y < pixels.size; y += kOversampling) {
        for (int x = 0; x < pixels.size; x += kOversampling) {
            glm::vec4 sum(0);
            for (int i = 0; i < kOversampling * kOversampling; ++i) {
                sum += pixels.at(x + i % kOversampling, y + i / kOversampling);
            }
            // Divides the coverage out again, as a .png stores colours that aren't premultiplied.
            // With three of four samples covered, the colour is the mean of those three and alpha
            // is 191.
            const vec3 colour = sum.a > 0 ? vec3(sum) / sum.a : kOutlineColour;
            bytes.emplace_back(glm::round(glm::vec4(colour, sum.a / (kOversampling * kOversampling)) * 255.f));
        }
    }
    return bytes;
}

}  // namespace

void savePortrait(const Oven& oven, std::string_view resourcePath, const Shape& shape, const Sitting& sitting) {
    const Shape shaded = shadeTogether({shape}, {.onGround = false}).front();
    // Yaw comes first, so that pitch tips the shape about the picture's horizontal axis. The half
    // turn brings the shape's +z side round to the camera, which looks along +z.
    const Shape seen = shaded.turned({0, 180 - sitting.yaw, 0}).turned({-sitting.pitch, 0, 0});
    const auto bytes = reduce(outlined(photograph(seen, sitting.size * kOversampling)));
    const std::string file = oven.file(resourcePath, ".png").string();
    if (stbi_write_png(file.c_str(), sitting.size, sitting.size, 4, bytes.data(), 0) == 0) {
        throw std::runtime_error("can't write " + file);
    }
}

}  // namespace art::model
