/*
 * Implements the storage driver on a map from names to contents, with the same backup and
 * missing-file behaviour as a folder on disk but nothing that outlasts the process.
 */
#include "engine/storage/MemoryStorage.h"

namespace engine {

std::error_code MemoryStorage::read(const std::string& name, std::string& bytes) const {
    if (!exists(name)) return std::make_error_code(std::errc::no_such_file_or_directory);
    bytes = files.at(name);
    return {};
}

std::error_code MemoryStorage::write(const std::string& name, const std::string& bytes, const std::string& backupName) {
    if (!backupName.empty() && exists(name)) files[backupName] = files[name];
    files[name] = bytes;
    return {};
}

std::error_code MemoryStorage::rename(const std::string& from, const std::string& to) {
    auto file = files.extract(from);
    if (!file) return std::make_error_code(std::errc::no_such_file_or_directory);
    // The entry was taken out before this assignment, so renaming a file to its own name keeps its
    // contents.
    files[to] = std::move(file.mapped());
    return {};
}

}  // namespace engine
