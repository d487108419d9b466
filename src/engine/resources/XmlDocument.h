#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::string text;  ///< The text of all its descendants run together, without the runs that are only blanks.
    std::vector<std::pair<std::string, std::string>> attributes;  ///< Names and values, in document order.
    std::vector<XmlElement> children;

    /// The attribute's value, or null when the element has none of that name.
    const std::string* attribute(std::string_view attributeName) const;
};

struct XmlDocument {
    XmlElement root;
    bool rootIsFirstNode = true;  ///< False when a declaration, a comment or the like stands before the root.

    /// Reads UTF-8 text. When it isn't well-formed, logs one error line, "`fileName`:LINE: why", and answers nothing.
    static std::optional<XmlDocument> parse(std::string_view text, std::string_view fileName);
};

}  // namespace engine
