// Strips for lines and trails: x runs along the line, y across it.

#include "kit/image/Noise.h"
#include "kit/image/Shapes.h"

using namespace art::image;
using glm::vec2;

namespace {

/// Distance from the middle of the strip, 0..1.
float across(vec2 point) {
    return std::abs(point.y * 2 - 1);
}

/// Noise that repeats along the strip.
float flicker(vec2 point, int bumps, int seed) {
    return fractal({point.x * bumps, point.y * 2}, 2, seed, bumps);
}

Color boltCore(vec2 point) {
    return grey(1, ramp(across(point), 0.7f + 0.3f * flicker(point, 4, 1), 0.4f));
}

Color boltGlow(vec2 point) {
    const float sheath = bell(across(point), 0.05f + 0.5f * flicker(point, 3, 2));
    return grey(1, 0.6f * sheath + 0.5f * ramp(across(point), 1, 0));
}

/// The one strip with colours of its own: a white-hot core in a red sheath, with ripples running along it.
Color laser(vec2 point) {
    const float out = across(point) * (0.7f + 0.6f * flicker(point, 4, 3));
    const Color color = gradient(out, {{0.16f, rgb(0xffffff)},
                                       {0.3f, rgb(0xffc45a)},
                                       {0.45f, rgb(0xff3c14, 0.9f)},
                                       {0.65f, rgb(0xff2008, 0.35f)},
                                       {1, rgb(0xe00000, 0)}});
    return color * grey(1, ramp(across(point), 1, 0.8f));
}

/// A swept blade: bright at its edges, combed between them.
Color trail(vec2 point) {
    const float comb = noise({point.x, point.y * 9}, 4);
    return grey(1, (0.35f + 0.6f * comb + 0.5f * bell(across(point) - 0.7f, 0.15f)) * ramp(across(point), 1, 0.75f));
}

}  // namespace

void art::bake(const Oven& oven) {
    Image(128, 16, boltCore).save(oven, "Effects/BoltCore");
    Image(128, 32, boltGlow).save(oven, "Effects/BoltGlow");
    Image(128, 32, laser).save(oven, "Effects/Laser");
    Image(32, 64, trail).save(oven, "Effects/Trail");
}
