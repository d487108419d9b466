#pragma once

#include <vector>

#include "battle/tower/TouchTracker.h"

namespace arkon {

/// Turns each finger on the battlefield into one shot of the tower's weapon. With no finger down, the mouse buttons
/// and the keys 1 to 4 do the same.
class TouchManager : public engine::Component {
public:
    static inline engine::Ref<TouchManager> instance;

    engine::LayerMask mask = engine::kAllLayers;  ///< The layers that can be aimed at.
    float disableHeight = 0;  ///< Pixels at the top of the screen, under the HUD's bar, where no shot starts.

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override { ClearTrackers(); }

    /// Ends every shot. A finger that stays down fires no more.
    void ClearTrackers();
    /// How many shots may live at once.
    static int TouchesMaxCountAllow() { return instance->allowCount; }

    void EndTracking(TouchTracker& tracker);
    /// A finger's shot, once room is made for it.
    TouchTracker& BeginTracking(const engine::Touch& touch);
    /// The mouse's shot, as finger 0.
    TouchTracker& BeginTracking(glm::vec2 mousePos);
    /// The mouse's sphere, as finger 0.
    TouchTracker& BeginTrackingMouseSphere(glm::vec2 mousePos);
    /// A key's shot, as finger `idx`, once room is made for it.
    TouchTracker& BeginTracking(glm::vec2 mousePos, int idx);
    /// Makes room for one more shot by ending the oldest.
    void CheckNewTouch();

private:
    // These answer false when a press in the top strip cut the step short.
    bool ServePointer();
    bool ServeFingers();
    void ServeKeys();

    bool IsInTopStrip(glm::vec2 screenPoint) const;
    TouchTracker* TrackerOf(int fingerId);
    void EndUnserved();

    std::vector<TouchTracker> trackers;  ///< Oldest first.
    int allowCount = 1;
};

}  // namespace arkon
