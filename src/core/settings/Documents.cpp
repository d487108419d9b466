/*
 * Reads documents in steps, text, then root element, then sections, and each step passes an empty
 * result on without logging again. Sections then answers look-ups by an entry's text and an
 * attribute's name.
 */
#include "core/settings/Documents.h"

#include "core/localization/Localization.h"
#include "core/save/Profile.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"

namespace arkon {

bool CheckDocuments() {
    // Stops at the first failure, which keeps it to one error line. A profile document with no
    // entries still passes, since the optional holds an empty list.
    return XMLTest::Load() && Localization::Load() && Profile::ReadDocument();
}

std::optional<std::string> ReadDocumentText(std::string_view fileName) {
    auto text = engine::resources().readText(fileName, "");
    if (!text) engine::logError("{}: the document is missing from the resource folder", fileName);
    return text;
}

std::optional<engine::XmlElement> ReadDocumentRoot(std::string_view fileName) {
    const auto text = ReadDocumentText(fileName);
    return text ? ParseDocumentRoot(*text, fileName) : std::nullopt;
}

std::optional<engine::XmlElement> ParseDocumentRoot(std::string_view text, std::string_view fileName) {
    auto document = engine::XmlDocument::parse(text, fileName);
    if (!document) return std::nullopt;
    if (!document->rootIsFirstNode) {
        engine::logError("{}:1: nothing may stand before the root element", fileName);
        return std::nullopt;
    }
    return std::move(document->root);
}

Sections::Sections(const engine::XmlElement& parent) {
    // try_emplace() leaves an existing entry untouched, which is what makes the first of two equal
    // texts hold.
    for (const engine::XmlElement& entry : parent.children) entries.try_emplace(entry.text, entry);
}

std::string Sections::Get(std::string_view key, std::string_view attr) const {
    const auto entry = entries.find(key);
    // A missing section yields a null pointer just as a missing attribute does, so both end in the
    // same error line.
    if (const std::string* value = entry != entries.end() ? entry->second.attribute(attr) : nullptr) return *value;
    engine::logError("Key = {} attr = {}", key, attr);
    return "";
}

}  // namespace arkon
