/*
 * Runs a text line through delayed steps: pieces are appended to a stored string, numbers count up
 * behind it, and the subclass supplies the ending. Every step passes through After, which checks
 * the `complete` flag when the step is due. Setting that flag therefore ends the line even if
 * calls are still pending. StatsMenuRK must exist, as it hosts the count and supplies the clips.
 */
#include "gui/stats/CountingLine.h"

#include "core/audio/SoundRK.h"
#include "engine/Log.h"
#include "engine/platform/NumberText.h"
#include "gui/stats/StatsMenuRK.h"

namespace arkon {

constexpr int kTickSound = 0;
constexpr int kEndSound = 1;

void CountingLine::AddString(std::string_view addLine) {
    if (complete) return;
    outputLine.append(addLine).push_back(' ');
    textText->SetText(outputLine);
}

void CountingLine::CountUp() {
    if (complete) return;
    if (currentCount <= Count()) {
        // The number is not added to outputLine, so the next one replaces it. For a count of 3
        // this branch runs four times, showing 0 to 3; the last run stops the sound, and one more
        // call goes on to the ending.
        textText->SetText(outputLine + std::to_string(currentCount++));
        After(*StatsMenuRK::instance, 0, [this] { CountUp(); });
        if (currentCount > Count()) StopCountUp();
        return;
    }
    KeepCount();
    if (StatsMenuRK::IsReplay()) {
        Finish();
    } else {
        ShowTotal();
    }
}

void CountingLine::PlayCountOneTime() {
    StatsMenuRK::instance->PlayClip(kTickSound);
}

void CountingLine::PlayCountUp() {
    if (complete) return;
    countUp = SoundRK::CreateSound(StatsMenuRK::instance->audioClips.at(kTickSound), true);
    if (countUp) countUp->object().setName(std::string(soundName));
    if (logsCount) engine::logInfo("Start countUp");
}

void CountingLine::StopCountUp() {
    // Clearing the field as the voice is destroyed lets JumpToEnd and Remove see that no sound is
    // left to stop.
    if (const auto voice = std::exchange(countUp, nullptr)) voice->Destroy();
    StatsMenuRK::instance->PlayClip(kEndSound);
    if (logsCount) engine::logInfo("Stop countUp");
}

void CountingLine::Remove() {
    // Makes steps that are still pending skip themselves, so none writes to the removed text.
    complete = true;
    if (countUp) countUp->Destroy();
    textText->Remove();
}

void CountingLine::After(engine::Component& host, float delay, const Action& step) {
    // The step is copied, since it runs after this method has returned.
    const auto unlessComplete = [step](const CountingLine& line) {
        if (!line.complete) step();
    };
    UIAnimation::DoCall(host, engine::Binding<>(*this, unlessComplete), delay);
}

void CountingLine::AddAfter(engine::Component& host, float delay, const std::string& piece) {
    After(host, delay, [this, piece] {
        AddString(piece);
        PlayCountOneTime();
    });
}

void CountingLine::CountAfter(engine::Component& host, float delay) {
    After(host, delay, [this] {
        PlayCountUp();
        CountUp();
    });
}

void CountingLine::FinishAfter(engine::Component& host, float delay, const std::string& lastPiece) {
    After(host, delay, [this, lastPiece] {
        // Must come before Finish, because AddString does nothing on a complete line.
        AddString(lastPiece);
        Finish();
    });
}

void CountingLine::JumpToEnd(engine::Component& host, std::string text) {
    UIAnimation::StopAllCalls(host);
    // The end sound is played only if a count was under way. OnComplete is not raised on this
    // path.
    if (countUp) StopCountUp();
    complete = true;
    textText->SetText(std::move(text));
}

std::string CountingLine::Money(float amount) {
    return "$" + engine::formatFloat(amount);
}

void CountingLine::Finish() {
    // Set before the event, so its handlers already find the line complete.
    complete = true;
    OnComplete();
}

}  // namespace arkon
