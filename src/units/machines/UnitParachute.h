#pragma once

#include "units/machines/UnitTechFly.h"

namespace arkon {

class UnitVandal;

/// A soldier under a parachute. It only sinks; on landing it gives way to the soldier himself, and pays nothing.
class UnitParachute : public UnitTechFly {
public:
    enum Sound { Descent };

    // How the empty parachute is placed, for its template to allow for
    static constexpr float kCanopyHeight = 50;
    static constexpr float kCanopyPitch = -90;
    static constexpr float kCanopyScale = 1.8f;

    engine::Ref<UnitVandal> pilot;            ///< A child.
    engine::Ref<engine::Template> parachute;  ///< Has a RagDollScript.

    void setSettings(const std::string& name) override;
    void Stop() override {}

    void onCollisionEnter(const engine::Collision& collision) override;

protected:
    void Load() override;
    void Search() override;

private:
    void Land();

    engine::Ref<engine::SceneObject> parachuteTrans;
};

}  // namespace arkon
