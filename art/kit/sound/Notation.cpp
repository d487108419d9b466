/*
 * Turns written music into numbers: note names into keys and pitches, chord names into sets of
 * keys, and lines of notation into timed events. Notes and chords share one parser for the letter
 * and its accidental. A chord keeps only its root's distance from C and finds its octave when
 * asked for tones.
 */
#include "kit/sound/Notation.h"

#include <array>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace art::sound {
namespace {

int semitonesAboveC(std::string_view name) {
    // The letter's place in the string is its distance from C, with spaces for the black keys: D
    // is 2, F is 5, B is 11.
    const std::size_t natural = std::string_view("C D EF G A B").find(name.at(0));
    if (natural == std::string_view::npos) throw std::invalid_argument(fmt::format("No such note: {}", name));
    name.remove_prefix(1);
    return static_cast<int>(natural) + (name.starts_with('#') ? 1 : 0) - (name.starts_with('b') ? 1 : 0);
}

/// The same note in the octave that starts at `lowestKey`.
int foldedAbove(int key, int lowestKey) {
    // The remainder of a negative number is negative, hence the second one: key 0 from 50 up gives
    // -2, then 10, so 60.
    return lowestKey + ((key - lowestKey) % kOctave + kOctave) % kOctave;
}

}  // namespace

int keyOf(std::string_view note) {
    return semitonesAboveC(note) + kOctave * (note.back() - '0' + 1);
}

float hertzOf(int key) {
    return 440 * std::exp2(static_cast<float>(key - keyOf("A4")) / kOctave);
}

Chord::Chord(std::string_view name) : root(semitonesAboveC(name)), minor(name.ends_with('m')) {}

int Chord::tone(int index, int lowestKey) const {
    const std::array intervals{0, minor ? 3 : 4, 7};
    return foldedAbove(root, lowestKey) + intervals.at(index % 3) + kOctave * (index / 3);
}

std::vector<int> Chord::closeVoicing(int lowestKey) const {
    std::vector<int> keys{0, 1, 2};
    // Folding moves high tones down, so the keys may be out of order: C from 55 gives 60, 64, 55.
    for (int& key : keys) key = foldedAbove(tone(key, lowestKey), lowestKey);
    return keys;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Event> readEvents(std::string_view text) {
    std::vector<Event> events;
    int step = 0;
    int length = 1;
    // The added bar line puts the end of the text through the same check as every other bar.
    for (const std::string& word : wordsOf(fmt::format("{} |", text))) {
        if (word == "|") {
            if (step % kStepsPerBar == 0) continue;
            throw std::invalid_argument(fmt::format("A bar ends at step {} of: {}", step, text));
        }
        const std::size_t colon = word.find(':');
        // Rests set the length for later words too.
        if (colon != std::string::npos) length = std::stoi(word.substr(colon + 1));
        if (!word.starts_with('-')) events.push_back({word.substr(0, colon), step, length});
        step += length;
    }
    return events;
}

}  // namespace art::sound
