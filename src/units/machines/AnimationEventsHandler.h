#pragma once

#include "engine/animation/ClipPlayer.h"
#include "units/machines/UnitWasp.h"

namespace arkon {

/// Sits on the drone's model and passes the events of its clips on to the drone.
class AnimationEventsHandler : public engine::Component, public engine::ClipListener {
public:
    static constexpr const char* kStartLaser = "StartLaserEvent";
    static constexpr const char* kStartFlyUp = "StartFlyUpEvent";
    static constexpr const char* kStartJetFire = "StartJetFireEvent";

    engine::Ref<engine::SceneObject> parentObject;

    void onClipEvent(std::string_view name) override {
        UnitWasp& drone = *parentObject->get<UnitWasp>();
        if (name == kStartLaser) drone.StartLaserShoot();
        if (name == kStartFlyUp) drone.Stand();
        if (name == kStartJetFire) drone.ActivateJetFire();
    }
};

}  // namespace arkon
