/*
 * Works out the ground's colours and wear one place at a time, from layered noise and distances.
 * `grain` reads a shared noise table, `patches` adds up three sizes of it, and the tracks,
 * flagstones and outskirts use these to break up their edges. Results depend on the place and the
 * arguments alone, so pixels can be painted in any order.
 */
#include "kit/world/Soil.h"

#include <vector>

namespace art::world {

using namespace image;
using glm::vec2;

namespace {

/// Noise is looked up in a table, since every pixel of a ground asks for it a dozen times.
class NoiseTable {
public:
    // The noise is asked to repeat after 512 / 8 = 64 bumps, the width of the table, so that
    // lookups wrap without a seam.
    NoiseTable() {
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                values.push_back(noise(vec2(x, y) / kStep, 0, static_cast<int>(kSide / kStep)));
        }
    }

    float at(vec2 point) const {
        const vec2 spot = point * kStep;
        // Floors before converting, since a plain cast rounds toward 0 and would give negative
        // places the wrong cell.
        const glm::ivec2 low(glm::floor(spot));
        const vec2 share = spot - vec2(low);
        const auto row = [&](int y) { return glm::mix(value(low.x, y), value(low.x + 1, y), share.x); };
        return glm::mix(row(low.y), row(low.y + 1), share.y);
    }

private:
    static constexpr int kSide = 512;
    static constexpr float kStep = 8;  ///< Entries to a bump.

    // The masks wrap negative indices too: -1 becomes 511. They need `kSide` to be a power of two.
    float value(int x, int y) const { return values[(y & (kSide - 1)) * kSide + (x & (kSide - 1))]; }

    std::vector<float> values;
};

}  // namespace

float grain(vec2 place, float size, int seed) {
    // Filled on the first call and only read after that.
    static const NoiseTable kTable;
    // A turn that keeps lengths, as 0.8 and 0.6 square to 1 in sum. It keeps the table's rows from
    // lining up with the axes.
    const vec2 slanted{place.x * 0.8f + place.y * 0.6f, place.y * 0.8f - place.x * 0.6f};
    return kTable.at(slanted / size + vec2(7.31f, 3.77f) * static_cast<float>(seed));
}

float patches(vec2 place, float size, int seed) {
    // The weights add up to 1, which keeps the sum in the range of a single `grain`.
    return 0.64f * grain(place, size, seed) + 0.25f * grain(place, size * 0.37f, seed + 11) +
           0.11f * grain(place, size * 0.11f, seed + 23);
}

Wear wearAt(vec2 place, int seed) {
    constexpr float kTrackHalfWidth = 21;
    constexpr float kWheelSpan = 8.5f;
    const float out = std::abs(place.y);
    const int side = place.y > 0 ? 1 : 0;

    // Two tracks come in from each side, and bend toward the tower.
    float fromMiddle = 1000;
    for (const int lane : {0, 1}) {
        // Gives each of the four tracks of a seed its own number, and other seeds other numbers.
        const int track = seed * 4 + side * 2 + lane;
        const float start = (lane == 0 ? -1 : 1) * (70 + 110 * chance(track));
        const float bend = 120 * (grain({out, 0}, 260, track) - 0.5f);
        // Far out a track keeps its whole offset, and close to the wall only a small part of it,
        // which draws the lanes together at the tower.
        fromMiddle = std::min(fromMiddle, std::abs(place.x - (start + bend) * (0.12f + 0.88f * ramp(out, -40, 380))));
    }
    const float byWall = std::max(out - 34, std::abs(place.x) - 325);
    const float worn = merge(merge(fromMiddle - kTrackHalfWidth, byWall, 30), glm::length(place) - 98, 30);
    const float rut =
        bell(fromMiddle - kWheelSpan, 2.3f) * ramp(out, 70, 130) * ramp(grain(place, 60, seed), 0.25f, 0.55f);
    return {worn + 52 * (patches(place, 46, seed + 5) - 0.5f), rut};
}

Color paved(Color ground, vec2 place, Color stone) {
    constexpr float kCourse = 13.5f;
    constexpr int kWholeCourses = 6;
    const float courses = glm::length(place) / kCourse;
    const int course = static_cast<int>(courses);
    if (course > kWholeCourses + 1) return ground;

    // Courses hold 2, 6, 10 and so on. With these counts a stone is about 21 long at the middle of
    // every course, the length used for the inset below.
    const float stones = 4.f * course + 2;
    const float along = turnsOf(place) * stones;
    const int index = course * 100 + static_cast<int>(along);
    // The bound is negative up to course 5, so those are whole. It is 0.3 for course 6 and 0.8 for
    // course 7, which leaves a ragged rim.
    if (chance(index, 1) < (course - kWholeCourses + 0.6f) * 0.5f) return ground;

    const vec2 inset = (0.5f - glm::abs(glm::fract(vec2(courses, along)) - 0.5f)) * vec2(kCourse, 21);
    const float inside = std::min(inset.x, inset.y) - 2.2f * grain(place, 7, 3);
    const Color face = lightened(stone, 0.84f + 0.2f * chance(index, 2) + 0.1f * grain(place, 4, 4));
    // Just inside a stone's edge the darkened ground shows as a joint, and further in the face
    // covers it.
    return glm::mix(lightened(ground, 1 - 0.22f * ramp(inside, -1.5f, 0)), face, ramp(inside, -0.3f, 0.8f));
}

float outskirts(vec2 place) {
    const float ragged = std::abs(place.x) + 70 * (grain(place, 90, 9) - 0.5f);
    // The ends along z reach at most 0.6, so only the far and near sides get the full 1.
    return std::max(ramp(ragged, kFieldDepth - 70, kFieldDepth + 70), 0.6f * ramp(std::abs(place.y), 260, 620));
}

Color lightened(Color color, float amount) {
    return {glm::vec3(color) * amount, color.a};
}

}  // namespace art::world
