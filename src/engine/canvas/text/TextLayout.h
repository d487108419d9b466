#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/text/RichText.h"

namespace engine {

class Font;

/// A glyph at its place in a block of text.
struct PlacedGlyph {
    char32_t code = 0;
    glm::vec2 pen;  ///< Its origin on the baseline, from the block's bottom-left corner, y up.
    float size = 0;
    std::optional<glm::vec4> color;
};

/// Text broken into lines. Lengths are in the units of the font size, whatever those are.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Spaces and line breaks leave none.
    glm::vec2 size;                   ///< The widest line by the height of all lines.
    float fontSize = 0;               ///< After any shrinking.
    int lineCount = 1;
    float endX = 0;  ///< Where a next character would go, trailing spaces counted.
};

struct LayoutRules {
    float fontSize = 0;
    float alignment = 0;             ///< Of the lines within the block: 0 left, 0.5 centred, 1 right.
    std::optional<float> wrapWidth;  ///< Lines break at spaces to stay within it; a word is never split.
};

TextLayout layOutText(const Font& font, std::span<const StyledCharacter> text, const LayoutRules& rules);

/// As `layOutText`, at the largest size up to the rules' own at which the block fits into `box`.
TextLayout layOutTextToFit(const Font& font, std::span<const StyledCharacter> text, LayoutRules rules, glm::vec2 box);

}  // namespace engine
