#include "progression/rewards/TimedLock.h"

#include <optional>

#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "core/save/Prefs.h"
#include "engine/canvas/Label.h"

namespace arkon {
namespace {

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
    Prefs::Save();
    CheckEndTime();
}

void TimedLock::CheckEndTime() {
    stopRoutines();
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
        startRoutine(CheckRoutine(*end));
    }
}

engine::Routine TimedLock::CheckRoutine(engine::DateTime end) {
    const int profile = Prefs::Num();
    while (engine::now() < end) {
        const std::chrono::hh_mm_ss left((end - engine::now()) % std::chrono::days(1));
        const std::string text = Describe({.hours = static_cast<int>(left.hours().count()),
                                           .minutes = static_cast<int>(left.minutes().count()),
                                           .seconds = static_cast<int>(left.seconds().count())});
        if (!text.empty()) timeText->getInTree<engine::Label>()->text = text;
        co_await engine::seconds(1);
        // Another profile is current now, or has moved up to this one's number. Its screen will check its own lock.
        if (Prefs::Num() != profile || StoredMoment(keys.end) != end) co_return;
    }
    StopRestoreBonus();
    RefreshOffer();
}

void TimedLock::StopRestoreBonus() const {
    timeText->setActive(false);
    Prefs::SetInt(keys.flag, 0);
    OnUnlock();
    Prefs::Save();
}

std::string TimedLock::Describe(const Remaining& left) const {
    const std::string seconds = fmt::format("{} {}", left.seconds, Word("seconds"));
    std::string minutes = fmt::format("{} {} {}", left.minutes, Word("minutes"), seconds);
    if (left.hours > 0) return fmt::format("{} {} {}", left.hours, Word("hours"), minutes);
    if (left.minutes > 0) return minutes;
    return left.seconds > 0 ? seconds : "";
}

std::string TimedLock::Word(std::string_view unit) {
    return Localization::GetString("Countdown", unit);
}

}  // namespace arkon
