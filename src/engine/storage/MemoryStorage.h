#pragma once

#include <map>

#include "engine/storage/StorageDriver.h"

namespace engine {

/// Keeps the files in memory. It can outlive an engine, so a test can quit and boot again on the same save.
class MemoryStorage : public StorageDriver {
public:
    std::map<std::string, std::string> files;

    bool exists(const std::string& name) const override { return files.contains(name); }
    std::error_code read(const std::string& name, std::string& bytes) const override;
    std::error_code write(const std::string& name, const std::string& bytes, const std::string& backupName) override;
    std::error_code rename(const std::string& from, const std::string& to) override;
    std::string describe(const std::string& name) const override { return name; }
};

}  // namespace engine
