#pragma once

#include <array>

#include "units/machines/UnitTechFly.h"

namespace arkon {

class UnitHeliRocket;

/// A helicopter that fires its rockets in pairs, one from each side, and flies home when it has none left.
class UnitHeli : public UnitTechFly {
public:
    static constexpr std::size_t kSlots = 2;

    std::array<engine::Ref<UnitHeliRocket>, kSlots> rockets;  ///< Each a child of its slot.
    std::array<engine::Ref<engine::SceneObject>, kSlots> slots;
    float rotationSpeed = 10;  ///< As it turns for home.
    int rocketCount = 0;       ///< Shots left.

    void setSettings(const std::string& name) override;
    void BeginReSearch() override;
    /// Whether one of the shots that are left falls to this rocket.
    bool HasShotFor(const UnitHeliRocket& rocket) const;

protected:
    void Load() override;
    void OnRunAway() override;
    void OnFind() override;
    void CancelAttack() override;

private:
    void Attack();
    void GoAway();

    glm::quat lookTo = engine::kNoRotation;
};

}  // namespace arkon
