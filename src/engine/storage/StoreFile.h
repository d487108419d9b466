#pragma once

#include "engine/storage/StorageDriver.h"
#include "engine/storage/StoreEntries.h"

namespace engine {

/// A table of entries and the file that keeps it, with the previous version as a backup. A file that can't be read
/// is set aside under another name and never written over.
class StoreFile {
public:
    StoreEntries entries;

    /// Loads `stem`.json, or its backup when that is missing or damaged.
    StoreFile(StorageDriver& driver, std::string stem);

    /// Writes the entries if they changed. A failure is logged and leaves the old file whole.
    bool save();
    /// Writes the entries to a new file, which the game never touches again.
    bool saveCopy();

private:
    std::string fileName() const { return stem + ".json"; }
    std::string backupName() const { return stem + ".backup.json"; }
    std::string unusedName(std::string_view label) const;
    bool load(const std::string& name);
    void setAside(const std::string& name, const std::string& fault);
    bool write(const std::string& name, const std::string& bytes, const std::string& backup);

    StorageDriver& driver;
    std::string stem;
    std::string savedBytes;  ///< What saving would write if nothing had changed.
    bool blocked = false;    ///< A damaged file could not be moved out of the way.
};

}  // namespace engine
