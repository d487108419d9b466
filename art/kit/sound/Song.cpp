/*
 * Places notes and drum hits on a grid of sixteenths and mixes them into a stereo loop. Melodies
 * and chords are read as events and go through `play`, which makes or reuses a note, while drums
 * go straight to `place`. That adds each sound to the two dry channels and to one shared hall
 * feed. Parts may be written in any order, as they only add up until `mixDown`.
 */
#include "kit/sound/Song.h"

#include <cmath>

#include "kit/sound/Dice.h"
#include "kit/sound/Reverb.h"

namespace art::sound {
namespace {

constexpr int kStepsPerBeat = 4;
constexpr float kOffBeatForce = 0.85F;
constexpr float kSoftHitForce = 0.45F;

}  // namespace

// `stepSeconds` is declared first and so is ready for `loopSeconds`: 120 beats per minute give
// 0.125 s, and 8 bars 16 s.
Song::Song(float beatsPerMinute, int bars)
    : stepSeconds(60 / beatsPerMinute / kStepsPerBeat), loopSeconds(stepSeconds * kStepsPerBar * bars) {}

void Song::melody(Player& player, int bar, std::string_view notes, int octavesUp) {
    for (const Event& event : readEvents(notes)) play(player, keyOf(event.what) + kOctave * octavesUp, bar, event);
}

void Song::accompany(Player& player, int bar, std::string_view chords, std::string_view lowest,
                     std::string_view figure) {
    const std::vector<Event> events = readEvents(figure);
    for (const std::string& name : wordsOf(chords)) {
        const Chord chord(name);
        for (const Event& event : events) {
            // Any word but "*" must start with a number, or `std::stoi` throws.
            const std::vector<int> keys = event.what == "*"
                                              ? chord.closeVoicing(keyOf(lowest))
                                              : std::vector{chord.tone(std::stoi(event.what), keyOf(lowest))};
            for (const int key : keys) play(player, key, bar, event);
        }
        ++bar;
    }
}

void Song::beat(const Drum& drum, int bar, int bars, std::string_view pattern) {
    // Scales the hit to a peak of 1, so that the seat's level sets its loudness.
    const Sound hit = mix({{drum.hit}});
    for (int step = 0; step < bars * kStepsPerBar; ++step) {
        // The pattern runs on across bar lines, so one of 12 characters shifts against the bars.
        const char stroke = pattern[step % pattern.size()];
        if (stroke != '.') place(hit, drum.seat, bar * kStepsPerBar + step, stroke == 'x' ? 1 : kSoftHitForce);
    }
}

Stereo Song::mixDown(float hallSeconds) const {
    constexpr std::array kHallSizes{1.3F, 1.41F};
    Stereo result = dry;
    for (std::size_t side = 0; side < result.size(); ++side) {
        result[side].add(reverberation(toHall, hallSeconds, kHallSizes[side]));
        // Wrapping comes after the reverb, so that the hall's tail also comes round to the start.
        result[side] = result[side].wrapped(loopSeconds);
    }
    return result;
}

void Song::play(Player& player, int key, int bar, const Event& event) {
    // The length in the key is in steps, so a player's stored notes fit only one tempo and one
    // instrument.
    Sound& note = player.notes[{key, event.length}];
    if (note.samples.empty()) note = mix({{player.instrument(stepSeconds * event.length, hertzOf(key))}});
    place(note, player.seat, bar * kStepsPerBar + event.step, event.step % kStepsPerBeat == 0 ? 1 : kOffBeatForce);
}

void Song::place(const Sound& sound, const Seat& seat, int step, float force) {
    // No player hits two notes quite alike.
    const float gain = seat.level * force * Dice(step + sound.samples.size()).between(0.9F, 1);
    const float time = stepSeconds * step;
    // The squares of the two gains add up to 1, so panning keeps the power: the centre gives 0.71
    // on each side.
    dry[0].add(sound, gain * std::sqrt((1 - seat.pan) / 2), time);
    dry[1].add(sound, gain * std::sqrt((1 + seat.pan) / 2), time);
    toHall.add(sound, gain * seat.hall, time);
}

}  // namespace art::sound
