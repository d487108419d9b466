// The wall. Each post and turret is a part of its own, with a socket at its tip.

#include <span>

#include <fmt/format.h>

#include "kit/world/Rampart.h"

using namespace art::model;
using namespace art::world;

namespace {

void addPiers(Model& wall, std::string_view kind, const Shape& shape, float tip, std::span<const float> places) {
    for (size_t i = 0; i < places.size(); ++i) {
        const std::string name = fmt::format("{}{}", kind, i);
        const vec3 foot{places[i], 0, 0};
        wall.part(name, shape.at(foot), foot).socket(name + "Tip", foot + kUp * tip, name);
    }
}

}  // namespace

void art::bake(const Oven& oven) {
    Model wall;
    wall.part("Curtain", curtain()).shade({.reach = 12, .strength = 0.55f});
    addPiers(wall, "Post", post(), kPostTip, kPostPlaces);
    addPiers(wall, "Turret", turret(), kTurretTip, kTurretPlaces);
    wall.save(oven, "Models/World/Wall");
}
