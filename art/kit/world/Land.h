#pragma once

#include <functional>
#include <string_view>

#include "kit/model/Kit.h"
#include "kit/world/Soil.h"

namespace art::world {

/// A location in the making: one picture for all its ground, and one mesh for all that stands on it.
class Land {
public:
    /// The colour of the bare ground at a place.
    using Soil = std::function<image::Color(glm::vec2 place)>;
    /// Makes a different thing for every seed.
    using Prop = std::function<model::Shape(int seed)>;
    /// The chance of a thing at a place.
    using Odds = std::function<float(glm::vec2 place)>;

    /// Stands a thing on the ground, and keeps others from being scattered within `room` of it.
    void put(const model::Shape& shape, glm::vec2 place, float room = 0);
    /// Stands things along the far and near edges, between two distances from the tower along x and about `spacing`
    /// apart. Those that would hide the field are left out.
    void border(const Prop& prop, float from, float to, float spacing);
    /// Paints `tries` small things into the ground's picture, wherever the odds allow. They look solid from the game's
    /// camera, cost nothing to draw, and are in nobody's way.
    void strew(const Prop& prop, int tries, const Odds& odds);

    /// How shadows fall.
    struct Shade {
        image::Color tint;  ///< Multiplies the ground.
        float length;       ///< To each unit of height.
    };
    /// Writes the model "Models/World/<name>" and the picture "World/<name>Ground", with every shadow painted in.
    void save(const Oven& oven, std::string_view name, const Soil& soil, const Shade& shade) const;

private:
    struct Clearing {
        glm::vec2 centre;
        float radius;
    };

    /// The next of the prop's shapes, in some size and turned some way.
    model::Shape vary(const Prop& prop);
    float roll() { return image::chance(++rolls); }

    model::Shape standing;
    model::Shape strewn;
    std::vector<Clearing> clearings;
    int rolls = 0;
};

}  // namespace art::world
