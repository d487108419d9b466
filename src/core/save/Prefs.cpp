/*
 * Turns a profile's key into the store's key by adding the current profile's number, and passes
 * values through as text. That number is looked up at each access, so SetNum() redirects the very
 * next read or write. "number", "count" and the top-10 rows belong to no profile and go to the
 * store directly. Num() checks itself against Count(), so the two values have to be kept in step.
 */
#include "core/save/Prefs.h"

#include "engine/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/storage/Store.h"

namespace arkon {
namespace {

using engine::store;

std::string currentKey(std::string_view key) {
    return Prefs::KeyOf(key, Prefs::Num());
}
std::string topNameKey(int pos) {
    return fmt::format("nameTop{}", pos);
}
std::string topScoreKey(int pos) {
    return fmt::format("scoreTop{}", pos);
}

}  // namespace

std::string Prefs::KeyOf(std::string_view key, int profile) {
    // "money" for profile 2 is "money2". Profiles 0 to 4 add a single digit, so two different keys
    // can't run together.
    return fmt::format("{}{}", key, profile);
}

std::string Prefs::GetString(std::string_view key) {
    if (!CheckKey(key)) engine::logError("errror key = {}", currentKey(key));
    return GetString(key, "No Key");
}

std::string Prefs::GetString(std::string_view key, std::string_view defValue) {
    return store().getString(currentKey(key), defValue);
}

int Prefs::GetInt(std::string_view key, int defVal) {
    // The text "No Key" of a missing entry doesn't parse, which is how it ends up as defVal.
    return engine::parseInt(GetString(key)).value_or(defVal);
}

float Prefs::GetFloat(std::string_view key) {
    return engine::parseFloat(GetString(key)).value_or(0);
}

int Prefs::GetIntOr(std::string_view key, int fallback) {
    // Uses the two-argument GetString(), which has no error line.
    return engine::parseInt(GetString(key, "")).value_or(fallback);
}

float Prefs::GetFloatOr(std::string_view key, float fallback) {
    return engine::parseFloat(GetString(key, "")).value_or(fallback);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    store().setString(currentKey(key), value);
}

void Prefs::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Prefs::SetFloat(std::string_view key, float value) {
    SetString(key, engine::formatFloat(value));
}

bool Prefs::CheckKey(std::string_view key) {
    return store().has(currentKey(key));
}

void Prefs::DeleteKey(std::string_view key) {
    store().remove(currentKey(key));
}

int Prefs::Num() {
    const int stored = engine::parseInt(store().getString("number")).value_or(0);
    // With a count of 3, 0 to 2 are accepted and 3 reads as 0. A new profile's number therefore
    // takes effect only once the count has been raised above it.
    return stored > 0 && stored < Count() ? stored : 0;
}

void Prefs::SetNum(int profile) {
    store().setString("number", std::to_string(profile));
}

int Prefs::Count() {
    if (!store().has("count")) return 0;
    // Text that is no number becomes -1, which fails the range check and leads to the count by
    // names.
    const int stored = engine::parseInt(store().getString("count")).value_or(-1);
    if (stored >= 0 && stored <= kMaxProfiles) return stored;

    // Goes through playerName0, playerName1 and so on, and stops at the first one missing.
    int named = 0;
    while (named < kMaxProfiles && store().has(KeyOf("playerName", named))) ++named;
    return named;
}

void Prefs::SetCount(int count) {
    store().setString("count", std::to_string(count));
}

void Prefs::Save() {
    store().save();
}

void Prefs::deleteAllPrefs() {
    store().clear();
}

ScorePlayer Prefs::GetTop(int pos) {
    ScorePlayer row(store().getString(topNameKey(pos)), store().getFloat(topScoreKey(pos)));
    row.SetPosition(pos);
    return row;
}

void Prefs::SavePlayerAt(ScorePlayer& player, int pos) {
    player.SetPosition(pos);
    store().setFloat(topScoreKey(pos), player.Score());
    store().setString(topNameKey(pos), player.Name());
}

void Prefs::MoveDownScorePlayersFromPos(int pos) {
    // Works from the bottom up, so each row is copied before it is overwritten: for pos 8, 9 goes
    // to 10 and then 8 to 9. Row 8 keeps its old content until the caller writes it.
    for (int place = kTopRows; place > pos; --place) {
        ScorePlayer above = GetTop(place - 1);
        SavePlayerAt(above, place);
    }
}

int Prefs::AddScorePlayer(ScorePlayer& player) {
    for (int pos = 1; pos <= kTopRows; ++pos) {
        // Strictly lower, so against 50, 40, 30 a score of 40 takes place 3.
        if (GetTop(pos).Score() < player.Score()) {
            MoveDownScorePlayersFromPos(pos);
            SavePlayerAt(player, pos);
            return pos;
        }
    }
    return 0;
}

void Prefs::ResetTop10() {
    ScorePlayer nobody("NoName", 0);
    for (int pos = 1; pos <= kTopRows; ++pos) SavePlayerAt(nobody, pos);
}

}  // namespace arkon
