#include "engine/canvas/Label.h"

#include "engine/canvas/Brush.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMath.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 0.06f;  ///< A share of the font size.

}  // namespace

const TextLayout& Label::layout() const {
    Inputs inputs{text, style, canvasRect().size(), wraps, richText};
    if (inputs == laidOutFor) return laidOut;

    LayoutRules rules{.fontSize = style.size, .alignment = shareOf(style.anchor).x};
    if (wraps) rules.wrapWidth = inputs.box.x;
    const auto characters = richText ? parseRichText(text, style.size) : parsePlainText(text);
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
    const Rect block = textRect();
    brush.text(laidOut, style, {block.x, block.y}, color());
    if (showsCaret) {
        const Rect caret{block.x + laidOut.endX, block.y, kCaretWidth * laidOut.fontSize,
                         block.height / static_cast<float>(laidOut.lineCount)};
        brush.patch({caret}, nullptr, color());
    }
}

}  // namespace engine
