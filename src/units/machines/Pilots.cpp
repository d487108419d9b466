#include "units/machines/Pilots.h"

#include "core/timing/UIAnimation.h"
#include "units/remains/Remains.h"

namespace arkon::pilots {

void Configure(UnitVandal& pilot) {
    pilot.needScale = false;
    pilot.setSettings("stickVandal");
}

void Drop(UnitVandal& pilot, UnitVandal::FallTo direction, float fallSpeed) {
    const glm::vec3 seat = pilot.Position();
    pilot.SetPosition({seat.x, pilot.heightSpawn, seat.z});
    remains::Release(pilot.object());

    // His start sets him running, so the fall waits for the end of the frame.
    const auto fall = [&pilot, direction, fallSpeed] {
        if (pilot.IsFrozen()) return;
        pilot.Stop();
        pilot.Fall(direction, fallSpeed);
    };
    UIAnimation::MakeCallEachFrame(pilot, {fall});
}

}  // namespace arkon::pilots
