#include "kit/world/Land.h"

#include <algorithm>

#include <fmt/format.h>

#include "kit/model/Shading.h"
#include "kit/world/Rampart.h"
#include "kit/world/Tower.h"

namespace art::world {

using namespace model;
using image::Color;
using image::Image;

namespace {

// The ground fills the widest and the tallest screens at the start of the opening zoom, with room to shake.
constexpr vec2 kFarLeft{570, 740};
constexpr vec2 kExtent{1020, 1480};
constexpr glm::ivec2 kPixels{2560, 1280};

/// The way the game's camera looks: along x, and 40 degrees down.
constexpr vec3 kView{0.766f, -0.643f, 0};
constexpr float kTowerScale = 1.2f;  ///< As the game shows it.
/// The way shadows point on the ground.
constexpr vec2 kShadowward{0.45f, -0.89f};

vec2 placeOf(vec2 point) {
    return kFarLeft - vec2(point.y, point.x) * kExtent;
}

vec2 pixelOf(vec2 place) {
    const vec2 share = (kFarLeft - place) / kExtent;
    return vec2(share.y, share.x) * vec2(kPixels);
}

/// The place on the ground that a point hides from the camera.
vec2 behind(vec3 point) {
    return {point.x - point.y * kView.x / kView.y, point.z};
}

bool facesCamera(const Triangle& triangle) {
    return glm::dot(areaNormal(triangle), kView) < 0;
}

/// Visits the pixels that a triangle covers when `flatten` lays it on the ground, with the corners' shares at each and
/// how much of the pixel is covered.
template <class Flatten, class Visit>
void cover(const Triangle& triangle, Flatten flatten, Visit visit) {
    const vec2 a = pixelOf(flatten(triangle[0].position));
    const vec2 b = pixelOf(flatten(triangle[1].position));
    const vec2 c = pixelOf(flatten(triangle[2].position));
    const glm::mat2 sides(b - a, c - a);
    if (std::abs(glm::determinant(sides)) < 0.01f) return;
    const glm::mat2 toShares = glm::inverse(sides);
    const vec3 pixelsPerShare =
        std::abs(glm::determinant(sides)) / vec3(glm::distance(b, c), glm::distance(a, c), glm::distance(a, b));
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), kPixels - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const vec2 along = toShares * (vec2(x, y) + 0.5f - a);
            const vec3 shares(1 - along.x - along.y, along);
            const vec3 inside = shares * pixelsPerShare;
            const float covered = std::min(std::min({inside.x, inside.y, inside.z}) + 0.7f, 1.f);
            if (covered > 0) visit(x, y, glm::clamp(shares, 0.f, 1.f), covered);
        }
    }
}

/// How dark each pixel of the ground is, from 0 to 1.
class Shadows {
public:
    /// Shadows grow fainter with the height of what casts them.
    void cast(const Shape& shape, float length) {
        const auto flatten = [&](vec3 point) { return vec2(point.x, point.z) + kShadowward * point.y * length; };
        for (const Triangle& t : shape.triangles()) {
            const vec3 heights(t[0].position.y, t[1].position.y, t[2].position.y);
            cover(t, flatten, [&](int x, int y, vec3 shares, float covered) {
                at(x, y) = std::max(at(x, y), covered * image::ramp(glm::dot(heights, shares), 150, 10));
            });
        }
    }

    void soften(int radius) {
        blur(radius, 1);
        blur(radius, kPixels.x);
    }

    float& at(int x, int y) { return darkness[y * kPixels.x + x]; }

private:
    void blur(int radius, std::ptrdiff_t stride) {
        const std::vector<float> sharp = darkness;
        for (std::ptrdiff_t i = radius * stride; i < std::ssize(sharp) - radius * stride; ++i) {
            float sum = 0;
            for (int step = -radius; step <= radius; ++step) sum += sharp[i + step * stride];
            darkness[i] = sum / (2 * radius + 1);
        }
    }

    std::vector<float> darkness = std::vector<float>(kPixels.x * kPixels.y);
};

void darken(Image& ground, const Shape& casters, const Land::Shade& shade, int softness) {
    Shadows shadows;
    shadows.cast(casters, shade.length);
    shadows.soften(softness);
    for (int y = 0; y < kPixels.y; ++y) {
        for (int x = 0; x < kPixels.x; ++x) ground.at(x, y) *= glm::mix(Color(1), shade.tint, shadows.at(x, y));
    }
}

/// Paints shapes as the camera would see them, lit from the side that the shadows point away from.
void imprint(Image& ground, const Shape& shape) {
    const vec3 sunward = glm::normalize(vec3(-kShadowward.x, 1.2f, -kShadowward.y));
    std::vector<Triangle> seen;
    std::ranges::copy_if(shape.triangles(), std::back_inserter(seen), facesCamera);
    std::ranges::stable_sort(seen, std::greater(), [](const Triangle& t) {
        return glm::dot(t[0].position + t[1].position + t[2].position, kView);
    });
    for (const Triangle& triangle : seen) {
        glm::mat3 colours;
        for (int i = 0; i < 3; ++i) {
            colours[i] =
                triangle[i].paint.rgb() * (0.72f + 0.38f * std::max(glm::dot(triangle[i].normal, sunward), 0.f));
        }
        cover(triangle, behind, [&](int x, int y, vec3 shares, float covered) {
            ground.at(x, y) =
                glm::mix(ground.at(x, y), Color(colours * shares / (shares.x + shares.y + shares.z), 1), covered);
        });
    }
}

/// The camera never turns, so what faces away from it, lies under the ground or is off every screen need not be drawn.
Shape visibleSide(const Shape& shape) {
    Shape visible;
    for (const Triangle& triangle : shape.triangles()) {
        const auto shows = [](const Corner& corner) {
            const vec2 share = (kFarLeft - behind(corner.position)) / kExtent;
            return corner.position.y > 0 && share == glm::clamp(share, 0.02f, 0.98f);
        };
        if (facesCamera(triangle) && std::ranges::any_of(triangle, shows)) visible.add(triangle);
    }
    return visible;
}

/// Whether any of a shape stands on the field, or in front of it.
bool hidesField(const Shape& shape) {
    return std::ranges::any_of(shape.triangles(), [](const Triangle& triangle) {
        const vec3 point = triangle[0].position;
        return point.x < kFieldDepth + 6 && behind(point).x > -kFieldDepth + 14;
    });
}

}  // namespace

Shape Land::vary(const Prop& prop) {
    const Shape shape = prop(++rolls).scaled(0.8f + 0.4f * roll());
    return shape.turned({0, 360 * roll(), 0});
}

void Land::put(const Shape& shape, vec2 place, float room) {
    standing += shape.at({place.x, 0, place.y});
    clearings.push_back({place, room});
}

void Land::border(const Prop& prop, float from, float to, float spacing) {
    constexpr float kWallRoom = 44;
    for (float z = -kFarLeft.y; z < kFarLeft.y; z += spacing) {
        const vec2 place{glm::mix(from, to, roll()), z + spacing * 0.7f * roll()};
        const auto isTaken = [&](const Clearing& other) { return glm::distance(other.centre, place) < other.radius; };
        const bool isByWall = std::abs(place.y) < kWallRoom && std::abs(place.x) < kTurretPlaces[0] + kWallRoom;
        if (isByWall || std::ranges::any_of(clearings, isTaken)) continue;
        const Shape shape = vary(prop).at({place.x, 0, place.y});
        if (!hidesField(shape)) standing += shape;
    }
}

void Land::strew(const Prop& prop, int tries, const Odds& odds) {
    for (int i = 0; i < tries; ++i) {
        const vec2 place = placeOf({roll(), roll()});
        if (roll() < odds(place)) strewn += vary(prop).at({place.x, 0, place.y});
    }
}

void Land::save(const Oven& oven, std::string_view name, const Soil& soil, const Shade& shade) const {
    Image ground(kPixels.x, kPixels.y, [&](vec2 point) { return soil(placeOf(point)); });
    darken(ground, strewn, {glm::mix(Color(1), shade.tint, 0.6f), shade.length}, 1);
    imprint(ground, strewn);
    darken(ground, standing + rampart() + Tower(3).whole().scaled(kTowerScale), shade, 3);
    ground.save(oven, fmt::format("World/{}Ground", name));

    const Shape shaded = shadeTogether({standing}, {.reach = 22, .strength = 0.5f}).front();
    Model()
        .part("Scenery", visibleSide(shaded))
        .shade({.strength = 0})
        .save(oven, fmt::format("Models/World/{}", name));
}

}  // namespace art::world
