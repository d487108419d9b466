/*
 * Plays single notes and drum hits by shaping tones and noise. Pitched instruments take a length
 * and a pitch, and most add time to the length so that a note can ring or fade beyond its slot.
 * Cut-offs are mostly tied to the pitch, which keeps the colour alike from low notes to high.
 * `jingle` strings notes together by calling any of these instruments through one signature.
 */
#include "kit/sound/Instruments.h"

#include "kit/sound/Notation.h"
#include "kit/sound/Oscillators.h"

namespace art::sound {
namespace {

/// A player's vibrato, which comes in only once a note has been held for a moment.
Curve withVibrato(float hertz, float depth) {
    return Curve([hertz, swing = wobble(5.3F, depth), onset = through({{0.15F, 0}, {0.5F, 1}})](float time) {
        // Only the swing's distance from 1 is faded in. With depth 0.006 the pitch is steady up to
        // 0.15 seconds, strays by at most 0.003 at 0.325 and by the full depth from 0.5.
        return hertz * (1 + (swing(time) - 1) * onset(time));
    });
}

}  // namespace

Sound bell(float seconds, float hertz) {
    return ringing(seconds * 2, hertz, {{1, 1, 1}, {2, 0.3F, 0.6F}, {3.01F, 0.15F, 0.4F}, {5.4F, 0.12F, 0.15F}});
}

// The cut-off falls from nine times the pitch toward 1.6 times it, so the note starts bright and
// mellows quickly.
Sound harp(float seconds, float hertz) {
    return saw(seconds + 0.9F, hertz).lowPass(settle(hertz * 9, hertz * 1.6F, 0.09F)).struck(0.003F);
}

Sound flute(float seconds, float hertz) {
    const float length = seconds + 0.12F;
    return mix({{fm(length, withVibrato(hertz, 0.006F), 1, settle(1.2F, 0.7F, 0.1F))},
                {noise(length).bandPass(hertz * 2, 3).shaped(settle(1, 0.4F, 0.06F)), 0.14F}})
        .highPass(hertz / 2)
        .held(0.045F, 0.18F);
}

Sound brass(float seconds, float hertz) {
    // Multiples of the pitch: at 220 Hz the cut-off opens from 330 to 1760 in 0.04 seconds, then
    // sinks to 1100. The last key lies at `seconds` + 0.3 so that it follows the one at 0.25 even
    // for the shortest note.
    const Curve lips = through({{0, 1.5F}, {0.04F, 8}, {0.25F, 5}, {seconds + 0.3F, 4}});
    // The pitch starts 2.5 percent flat and slides up into the note.
    return chorus(seconds + 0.07F, withVibrato(hertz, 0.005F) * settle(0.975F, 1, 0.02F), 0.003F)
        .lowPass(lips * hertz, 1.1F)
        .held(0.015F, 0.11F);
}

Sound horn(float seconds, float hertz) {
    return chorus(seconds + 0.12F, withVibrato(hertz, 0.003F), 0.002F)
        .lowPass(settle(hertz, hertz * 3, 0.06F))
        .held(0.04F, 0.2F);
}

Sound strings(float seconds, float hertz) {
    return chorus(seconds + 0.45F, hertz, 0.007F).lowPass(1200 + hertz * 3).held(0.25F, 0.6F);
}

Sound synthPluck(float seconds, float hertz) {
    return square(seconds + 0.14F, hertz).lowPass(settle(6000, hertz * 1.5F, 0.05F), 1.8F).struck();
}

Sound roundBass(float seconds, float hertz) {
    const float length = seconds + 0.03F;
    return mix({{sine(length, hertz)}, {saw(length, hertz).lowPass(settle(1100, 380, 0.12F)).shaped(-1), 0.8F}})
        .shaped(settle(1, 0.5F, 0.35F))
        .held(0.006F, 0.08F);
}

Sound growlBass(float seconds, float hertz) {
    return chorus(seconds, hertz, 0.004F).lowPass(settle(2200, 380, 0.06F), 1.6F).driven(2).held(0.003F, 0.03F);
}

Sound timpani(float seconds, float hertz) {
    return mix(
        {{ringing(seconds + 0.9F, hertz, {{1, 1, 1}, {1.5F, 0.5F, 0.8F}, {1.99F, 0.35F, 0.6F}, {2.44F, 0.2F, 0.3F}})},
         {noise(0.09F).lowPass(900).struck(), 0.5F}});
}

Sound kick() {
    // The pitch drops from 190 Hz toward 50 and is near 101 after 0.022 seconds; this fast fall
    // makes the punch.
    return mix(
        {{sine(0.28F, settle(190, 50, 0.022F)).struck().driven(1.6F)}, {noise(0.015F).bandPass(3000).struck(), 0.3F}});
}

Sound snare() {
    return mix({{noise(0.22F).bandPass(3200, 0.5F).struck()}, {sine(0.13F, settle(300, 185, 0.012F)).struck(), 0.8F}})
        .driven(1.5F);
}

Sound tom(float hertz) {
    return mix({{sine(0.42F, settle(hertz * 1.7F, hertz, 0.04F)).struck()},
                {noise(0.06F).bandPass(hertz * 8).struck(), 0.35F}});
}

Sound hiHat(float seconds) {
    return mix({{noise(seconds)}, {fm(seconds, 3170, 1.47F, 5), 0.4F}}).highPass(7000).struck();
}

Sound shaker() {
    return noise(0.09F).bandPass(6500, 1.5F).struck(0.015F);
}

Sound cymbal() {
    return mix({{noise(2.2F)}, {fm(2.2F, 1130, 1.413F, 9), 0.25F}})
        .highPass(3500)
        .lowPass(glide(14000, 6000, 2))
        .struck(0.003F);
}

Sound jingle(Instrument instrument, std::string_view notes, float gap, float seconds) {
    Sound sound;
    float time = 0;
    for (const std::string& note : wordsOf(notes)) {
        sound.add(instrument(seconds, hertzOf(keyOf(note))), 1, time);
        // Notes start `gap` apart whatever their length, so a `seconds` above `gap` lets them
        // overlap.
        time += gap;
    }
    return sound;
}

}  // namespace art::sound
