/*
 * Stores changes by node name as differences from rest, so a node without an entry reads as
 * unchanged, and adding or scaling poses works on plain numbers.
 */
#include "kit/model/Pose.h"

namespace art::model {

Pose& Pose::turn(const std::string& node, vec3 degrees) {
    changes_[node].turn += degrees;
    return *this;
}

Pose& Pose::move(const std::string& node, vec3 offset) {
    changes_[node].move += offset;
    return *this;
}

Pose& Pose::scale(const std::string& node, vec3 factors) {
    // Growth adds up instead of multiplying: scaling by 1.5 and then 1.2 gives 0.5 + 0.2, a scale
    // of 1.7.
    changes_[node].growth += factors - 1.f;
    return *this;
}

Pose::Change Pose::of(const std::string& node) const {
    const auto found = changes_.find(node);
    return found == changes_.end() ? Change{} : found->second;
}

Pose Pose::operator+(const Pose& other) const {
    Pose sum = *this;
    for (const auto& [node, change] : other.changes_) {
        // The added 1 cancels the one that scale() takes off.
        sum.turn(node, change.turn).move(node, change.move).scale(node, change.growth + 1.f);
    }
    return sum;
}

Pose Pose::operator*(float factor) const {
    Pose product;
    for (const auto& [node, change] : changes_) {
        product.changes_[node] = {change.turn * factor, change.move * factor, change.growth * factor};
    }
    return product;
}

}  // namespace art::model
