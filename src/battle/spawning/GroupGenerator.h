#pragma once

#include "battle/spawning/Spawner.h"
#include "core/settings/setSettingsInterFace.h"

namespace arkon {

/// A few enemies that come in close together, with no warning, where the group's object stands.
class GroupGenerator : public Spawner, public setSettingsInterFace {
public:
    std::string SettingsName() const override { return "Group"; }
    /// Its pace is the template's own.
    void setSettings(const std::string& /*name*/) override {}

    void CreateGroup(Units groupUnits) { TakeUnits(std::move(groupUnits)); }

private:
    void Begin() override { StartSpawn(); }
};

}  // namespace arkon
