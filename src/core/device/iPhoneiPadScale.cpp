/*
 * Reads the device class in onStart(), so TextureSelector::Initiate() must have run by then;
 * before that scaleIpad is what applies.
 */
#include "core/device/iPhoneiPadScale.h"

#include "core/device/TextureSelector.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

void iPhoneiPadScale::onStart() {
    const float scale = TextureSelector::IsPhone() ? scaleIphone : scaleIpad;
    if (childScale) {
        for (const auto& child : object().children()) child->setLocalScale(scale);
    }
    if (selfScale) object().setLocalScale(scale);
}

}  // namespace arkon
