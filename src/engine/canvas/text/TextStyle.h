#pragma once

#include <memory>

#include "engine/canvas/Anchor.h"
#include "engine/math/Math.h"

namespace engine {

class Font;

/// How text looks, apart from its colour. Outline and shadow fade with the text.
struct TextStyle {
    std::shared_ptr<Font> font;  ///< Null is the regular face.
    float size = 48;             ///< The height of the em square.
    Anchor anchor = Anchor::Center;
    float outline = 0;  ///< A share of the size.
    Color outlineColor = kBlack;
    glm::vec2 shadow;  ///< The shadow's offset as shares of the size, y up; zero for none.
    Color shadowColor{0, 0, 0, 0.5f};

    /// Null only when the font file is missing.
    std::shared_ptr<Font> face() const;
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
