/*
 * Maps paths to builders and builds a template's object tree when it is first loaded. Later loads
 * return the same root until unload drops it; the builder stays, so the path can be loaded again.
 */
#include "engine/scene/Template.h"

#include "engine/Log.h"

namespace engine {

void Templates::declare(std::string_view path, Builder build) {
    if (!has(path)) entries[std::string(path)].build = std::move(build);
}

Ref<Template> Templates::load(std::string_view path) {
    const auto found = entries.find(path);
    if (found == entries.end()) {
        logError("There is no template \"{}\"", path);
        return {};
    }
    Entry& entry = found->second;
    // The root's name is what follows the last slash; without one, rfind's npos plus 1 wraps to 0
    // and the whole path is the name.
    if (!entry.built) {
        // The root exists before its builder runs, so templates may refer to each other in a circle.
        entry.built = std::make_unique<Template>(std::string(path.substr(path.rfind('/') + 1)));
        guarded([&] { entry.build(*entry.built); });
    }
    return *entry.built;
}

std::vector<Ref<Template>> Templates::loadFolder(std::string_view folder) {
    // With the slash, "Units" matches "Units/Soldier" but not "UnitsOld/Tank".
    const std::string prefix = std::string(folder) + '/';
    std::vector<Ref<Template>> found;
    for (const auto& [path, entry] : entries) {
        // A builder may declare more templates during this loop, because inserting into a std::map
        // leaves its iterators valid.
        if (path.starts_with(prefix)) found.push_back(load(path));
    }
    return found;
}

void Templates::unload(std::string_view path) {
    if (const auto found = entries.find(path); found != entries.end()) found->second.built.reset();
}

Ref<Template> Templates::obtain(std::string_view path, Builder build) {
    declare(path, std::move(build));
    return load(path);
}

}  // namespace engine
