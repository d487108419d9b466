#pragma once

#include <array>

#include "core/timing/ThreadAnimation.h"
#include "core/timing/ThreadAnimationMain.h"
#include "gui/quads/IAcceleratable.h"
#include "gui/quads/IUIDrawAble.h"

namespace arkon {

/// Drives one value of a screen element along an easing curve per axis, built from the value that the element has
/// now. It stops by itself when the element is gone.
template <class Element, class Value, auto Read, auto Write, UIAnimation::GUIType DefaultType>
class ElementAnimation : public ThreadAnimation {
public:
    ElementAnimation(Element& element, Value to, float time, const UIAnimation::Options& options)
        : ThreadAnimation(time, options), obj(element) {
        const glm::vec2 first(std::invoke(Read, element));
        for (int axis = 0; axis < kAxes; ++axis) {
            curves[axis] =
                UIAnimation::GetCustomCurve(first[axis], glm::vec2(to)[axis], time, options.type.value_or(DefaultType));
        }
    }

    engine::Ref<engine::Component> AnimatedObject() const override {
        return dynamic_cast<engine::Component*>(obj.get());
    }
    /// One that isn't such an element leaves the tween without a target, so it ends at its next write.
    void SetAnimatedObject(engine::Component* object) override { obj = dynamic_cast<Element*>(object); }

private:
    static constexpr int kAxes = std::is_same_v<Value, float> ? 1 : 2;

    void CurveUpdate() override { WriteAt(CurrentAnimationTime()); }

    void EndAnimation() override {
        ThreadAnimation::EndAnimation();
        WriteAt(AniLength());
    }

    void WriteAt(float time) {
        if (!obj) {
            ThreadAnimationMain::RemoveIAnimation(this);
        } else if constexpr (kAxes == 1) {
            std::invoke(Write, *obj, curves[0].evaluate(time));
        } else {
            std::invoke(Write, *obj, glm::vec2(curves[0].evaluate(time), curves[1].evaluate(time)));
        }
    }

    engine::Ref<Element> obj;
    std::array<engine::Curve, kAxes> curves;
};

inline glm::vec2 SizeOf(const IUITransform& element) {
    return {element.Width(), element.Height()};
}
inline void Resize(IUITransform& element, glm::vec2 size) {
    element.SetHeight(size.y);
    element.SetWidth(size.x);
}

inline float RollOf(const IUITransform& element) {
    return element.Rotation3d().z;
}
inline void Roll(IUITransform& element, float degrees) {
    element.SetRotation3d({0, element.Rotation3d().y, degrees});
}

using AlphaAnimation =
    ElementAnimation<IUIDrawAble, float, &IUIDrawAble::Alpha, &IUIDrawAble::SetAlpha, UIAnimation::GUIType::Normal>;
using WidthAnimation =
    ElementAnimation<IUITransform, float, &IUITransform::Width, &IUITransform::SetWidth, UIAnimation::GUIType::Slowing>;
using HeightAnimation = ElementAnimation<IUITransform, float, &IUITransform::Height, &IUITransform::SetHeight,
                                         UIAnimation::GUIType::Slowing>;
using SizeAnimation = ElementAnimation<IUITransform, glm::vec2, SizeOf, Resize, UIAnimation::GUIType::Slowing>;
using ScreenPositionToAnimation = ElementAnimation<IUITransform, glm::vec2, &IUITransform::ScreenPosition,
                                                   &IUITransform::SetScreenPosition, UIAnimation::GUIType::Normal>;
using RotationYToAnimation = ElementAnimation<IUITransform, float, RollOf, Roll, UIAnimation::GUIType::Normal>;
using MoveToAnimation = ElementAnimation<IAcceleratable, glm::vec2, &IAcceleratable::StartPosition,
                                         &IAcceleratable::SetStartPosition, UIAnimation::GUIType::Slowing>;

}  // namespace arkon
