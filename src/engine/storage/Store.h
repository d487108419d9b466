#pragma once

#include <vector>

#include "engine/storage/StoreFile.h"

namespace engine {

/// The persistent key-value store. An entry is a text, an integer or a float, and reading it as another kind answers
/// the fallback. Writes take effect at once and reach the disk with save().
class Store {
public:
    explicit Store(StorageDriver& driver) : file(driver, "store"), credentials(driver, "credentials") {}

    bool has(std::string_view key) const { return file.entries.contains(key); }
    /// Every key, in byte order.
    std::vector<std::string> keys() const;

    std::string getString(std::string_view key, std::string_view fallback = "") const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);

    void remove(std::string_view key);
    /// Removes every entry. Credentials stay.
    void clear() { file.entries.clear(); }

    /// False, after an error line, when the write failed; the previous save is then still whole.
    bool save() { return file.save(); }
    /// Writes the entries as they stand to a new file beside the store, ahead of something drastic.
    bool setCopyAside() { return file.saveCopy(); }

    /// Secrets live in an owner-only file of their own, which is written at once.
    std::optional<std::string> credential(std::string_view name) const;
    bool setCredential(std::string_view name, std::string_view secret);
    bool removeCredential(std::string_view name);

private:
    StoreFile file;
    StoreFile credentials;
};

/// The running engine's store.
Store& store();

}  // namespace engine
