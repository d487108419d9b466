#pragma once

#include "engine/scene/Ref.h"

namespace arkon {

class GUIPlaneController;

/// Plays a quad's texture as a strip of frames, on real time. Its creator makes the quad and tiles it to one frame.
class AniViewButton : public engine::Entity {
public:
    enum class AniViewButtonType {
        PingPong,       ///< Forward, back, a pause, and again.
        Simple,         ///< Round and round.
        ShowAndRotate,  ///< Once; then the last frame spins.
        Show,           ///< Once.
        SimpleAndStop,  ///< Forward, a pause on the last frame, and again.
    };

    engine::Ref<GUIPlaneController> view;
    int frames = 1;
    int fps = 1;
    AniViewButtonType type = AniViewButtonType::PingPong;

    /// From the first frame.
    void Play();
    /// Back to the first frame.
    void Stop();

    bool Visible() const;
    /// Also plays or stops it.
    void SetVisible(bool value);
    void Remove();

private:
    void Step();
    void StepPingPong();
    void StepSimpleAndStop();
    void StepShow();
    void Spin();
    void ShowFrame(int frame);
    bool AtLastFrame() const { return frameCount >= frames - 1; }
    /// Counts one step of the pause between two runs; true, and running again, when it is over.
    bool Rest();

    int frameCount = 0;
    int sign = 1;
    bool aniWork = true;
    float currentTimeDelay = 0;
};

}  // namespace arkon
