#pragma once

#include <span>
#include <string>
#include <string_view>

namespace arkon {

/// Adds, renames, deletes and loads the profiles that share the device. They are numbered from 0 without gaps.
/// Nothing here flushes the store.
class ProfileLogic {
public:
    /// Reloads every system from the current profile.
    static void SelectProfile();

    /// Adds a profile with its first values at the end, and makes it current. Logs each default that it writes.
    static void NewProfile(const std::string& prName);
    /// The same, unlogged, as the profiles screen makes one.
    static void CreateProfile(const std::string& name);
    /// Writes the registry's entries from the fourth on into the current profile, as a new profile has them.
    static void WriteNewProfileDefaults();
    /// Removes every key stored under the number `profile`, but those named in `kept`.
    static void EraseProfile(int profile, std::span<const std::string_view> kept = {});
    /// Before a first profile is made under `profile`: removes what an earlier one left there, but the reward flags
    /// that the start has just written.
    static void EraseLeftoversBeforeFirstProfile(int profile);
    static void RenameProfile(const std::string& newName);
    /// Removes the current profile; the later ones move down with everything they own.
    static void DeleteProfile();
    /// Gives the current profile its first progress again; its name, options, Zennars and skins stay.
    static void ResetProgress();

private:
    static void AddProfile(const std::string& name, bool logged);
};

}  // namespace arkon
