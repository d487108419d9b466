#pragma once

#include "engine/scene/Event.h"
#include "gui/quads/Area.h"
#include "gui/quads/IUIDrawAble.h"

namespace arkon {

/// Gets the index of the element's area. It may be empty.
using ButtonCallback = engine::Binding<int>;

/// A screen element to tap.
class IClickAble : public virtual IUITransform {
public:
    virtual Area& areaClick() = 0;
    virtual engine::Event<int>& OnClick() = 0;
    /// Whether its detector knows it. A hidden element still takes touches; a disabled one doesn't.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    /// A tap counts only when the touch also began on the element.
    virtual bool NeedTouchIn() const = 0;
    virtual void SetNeedTouchIn(bool value) = 0;

    virtual void TouchBegin() = 0;
    virtual void TouchMissed() = 0;
    virtual bool IsTouchBegin() const = 0;
};

/// A screen element to press and hold.
class IPressAble : public virtual IClickAble {
public:
    virtual TexturePtr PressedTex2d() const = 0;
    virtual void SetPressedTex2d(const TexturePtr& value) = 0;
    virtual TexturePtr UnpressedTex2d() const = 0;
    virtual void SetUnpressedTex2d(const TexturePtr& value) = 0;
    virtual bool Pressed() const = 0;
    virtual void SetPressed(bool value) = 0;
    virtual engine::Event<int>& OnPress() = 0;
    virtual engine::Event<int>& OnRelease() = 0;

    /// The element's own part of a press and of a release: its state and its look, without its callbacks.
    virtual void OnPressImplementation(int idx) = 0;
    virtual void OnReleaseImplementation(int idx) = 0;
};

}  // namespace arkon
