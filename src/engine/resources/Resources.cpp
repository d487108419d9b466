/*
 * Finds files under the resource folder and caches the assets read from them by file name,
 * extension included.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

std::shared_ptr<void> Resources::loadFile(const std::string& fileName, Reader read) {
    Entry& entry = assets[fileName];
    // Null for a new entry and for an asset that has been freed; both go on to the file.
    entry.held = entry.known.lock();
    if (entry.held) return entry.held;

    if (!exists(fileName, "")) {
        logError("The resource \"{}\" is missing", fileName);
        return nullptr;
    }
    // A null from `read` leaves the entry empty, so the next load tries the file again.
    entry.known = entry.held = read(file(fileName, ""));
    if (!entry.held) logError("The resource \"{}\" can't be read", fileName);
    return entry.held;
}

void Resources::unload(const std::shared_ptr<const void>& asset) {
    for (auto& [name, entry] : assets) {
        if (entry.held == asset) entry.held.reset();
    }
}

void Resources::unloadUnused() {
    for (auto& [name, entry] : assets) {
        // A count of one is the cache's own pointer, since weak pointers aren't counted.
        if (entry.held.use_count() == 1) entry.held.reset();
    }
}

bool Resources::exists(std::string_view path, std::string_view extension) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file(path, extension), ignored);
}

std::filesystem::path Resources::file(std::string_view path, std::string_view extension) const {
    return folder / std::string(path).append(extension);
}

std::optional<std::string> Resources::readText(std::string_view path, std::string_view extension) const {
    const std::ifstream stream(file(path, extension), std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing, and the result is an empty string rather than nothing.
    text << stream.rdbuf();
    return text.str();
}

}  // namespace engine
