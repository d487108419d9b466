#pragma once

#include <memory>

#include "engine/Resettable.h"
#include "specials/Special.h"

namespace engine {
class Texture;
}  // namespace engine

namespace arkon {

class GUIPlaneController;

/// Freezes every enemy at once, and those that come while the frost lasts.
class SpecialFreeze : public Special {
public:
    static bool IsActive() { return isActive; }

    std::shared_ptr<engine::Texture> specialFreezeTexture;  ///< Covers the screen.
    float freezeTime = 0;                                   ///< Seconds of game time, after research.
    float freezeUpdateTimer = 1.5f;                         ///< The least wait between two rounds of newcomers.

    void setSettings(const std::string& name) override;
    void UseSpecial() override;
    /// Also takes the frost off the screen.
    void Clear() override;
    void onGui() override;

    // The special's own frost, which lies under the HUD's.
    void ShowFrozenFrame();
    void HideFrozenFrame();
    void HideFrozenFrameAnimated();

private:
    void FreezeField() const;
    void CoverScreen();
    void MeltScreen();
    void EndWeather();

    static inline engine::Resettable<bool> isActive{false};

    engine::Ref<GUIPlaneController> freezeScreen;
};

}  // namespace arkon
