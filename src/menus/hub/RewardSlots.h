#pragma once

#include <array>
#include <string>

#include "core/audio/AudioSourceRK.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace arkon {

/// The hub's offers, and the panel on which it shows a reward.
class RewardSlots : public engine::Component {
public:
    struct Slot {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::SceneObject> invitation;  ///< Gives its place to the countdown while the slot is locked.
        engine::Ref<engine::Label> caption;           ///< The money slot has its amounts instead.
        engine::Color sceneColor = engine::kWhite;    ///< The caption's colour as the hub was built.
    };

    static inline engine::Ref<RewardSlots> instance;

    Slot money, repair, daily;
    std::array<engine::Ref<engine::Label>, 3> amounts;
    engine::Ref<engine::SceneObject> awardsPanelGroup;
    AudioClip awardPanelClip;

    void onCreate() override { instance = this; }

    /// Brings every slot up to date with the profile's locks.
    void Open() const;
    void RefreshAdsMoneySlot() const;
    /// Offers the free repair to a tower that lacks life or energy, unless its lock holds.
    void RefreshRestoreSlot() const;
    void RefreshDailySlot() const;

    void ShowAwardPanel(bool bShow) const;
    void SetIcon(const engine::Sprite& iconSprite) const;
    void SetText(std::string newText) const;

    // Buttons
    void OnAdsRewardMoneyHandler() const;
    void OnAdsRewardRepairHandler() const;
    void OnGetUranusHandler() const;
    void OnDailyBonusHandler() const;
};

}  // namespace arkon
