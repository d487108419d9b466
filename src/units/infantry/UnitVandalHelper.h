#pragma once

#include "units/infantry/UnitVandal.h"

namespace arkon {

class RagDollScript;

/// The rescuer: runs to a fallen soldier and drags him off the field, where he counts as run away. Attacking is its
/// state while it carries.
class UnitVandalHelper : public UnitVandal {
public:
    engine::Ref<engine::SceneObject> hand;  ///< Holds the body.

    /// Enters the field on the soldier's side of the wall, and goes for him.
    void AnswerCall(UnitVandal& soldier);
    void FindVandal(UnitVandal& soldier);
    /// Turns back and leaves the field, empty-handed.
    void RunAway();
    /// Drags the body backwards.
    void SwitchRagdollAndGoAway();

    void Move() override;
    void StandUp() override;
    void TakeForce(IForceDealer& dealer) override;
    void Death() override;

protected:
    void TargetArkon() override;
    void OnSearch() override;
    void OnFind() override;
    void OnAttacking() override;

private:
    bool CanSave() const { return vandalToSave && vandalToSave->IsLive(); }
    void PickUp();
    /// Drops the body, or leaves the soldier to get up by himself.
    void GiveUp();

    engine::Ref<UnitVandal> vandalToSave;
    engine::Ref<RagDollScript> connect;  ///< The body, while it is carried.
    std::string savedName;               ///< The soldier's kind, kept since he is gone once picked up.
};

}  // namespace arkon
