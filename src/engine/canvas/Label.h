#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/canvas/Element.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/canvas/text/TextStyle.h"

namespace engine {

/// Shows text in its rectangle, shrinking it as far as needed to show all of it.
class Label : public Graphic {
public:
    std::string text;  ///< UTF-8.
    TextStyle style;
    bool wraps = false;    ///< Breaks lines at spaces before it shrinks.
    bool richText = true;  ///< Off for text that the player wrote; see parseRichText.
    bool showsCaret = false;
    /// A size that the text never exceeds, though its style would allow more; see shareOneSize.
    std::optional<float> largestSize;

    /// The text as it is drawn; laid out again only when something has changed.
    const TextLayout& layout() const;
    /// What the text covers, in the object's own space.
    Rect textRect() const;

    void paint(Brush& brush) const override;

private:
    struct Inputs {
        std::string text;
        TextStyle style;
        glm::vec2 box;
        bool wraps = false;
        bool richText = false;
        std::optional<float> largestSize;

        bool operator==(const Inputs&) const = default;
    };

    mutable std::optional<Inputs> laidOutFor;
    mutable TextLayout laidOut;
};

/// Shows the labels at one size, the largest at which each of them fits, so that a row of them reads evenly.
void shareOneSize(std::span<Label* const> labels);

}  // namespace engine
