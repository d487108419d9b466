#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "specials/SpecialHot.h"

namespace engine {
class Texture;
}

namespace arkon {

/// Holds the twelve specials, runs their cooldowns during a battle and keeps each profile's hot slots.
class SpecialsLogic : public engine::Component {
public:
    /// The order of `specials`, which the saved hot slots and the upgrade screen's table share.
    enum Index {
        AirStrike,
        AtomicBomb,
        EarthQuake,
        ElectroSputnik,
        ElectroWall,
        Freeze,
        Mines,
        Shield,
        Storm,
        ArkonLaser,
        TimeSlow,
        ToxicBomb
    };

    static constexpr int kSpecials = 12;
    static constexpr int kHotSlots = 6;
    static constexpr int kNoSlot = -1;

    static inline engine::Ref<SpecialsLogic> instance;

    std::vector<engine::Ref<Special>> specials;
    std::vector<SpecialHot> hotsSpecials;         ///< Empty until HotsCreate.
    std::shared_ptr<engine::Texture> hotKeyNull;  ///< The picture of an empty slot.

    void onCreate() override { instance = this; }
    void onUpdate() override;

    static Special& At(int index) { return *instance->specials.at(index); }
    static bool IsAnySpecialBought();

    // Each of these goes to every special in turn.
    void ResetAll();
    static void ClearSpecials();
    static void SaveProgressConsumableSpecials();
    static void DoLocalize();

    /// Makes the empty slots, once.
    static void HotsCreate();
    /// Fills the slots from the profile, leaving out specials that are not owned now (not researched, or spent).
    static void HotsLoad();
    static void HotsSave();
    /// Empties the profile's saved slots, but not those in memory.
    static void HotsClear();
    /// The slot that holds the special, or kNoSlot.
    static int IsSpecialInHots(const Special& sp);
    /// Moves a special into a slot, in place of what that held.
    static void HotKeySpecial(int specialIdx, int toIdx);
    /// Makes the slots anew, empty.
    static void SpecialsCreate();
    /// The icon of the slot's special, or that of an empty slot.
    static std::shared_ptr<engine::Texture> GetHotKeyTexture(int idx);

    /// One frame of every cooldown.
    void DoCoolDown();

private:
    void ForEach(void (Special::*operation)()) const;

    engine::Ref<engine::SceneObject> earthquakeObject;
};

}  // namespace arkon
