/*
 * Holds a picture either as pixels in memory or as the path of a file that is decoded on demand.
 * Each write raises the revision and stamps it on the rows it touches. rowsChangedSince compares
 * those stamps with a revision seen earlier, so a reader can fetch just the changed rows through
 * rows().
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/Log.h"

namespace engine {
namespace {
constexpr int kChannels = Pixel::length();
}

std::shared_ptr<Texture> Texture::read(const std::filesystem::path& file) {
    glm::ivec2 size;
    // Reads only the picture's header, so loading is cheap and gives null for what isn't a
    // picture.
    if (stbi_info(file.c_str(), &size.x, &size.y, nullptr) == 0) return nullptr;
    return std::make_shared<Texture>(size, file);
}

Texture::Texture(glm::ivec2 size, Pixel fill) : size_(size), pixels(size.x * size.y, fill), rowRevisions(size.y) {}

Texture::Texture(glm::ivec2 size, std::filesystem::path file) : size_(size), file(std::move(file)) {}

void Texture::write(glm::ivec2 corner, glm::ivec2 extent, std::span<const Pixel> block) {
    const glm::ivec2 far = corner + extent;
    // Everything is checked before the first change, so a refused write leaves pixels and revision
    // as they were.
    if (isFixed() || std::min({corner.x, corner.y, extent.x, extent.y}) < 0 || far.x > width() || far.y > height() ||
        std::ssize(block) != extent.x * extent.y) {
        logError("Can't write {}x{} pixels at ({}, {}) of this texture", extent.x, extent.y, corner.x, corner.y);
        return;
    }
    ++revision_;
    for (int row = 0; row < extent.y; ++row) {
        std::copy_n(block.begin() + row * extent.x, extent.x, pixels.begin() + (corner.y + row) * width() + corner.x);
        rowRevisions[corner.y + row] = revision_;
    }
}

std::vector<Pixel> Texture::rows(int first, int count) const {
    const auto cut = [&](const Pixel* all) {
        return std::vector(all + first * width(), all + (first + count) * width());
    };
    if (!isFixed()) return cut(pixels.data());

    glm::ivec2 found;
    // Asking for kChannels makes the decoder give four bytes a pixel whatever the file has, which
    // the cast to Pixel below needs.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(file.c_str(), &found.x, &found.y, nullptr, kChannels), stbi_image_free);
    // The file may have changed since its size was read, and a cut by the old size would then
    // miss. On failure the caller still gets as many pixels as it asked for.
    if (decoded && found == size_) return cut(reinterpret_cast<const Pixel*>(decoded.get()));
    logError("Can't decode the picture {}", file.string());
    return std::vector<Pixel>(count * width());
}

std::pair<int, int> Texture::rowsChangedSince(unsigned seen) const {
    const auto isNew = [seen](unsigned revision) { return revision > seen; };
    const auto first = std::find_if(rowRevisions.begin(), rowRevisions.end(), isNew);
    if (first == rowRevisions.end()) return {0, 0};
    // Searching from the back, base() is one past the last new row. Stamps {0, 3, 0, 2, 0} with 1
    // seen give first 1 and end 4, so {1, 3}, which includes the unchanged row between.
    const auto end = std::find_if(rowRevisions.rbegin(), rowRevisions.rend(), isNew).base();
    return {first - rowRevisions.begin(), end - first};
}

bool savePng(const std::filesystem::path& file, glm::ivec2 size, std::span<const Pixel> pixels) {
    // The final 0 is the stride and means that rows follow each other without gaps.
    const bool saved = stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), 0) != 0;
    if (!saved) logError("Can't write the picture {}", file.string());
    return saved;
}

}  // namespace engine
