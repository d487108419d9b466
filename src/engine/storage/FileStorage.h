#pragma once

#include <filesystem>

#include "engine/storage/StorageDriver.h"

namespace engine {

/// Keeps the files in a folder on disk, readable by their owner only, and locks the folder for as long as it lives.
class FileStorage : public StorageDriver {
public:
    /// `$XDG_DATA_HOME/application`, or its usual place under the home folder. Throws StartupError with neither.
    static std::filesystem::path defaultFolder(const std::string& application);

    /// Makes the folder if need be. Throws StartupError when it can't, or when another process is using it.
    explicit FileStorage(std::filesystem::path folder);
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    bool exists(const std::string& name) const override;
    std::error_code read(const std::string& name, std::string& bytes) const override;
    std::error_code write(const std::string& name, const std::string& bytes, const std::string& backupName) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::string describe(const std::string& name) const override { return folder / name; }

private:
    std::error_code keepBackup(const std::string& name, const std::string& backupName);

    std::filesystem::path folder;
    int folderHandle = -1;  ///< Holds the lock, which the system lifts however the process ends.
};

}  // namespace engine
