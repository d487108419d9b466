#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Calendar.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

/// Keeps an offer from the player for a while, by the calendar, and counts the time down. The lock itself is in the
/// profile, so it outlasts the game. It must be on an object that stays active, where the countdown can go on.
class TimedLock : public engine::Component {
public:
    engine::Ref<engine::SceneObject> timeText;  ///< Has the countdown's label; active only while that runs.

    /// A profile that has never been locked is not.
    bool IsLocked() const;
    /// For when the offer's screen opens: ends a lock whose time is over, or takes up its countdown.
    void CheckEndTime();
    /// The count followed by the name of a unit of time in the form that goes with it: "1 Seconds", in Russian
    /// "1 секунда".
    static std::string Counted(int count, std::string_view unit);

protected:
    struct Keys {
        std::string_view flag, start, end;
    };

    /// What is left, as a clock shows it.
    struct Remaining {
        int hours, minutes, seconds;
    };

    explicit TimedLock(Keys keys) : keys(keys) {}

    void LockFor(engine::TimeSpan length);

    virtual void RefreshOffer() const = 0;
    /// Before the end of a lock is flushed.
    virtual void OnUnlock() const {}
    /// Empty leaves the text as it is. Unless overridden: "9 Minutes 5 Seconds".
    virtual std::string Describe(const Remaining& left) const;
    /// The localized name of a unit of time.
    static std::string Word(std::string_view unit);

private:
    /// Counts a lock down, or ends it if its time is over or can't be read.
    void StartTimeCheck();
    engine::Routine CheckRoutine(engine::DateTime end);
    /// Ends the lock.
    void StopRestoreBonus() const;

    Keys keys;
};

}  // namespace arkon
