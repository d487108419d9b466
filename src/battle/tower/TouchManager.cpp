/*
 * Turns touches, or the mouse and number keys when there are none, into trackers that fire the
 * tower's weapons. Each frame onUpdate marks all trackers clean, lets one of the Serve methods
 * update or begin them, and ends those that nobody served. A new press in the top strip breaks
 * this off for the frame. `allowCount` must be set before CheckNewTouch makes room for a newcomer.
 */
#include "battle/tower/TouchManager.h"

#include <algorithm>
#include <array>

#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponChanger.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "progression/upgrades/MultiLightningUpgrade.h"

namespace arkon {
namespace {

using engine::Key;

constexpr int kPointerId = 0;
/// Each key stands for the finger with its index.
constexpr std::array kFingerKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};

// The third key is finger 2 and points at x 100, y 200.
glm::vec2 pointOfKey(int finger) {
    return {100, 100 * finger};
}

}  // namespace

void TouchManager::onCreate() {
    instance = this;
    engine::input().setMultiTouch(true);
}

void TouchManager::onUpdate() {
    for (TouchTracker& tracker : trackers) tracker.Clean();
    // After a false answer some trackers may not have had their turn yet, so ending the unserved
    // ones would cut off fingers that are still down.
    if (engine::input().touches().empty() ? ServePointer() : ServeFingers()) EndUnserved();
}

void TouchManager::ClearTrackers() {
    // Each tracker is told to end before the list drops it.
    for (TouchTracker& tracker : trackers) tracker.End();
    trackers.clear();
}

bool TouchManager::ServePointer() {
    // This holds for the keys too, so pressing a second key ends the first key's tracker.
    allowCount = 1;
    const engine::Input& input = engine::input();
    const glm::vec2 mouse = input.mousePosition();
    // The first key shares this id, so while its tracker lives a mouse press begins no other.
    if (TouchTracker* tracker = TrackerOf(kPointerId)) {
        if (input.held(Key::RightMouse)) tracker->UpdateIt(mouse);
    } else if (input.pressed(Key::RightMouse)) {
        if (IsInTopStrip(mouse)) return false;
        BeginTracking(mouse);
    } else if (input.pressed(Key::LeftMouse) && WeaponChanger::IsSphereReady()) {
        if (IsInTopStrip(mouse)) return false;
        BeginTrackingMouseSphere(mouse);
    }
    ServeKeys();
    return true;
}

void TouchManager::ServeKeys() {
    for (int finger = 0; finger < std::ssize(kFingerKeys); ++finger) {
        if (engine::input().pressed(kFingerKeys[finger])) BeginTracking(pointOfKey(finger), finger);
    }
    // A separate pass, because beginning a tracker can remove another; pointers are looked up only
    // once the list has settled.
    for (int finger = 0; finger < std::ssize(kFingerKeys); ++finger) {
        TouchTracker* tracker = TrackerOf(finger);
        if (tracker && engine::input().held(kFingerKeys[finger])) tracker->UpdateIt(pointOfKey(finger));
    }
}

bool TouchManager::ServeFingers() {
    const ArkonScript& tower = *ArkonScript::instance;
    const bool several = MultiLightningUpgrade::isBought && !tower.specialWeaponActive;
    // The limit is read only if the upgrade is bought; otherwise, or during a special, one finger
    // counts.
    allowCount = several ? *MultiLightningUpgrade::maxCountOfLightnings : 1;

    for (const engine::Touch& touch : engine::input().touches()) {
        if (TouchTracker* tracker = TrackerOf(touch.fingerId)) {
            tracker->UpdateIt(touch.position);
        } else if (touch.phase == engine::TouchPhase::Began) {
            if (IsInTopStrip(touch.position)) return false;
            BeginTracking(touch);
        }
    }
    return true;
}

bool TouchManager::IsInTopStrip(glm::vec2 screenPoint) const {
    // Points count y from the bottom: on a screen 768 high, a `disableHeight` of 100 blocks
    // everything above 668.
    return static_cast<float>(engine::device().height) - screenPoint.y < disableHeight;
}

TouchTracker* TouchManager::TrackerOf(int fingerId) {
    // Searches from the back, so the newest tracker wins if two share an id.
    const auto found = std::find_if(trackers.rbegin(), trackers.rend(),
                                    [&](const TouchTracker& tracker) { return tracker.fingerId == fingerId; });
    return found == trackers.rend() ? nullptr : &*found;
}

void TouchManager::EndTracking(TouchTracker& tracker) {
    tracker.End();
    // Compares addresses, as ids may repeat. The caller's reference is no longer valid afterwards.
    std::erase_if(trackers, [&](const TouchTracker& listed) { return &listed == &tracker; });
}

TouchTracker& TouchManager::BeginTracking(const engine::Touch& touch) {
    CheckNewTouch();
    return trackers.emplace_back(touch, ArkonScript::instance->lightningPreFab, mask);
}

// Makes no room first, since ServePointer calls it only while finger 0 has no tracker.
TouchTracker& TouchManager::BeginTracking(glm::vec2 mousePos) {
    return trackers.emplace_back(mousePos, ArkonScript::instance->lightningPreFab, mask);
}

TouchTracker& TouchManager::BeginTrackingMouseSphere(glm::vec2 mousePos) {
    return trackers.emplace_back(mousePos, WeaponChanger::instance->weapons[WeaponChanger::Sphere], mask);
}

TouchTracker& TouchManager::BeginTracking(glm::vec2 mousePos, int idx) {
    CheckNewTouch();
    TouchTracker& tracker = trackers.emplace_back(mousePos, ArkonScript::instance->lightningPreFab, mask);
    tracker.fingerId = idx;
    return tracker;
}

void TouchManager::CheckNewTouch() {
    engine::logInfo("Tracker Count = {} allow = {}", trackers.size(), allowCount);
    // With three allowed and three listed, a fourth ends the oldest. The test for an empty list
    // protects `front` should the limit be zero.
    if (trackers.empty() || std::ssize(trackers) < allowCount) return;
    EndTracking(trackers.front());
}

void TouchManager::EndUnserved() {
    // Ending and erasing are two passes with the same test, so End must not make a tracker dirty,
    // or it would stay listed.
    for (TouchTracker& tracker : trackers) {
        if (!tracker.IsDirty()) tracker.End();
    }
    std::erase_if(trackers, [](const TouchTracker& tracker) { return !tracker.IsDirty(); });
}

}  // namespace arkon
