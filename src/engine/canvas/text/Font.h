#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Which picture of a glyph is wanted. Lengths are in pixels.
struct GlyphRequest {
    char32_t code = 0;
    float size = 0;
    float outline = 0;  ///< Grows the shape by this much on every side.
    float shift = 0;    ///< The pen's fraction of a pixel, to the right.

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
    glm::ivec2 size;
    glm::ivec2 topLeft;                  ///< From the pen, y up.
    std::vector<std::uint8_t> coverage;  ///< Rows from the top.
};

/// A typeface. Its measures are unhinted shares of the font size, so a layout holds at every resolution.
class Font {
public:
    static constexpr std::string_view kRegular = "Fonts/Play-Regular";
    static constexpr std::string_view kBold = "Fonts/Play-Bold";
    static constexpr std::string_view kExtension = ".ttf";

    /// For `load<Font>(path)`.
    static std::shared_ptr<Font> read(const std::filesystem::path& file);

    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    /// From the top of a line to its baseline; capitals stand in the middle of the line.
    float ascent() const;
    float lineHeight() const;
    float advance(char32_t code) const;
    float kerning(char32_t left, char32_t right) const;

    GlyphBitmap rasterize(const GlyphRequest& request) const;

private:
    std::unique_ptr<Face> face;
};

}  // namespace engine
