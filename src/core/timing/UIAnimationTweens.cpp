#include "core/timing/ElementAnimations.h"
#include "core/timing/UIAnimation.h"

namespace arkon {
namespace {

using Handle = UIAnimation::Handle;

template <class Kind, class... Args>
Handle run(Args&... args) {
    auto tween = std::make_shared<Kind>(args...);
    ThreadAnimationMain::AddIAnimation(tween);
    return tween;
}

}  // namespace

engine::Curve UIAnimation::GetCustomCurve(float start, float end, float time, GUIType type) {
    // Keys are placed by their share of the time. With no time they all fall on the first, which alone is kept.
    engine::Curve curve{{0, start}};
    const auto addKeys = [&](std::initializer_list<engine::Curve::Key> keys) {
        for (const auto& [share, value] : keys) curve.addKey(share * time, value);
    };
    const auto straight = [&](float share) { return start + (end - start) * share; };
    // An overshoot grows with the speed of the move, not with its length.
    const float swing = time > 0 ? (end - start) / time : 0;

    switch (type) {
        case GUIType::Slowing: addKeys({{0.35f, straight(0.7f)}, {0.7f, straight(0.95f)}}); break;
        case GUIType::Accelerating: addKeys({{0.5f, straight(0.25f)}}); break;
        case GUIType::PingPong: addKeys({{0.5f, end}}); break;
        case GUIType::Damper:
            addKeys({{0.6f, end + 0.05f * swing}, {0.8f, end - 0.03f * swing}, {0.9f, end + 0.01f * swing}});
            break;
        case GUIType::DamperSlow:
            addKeys({{0.6f, end + 0.025f * swing}, {0.8f, end - 0.015f * swing}, {0.9f, end + 0.005f * swing}});
            break;
        case GUIType::Bounce:
            addKeys({{0.6f, end}, {0.7f, end - 0.05f * swing}, {0.8f, end}, {0.9f, end - 0.02f * swing}});
            break;
        case GUIType::ShowAndHide:
            addKeys({{0.1f, straight(0.8f)}, {0.9f, straight(0.8f)}});
            addKeys({{0.15f, end}, {0.25f, end}, {0.5f, end}, {0.75f, end}, {0.85f, end}});
            break;
        case GUIType::Normal:
        case GUIType::DoubleClick: break;
    }
    const bool returns = type == GUIType::PingPong || type == GUIType::ShowAndHide;
    addKeys({{1, returns ? start : end}});
    return curve;
}

Handle UIAnimation::AlphaTo(IUIDrawAble& itransform, float toAlpha, float time, const Options& options) {
    return run<AlphaAnimation>(itransform, toAlpha, time, options);
}

Handle UIAnimation::AlphaFromTo(IUIDrawAble& itransform, float fromAlpha, float toAlpha, float time,
                                const Options& options) {
    itransform.SetAlpha(fromAlpha);
    return AlphaTo(itransform, toAlpha, time, options);
}

Handle UIAnimation::ScreenPositionTo(IUITransform& itransform, glm::vec2 toMove, float time, const Options& options) {
    return run<ScreenPositionToAnimation>(itransform, toMove, time, options);
}

Handle UIAnimation::ScreenPositionFromTo(IUITransform& itransform, glm::vec2 fromMove, glm::vec2 toMove, float time,
                                         const Options& options) {
    itransform.SetScreenPosition(fromMove);
    return ScreenPositionTo(itransform, toMove, time, options);
}

Handle UIAnimation::WidthTo(IUITransform& itransform, float toWidth, float time, const Options& options) {
    return run<WidthAnimation>(itransform, toWidth, time, options);
}

Handle UIAnimation::WidthFromTo(IUITransform& itransform, float fromWidth, float toWidth, float time,
                                const Options& options) {
    itransform.SetWidth(fromWidth);
    return WidthTo(itransform, toWidth, time, options);
}

Handle UIAnimation::HeightTo(IUITransform& itransform, float toHeight, float time, const Options& options) {
    return run<HeightAnimation>(itransform, toHeight, time, options);
}

Handle UIAnimation::HeightFromTo(IUITransform& itransform, float fromHeight, float toHeight, float time,
                                 const Options& options) {
    itransform.SetHeight(fromHeight);
    return HeightTo(itransform, toHeight, time, options);
}

Handle UIAnimation::SizeTo(IUITransform& itransform, glm::vec2 toSize, float time, const Options& options) {
    return run<SizeAnimation>(itransform, toSize, time, options);
}

Handle UIAnimation::SizeFromTo(IUITransform& itransform, glm::vec2 fromSize, glm::vec2 toSize, float time,
                               const Options& options) {
    itransform.SetWidth(fromSize.x);
    itransform.SetHeight(fromSize.y);
    return SizeTo(itransform, toSize, time, options);
}

Handle UIAnimation::RotateTo(IUITransform& itrans, float rotateTo, float time, const Options& options) {
    return run<RotationYToAnimation>(itrans, rotateTo, time, options);
}

Handle UIAnimation::RotateFromTo(IUITransform& itrans, float from, float rotateTo, float time, const Options& options) {
    itrans.SetRotation3d({0, 0, from});
    return RotateTo(itrans, rotateTo, time, options);
}

Handle UIAnimation::MoveTo(IAcceleratable& iaccel, glm::vec2 toPosition, float time, const Options& options) {
    return run<MoveToAnimation>(iaccel, toPosition, time, options);
}

Handle UIAnimation::MoveFromTo(IAcceleratable& iaccel, glm::vec2 fromPosition, glm::vec2 toPosition, float time,
                               const Options& options) {
    iaccel.SetStartPosition(fromPosition);
    return MoveTo(iaccel, toPosition, time, options);
}

}  // namespace arkon
