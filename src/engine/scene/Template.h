#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// A configured object tree that never runs. Whatever is written into it, later copies inherit.
class Template final : public SceneObject {
public:
    using SceneObject::SceneObject;
};

/// Fills in the root that it is given.
using Builder = std::function<void(SceneObject& root)>;

/// The templates of this run by path, such as "Units/Soldier". Each is built when first asked for, and its root
/// is named after the last word of its path.
class Templates {
public:
    /// Makes a template loadable by path. The first declaration of a path holds.
    void declare(std::string_view path, Builder build);
    bool has(std::string_view path) const { return entries.contains(path); }
    /// False, with an error, for a path that was never declared.
    Ref<Template> load(std::string_view path);
    /// Every template declared under "`folder`/", in the order of their paths.
    std::vector<Ref<Template>> loadFolder(std::string_view folder);
    /// Declares and loads: the body of a content function that stands for one template.
    Ref<Template> obtain(std::string_view path, Builder build);
    /// Lets go of a built template, which the next load builds afresh. Copies made from it live on.
    void unload(std::string_view path);

    void clear() { entries.clear(); }

private:
    struct Entry {
        Builder build;
        std::unique_ptr<Template> built;
    };

    std::map<std::string, Entry, std::less<>> entries;
};

Templates& templates();

}  // namespace engine
