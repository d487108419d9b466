/*
 * Builds output paths under the resource folder, making folders as needed.
 */
#include "kit/Oven.h"

namespace art {

std::filesystem::path Oven::file(std::string_view resourcePath, std::string_view extension) const {
    std::filesystem::path path = folder / resourcePath;
    // `+=` joins the text without a separator, so "Sounds/Zap" becomes "Sounds/Zap.ogg".
    path += extension;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

}  // namespace art
