#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace art::sound {

constexpr int kStepsPerBar = 16;
constexpr int kOctave = 12;  ///< Semitones.

/// The key of a note such as "C4" (60), "F#3" or "Bb5".
int keyOf(std::string_view note);
float hertzOf(int key);

struct Chord {
    /// From a name such as "F", "Bb" or "F#m".
    explicit Chord(std::string_view name);

    /// Tone 0 is the first root at or above `lowestKey`, 1 the third, 2 the fifth, 3 the next root, and so on.
    int tone(int index, int lowestKey) const;
    /// The three tones within the octave from `lowestKey`, so that voices move little between chords.
    std::vector<int> closeVoicing(int lowestKey) const;

private:
    int root;
    bool minor;
};

struct Event {
    std::string what;
    int step;    ///< Sixteenth notes from the start.
    int length;  ///< Sixteenth notes.
};

std::vector<std::string> wordsOf(std::string_view text);

/// Reads "D5:4 F5:2 E5 -:8 | ...": each word has a length in sixteenths, or keeps the last one; "-" is a rest.
/// Throws when a bar line, or the end, does not fall on a bar.
std::vector<Event> readEvents(std::string_view text);

}  // namespace art::sound
