/*
 * Draws meshes, batched triangles and painted strokes with the surface shader. Both `draw` methods
 * stream their batch first, then walk their list in order: `apply` sets textures, blending and
 * culling and hands back the program in use, the caller adds view and placement, and the indices
 * are drawn. GL state outlives each draw, so whatever a draw depends on is set anew, and texture
 * unit 0 is left active for the code that binds textures next.
 */
#include "engine/render/gl/SurfaceDrawer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"

namespace engine::gl {
namespace {

// Rows of an identity matrix, for vertices that already lie in their final space: the world for
// batches, the screen for strokes.
const std::array<glm::vec4, 3> kInPlace{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

void configure(GLuint sampler, GLint wrap) {
    // One mipmap level at a time: blending two doubles what a software renderer pays for each pixel.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

// Looks at where the coordinates 0 and 1 end up. Offset 0.5 with scale 0.5 ends at 1 and clamps,
// which keeps the opposite edge from bleeding in; scale 2 goes past 1 and repeats. The slack
// absorbs rounding.
bool repeats(const Material& material) {
    constexpr float kSlack = 0.001f;
    const glm::vec2 from = material.textureOffset;
    const glm::vec2 to = from + material.textureScale;
    const auto [least, most] = std::minmax({from.x, from.y, to.x, to.y});
    return material.tiled || least < -kSlack || most > 1 + kSlack;
}

void setBlend(Blend blend) {
    setEnabled(GL_BLEND, blend != Blend::Opaque);
    // A see-through surface writes no depth, or it would hide things drawn behind it later. The
    // mask stays off after such a draw, and GL then also ignores depth clears.
    glDepthMask(blend == Blend::Opaque);
    // An additive surface's alpha is its glow, which adds up. It also hides that much of what lies behind, so that a
    // flame keeps its hue on grass or snow. Any other surface dims the glow that it covers, and adds none.
    const bool adds = blend == Blend::Additive;
    // Colours arrive already multiplied by alpha, hence a source factor of one.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, adds ? GL_ONE : GL_ZERO,
                        adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void setScene(Program& program, const View& view, const Lighting& lighting) {
    program.set("viewProjection", view.viewProjection);
    program.set("towardsViewer", -view.forward);
    program.set("skyLight", lighting.ambience.sky);
    program.set("groundLight", lighting.ambience.ground);
    program.set("rimLight", lighting.ambience.rim);
    program.set("keyLight", lighting.key);
    program.set("towardsKey", lighting.towardsKey);
    program.set("lampCount", lighting.lampCount);
    program.set("lampPlaces", lighting.lampPlaces);
    program.set("lampLights", lighting.lampLights);
}

void setClip(const std::optional<Rect>& clip) {
    setEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 from(roundToInt(clip->x), roundToInt(clip->y));
    // Rounds the far edges rather than the size, so neighbouring clips meet without a gap: x 0.4
    // and width 10.3 cover pixels 0 to 11, and a clip that starts at 10.7 starts at 11.
    const glm::ivec2 to(roundToInt(clip->x + clip->width), roundToInt(clip->y + clip->height));
    // GL refuses a negative size, so an inverted clip becomes an empty one.
    glScissor(from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0));
}

void drawIndices(std::size_t first, std::size_t count) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, atOffset(first * sizeof(std::uint32_t)));
}

}  // namespace

SurfaceDrawer::SurfaceDrawer() {
    configure(clamping, GL_CLAMP_TO_EDGE);
    configure(repeating, GL_REPEAT);
    // Masks use unit 1, which keeps this sampler; only unit 0 switches between the two.
    glBindSampler(1, clamping);
    glDepthFunc(GL_LEQUAL);  // A second material lies exactly on the first.
}

void SurfaceDrawer::draw(const DrawList& list, const Lighting& lighting) {
    uploads.stream(list.batchVertices(), list.batchIndices());
    // Starts afresh in each call, because the view may have changed and painting overwrites
    // `viewProjection` in programs that both share.
    const Program* last = nullptr;
    for (const DrawList::Draw& draw : list.draws()) {
        Program& program = apply(*draw.material, draw.skinned ? draw.mesh->influences() : 0);
        if (std::exchange(last, &program) != &program) setScene(program, list.view(), lighting);
        // A mirrored placement reverses the winding, and culling would then remove the wrong side.
        glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
        if (draw.mesh) {
            // For a mesh, `first` and `count` select placement rows; for a batch they select
            // indices.
            program.set("placement", std::span(list.placementRows()).subspan(draw.first, draw.count));
            uploads.bind(draw.mesh);
            drawIndices(0, draw.mesh->indices().size());
        } else {
            program.set("placement", kInPlace);
            uploads.bindBatch();
            drawIndices(draw.first, draw.count);
        }
    }
}

void SurfaceDrawer::draw(const Painter& painter, glm::ivec2 screenSize) {
    const glm::mat4 toScreen = glm::ortho<float>(0, screenSize.x, 0, screenSize.y);
    const std::vector<Painter::Stroke>& strokes = painter.strokes();
    uploads.stream(painter.batch().vertices(), painter.batch().indices());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        // A stroke ends where the next begins, and the last takes the rest: starts of 0, 6 and 18
        // among 30 indices give counts of 6, 12 and 12.
        const std::size_t end = i + 1 < strokes.size() ? strokes[i + 1].firstIndex : painter.batch().indices().size();
        Program& program = apply(strokes[i].material, 0);
        program.set("viewProjection", toScreen);
        program.set("placement", kInPlace);
        setClip(strokes[i].clip);
        drawIndices(strokes[i].firstIndex, end - strokes[i].firstIndex);
    }
    setClip(std::nullopt);
}

Program& SurfaceDrawer::apply(const Material& material, int influences) {
    if (material.mask) {
        glActiveTexture(GL_TEXTURE1);
        uploads.bind(material.mask);
        // Later texture binds act on the active unit and expect it to be 0.
        glActiveTexture(GL_TEXTURE0);
    }
    if (material.texture) {
        uploads.bind(material.texture);
        glBindSampler(0, repeats(material) ? repeating : clamping);
    }
    setBlend(material.blend);
    setEnabled(GL_DEPTH_TEST, material.depthTest);
    setEnabled(GL_CULL_FACE, !material.twoSided);
    return programs.use(material, influences);
}

}  // namespace engine::gl
