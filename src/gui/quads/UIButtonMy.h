#pragma once

#include "gui/quads/GUIPlaneController.h"
#include "gui/quads/IClickAble.h"

namespace arkon {

/// A quad to tap. Its area follows its rectangle.
class UIButtonMy : public GUIPlaneController, public virtual IClickAble {
public:
    static UIButtonMy& Create(engine::Rect createRect, const TexturePtr& bg, const ButtonCallback& func,
                              bool force = false);

    /// What its callbacks get.
    int Index() const { return area.Index(); }
    void SetIndex(int value) { area.SetIndex(value); }

    Area& areaClick() override { return area; }
    engine::Event<int>& OnClick() override { return OnClickFunc; }
    bool Enabled() const override { return allotToClick; }
    void SetEnabled(bool value) override;
    bool NeedTouchIn() const override { return needTouchIn; }
    void SetNeedTouchIn(bool value) override { needTouchIn = value; }
    void TouchBegin() override { touchBegin = true; }
    void TouchMissed() override { touchBegin = false; }
    bool IsTouchBegin() const override { return touchBegin; }

    /// It takes no more touches from now on, though it lasts to the end of the frame.
    void Remove() override;

protected:
    /// With the detector that suits the button.
    virtual void Register();
    virtual void Unregister();

private:
    void OnPlaced() override;

    Area area;
    engine::Event<int> OnClickFunc;
    bool allotToClick = true;
    bool needTouchIn = false;
    bool touchBegin = false;
};

}  // namespace arkon
