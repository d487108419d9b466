#pragma once

#include "gui/quads/IUITransform.h"

namespace arkon {

/// A screen element with a picture.
class IUIDrawAble : public IUITransform {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float value) = 0;
};

}  // namespace arkon
