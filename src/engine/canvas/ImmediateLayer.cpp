/*
 * Paints the collected items in the order they were added, each as plate, then picture, then text,
 * so that later items cover earlier ones; painting leaves the list as it is, so items show again
 * until clear() empties it.
 */
#include "engine/canvas/ImmediateLayer.h"

#include "engine/canvas/Brush.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMath.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/TextStyle.h"
#include "engine/render/Drawables.h"

namespace engine {
namespace {

constexpr float kTextOutline = 0.08f;

void paintText(Brush& brush, const ImmediateLayer::Item& item) {
    const TextStyle style{.font = item.style.font, .size = item.style.fontSize, .outline = kTextOutline};
    const std::shared_ptr<Font> font = style.face();
    // Without a font the text is left out, but the plate and the picture still show.
    if (!font) return;
    const TextLayout layout = layOutText(*font, parsePlainText(item.text), {.fontSize = style.size, .alignment = 0.5f});
    // Half the layout's size back from the centre is the text's lowest corner. The centre comes
    // out right for a negative width too.
    brush.text(layout, style, centerOf(item.area) - layout.size / 2.0f, item.style.textColor);
}

}  // namespace

ImmediateLayer::ImmediateLayer() {
    drawables().screenLayers.add(*this);
}

ImmediateLayer::~ImmediateLayer() {
    drawables().screenLayers.remove(*this);
}

void ImmediateLayer::paint(Painter& painter) {
    Brush brush(painter, glm::mat4(1), 1);
    for (const Item& item : items_) {
        if (item.plate.a > 0) brush.patch({item.area}, nullptr, item.plate);
        if (item.style.background) brush.patch({item.area}, item.style.background, kWhite);
        paintText(brush, item);
    }
}

}  // namespace engine
