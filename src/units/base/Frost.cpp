/*
 * Puts frozen units into a block of ice and takes them out again. Encase builds on MakeBlock and
 * adds a second material to the renderers, while Thaw only fades the block, so the caller has to
 * restore the materials and destroy the block.
 */
#include "units/base/Frost.h"

#include "battle/effects/CommonResources.h"
#include "battle/effects/IceExplosion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"

namespace arkon::frost {

engine::SceneObject& MakeBlock(glm::vec3 position, float scale) {
    engine::SceneObject& block = engine::instantiate(*CommonResources::instance->ice, {.position = position});
    block.setLocalScale(scale);
    return block;
}

engine::SceneObject& Encase(engine::SceneObject& victim, Span size,
                            std::span<const engine::Ref<engine::Renderer>> renderers) {
    engine::SceneObject& block = MakeBlock(victim.position(), engine::looksRandom().real(size.low, size.high));
    block.rotate({0, engine::looksRandom().whole(-180, 179), 0});
    block.setParent(victim);

    for (const auto& renderer : renderers) {
        // The unit's own material stays first and the ice second; without a shared one, the
        // renderer's material() stands in.
        const auto own = renderer->sharedMaterial();
        renderer->setMaterials({own ? own : renderer->material(), CommonResources::instance->iceMaterial});
    }
    return block;
}

void Thaw(const engine::Ref<engine::SceneObject>& block, std::function<void()> then) {
    if (const auto fading = block ? block->get<IceExplosion>() : nullptr) {
        fading->Phase(std::move(then));
    } else {
        then();
    }
}

}  // namespace arkon::frost
