/*
 * Stores the point last shot at, turns the object towards it and refreshes the bolt to end there.
 */
#include "specials/items/LightningView.h"

#include "battle/effects/LightningNew.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

void LightningView::onStart() {
    ln->SetForceHit();
}

void LightningView::ShootToTarget(glm::vec3 point) {
    target = point;
    object().lookAt(point);
    ln->Refresh(point);
}

}  // namespace arkon
