/*
 * Reads XML text into a tree of plain elements that owes nothing to the parser once it is built.
 * `readDocument` has pugixml check the text and makes sure that there is a single root, then
 * `readElement` copies it recursively. The first fault ends the work and travels up as a byte
 * offset, which `parse` turns into a line number for the log.
 */
#include "engine/resources/XmlDocument.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

struct Fault {
    std::ptrdiff_t offset;  ///< Bytes from the start of the text.
    std::string reason;
};

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

std::optional<Fault> readElement(pugi::xml_node node, XmlElement& element, int depth) {
    // The root has depth 1, so 64 levels are accepted and an element on the 65th is a fault.
    if (depth > kMaxDepth) return Fault{node.offset_debug(), "Elements are nested too deeply"};
    element.name = node.name();
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // The parser lets a repeated name through, so it is caught here, among the attributes
        // copied so far.
        if (element.attribute(attribute.name())) {
            return Fault{node.offset_debug(), fmt::format("Attribute \"{}\" is given twice", attribute.name())};
        }
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
        if (isText(child)) element.text += child.value();
        if (child.type() != pugi::node_element) continue;
        if (auto fault = readElement(child, element.children.emplace_back(), depth + 1)) return fault;
        // Added right after the child is read, which keeps document order: in `<a>x<b>y</b>z</a>`,
        // `b` has "y" and `a` has "xyz".
        element.text += element.children.back().text;
    }
    return std::nullopt;
}

std::optional<Fault> readDocument(std::string_view text, XmlDocument& document) {
    pugi::xml_document parsed;
    // As a fragment, because the parser would otherwise drop stray text around the root in silence.
    const auto result =
        parsed.load_buffer(text.data(), text.size(), pugi::parse_full | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result) return Fault{result.offset, result.description()};

    const pugi::xml_node root = parsed.document_element();
    if (!root) return Fault{0, "There is no root element"};
    for (const pugi::xml_node node : parsed.children()) {
        // Comments and declarations may stand beside the root, but in `<a/><b/>` the second
        // element is a fault.
        if (node != root && (isText(node) || node.type() == pugi::node_element)) {
            return Fault{node.offset_debug(), "Something stands outside the root element"};
        }
    }
    document.rootIsFirstNode = root == parsed.first_child();
    return readElement(root, document.root, 1);
}

}  // namespace

const std::string* XmlElement::attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &std::pair<std::string, std::string>::first);
    // Points into `attributes`, so it is good only until that vector changes.
    return found == attributes.end() ? nullptr : &found->second;
}

std::optional<XmlDocument> XmlDocument::parse(std::string_view text, std::string_view fileName) {
    XmlDocument document;
    const auto fault = readDocument(text, document);
    if (!fault) return document;
    logError("{}:{}: {}", fileName, 1 + std::ranges::count(text.substr(0, fault->offset), '\n'), fault->reason);
    return std::nullopt;
}

}  // namespace engine
