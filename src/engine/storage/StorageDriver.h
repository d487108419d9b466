#pragma once

#include <string>
#include <system_error>

namespace engine {

/// A flat folder of named files, in which the store keeps itself.
class StorageDriver {
public:
    virtual ~StorageDriver() = default;

    virtual bool exists(const std::string& name) const = 0;
    virtual std::error_code read(const std::string& name, std::string& bytes) const = 0;
    /// Replaces a file in one step, so that a failure or a crash leaves the old one whole. Unless `backupName` is
    /// empty, the old file lives on under that name.
    virtual std::error_code write(const std::string& name, const std::string& bytes, const std::string& backupName) = 0;
    virtual std::error_code rename(const std::string& from, const std::string& to) = 0;
    /// How a message names the file.
    virtual std::string describe(const std::string& name) const = 0;
};

}  // namespace engine
