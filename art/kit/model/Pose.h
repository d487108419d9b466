#pragma once

#include <map>
#include <string>

#include "kit/model/Space.h"

namespace art::model {

/// How far the nodes of a model are from rest. Poses add and scale, which is all that blending needs.
class Pose {
public:
    struct Change {
        vec3 turn;    ///< Degrees.
        vec3 move;    ///< In the parent's frame.
        vec3 growth;  ///< Scale, less 1.
    };

    Pose& turn(const std::string& node, vec3 degrees);
    Pose& move(const std::string& node, vec3 offset);
    Pose& scale(const std::string& node, vec3 factors);

    Change of(const std::string& node) const;
    const std::map<std::string, Change>& changes() const { return changes_; }

    Pose operator+(const Pose& other) const;
    Pose operator-(const Pose& other) const { return *this + other * -1; }
    Pose operator*(float factor) const;

private:
    std::map<std::string, Change> changes_;
};

}  // namespace art::model
