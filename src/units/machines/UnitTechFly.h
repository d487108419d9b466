#pragma once

#include "units/machines/UnitTech.h"

namespace arkon {

/// A flying machine. It isn't steered: it drifts toward a point, ever more slowly. Frost brings it down for good.
class UnitTechFly : public UnitTech {
public:
    /// Chooses a point to hover at, and attacks from there.
    void Stop() override;
    void BeginReSearch() override;

    /// A blast that it survives doesn't hold it up.
    void TakeSplashDamage(ISplashDealer& /*dealer*/) override { ExplodeIfDead(); }
    void Froze(float time) override;
    void UnFroze() override {}

protected:
    void Load() override;
    void TargetArkon() override;
    void OnSearch() override;
    void OnIdle() override;
    void OnFind() override;

    /// One frame's drift; `currentSpeed` is the share of the remaining way that it covers in a second.
    virtual void Moving();
    /// Faces the point above the wall at `x`, and makes it the target.
    void HeadFor(float x);
    /// Dies, and leaves its rag doll to fall with `block` on it.
    void DropInIce(engine::SceneObject& block);

    glm::vec3 moveTo{0};
};

}  // namespace arkon
