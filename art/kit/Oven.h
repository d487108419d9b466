#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

namespace art {

/// Where a recipe puts what it makes.
class Oven {
public:
    explicit Oven(std::filesystem::path resourceFolder) : folder(std::move(resourceFolder)) {}

    /// The file for a resource path such as "Sounds/Zap" and an extension such as ".ogg". Its folder exists on return.
    std::filesystem::path file(std::string_view resourcePath, std::string_view extension) const;

private:
    std::filesystem::path folder;
};

/// Each recipe file defines this once. A failure is thrown, and stops the build.
void bake(const Oven& oven);

}  // namespace art
