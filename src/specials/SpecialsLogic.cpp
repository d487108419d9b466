/*
 * Passes battle-wide operations on to every special and keeps the hot slots in step with the
 * profile. The slots exist in memory as special and index, and in the profile as the index alone;
 * HotsLoad and HotsSave carry them across. Slots must have been made by HotsCreate or HotsLoad
 * before one is assigned or its picture asked for.
 */
#include "specials/SpecialsLogic.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "core/save/Prefs.h"
#include "engine/Log.h"
#include "specials/Special.h"
#include "specials/aiming/SpecialTouchManager.h"

namespace arkon {

namespace {

// Slot 2 is kept under "hotSpecialSlot2"; a change to this form would lose the slots already
// saved.
std::string SlotKey(int slot) {
    return "hotSpecialSlot" + std::to_string(slot);
}

/// The special whose index the profile keeps in the slot, if it is owned now, or kEmpty. After a battle that is
/// the battle's end state: a special that spent its last charge is not owned until the next level is made.
int SavedSpecial(int slot) {
    const int index = Prefs::GetIntOr(SlotKey(slot), SpecialHot::kEmpty);
    // The range is tested before At, which throws on an index outside the list. A missing key
    // reads as kEmpty and fails the first test.
    const bool owned = index >= 0 && index < SpecialsLogic::kSpecials && SpecialsLogic::At(index).bought;
    return owned ? index : SpecialHot::kEmpty;
}

}  // namespace

void SpecialsLogic::onUpdate() {
    const GUIMain::Screens screen = GUIMain::CurrentScreen();
    const bool inBattle = screen == GUIMain::Screens::GameScreen || screen == GUIMain::Screens::BossFight;
    // Cooldowns stand still on other screens and while the level is paused.
    if (inBattle && !Level::instance->pause) DoCoolDown();
}

bool SpecialsLogic::IsAnySpecialBought() {
    return std::ranges::any_of(instance->specials, [](const engine::Ref<Special>& special) { return special->bought; });
}

void SpecialsLogic::ForEach(void (Special::*operation)()) const {
    // A call through a member pointer is still virtual, so each kind's override runs.
    for (const auto& special : specials) std::invoke(operation, *special);
}

void SpecialsLogic::DoCoolDown() {
    ForEach(&Special::Repeat);
}

void SpecialsLogic::ResetAll() {
    ForEach(&Special::Reset);
}

void SpecialsLogic::ClearSpecials() {
    SpecialTouchManager::instance->Abandon();
    instance->ForEach(&Special::Clear);
}

void SpecialsLogic::SaveProgressConsumableSpecials() {
    instance->ForEach(&Special::CheckConsumable);
}

void SpecialsLogic::DoLocalize() {
    instance->earthquakeObject = engine::instantiate(At(EarthQuake).object());
    instance->ForEach(&Special::DoLocalize);
}

void SpecialsLogic::HotsCreate() {
    // Slots that are already filled are kept; SpecialsCreate would empty them.
    if (instance->hotsSpecials.empty()) SpecialsCreate();
}

void SpecialsLogic::SpecialsCreate() {
    engine::logInfo("HotsCreate count = {}", kHotSlots);
    instance->hotsSpecials.assign(kHotSlots, SpecialHot());
}

// The specials must have been reset for the current profile before this, since ownership is read
// from their bought flag.
void SpecialsLogic::HotsLoad() {
    HotsCreate();
    for (int slot = 0; slot < kHotSlots; ++slot) {
        // Gives a new profile an entry for each slot.
        if (!Prefs::CheckKey(SlotKey(slot))) Prefs::SetInt(SlotKey(slot), SpecialHot::kEmpty);
        SpecialHot& hot = instance->hotsSpecials[slot];
        // A slot is either set or cleared, so nothing stays from the profile loaded before. A
        // special left out here keeps its saved entry until HotsSave writes the slots back.
        if (const int index = SavedSpecial(slot); index != SpecialHot::kEmpty)
            hot.SetSpecial(At(index), index);
        else
            hot.Clear();
    }
}

void SpecialsLogic::HotsSave() {
    // Goes by the slots in memory, so nothing is written before they are made; an empty one is
    // saved as -1.
    for (int slot = 0; slot < std::ssize(instance->hotsSpecials); ++slot)
        Prefs::SetInt(SlotKey(slot), instance->hotsSpecials[slot].Index());
}

void SpecialsLogic::HotsClear() {
    for (int slot = 0; slot < kHotSlots; ++slot) Prefs::SetInt(SlotKey(slot), SpecialHot::kEmpty);
}

int SpecialsLogic::IsSpecialInHots(const Special& sp) {
    const auto& slots = instance->hotsSpecials;
    // Chosen is asked first because an empty slot has no special to read a name from. Before the
    // slots are made the search finds nothing and gives kNoSlot.
    const auto found = std::ranges::find_if(
        slots, [&](const SpecialHot& hot) { return hot.Chosen() && hot.SpecialItem()->specialName == sp.specialName; });
    return found == slots.end() ? kNoSlot : static_cast<int>(found - slots.begin());
}

void SpecialsLogic::HotKeySpecial(int specialIdx, int toIdx) {
    Special& special = At(specialIdx);
    // Clearing the old slot first keeps a special in one slot at most. Moved from slot 1 to 4, it
    // leaves 1 empty and replaces what 4 held; dropped on its own slot, it is cleared and set
    // again, where the reverse order would wipe it.
    if (const int from = IsSpecialInHots(special); from != kNoSlot) instance->hotsSpecials[from].Clear();
    instance->hotsSpecials.at(toIdx).SetSpecial(special, specialIdx);
}

std::shared_ptr<engine::Texture> SpecialsLogic::GetHotKeyTexture(int idx) {
    // Throws for an index outside the slots, and so for any index before they are made.
    const SpecialHot& hot = instance->hotsSpecials.at(idx);
    return hot.Chosen() ? hot.SpecialItem()->icon : instance->hotKeyNull;
}

}  // namespace arkon
