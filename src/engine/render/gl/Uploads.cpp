/*
 * Keeps copies of textures and meshes on the graphics card and streams triangles that change with
 * every batch. A cache finds a copy by its asset's address and watches the asset through a weak
 * pointer; `bind` fills a new copy, or refreshes a texture's changed rows, before use. Vertex
 * layouts are described once, while the matching vertex array and buffer are still bound from
 * `fill`. `freeUnused` drops the copies whose assets are gone.
 */
#include "engine/render/gl/Uploads.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLimit.h"

namespace engine::gl {
namespace {

/// The vertex shader's input locations.
enum Attribute { kPosition, kColor, kUv, kNormalAndGlow, kJoints, kWeights };

template <class Vertex>
void describeFloats(Attribute attribute, int count, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), atOffset(offset));
}

template <class Vertex>
void describePlainVertex() {
    describeFloats<Vertex>(kPosition, 3, offsetof(Vertex, position));
    describeFloats<Vertex>(kColor, 4, offsetof(Vertex, color));
    describeFloats<Vertex>(kUv, 2, offsetof(Vertex, uv));
}

void describeMeshVertex() {
    // Normal and glow are read as a single vec4, so they must be adjacent.
    static_assert(offsetof(MeshVertex, glow) == offsetof(MeshVertex, normal) + sizeof(glm::vec3));
    describePlainVertex<MeshVertex>();
    describeFloats<MeshVertex>(kNormalAndGlow, 4, offsetof(MeshVertex, normal));
    describeFloats<MeshVertex>(kWeights, 4, offsetof(MeshVertex, weights));
    glEnableVertexAttribArray(kJoints);
    // The shader takes joints as whole numbers; the plain pointer call would turn them into
    // floats.
    glVertexAttribIPointer(kJoints, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), atOffset(offsetof(MeshVertex, joints)));
}

void uploadRows(const Texture& texture, int first, int count) {
    // Works on a copy, so the asset keeps its plain colours. Multiplying by alpha before filtering
    // stops hidden colours from tinting the edges: 200 at alpha 128 becomes 100.
    std::vector<Pixel> pixels = texture.rows(first, count);
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), count, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

// The flag tells the caller that the copy is empty and has to be filled.
template <class Asset, class Copy>
std::pair<Copy&, bool> Uploads::Cache<Asset, Copy>::find(const std::shared_ptr<const Asset>& asset) {
    auto known = entries.find(asset.get());
    if (known != entries.end() && !known->second.original.expired()) return {known->second.copy, false};
    // Erasing also deletes the old GL object, which is needed because a texture's fixed storage
    // can't be allocated again.
    entries.erase(asset.get());  // A dead asset may have had the same address.
    Entry& entry = entries[asset.get()];
    entry.original = asset;
    return {entry.copy, true};
}

void Uploads::Geometry::fill(std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> indexList,
                             GLenum usage) const {
    // The index buffer's binding is recorded in the bound vertex array, so this has to come first.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, vertexBytes.size(), vertexBytes.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexList.size_bytes(), indexList.data(), usage);
}

Uploads::Uploads() {
    // An empty upload binds the batch's array and buffer for the description below, which holds
    // through later refills.
    stream({}, {});
    describePlainVertex<BatchVertex>();
    glVertexAttrib4f(kNormalAndGlow, 0, 1, 0, 0);  // Batched triangles take the light as if they faced up.
}

void Uploads::bind(const std::shared_ptr<Texture>& texture) {
    auto [picture, isNew] = pictures.find(texture);
    glBindTexture(GL_TEXTURE_2D, picture.name);
    if (isNew) {
        const unsigned longerSide = std::max(texture->width(), texture->height());
        // A longer side of 256 gives 9 levels, down to one pixel. A picture that may change has
        // one level, so new rows need no fresh mipmaps.
        const int levels = texture->isFixed() ? std::bit_width(longerSide) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture->width(), texture->height());
        uploadRows(*texture, 0, texture->height());
        if (levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
        // A limit of 1 starts a 256-pixel picture at 128. The bound keeps at least the smallest
        // level, and leaves single-level pictures whole.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::min(*textureLimit, levels - 1));
    } else if (picture.revision != texture->revision()) {
        // Sends only the rows altered since the copy's revision, which is brought up to date
        // afterwards.
        const auto [first, count] = texture->rowsChangedSince(picture.revision);
        uploadRows(*texture, first, count);
    }
    picture.revision = texture->revision();
}

void Uploads::bind(const std::shared_ptr<const Mesh>& mesh) {
    auto [geometry, isNew] = meshes.find(mesh);
    if (isNew) {
        geometry.fill(std::as_bytes(std::span(mesh->vertices())), mesh->indices(), GL_STATIC_DRAW);
        describeMeshVertex();
    }
    glBindVertexArray(geometry.layout);
}

void Uploads::stream(std::span<const BatchVertex> vertices, std::span<const std::uint32_t> indices) {
    batch.fill(std::as_bytes(vertices), indices, GL_STREAM_DRAW);
}

void Uploads::freeUnused() {
    const auto isOrphan = [](const auto& keyAndEntry) { return keyAndEntry.second.original.expired(); };
    std::erase_if(pictures.entries, isOrphan);
    std::erase_if(meshes.entries, isOrphan);
}

}  // namespace engine::gl
