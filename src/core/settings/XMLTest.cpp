/*
 * Loads the balance document on the first look-up, or earlier through Load(), and answers from its
 * sections. Two flags keep "tried" apart from "succeeded", so a failure is remembered as well and
 * the file is not read again.
 */
#include "core/settings/XMLTest.h"

#include "core/settings/Documents.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/platform/NumberText.h"

namespace arkon {
namespace {

constexpr std::string_view kFileName = "balanceSettings.xml";

engine::Resettable<Sections> xmlDoc;
engine::Resettable<bool> loaded;
engine::Resettable<bool> readable;

}  // namespace

bool XMLTest::Load() {
    // After a failed attempt this returns false at once, with no second error line from reading.
    if (loaded) return readable;
    // Parsed once: a document that can't be read leaves every look-up empty, with one error line each.
    loaded = true;
    engine::logInfo("XML Start...");
    engine::logInfo("XML reading {}", kFileName);
    const auto text = ReadDocumentText(kFileName);
    engine::logInfo("XML parsing {}", kFileName);
    const auto root = text ? ParseDocumentRoot(*text, kFileName) : std::nullopt;
    if (!root) return false;
    xmlDoc = Sections(*root);
    readable = true;
    engine::logInfo("XML Loaded...");
    engine::logInfo("loaded = {} sections", root->children.size());
    return true;
}

std::string XMLTest::GetString(std::string_view key, std::string_view attr) {
    // The result isn't needed: after a failure xmlDoc holds no sections, and Get() logs the miss.
    Load();
    return xmlDoc->Get(key, attr);
}

float XMLTest::GetFloat(std::string_view key, std::string_view attr) {
    const std::string text = GetString(key, attr);
    engine::logInfo("Key = {}  attr = {}   tmp = {}", key, attr, text);
    // A missing value and one that is no number both read as 0, which the caller can't tell from a
    // real 0.
    return engine::parseFloat(text).value_or(0);
}

int XMLTest::GetInt(std::string_view key, std::string_view attr) {
    return engine::parseInt(GetString(key, attr)).value_or(0);
}

}  // namespace arkon
