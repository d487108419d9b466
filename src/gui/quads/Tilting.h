#pragma once

#include "engine/scene/Time.h"
#include "gui/quads/IAcceleratable.h"
#include "gui/quads/UICamera.h"

namespace arkon {

/// Makes a kind of quad drift with the device's tilt: the more, the further it lies from the base depth.
template <class Quad>
class Tilting : public Quad, public IAcceleratable {
public:
    glm::vec2 ScreenTo() const override { return screenTo; }
    void SetScreenTo(glm::vec2 value) override { screenTo = value; }
    glm::vec2 StartPosition() const override { return startPosition; }
    void SetStartPosition(glm::vec2 value) override { startPosition = value; }
    engine::Ref<IAcceleratableController> Controller() const override { return controller; }
    void SetController(const engine::Ref<IAcceleratableController>& value) override { controller = value; }

    void OnAccelerate(glm::vec2 accel) override {
        if (!controller) return;
        const float height = UICamera::distanseUI - this->Z();
        screenTo = startPosition + Drift(accel * controller->Border()) * controller->DistanseZ() * height;
        this->SetScreenPosition(
            engine::lerp(this->ScreenPosition(), screenTo, engine::frameTime() * controller->Speed()));
    }

    void Remove() override {
        UICamera::RemoveElement(static_cast<IAcceleratable&>(*this));
        Quad::Remove();
    }

protected:
    /// Rests where it stands now.
    void StartTilting(IAcceleratableController& control) {
        startPosition = this->ScreenPosition();
        controller = control;
        UICamera::AddElement(static_cast<IAcceleratable&>(*this));
    }

    /// The shift for a tilt in pixels, before the depth is weighed in.
    virtual glm::vec2 Drift(glm::vec2 tilt) const {
        const glm::vec2 fromCenter = startPosition - UICamera::Center();
        return fromCenter * controller->DistanseOffset() + tilt * controller->DistanseAngle() +
               tilt * glm::abs(fromCenter) * controller->DistanseOffsetAngle();
    }

private:
    engine::Ref<IAcceleratableController> controller;
    glm::vec2 screenTo;
    glm::vec2 startPosition;
};

}  // namespace arkon
