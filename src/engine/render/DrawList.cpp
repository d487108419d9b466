/*
 * Turns the renderers on a camera's layers into a sorted list of draws. Each renderer's submit
 * calls back into this list, which culls meshes, measures depth and adds a draw for each usable
 * material. After sorting, batch indices are copied out in drawing order so that equal neighbours
 * can merge. The view must be set before anything is submitted, because culling and depth read it.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Drawables.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

auto placeInOrder(const DrawList::Draw& draw) {
    const bool blended = draw.material->blend != Blend::Opaque;
    // False sorts before true, so opaque draws lead. Blended depths 3 and 10 become -3 and -10,
    // which puts the farther one first.
    return std::tuple(blended, draw.material->order, blended ? -draw.depth : draw.depth);
}

float largestScale(const glm::mat4& placement) {
    const glm::mat3 axes(placement);
    return std::sqrt(std::max({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])}));
}

}  // namespace

void DrawList::gather(const Camera& camera) {
    view_ = camera.view();
    draws_.clear();
    rows.clear();
    batch_.clear();
    drawables().renderers.forEach([&](Renderer& renderer) {
        if ((camera.cullingMask & maskOf(renderer.object().layer())) != 0) guarded([&] { renderer.submit(*this); });
    });
    std::ranges::stable_sort(draws_, {}, placeInOrder);
    mergeBatched();
}

void DrawList::addMesh(const Renderer& renderer, const std::shared_ptr<const Mesh>& mesh,
                       std::span<const glm::mat4> placements, bool skinned) {
    // Every vertex lies within the mesh's radius of where some placement takes the mesh's centre.
    Extent centres;
    float scale = 0;
    for (const glm::mat4& placement : placements) {
        centres.include(placement * glm::vec4(mesh->extent().centre(), 1));
        scale = std::max(scale, largestScale(placement));
    }
    // Centres spread over a radius of 2, with a mesh of radius 1 scaled by 3, give 2 + 1 * 3 = 5.
    const float radius = centres.radius() + mesh->extent().radius() * scale;
    // The scale stays 0 without placements or when they all shrink the mesh to nothing. Returning
    // here also keeps `placements.front()` below from reading an empty span.
    if (scale == 0 || !view_.sees(centres.centre(), radius)) return;

    const Draw draw{.mesh = mesh,
                    .first = rows.size(),
                    .count = 3 * placements.size(),
                    .depth = view_.depthOf(centres.centre()),
                    .skinned = skinned,
                    .mirrored = glm::determinant(glm::mat3(placements.front())) < 0};
    for (const glm::mat4& placement : placements) {
        // glm stores columns, so the transpose is needed to get at rows. The fourth row is
        // dropped, as it is 0, 0, 0, 1 in an affine matrix.
        const glm::mat4 byRows = glm::transpose(placement);
        rows.insert(rows.end(), {byRows[0], byRows[1], byRows[2]});
    }
    addForEachMaterial(renderer, draw, draw.depth + radius);
}

void DrawList::addBatched(const Renderer& renderer, std::size_t firstIndex, const glm::vec3& sortPoint) {
    const Draw draw{
        .first = firstIndex, .count = batch_.indices().size() - firstIndex, .depth = view_.depthOf(sortPoint)};
    if (draw.count > 0) addForEachMaterial(renderer, draw, draw.depth);
}

void DrawList::addForEachMaterial(const Renderer& renderer, Draw draw, float farDepth) {
    if (std::isnan(farDepth)) return;  // It couldn't be sorted.
    for (std::size_t i = 0; i < renderer.materialCount(); ++i) {
        draw.material = renderer.sharedMaterial(i).get();
        if (!draw.material) continue;
        if (draw.material->blend == Blend::Opaque) {
            // A ground at depth 20 with radius 50 sorts as 70, after a crate at 10 with radius 1,
            // which sorts as 11.
            draws_.emplace_back(draw).depth = farDepth;
        } else if (draw.material->color.a > 0) {
            draws_.push_back(draw);
        }
    }
}

void DrawList::mergeBatched() {
    sortedIndices.clear();
    std::size_t kept = 0;
    for (Draw& draw : draws_) {
        if (!draw.mesh) {
            const auto run = std::span(batch_.indices()).subspan(draw.first, draw.count);
            // From here on `first` counts in sortedIndices, no longer in the batch's own indices.
            draw.first = sortedIndices.size();
            sortedIndices.insert(sortedIndices.end(), run.begin(), run.end());
            // The run was just copied directly behind the previous one, so a larger count is
            // enough to take it in.
            if (kept > 0 && !draws_[kept - 1].mesh && *draws_[kept - 1].material == *draw.material) {
                draws_[kept - 1].count += draw.count;
                continue;
            }
        }
        // Closes the gaps left by merged draws. `kept` never overtakes the draw being read, so no
        // unread draw is lost.
        std::swap(draws_[kept++], draw);
    }
    draws_.resize(kept);
}

}  // namespace engine
