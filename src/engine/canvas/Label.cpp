/*
 * Lays text out to fit the label's rectangle and paints it, with a caret after its end when asked.
 * The layout is cached beside a copy of everything it was made from, and measuring and painting
 * both work from that cache. Labels share one size through largestSize, which is among those
 * inputs, so setting it leads to a new layout.
 */
#include "engine/canvas/Label.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/Brush.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMath.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 0.06f;  ///< A share of the font size.

}  // namespace

const TextLayout& Label::layout() const {
    Inputs inputs{text, style, canvasRect().size(), wraps, richText, largestSize};
    if (inputs == laidOutFor) return laidOut;

    const float size = largestSize ? std::min(style.size, *largestSize) : style.size;
    LayoutRules rules{.fontSize = size, .alignment = shareOf(style.anchor).x};
    if (wraps) rules.wrapWidth = inputs.box.x;
    const auto characters = richText ? parseRichText(text, size) : parsePlainText(text);
    const std::shared_ptr<Font> font = style.face();
    laidOut = font ? layOutTextToFit(*font, characters, rules, inputs.box) : TextLayout{};
    laidOutFor = std::move(inputs);
    return laidOut;
}

Rect Label::textRect() const {
    return alignIn(canvasRect().rect(), layout().size, shareOf(style.anchor));
}

void Label::paint(Brush& brush) const {
    if (color().a <= 0) return;
    // This call also brings laidOut up to date, so it must come before the uses below.
    const Rect block = textRect();
    brush.text(laidOut, style, {block.x, block.y}, color());
    if (showsCaret) {
        const Rect caret{block.x + laidOut.endX, block.y, kCaretWidth * laidOut.fontSize,
                         block.height / static_cast<float>(laidOut.lineCount)};
        brush.patch({caret}, nullptr, color());
    }
}

void shareOneSize(std::span<Label* const> labels) {
    float size = std::numeric_limits<float>::max();
    for (Label* label : labels) {
        // An earlier shared size would hold the new one down, so each label is measured without
        // it. Labels that fit at 24 and 18 both get 18; if all are empty, the huge starting value
        // limits nothing.
        label->largestSize.reset();
        if (!label->text.empty()) size = std::min(size, label->layout().fontSize);
    }
    for (Label* label : labels) label->largestSize = size;
}

}  // namespace engine
