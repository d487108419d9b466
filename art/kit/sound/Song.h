#pragma once

#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "kit/sound/Instruments.h"
#include "kit/sound/Notation.h"

namespace art::sound {

using Stereo = std::array<Sound, 2>;

/// A player's place in the mix.
struct Seat {
    float level = 1;     ///< The peak of one note.
    float pan = 0;       ///< -1 is left, 1 is right.
    float hall = 0.25F;  ///< How much goes to the reverb.
};

struct Player {
    Instrument instrument;
    Seat seat;
    /// Notes already made, by key and length: most of a song is repeats.
    std::map<std::pair<int, int>, Sound> notes;
};

struct Drum {
    Sound hit;
    Seat seat;
};

/// A looping piece in four-four time, written part by part. Bars count from 0; see `readEvents` for the notation.
class Song {
public:
    Song(float beatsPerMinute, int bars);

    void melody(Player& player, int bar, std::string_view notes, int octavesUp = 0);

    /// Plays the one-bar `figure` over each chord of `chords` ("Dm Bb F C"), from the note `lowest` up.
    /// The figure's words are numbers of chord tones, or "*" for the whole chord.
    void accompany(Player& player, int bar, std::string_view chords, std::string_view lowest, std::string_view figure);

    /// Repeats `pattern` for `bars` bars. Each character is a sixteenth: 'x' hard, 'o' soft, '.' nothing.
    void beat(const Drum& drum, int bar, int bars, std::string_view pattern);

    /// The finished loop, in a hall whose echo lasts `hallSeconds`.
    Stereo mixDown(float hallSeconds) const;

private:
    void play(Player& player, int key, int bar, const Event& event);
    void place(const Sound& sound, const Seat& seat, int step, float force);

    float stepSeconds;
    float loopSeconds;
    Stereo dry;
    Sound toHall;
};

}  // namespace art::sound
