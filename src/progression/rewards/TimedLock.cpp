/*
 * Stores a lock as a flag and two moments in the profile, and runs a once-a-second countdown from
 * them. LockFor writes the three values and then goes through CheckEndTime, the same path a
 * reopened screen takes, so a fresh lock and a resumed one behave alike. The routine ends the lock
 * when the time is up, or leaves quietly if the stored lock is no longer the one it was started
 * for. Derived classes supply the keys, the offer to refresh and, if they wish, the wording.
 */
#include "progression/rewards/TimedLock.h"

#include <optional>
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "core/save/Prefs.h"
#include "engine/canvas/Label.h"

namespace arkon {
namespace {

// Gives nothing when the stored text can't be parsed as a moment; StartTimeCheck then ends the
// lock, so damaged data can't keep an offer closed for good.
std::optional<engine::DateTime> StoredMoment(std::string_view key) {
    return engine::parseDateTime(Prefs::GetString(key, ""));
}

}  // namespace

bool TimedLock::IsLocked() const {
    return Prefs::GetIntOr(keys.flag, 0) != 0;
}

void TimedLock::LockFor(engine::TimeSpan length) {
    const engine::DateTime start = engine::now();
    Prefs::SetString(keys.start, engine::formatDateTime(start));
    Prefs::SetString(keys.end, engine::formatDateTime(start + length));
    Prefs::SetInt(keys.flag, 1);
    // Flushed before the countdown starts, so that quitting right away doesn't lose the lock.
    Prefs::Save();
    CheckEndTime();
}

void TimedLock::CheckEndTime() {
    // Hidden first, since StartTimeCheck shows it again just when there is time left to count.
    timeText->setActive(false);
    if (IsLocked()) StartTimeCheck();
    RefreshOffer();
}

void TimedLock::StartTimeCheck() {
    const auto start = StoredMoment(keys.start);
    const auto end = StoredMoment(keys.end);
    if (!start || !end || engine::now() >= *end) {
        StopRestoreBonus();
    } else if (*start != *end) {
        timeText->setActive(true);
        // The routine gets the end as read back from the profile, so its later comparison is
        // between two values parsed from the same text.
        startRoutine(CheckRoutine(*end));
    }
}

engine::Routine TimedLock::CheckRoutine(engine::DateTime end) {
    // Remembered because the keys are the same for each profile, and after a switch they would
    // read and unlock another player's offer.
    const int profile = Prefs::Num();
    while (engine::now() < end) {
        // Whole days are dropped before the split, which keeps the hours from 0 to 23.
        const std::chrono::hh_mm_ss left((end - engine::now()) % std::chrono::days(1));
        const std::string text = Describe({.hours = static_cast<int>(left.hours().count()),
                                           .minutes = static_cast<int>(left.minutes().count()),
                                           .seconds = static_cast<int>(left.seconds().count())});
        if (!text.empty()) timeText->getInTree<engine::Label>()->text = text;
        co_await engine::seconds(1);
        // Another profile is current now, or has moved up to this one's number. Its screen will check its own lock.
        if (Prefs::Num() != profile || StoredMoment(keys.end) != end) co_return;
    }
    // The flag must be cleared before the refresh, or the offer would still find itself locked.
    StopRestoreBonus();
    RefreshOffer();
}

void TimedLock::StopRestoreBonus() const {
    timeText->setActive(false);
    Prefs::SetInt(keys.flag, 0);
    // Runs before Save so that what an override writes is flushed together with the cleared flag.
    OnUnlock();
    Prefs::Save();
}

std::string TimedLock::Describe(const Remaining& left) const {
    const std::string seconds = Counted(left.seconds, "seconds");
    std::string minutes = fmt::format("{} {}", Counted(left.minutes, "minutes"), seconds);
    if (left.hours > 0) return fmt::format("{} {}", Counted(left.hours, "hours"), minutes);
    if (left.minutes > 0) return minutes;
    return left.seconds > 0 ? seconds : "";
}

std::string TimedLock::Word(std::string_view unit) {
    return Localization::GetString("Countdown", unit);
}

std::string TimedLock::Counted(int count, std::string_view unit) {
    // A language whose nouns change with the number gives three forms, "one|few|many", chosen as Russian does.
    const std::string forms = Word(unit);
    // These views point into `forms`, which has to stay alive until the text is built.
    std::vector<std::string_view> form;
    for (const auto part : std::views::split(std::string_view(forms), '|')) form.emplace_back(part.begin(), part.end());
    std::size_t pick = 0;
    // With any other number of forms the first one serves every count.
    if (form.size() == 3) {
        const int tens = count % 100;
        const int ones = count % 10;
        // 1 and 21 take the first form, 3 and 24 the second, and 5, 11 and 13 the third; 11 to 14
        // are exceptions to the rule by last digit.
        pick = ones == 1 && tens != 11 ? 0 : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? 1 : 2;
    }
    return fmt::format("{} {}", count, form.at(pick));
}

}  // namespace arkon
