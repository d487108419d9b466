#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class Font;
class Texture;

/// Things shown for one frame, over everything else; call these from Component::onGui. Rectangles are in screen
/// pixels from the top-left corner, and a negative width mirrors the picture.
namespace immediate {

struct Style {
    std::shared_ptr<Texture> background;
    std::shared_ptr<Font> font;  ///< Null is the regular face.
    float fontSize = 16;         ///< Pixels.
    Color textColor = kWhite;
};

/// The style's picture with outlined text centred on it.
void label(const Rect& rect, std::string_view text, const Style& style = {});
/// Text on a dark plate.
void box(const Rect& rect, std::string_view text);
/// True in the frame in which a finger that came down on it lifts on it.
bool button(const Rect& rect, std::string_view text);

}  // namespace immediate
}  // namespace engine
