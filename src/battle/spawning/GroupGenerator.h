#pragma once

#include "battle/spawning/Spawner.h"

namespace arkon {

/// A few enemies that come in close together, with no warning, where the group's object stands.
class GroupGenerator : public Spawner {
public:
    void CreateGroup(Units groupUnits) { TakeUnits(std::move(groupUnits)); }

private:
    void Begin() override { StartSpawn(); }
};

}  // namespace arkon
