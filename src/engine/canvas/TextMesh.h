#pragma once

#include <optional>
#include <string>

#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/TextStyle.h"
#include "engine/render/BatchRenderer.h"

namespace engine {

/// Text in the world, in its object's xy plane and readable when looking along +z. Lines break only at "\n".
/// The point `style.anchor` of the block lies on the object. The colour of `material()` multiplies it all.
class TextMesh : public BatchRenderer {
public:
    enum class Alignment { Left, Center, Right };

    TextMesh();

    std::string text;  ///< UTF-8, with the tags of parseRichText.
    TextStyle style;
    Color color = kWhite;
    Alignment alignment = Alignment::Center;  ///< Of the lines among each other.
    float characterSize = 1;                  ///< Local units for each unit of `style.size`.

    /// The widest line, without its trailing spaces, by the height of all lines; in world units.
    glm::vec2 worldSize() const;

private:
    struct Inputs {
        std::string text;
        TextStyle style;
        Alignment alignment = Alignment::Center;

        bool operator==(const Inputs&) const = default;
    };

    const TextLayout& layout() const;
    void append(Batch& batch, const View& view) override;

    mutable std::optional<Inputs> laidOutFor;
    mutable TextLayout laidOut;
};

}  // namespace engine
