#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/text/Font.h"
#include "engine/math/Math.h"

namespace engine {

class Texture;

/// The one texture that holds every glyph at every size in use, so that all text can be drawn together.
class GlyphAtlas {
public:
    struct Glyph {
        Rect area;    ///< Pixels from the pen, y up.
        Rect source;  ///< Shares of the texture.
    };

    /// Made at its first use: a run that draws nothing never pays for it.
    const std::shared_ptr<Texture>& texture();

    /// Has no area when the glyph is blank or the atlas has no room for it.
    const Glyph& find(const std::shared_ptr<Font>& font, const GlyphRequest& request);

    /// Starts afresh when room is running out. Call between frames, when no glyph is about to be drawn.
    void makeRoom();

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Glyph store(const GlyphBitmap& bitmap);
    std::optional<glm::ivec2> reserve(glm::ivec2 size);
    int usedHeight() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }

    std::shared_ptr<Texture> texture_;
    std::map<std::shared_ptr<Font>, std::map<GlyphRequest, Glyph>> glyphs;
    std::vector<Shelf> shelves;
};

}  // namespace engine
