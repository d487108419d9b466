#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/Batch.h"
#include "engine/render/gl/Handle.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace engine::gl {

/// The GPU's copies of textures and meshes: made when first drawn, freed once the original is gone.
class Uploads {
public:
    Uploads();

    /// Binds to the active unit, premultiplied by alpha so that filtering leaves no dark fringes.
    void bind(const std::shared_ptr<Texture>& texture);
    void bind(const std::shared_ptr<const Mesh>& mesh);

    /// Replaces the triangles that `bindBatch` binds.
    void stream(std::span<const BatchVertex> vertices, std::span<const std::uint32_t> indices);
    void bindBatch() const { glBindVertexArray(batch.layout); }

    void freeUnused();

private:
    struct Geometry {
        VertexArrayHandle layout;
        BufferHandle vertices;
        BufferHandle indices;

        void fill(std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> indexList, GLenum usage) const;
    };

    struct Picture {
        TextureHandle name;
        unsigned revision = 0;
    };

    template <class Asset, class Copy>
    struct Cache {
        struct Entry {
            std::weak_ptr<const Asset> original;
            Copy copy;
        };

        /// The copy, and whether it is a new and empty one.
        std::pair<Copy&, bool> find(const std::shared_ptr<const Asset>& asset);

        std::unordered_map<const Asset*, Entry> entries;
    };

    Cache<Texture, Picture> pictures;
    Cache<Mesh, Geometry> meshes;
    Geometry batch;
};

}  // namespace engine::gl
