#pragma once

#include <vector>

#include "gui/quads/UIButtonMy.h"

namespace arkon {

/// What the press-and-hold buttons share; they differ in how they show a press.
class HoldButton : public UIButtonMy, public IPressAble {
public:
    /// A child is pressed and released with this button, and takes no touches of its own.
    void AddChild(IPressAble& press);
    void RemoveChild(IPressAble& press);

    TexturePtr PressedTex2d() const override { return pressedTex2D; }
    void SetPressedTex2d(const TexturePtr& value) override { pressedTex2D = value; }
    TexturePtr UnpressedTex2d() const override { return unpressedTex2D; }
    void SetUnpressedTex2d(const TexturePtr& value) override { unpressedTex2D = value; }
    bool Pressed() const override { return pressed; }
    void SetPressed(bool value) override { pressed = value; }
    engine::Event<int>& OnPress() override { return OnPressFunc; }
    engine::Event<int>& OnRelease() override { return OnReleaseFunc; }

protected:
    /// Gives a new button its callbacks, each after its own handling, and registers it.
    void Connect(const ButtonCallback& func, const ButtonCallback& onPress, const ButtonCallback& onRelease);
    /// Those that still exist.
    std::vector<engine::Ref<IPressAble>> Children() const;

private:
    void Register() override;
    void Unregister() override;

    bool pressed = false;
    TexturePtr pressedTex2D;
    TexturePtr unpressedTex2D;
    engine::Event<int> OnPressFunc;
    engine::Event<int> OnReleaseFunc;
    std::vector<engine::Ref<IPressAble>> childs;
};

}  // namespace arkon
