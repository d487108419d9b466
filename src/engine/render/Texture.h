#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Eight bits of red, green, blue and straight alpha.
using Pixel = glm::u8vec4;

/// A picture. It knows nothing of the GPU, which takes a copy when the picture is first drawn.
///
/// Pixels are listed top row first. Texture coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture {
public:
    // For `load<Texture>(path)`.
    static constexpr std::string_view kExtension = ".png";
    static std::shared_ptr<Texture> read(const std::filesystem::path& file);

    /// A picture in memory, to be drawn into with `write`.
    explicit Texture(glm::ivec2 size, Pixel fill = Pixel(0));
    /// A picture that stays in its file until it is drawn.
    Texture(glm::ivec2 size, std::filesystem::path file);

    glm::ivec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }

    /// Replaces the block of `extent` pixels whose top left corner is `corner` pixels from the picture's top left.
    void write(glm::ivec2 corner, glm::ivec2 extent, std::span<const Pixel> block);

    /// The texture coordinates of a point given in pixels from the top left.
    glm::vec2 uvAt(glm::vec2 point) const { return {point.x / width(), 1 - point.y / height()}; }

    /// The pixels of `count` rows from row `first` on. A file is decoded anew on every call.
    std::vector<Pixel> rows(int first, int count) const;

    /// Whether the picture comes from a file, and so never changes.
    bool isFixed() const { return !file.empty(); }

    /// Counts the calls of `write`.
    unsigned revision() const { return revision_; }
    /// The first row and the number of rows that span everything written after revision `seen`.
    std::pair<int, int> rowsChangedSince(unsigned seen) const;

private:
    glm::ivec2 size_;
    std::filesystem::path file;
    std::vector<Pixel> pixels;
    std::vector<unsigned> rowRevisions;
    unsigned revision_ = 0;
};

/// Writes pixels to a PNG file; logs an error and gives false when that fails.
bool savePng(const std::filesystem::path& file, glm::ivec2 size, std::span<const Pixel> pixels);

}  // namespace engine
