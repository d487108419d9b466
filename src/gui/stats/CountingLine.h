#pragma once

#include <string>
#include <string_view>

#include "core/timing/UIAnimation.h"
#include "gui/quads/Text3D.h"

namespace arkon {

class AudioSourceRK;

/// A line of the statistics screen that appears piece by piece and then counts up, a number a frame. It takes its
/// sounds and the replay flag from that screen.
class CountingLine : public engine::Entity {
public:
    engine::Ref<Text3D> textText;
    engine::Event<> OnComplete;  ///< When it has run to its end by itself.

    bool IsComplete() const { return complete; }

    /// Appends a piece and a space.
    void AddString(std::string_view addLine);
    /// Shows the next number, and goes on by itself to the end of the line.
    void CountUp();

    void PlayCountOneTime();
    /// Starts the looping count sound, unless the line is complete.
    void PlayCountUp();
    /// Stops it and plays the sound of a finished count.
    void StopCountUp();

    virtual void Remove();

protected:
    /// `soundName` names the object of the looping sound; `logsCount` logs its start and stop.
    CountingLine(std::string_view soundName, bool logsCount) : soundName(soundName), logsCount(logsCount) {}

    virtual int Count() const = 0;
    /// Makes the last number a piece of the line.
    virtual void KeepCount() = 0;
    /// Schedules what follows the last number, outside a replay.
    virtual void ShowTotal() = 0;

    /// `step` may capture the line: it is skipped once the line is gone or complete.
    void After(engine::Component& host, float delay, const Action& step);
    /// Appends a piece with a tick.
    void AddAfter(engine::Component& host, float delay, const std::string& piece);
    void CountAfter(engine::Component& host, float delay);
    void FinishAfter(engine::Component& host, float delay, const std::string& lastPiece);
    /// Stops every step that `host` has pending, and ends the line with this text.
    void JumpToEnd(engine::Component& host, std::string text);

    static std::string Money(float amount);

    std::string outputLine;  ///< The pieces so far.

private:
    void Finish();

    std::string_view soundName;
    bool logsCount;
    engine::Ref<AudioSourceRK> countUp;
    int currentCount = 0;
    bool complete = false;
};

}  // namespace arkon
