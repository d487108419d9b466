#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {
class Texture;
class ValueBar;
}  // namespace engine

namespace arkon {

class IProgressAble;

/// The HUD's bar for a running special. There is one for all of them; it belongs to the one that started it last and
/// ignores the others.
class SpecialProgress : public engine::Component {
public:
    engine::Ref<engine::SceneObject> progressGroup;  ///< With the bar "SpecialProgress" and the image "Icon".
    float updateProgressTimer = 0.1f;                ///< Seconds between the steps of a bar that runs by itself.

    /// Slides in, full, for the caller to feed.
    void StartProgress(const std::shared_ptr<engine::Texture>& icon, std::string_view specialName);
    /// Slides in and runs down over `specialTime` seconds of game time.
    void StartProgressWithRoutine(float specialTime, const std::shared_ptr<engine::Texture>& icon,
                                  std::string_view specialName);
    void UpdateProgress(const IProgressAble& iprogress, std::string_view specialName);
    /// Slides out and brings the hot buttons back.
    void StopProgress(std::string_view specialName);
    /// Only stops a bar that runs by itself.
    void StopProgress() { stopRoutines(); }
    /// Slides the bar in, or out.
    void ShowProgress();
    void HideProgress();
    /// Greys the icon.
    void RefreshHotIcons();

private:
    engine::Routine RunDown(float seconds);
    engine::ValueBar& Bar() const;

    std::string lastUsedSpecialName;
};

}  // namespace arkon
