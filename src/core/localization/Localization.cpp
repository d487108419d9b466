/*
 * Keeps the parsed document, the chosen language, that language's sections and a map of the shared
 * words. SetLanguage() fills them in a fixed order: the language first, because GetString()
 * refuses to answer without one, then the sections, and last the shared words, which are read
 * through GetString() from those sections.
 */
#include "core/localization/Localization.h"

#include <array>

#include "core/device/TextureSelector.h"
#include "core/settings/Documents.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/platform/Device.h"

namespace arkon {
namespace {

using Languages = Localization::Languages;

/// By Languages.
constexpr std::array<std::string_view, 3> kLanguageNames{"Russian", "English", "None"};

/// Each is an attribute of the section "Common"; "tap" is the one common word with an attribute of another name.
constexpr std::array kCommonWords{
    "back",         "next",   "level",     "score", "levelShort", "zennars", "points",   "name",         "moneyPrefix",
    "zennarPrefix", "yes",    "no",        "ok",    "cancel",     "buy",     "sell",     "upgrade",      "upgrades",
    "seconds",      "metres", "completed", "units", "ready",      "for",     "purchase", "notRealizeYet"};

engine::Resettable<std::optional<engine::XmlElement>> xmlDoc;
engine::Resettable<std::optional<Languages>> language;
engine::Resettable<Sections> languageNode;
engine::Resettable<std::map<std::string, std::string, std::less<>>> common;

// The first node with the wanted name is taken. When none has it, languageNode stays as it was.
void selectLanguageNode(const engine::XmlElement& root, std::string_view wanted) {
    for (const engine::XmlElement& node : root.children) {
        const std::string* name = node.attribute("name");
        engine::logInfo(" node = {}", name ? *name : "");
        if (name && *name == wanted) {
            languageNode = Sections(node);
            engine::logInfo("language = {}", wanted);
            return;
        }
    }
}

}  // namespace

bool Localization::Load() {
    // Only a success is kept: after a failed read the next call tries the file again.
    if (!*xmlDoc) xmlDoc = ReadDocumentRoot("localize.xml");
    return xmlDoc->has_value();
}

Languages Localization::GetLanguage() {
    // Only the exact name "Russian" selects Russian; any other device language gives English.
    return language->value_or(engine::device().language == "Russian" ? Languages::Russian : Languages::English);
}

void Localization::SetLanguage(Languages lang) {
    language = lang;
    TextureSelector::SetFont(lang);
    // The enumerator's number is the index, so kLanguageNames must keep the order of Languages;
    // at() throws for a number beyond it.
    if (Load()) selectLanguageNode(**xmlDoc, kLanguageNames.at(static_cast<std::size_t>(lang)));

    // emplace() does not replace an entry, so without this the words would stay in the previous
    // language.
    common->clear();
    common->emplace("tap", GetString("Common", "tapToContinue"));
    for (const char* word : kCommonWords) common->emplace(word, GetString("Common", word));
}

std::string Localization::GetString(std::string_view key, std::string_view attr) {
    if (*language) return languageNode->Get(key, attr);
    engine::logError("Set lang");
    return "";
}

std::string Localization::GetCommonString(std::string_view attr) {
    if (const auto word = common->find(attr); word != common->end()) return word->second;
    // Before a language is chosen the map is still empty, and the miss goes unlogged.
    if (*language) engine::logError("attr= {}", attr);
    return "";
}

}  // namespace arkon
