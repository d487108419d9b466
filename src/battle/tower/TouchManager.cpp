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
    if (engine::input().touches().empty() ? ServePointer() : ServeFingers()) EndUnserved();
}

void TouchManager::ClearTrackers() {
    for (TouchTracker& tracker : trackers) tracker.End();
    trackers.clear();
}

bool TouchManager::ServePointer() {
    allowCount = 1;
    const engine::Input& input = engine::input();
    const glm::vec2 mouse = input.mousePosition();
    if (TouchTracker* tracker = TrackerOf(kPointerId)) {
        if (input.held(Key::RightMouse)) tracker->UpdateIt(mouse);
    } else if (const auto weapon = PressedPointerWeapon()) {
        if (IsInTopStrip(mouse)) return false;
        trackers.emplace_back(mouse, weapon, mask);
    }
    ServeKeys();
    return true;
}

engine::Ref<WeaponArkonParent> TouchManager::PressedPointerWeapon() {
    if (engine::input().pressed(Key::RightMouse)) return ArkonScript::instance->lightningPreFab;
    const bool firesSphere = engine::input().pressed(Key::LeftMouse) && WeaponChanger::IsSphereReady();
    return firesSphere ? WeaponChanger::instance->weapons[WeaponChanger::Sphere] : nullptr;
}

void TouchManager::ServeKeys() {
    for (int finger = 0; finger < std::ssize(kFingerKeys); ++finger) {
        if (!engine::input().pressed(kFingerKeys[finger])) continue;
        CheckNewTouch();
        trackers.emplace_back(pointOfKey(finger), ArkonScript::instance->lightningPreFab, mask).fingerId = finger;
    }
    for (int finger = 0; finger < std::ssize(kFingerKeys); ++finger) {
        TouchTracker* tracker = TrackerOf(finger);
        if (tracker && engine::input().held(kFingerKeys[finger])) tracker->UpdateIt(pointOfKey(finger));
    }
}

bool TouchManager::ServeFingers() {
    const ArkonScript& tower = *ArkonScript::instance;
    const bool several = MultiLightningUpgrade::isBought && !tower.specialWeaponActive;
    allowCount = several ? *MultiLightningUpgrade::maxCountOfLightnings : 1;

    for (const engine::Touch& touch : engine::input().touches()) {
        if (TouchTracker* tracker = TrackerOf(touch.fingerId)) {
            tracker->UpdateIt(touch.position);
        } else if (touch.phase == engine::TouchPhase::Began) {
            if (IsInTopStrip(touch.position)) return false;
            CheckNewTouch();
            trackers.emplace_back(touch, tower.lightningPreFab, mask);
        }
    }
    return true;
}

bool TouchManager::IsInTopStrip(glm::vec2 screenPoint) const {
    return static_cast<float>(engine::device().height) - screenPoint.y < disableHeight;
}

TouchTracker* TouchManager::TrackerOf(int fingerId) {
    const auto found = std::find_if(trackers.rbegin(), trackers.rend(),
                                    [&](const TouchTracker& tracker) { return tracker.fingerId == fingerId; });
    return found == trackers.rend() ? nullptr : &*found;
}

void TouchManager::CheckNewTouch() {
    engine::logInfo("Tracker Count = {} allow = {}", trackers.size(), allowCount);
    if (trackers.empty() || std::ssize(trackers) < allowCount) return;
    trackers.front().End();
    trackers.erase(trackers.begin());
}

void TouchManager::EndUnserved() {
    for (TouchTracker& tracker : trackers) {
        if (!tracker.IsDirty()) tracker.End();
    }
    std::erase_if(trackers, [](const TouchTracker& tracker) { return !tracker.IsDirty(); });
}

}  // namespace arkon
