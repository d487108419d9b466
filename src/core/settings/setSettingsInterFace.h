#pragma once

#include <string>

namespace arkon {

/// Something that takes its numbers from a section of the balance settings.
class setSettingsInterFace {
public:
    virtual ~setSettingsInterFace() = default;

    virtual std::string SettingsName() const = 0;
    virtual void setSettings(const std::string& name) = 0;
};

}  // namespace arkon
