#include "core/settings/XMLTest.h"

#include "core/settings/Documents.h"
#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/platform/NumberText.h"

namespace arkon {
namespace {

engine::Resettable<Sections> xmlDoc;
engine::Resettable<bool> loaded;

}  // namespace

bool XMLTest::Load() {
    if (loaded) return true;
    engine::logInfo("XML Start...");
    const auto root = ReadDocumentRoot("balanceSettings.xml");
    if (!root) return false;
    xmlDoc = Sections(*root);
    loaded = true;
    engine::logInfo("XML Loaded...");
    engine::logInfo("loaded = {} sections", root->children.size());
    return true;
}

std::string XMLTest::GetString(std::string_view key, std::string_view attr) {
    Load();
    return xmlDoc->Get(key, attr);
}

float XMLTest::GetFloat(std::string_view key, std::string_view attr) {
    const std::string text = GetString(key, attr);
    engine::logInfo("Key = {}  attr = {}   tmp = {}", key, attr, text);
    return engine::parseFloat(text).value_or(0);
}

int XMLTest::GetInt(std::string_view key, std::string_view attr) {
    return engine::parseInt(GetString(key, attr)).value_or(0);
}

}  // namespace arkon
