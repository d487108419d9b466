/*
 * Breaks styled text into lines and places the visible glyphs on their baselines. `breakLines`
 * cuts the text into spans that view the caller's characters, then `layOutText` goes over them
 * twice: first to measure the block, then to place glyphs, since alignment and the first baseline
 * need the full size. `layOutTextToFit` repeats that whole process at several font sizes. Helper
 * widths are in font sizes until multiplied by `fontSize`.
 */
#include "engine/canvas/text/TextLayout.h"

#include <algorithm>

#include "engine/canvas/text/Font.h"

namespace engine {
namespace {

constexpr int kFitSteps = 8;             ///< Halvings of the size range: within 0.4 % of the best size.
constexpr float kFitTolerance = 0.01f;   ///< Rounding errors must not shrink a text that fits exactly.
constexpr float kSmallestShare = 0.02f;  ///< Of the wanted size; only a box with no room at all gets there.

using Characters = std::span<const StyledCharacter>;

constexpr char32_t kNoBreakSpace = U'\u00A0';

/// Takes a space's room and shows nothing.
bool isBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\r' || code == kNoBreakSpace;
}

bool breaksLine(char32_t code) {
    return isBlank(code) && code != kNoBreakSpace;
}

/// How far the pen moves from character `i` to the next, in font sizes.
float advanceAt(const Font& font, Characters text, std::size_t i) {
    const char32_t code = text[i].code;
    if (code == U'\r') return 0;
    const float kerning = i + 1 < text.size() ? font.kerning(code, text[i + 1].code) : 0;
    return (font.advance(isBlank(code) ? U' ' : code) + kerning) * text[i].scale;
}

/// The width without trailing blanks, in font sizes.
float inkWidth(const Font& font, Characters line) {
    while (!line.empty() && isBlank(line.back().code)) line = line.first(line.size() - 1);
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += advanceAt(font, line, i);
    return width;
}

// Blanks before a break stay on the line they end. With advances of 1, a font size of 1 and a
// `wrapWidth` of 5, "aa bbb" reaches 6 at the last b: "aa " becomes a line and `width` goes on at
// 6 - 3 = 3. Empty text, or a final line break, still yields an empty last line.
std::vector<Characters> breakLines(const Font& font, Characters text, const LayoutRules& rules) {
    std::vector<Characters> lines;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    float width = 0;  // Of the current line so far.
    float widthBeforeWord = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i].code == U'\n') {
            lines.push_back(text.subspan(lineStart, i - lineStart));
            lineStart = wordStart = i + 1;
            width = widthBeforeWord = 0;
            continue;
        }
        width += advanceAt(font, text, i) * rules.fontSize;
        if (breaksLine(text[i].code)) {
            wordStart = i + 1;
            widthBeforeWord = width;
        } else if (rules.wrapWidth && width > *rules.wrapWidth + kFitTolerance && wordStart > lineStart) {
            // Reached only when a breaking blank lies between the line's start and this word, so a
            // word wider than the limit overruns it.
            lines.push_back(text.subspan(lineStart, wordStart - lineStart));
            lineStart = wordStart;
            width -= widthBeforeWord;
        }
    }
    lines.push_back(text.subspan(lineStart));
    return lines;
}

// An empty line counts as scale 1, which keeps its height.
float largestScale(Characters line) {
    return line.empty() ? 1 : std::ranges::max(line, {}, &StyledCharacter::scale).scale;
}

bool fits(const TextLayout& layout, glm::vec2 box) {
    return layout.size.x <= box.x + kFitTolerance && layout.size.y <= box.y + kFitTolerance;
}

}  // namespace

TextLayout layOutText(const Font& font, Characters text, const LayoutRules& rules) {
    const std::vector<Characters> lines = breakLines(font, text, rules);
    TextLayout layout{.fontSize = rules.fontSize, .lineCount = static_cast<int>(lines.size())};
    for (const Characters line : lines) {
        layout.size.x = std::max(layout.size.x, inkWidth(font, line) * rules.fontSize);
        layout.size.y += font.lineHeight() * largestScale(line) * rules.fontSize;
    }

    float lineTop = layout.size.y;
    for (const Characters line : lines) {
        const float lineSize = largestScale(line) * rules.fontSize;
        glm::vec2 pen((layout.size.x - inkWidth(font, line) * rules.fontSize) * rules.alignment,
                      lineTop - font.ascent() * lineSize);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const StyledCharacter& character = line[i];
            if (!isBlank(character.code)) {
                layout.glyphs.push_back({character.code, pen, character.scale * rules.fontSize, character.color});
            }
            pen.x += advanceAt(font, line, i) * rules.fontSize;
        }
        layout.endX = pen.x;
        lineTop -= font.lineHeight() * lineSize;
    }
    return layout;
}

TextLayout layOutTextToFit(const Font& font, Characters text, LayoutRules rules, glm::vec2 box) {
    if (TextLayout full = layOutText(font, text, rules); fits(full, box)) return full;

    // Bisects between a size assumed to fit and one known not to. From 100, the first try is (2 +
    // 100) / 2 = 51, the next 75.5 or 26.5. Every try breaks the lines anew.
    float fitting = rules.fontSize * kSmallestShare;
    float tooLarge = rules.fontSize;
    for (int step = 0; step < kFitSteps; ++step) {
        rules.fontSize = (fitting + tooLarge) / 2;
        (fits(layOutText(font, text, rules), box) ? fitting : tooLarge) = rules.fontSize;
    }
    // The last try may have been too large, so lay out once more at the best size found.
    rules.fontSize = fitting;
    return layOutText(font, text, rules);
}

}  // namespace engine
