/*
 * Makes the spot texture once, shares it between all shadows, and appends one tinted sprite for
 * each. Their materials start out equal, which lets neighbouring shadows merge.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int kSpotPixels = 64;
constexpr int kShadowOrder = -10;
const glm::vec3 kShadowColor{0.03f, 0.04f, 0.12f};  // Lit by the sky alone.

std::shared_ptr<Texture> makeSpot() {
    std::vector<Pixel> pixels;
    for (int y = 0; y < kSpotPixels; ++y) {
        for (int x = 0; x < kSpotPixels; ++x) {
            // Runs from -1 to 1 across the texture: pixel 0 gives -1 and pixel 63 gives 1. Alpha
            // thus fades out by the edges, and the sprite shows no square outline.
            const float fromCentre = glm::length(glm::vec2(x, y) / (kSpotPixels - 1.0f) * 2.0f - 1.0f);
            pixels.emplace_back(255, 255, 255, 255 * (1 - glm::smoothstep(0.35f, 1.0f, fromCentre)));
        }
    }
    auto spot = std::make_shared<Texture>(glm::ivec2(kSpotPixels));
    spot->write({0, 0}, spot->size(), pixels);
    return spot;
}

}  // namespace

BlobShadow::BlobShadow() {
    static const std::shared_ptr<Texture> spot = makeSpot();
    auto look = Material::make(Shader::Unlit);
    look->texture = spot;
    look->order = kShadowOrder;
    setMaterial(std::move(look));
}

void BlobShadow::append(Batch& batch, const View& /*view*/) {
    const glm::mat4& pose = object().worldMatrix();
    // Sprites take half extents, hence the halving.
    batch.sprite(pose[3], pose[0] * (size.x / 2), pose[2] * (size.y / 2), {kShadowColor, opacity});
}

}  // namespace engine
