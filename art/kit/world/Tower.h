#pragma once

#include "kit/model/Kit.h"
#include "kit/world/Livery.h"

namespace art::world {

/// The parts of the tower at one of its nine levels, all in place. Its portholes face along the axes.
class Tower {
public:
    explicit Tower(int towerLevel);

    model::Shape plinth() const;
    /// The armoured housing, with its portholes and buttresses.
    model::Shape keep() const;
    /// The ribbed column and its coils.
    model::Shape column() const;
    /// The cup that holds the core, between two horns that stand toward +z and -z.
    model::Shape crown() const;
    model::Shape core() const;
    /// What the levels add, one after another.
    model::Shape ornaments() const;
    model::Shape whole() const { return plinth() + keep() + column() + crown() + core() + ornaments(); }

    const int level;
    const float keepTop;
    const float coreHeight;
    const float coreRadius;

private:
    float cupFoot() const { return coreHeight - coreRadius - 13; }
    model::Shape buttress() const;
    model::Shape gallery() const;
    model::Shape outrigger() const;
};

/// A ring wound of gold wire, lying round the y axis.
model::Shape coil(float radius, float thickness);
/// A curved blade that rises from the origin, bows toward +z and comes back.
model::Shape horn(float height);

}  // namespace art::world
