#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The resource folder. Paths use "/" and have no extension: "Sounds/Music/Battle".
///
/// An asset class names its files' extension and reads one, answering null for a file that it can't use:
///     static constexpr std::string_view kExtension = ".png";
///     static std::shared_ptr<Texture> read(const std::filesystem::path& file);
class Resources {
public:
    explicit Resources(std::filesystem::path resourceFolder) : folder(std::move(resourceFolder)) {}

    /// The same object for the same path until it is unloaded. Null, with an error, when it is missing or unreadable.
    template <class Asset>
    std::shared_ptr<Asset> load(std::string_view path) {
        const Reader read = [](const std::filesystem::path& file) -> std::shared_ptr<void> {
            return Asset::read(file);
        };
        return std::static_pointer_cast<Asset>(loadFile(std::string(path).append(Asset::kExtension), read));
    }

    template <class Asset>
    bool has(std::string_view path) const {
        return exists(path, Asset::kExtension);
    }

    /// Lets go of an asset; its memory is freed when its last user does so too.
    void unload(const std::shared_ptr<const void>& asset);
    /// Lets go of every asset that nothing else holds.
    void unloadUnused();

    bool exists(std::string_view path, std::string_view extension) const;
    std::filesystem::path file(std::string_view path, std::string_view extension) const;
    /// A whole file, uncached; nothing when it can't be read.
    std::optional<std::string> readText(std::string_view path, std::string_view extension) const;

private:
    using Reader = std::shared_ptr<void> (*)(const std::filesystem::path&);

    struct Entry {
        std::shared_ptr<void> held;
        std::weak_ptr<void> known;  ///< Outlasts `held`, so an unloaded asset that is still in use isn't read twice.
    };

    std::shared_ptr<void> loadFile(const std::string& fileName, Reader read);

    std::filesystem::path folder;
    std::map<std::string, Entry> assets;
};

Resources& resources();

template <class Asset>
std::shared_ptr<Asset> load(std::string_view path) {
    return resources().load<Asset>(path);
}

}  // namespace engine
