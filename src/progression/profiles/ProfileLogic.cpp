/*
 * Keeps the profiles in one flat store, where the last digit of a key is the number of the profile
 * that owns it. Erasing and moving scan the stored keys for that digit, so keys without a
 * registered default are covered too. Prefs writes to the current profile, so its number has to be
 * set before any value.
 */
#include "progression/profiles/ProfileLogic.h"

#include <algorithm>
#include <array>

#include "battle/level/Level.h"
#include "core/save/Prefs.h"
#include "core/save/Profile.h"
#include "engine/Log.h"
#include "engine/storage/Store.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/options/OptionsMenuRK.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/results/StatsLogic.h"
#include "progression/skins/SkinMenu.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "specials/SpecialsLogic.h"

namespace arkon {
namespace {

using engine::store;

// Positions in the profile defaults.
constexpr std::size_t kFirstOfNewProfile = 3;
// Entries 3 to 13 are written for a new profile but left alone by ResetProgress, so inserting an
// entry before either position changes what a reset overwrites.
constexpr std::size_t kFirstOfNewGame = 14;

void writeDefaultsFrom(std::size_t first, bool logged) {
    const auto& defaults = Profile::instance->defPrefs;
    for (std::size_t i = first; i < defaults.size(); ++i) {
        Prefs::SetString(defaults[i].key, defaults[i].val);
        if (logged)
            engine::logInfo("{} = {}||||  = {}", defaults[i].key, defaults[i].val, store().getString(defaults[i].key));
    }
}

/// The device's own numbered keys: the top-10 table, and the levels that achievements have counted.
bool isNumberedGlobal(std::string_view key) {
    // "nameTop3" gives the stem "nameTop"; a bare "12" gives an empty one, because npos + 1 wraps
    // to 0.
    const std::string_view stem = key.substr(0, key.find_last_not_of("0123456789") + 1);
    return stem.empty() || stem == "nameTop" || stem == "scoreTop";
}

/// Every key that a profile has, without its number. Many are in no registry: researches, locks, the battle energy.
std::vector<std::string> keysOfProfile(int profile) {
    // With two digits, profile 10's "x10" would pass for a key "x1" of profile 0.
    static_assert(Prefs::kMaxProfiles <= 10, "a profile's number is one digit");
    std::vector<std::string> keys;
    for (const std::string& key : store().keys()) {
        if (key.ends_with(std::to_string(profile)) && !isNumberedGlobal(key))
            keys.push_back(key.substr(0, key.size() - 1));
    }
    return keys;
}

}  // namespace

void ProfileLogic::EraseProfile(int profile, std::span<const std::string_view> kept) {
    for (const std::string& key : keysOfProfile(profile)) {
        if (std::ranges::find(kept, key) == kept.end()) store().remove(Prefs::KeyOf(key, profile));
    }
}

void ProfileLogic::EraseLeftoversBeforeFirstProfile(int profile) {
    constexpr std::array<std::string_view, 3> kWrittenAtStart{"DailyBonusLocked", "AdsMoneySlot", "AdsMoneySlotLocked"};
    EraseProfile(profile, kWrittenAtStart);
}

void ProfileLogic::WriteNewProfileDefaults() {
    writeDefaultsFrom(kFirstOfNewProfile, false);
}

// The energy isn't reloaded here; the profiles screen calls CreateUranus after this.
void ProfileLogic::SelectProfile() {
    UpgradeLogic::instance->ResearchesLoadAll();
    OptionsMenuRK::ProfileLoad();
    Level::instance->ProfileLoad();
    SpecialsLogic::instance->ResetAll();
    SkinMenu::SetCurrentSkin();
    TransitionMenuRK2::instance->UpdateValues();
    StatsLogic::instance->RestoreProgressLevel();
}

void ProfileLogic::NewProfile(const std::string& prName) {
    AddProfile(prName, true);
}

void ProfileLogic::CreateProfile(const std::string& name) {
    AddProfile(name, false);
}

void ProfileLogic::AddProfile(const std::string& name, bool logged) {
    // Numbers have no gaps, so the count is the next free one: after profiles 0 and 1 comes 2.
    const int number = Prefs::Count();
    EraseProfile(number);  // Whatever was written there while no profile had the number.
    Prefs::SetNum(number);
    Prefs::SetCount(number + 1);

    Prefs::SetString("playerName", name);
    Prefs::SetInt("playerLevel", 1);
    Prefs::SetInt("playerScore", 0);
    Prefs::SetInt("AdsMoneySlot", 0);
    Prefs::SetInt("AdsMoneySlotLocked", 0);
    writeDefaultsFrom(kFirstOfNewProfile, logged);
    // The defaults hold a difficulty for a new game; a new profile starts at the one being played.
    Prefs::SetInt("difficulty", static_cast<int>(Level::instance->difficulty));
}

void ProfileLogic::RenameProfile(const std::string& newName) {
    // The old name has to be read before the next line overwrites it.
    UranusEnergy::instance->FollowRename(Prefs::GetString("playerName", ""), newName);
    Prefs::SetString("playerName", newName);
}

void ProfileLogic::DeleteProfile() {
    const int last = Prefs::Count() - 1;
    // With three profiles and 1 deleted, 2 is copied over 1, then 2 is erased and the count
    // becomes 2. The current number stays, so after deleting the highest one it points past the
    // end until the caller selects another.
    for (int profile = Prefs::Num(); profile < last; ++profile) {
        // Otherwise keys that the next profile lacks would survive and pass to it.
        EraseProfile(profile);
        for (const std::string& key : keysOfProfile(profile + 1)) {
            store().setString(Prefs::KeyOf(key, profile), store().getString(Prefs::KeyOf(key, profile + 1)));
        }
        // Saved while the source still exists; the next erase removes it.
        Prefs::Save();
    }
    EraseProfile(last);
    Prefs::SetCount(last);
}

void ProfileLogic::ResetProgress() {
    writeDefaultsFrom(kFirstOfNewGame, false);
}

}  // namespace arkon
