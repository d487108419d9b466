#include "gui/quads/AniViewButton.h"

#include "core/timing/UIAnimation.h"
#include "engine/scene/Time.h"
#include "gui/quads/GUIPlaneController.h"

namespace arkon {

constexpr float kRestSeconds = 1;
constexpr float kSpinSpeed = -180;  ///< Degrees a second.

void AniViewButton::Play() {
    Stop();
    UIAnimation::DoRealCallsDelayed(*view, engine::Binding<>(*this, &AniViewButton::Step), 1.0f / fps);
}

void AniViewButton::Stop() {
    UIAnimation::StopAllCalls(*view);
    aniWork = true;
    sign = 1;
    currentTimeDelay = 0;
    ShowFrame(0);
}

bool AniViewButton::Visible() const {
    return view->Visible();
}

void AniViewButton::SetVisible(bool value) {
    view->SetVisible(value);
    if (value) {
        Play();
    } else {
        Stop();
    }
}

void AniViewButton::Remove() {
    view->Remove();
}

void AniViewButton::Step() {
    if (aniWork) ShowFrame(frameCount + sign);
    switch (type) {
        case AniViewButtonType::PingPong: StepPingPong(); break;
        case AniViewButtonType::Simple:
            if (frameCount >= frames) ShowFrame(0);
            break;
        case AniViewButtonType::SimpleAndStop: StepSimpleAndStop(); break;
        case AniViewButtonType::Show:
        case AniViewButtonType::ShowAndRotate: StepShow(); break;
    }
}

void AniViewButton::StepPingPong() {
    if (AtLastFrame()) {
        sign = -1;
    } else if (frameCount <= 0 && Rest()) {
        sign = 1;
    }
}

void AniViewButton::StepSimpleAndStop() {
    if (aniWork) {
        aniWork = !AtLastFrame();
    } else if (Rest()) {
        ShowFrame(0);
    }
}

void AniViewButton::StepShow() {
    if (!AtLastFrame()) return;
    aniWork = false;
    UIAnimation::StopAllCalls(*view);
    if (type == AniViewButtonType::ShowAndRotate)
        UIAnimation::DoFuncEveryFrame(*view, engine::Binding<>(*this, &AniViewButton::Spin));
}

void AniViewButton::Spin() {
    view->SetRotation3d(view->Rotation3d() + glm::vec3(0, 0, kSpinSpeed * engine::frameTime()));
}

void AniViewButton::ShowFrame(int frame) {
    frameCount = frame;
    view->SetOffSet({static_cast<float>(frame) / frames, 0});
}

bool AniViewButton::Rest() {
    currentTimeDelay += 1.0f / fps;
    aniWork = currentTimeDelay > kRestSeconds;
    if (aniWork) currentTimeDelay = 0;
    return aniWork;
}

}  // namespace arkon
