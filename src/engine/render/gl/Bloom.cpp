/*
 * Turns the glow in a picture into soft halos and lays them back over it. The picture is first
 * gathered into a small target and blurred there; that result is blurred again into a smaller one,
 * the two are merged, and the merged halo is blended onto the picture. Every pass goes through
 * `run`, which draws a screen-filling strip of four vertices placed by their number alone. The
 * order matters, because each pass reads what the one before it wrote.
 */
#include "engine/render/gl/Bloom.h"

namespace engine::gl {
namespace {

// Halos are a fixed share of the picture, so they look and cost the same at every resolution.
constexpr int kTightRows = 180;
constexpr int kWideRows = 60;

constexpr const char* kCoverScreen = R"(
out vec2 at;
void main() {
    at = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kPasses = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 at;
out vec4 result;

vec4 tap(vec2 steps) { return texture(source, at + steps * stride); }
vec3 glowAt(vec2 steps) {
    vec4 color = tap(steps);
    return color.rgb * color.a;
}

void main() {
#if defined(GATHER)
    vec3 sum = glowAt(vec2(-1, -1)) + glowAt(vec2(1, -1)) + glowAt(vec2(-1, 1)) + glowAt(vec2(1, 1));
    result = vec4(sum * 0.25, 1.0);
#elif defined(BLUR)
    // A nine-texel Gaussian in five filtered taps.
    result = tap(vec2(0.0)) * 0.227 + (tap(vec2(1.385)) + tap(vec2(-1.385))) * 0.316 +
             (tap(vec2(3.231)) + tap(vec2(-3.231))) * 0.0705;
#elif defined(MERGE)
    // Alpha becomes the share of the picture that the vignette keeps.
    vec2 fromCentre = at * 2.0 - 1.0;
    result = vec4(tap(vec2(0.0)).rgb * 0.9, 1.0 - 0.3 * smoothstep(0.5, 2.2, dot(fromCentre, fromCentre)));
#else
    result = texture(source, at);
#endif
}
)";

constexpr float kTightShare = 0.6f;

// Multiplies before dividing, to keep whole numbers exact: 1920x1080 with 180 rows gives 320x180.
// `size.y` must not be 0.
glm::ivec2 withRows(glm::ivec2 size, int rows) {
    return size * rows / size.y;
}

}  // namespace

Bloom::Bloom(glm::ivec2 pictureSize)
    : tight(withRows(pictureSize, kTightRows)),
      wide(withRows(pictureSize, kWideRows)),
      gather(kCoverScreen, kPasses, "#define GATHER\n"),
      blur(kCoverScreen, kPasses, "#define BLUR\n"),
      merge(kCoverScreen, kPasses, "#define MERGE\n"),
      copy(kCoverScreen, kPasses) {}

void Bloom::applyTo(const Target& picture) {
    glBindVertexArray(noVertices);
    // State left by earlier drawing would otherwise cull, hide or mix the passes.
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);

    run(gather, picture, tight.light, 0.25f / glm::vec2(tight.light.size()));
    spread(tight.light, tight);
    spread(tight.light, wide);

    glEnable(GL_BLEND);
    // The halves combine as wide + 0.6 * tight. The constant's alpha of 0 drops the old alpha,
    // leaving just the vignette share from the merge.
    glBlendColor(kTightShare, kTightShare, kTightShare, 0);
    glBlendFunc(GL_ONE, GL_CONSTANT_COLOR);
    run(merge, wide.light, tight.light);
    // With a picture value of 0.5, a halo of 0.4 and a vignette share of 1, this gives 0.4 * 0.5 +
    // 0.5 = 0.7.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA);  // Lightens without burning out what is already bright.
    run(copy, tight.light, picture);
}

// Blurs along rows, then along columns. `from` may be the halo's own light, since that is written
// only in the second pass, after it has been read.
void Bloom::spread(const Target& from, const Halo& halo) {
    const glm::vec2 texel = 1.0f / glm::vec2(halo.light.size());
    run(blur, from, halo.spare, {texel.x, 0});
    run(blur, halo.spare, halo.light, {0, texel.y});
}

void Bloom::run(Program& program, const Target& from, const Target& to, glm::vec2 step) {
    to.bind();
    from.bindAsTexture();
    program.use();
    program.set("stride", step);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine::gl
