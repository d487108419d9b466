#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Sizes its object, or that object's children, by the device class.
class iPhoneiPadScale : public engine::Component {
public:
    float scaleIphone = 1;
    float scaleIpad = 1;
    bool selfScale = false;
    bool childScale = false;

    void onStart() override;
};

}  // namespace arkon
