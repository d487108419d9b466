/*
 * Pairs a texture with the stretch border that an XML document lists for its path. The first load
 * reads the document into a table shared by later loads, and a path without an entry gets a
 * default border.
 */
#include "engine/canvas/Sprite.h"

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/XmlDocument.h"

namespace engine {
namespace {

using Borders = std::map<std::string, Edges, std::less<>>;

std::optional<Edges> parseBorder(const std::string& text) {
    Edges border;
    std::istringstream numbers(text);
    // Reading stops after the fourth number: "8 8 8" fails, while anything behind a fourth is
    // ignored.
    if (numbers >> border.left >> border.top >> border.right >> border.bottom) return border;
    return std::nullopt;
}

/// The document holds entries like `<sprite path="Panels/window" border="left top right bottom"/>`.
Borders readBorders() {
    const std::optional<std::string> text = resources().readText("sprites", ".xml");
    const std::optional<XmlDocument> document = text ? XmlDocument::parse(*text, "sprites.xml") : std::nullopt;
    if (!document) return {};

    Borders borders;
    for (const XmlElement& entry : document->root.children) {
        const std::string* path = entry.attribute("path");
        const std::string* numbers = entry.attribute("border");
        // A bad entry is logged and skipped, and the rest still count. When a path occurs twice,
        // the later entry wins.
        if (const auto border = path && numbers ? parseBorder(*numbers) : std::nullopt) {
            borders[*path] = *border;
        } else {
            logError("sprites.xml: the entry \"{}\" needs a path and a border of four numbers", path ? *path : "");
        }
    }
    return borders;
}

Resettable<std::optional<Borders>> knownBorders;

Edges borderOf(std::string_view path) {
    std::optional<Borders>& borders = knownBorders;
    // A missing or malformed document leaves an empty table here, so it isn't read again at each
    // load.
    if (!borders) borders = readBorders();
    const auto found = borders->find(path);
    return found == borders->end() ? Edges{} : found->second;
}

}  // namespace

Sprite Sprite::load(std::string_view path) {
    return {resources().load<Texture>(path), borderOf(path)};
}

// Copies of this sprite keep the texture alive through their own pointers.
void Sprite::unload() {
    if (texture) resources().unload(texture);
    *this = {};
}

glm::vec2 Sprite::size() const {
    return texture ? glm::vec2(texture->size()) : glm::vec2(0);
}

}  // namespace engine
