#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace arkon {

/// One row of the top-10 table.
class ScorePlayer {
public:
    ScorePlayer(std::string n, float s) : name(std::move(n)), score(s) {}

    const std::string& Name() const { return name; }
    float Score() const { return score; }
    /// 1 to 10; 0 until the row is placed.
    int Position() const { return pos; }
    void SetPosition(int position) { pos = position; }

private:
    std::string name;
    float score;
    int pos = 0;
};

/// The save store as one player profile sees it: every value is text under its key followed by the profile's number.
/// Writes reach the disk with Save().
class Prefs {
public:
    static constexpr int kMaxProfiles = 5;
    static constexpr int kTopRows = 10;

    /// "No Key", after an error line, when the entry is missing.
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defValue);
    /// A missing entry is logged as an error; it and one that is no number read as `defVal`.
    static int GetInt(std::string_view key, int defVal = 0);
    static float GetFloat(std::string_view key);
    /// For keys that a profile may not have yet: nothing is logged.
    static int GetIntOr(std::string_view key, int fallback);
    static float GetFloatOr(std::string_view key, float fallback);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool CheckKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// The store's own key for a value of any profile.
    static std::string KeyOf(std::string_view key, int profile);

    /// The current profile. A stored value that names none of the profiles reads as 0.
    static int Num();
    static void SetNum(int profile);
    /// The number of profiles. When the stored value is damaged they are counted, so that none is taken for free.
    static int Count();
    static void SetCount(int count);

    static void Save();
    static void deleteAllPrefs();

    static ScorePlayer GetTop(int pos);
    /// The position that the player took, or 0 for a score too low. An equal score goes below.
    static int AddScorePlayer(ScorePlayer& player);
    static void ResetTop10();
    static void SavePlayerAt(ScorePlayer& player, int pos);
    /// Rows from `pos` on go one place down; the last row is dropped.
    static void MoveDownScorePlayersFromPos(int pos);
};

}  // namespace arkon
