/*
 * Builds sound effects by chaining: noise or a tone is made, filtered, given a loudness shape and
 * often mixed with other layers. Small pieces such as `crack`, `thump`, `rumble` and `crackle`
 * return as layers of bigger ones such as `blast` and `fire`. Pitches and cut-offs may be curves,
 * and a plain number turns into a level curve, so both multiply alike.
 */
#include "kit/sound/Foley.h"

#include <algorithm>

#include "kit/sound/Dice.h"
#include "kit/sound/Oscillators.h"

namespace art::sound {

Sound crack(float seconds, float hertz) {
    return noise(seconds).bandPass(hertz, 0.7F).struck(0.0004F);
}

// The pitch starts at three times `hertz` and settles within a fraction of the length: for 50 Hz
// over 0.5 seconds it falls from 150 to about 87 Hz after 0.05 seconds.
Sound thump(float seconds, float hertz) {
    // Saturation adds the overtones through which a small speaker suggests the bass.
    return sine(seconds, settle(hertz * 3, hertz, seconds / 10)).struck().driven(2);
}

Sound clang(float seconds, float hertz) {
    return ringing(seconds, hertz,
                   {{1, 1, 1}, {1.51F, 0.7F, 0.8F}, {2.32F, 0.8F, 0.6F}, {3.17F, 0.5F, 0.5F}, {4.73F, 0.4F, 0.3F}});
}

Sound knock(float hertz) {
    return mix({{ringing(0.08F, hertz, {{1, 1, 1}, {2.57F, 0.5F, 0.5F}, {4.2F, 0.3F, 0.3F}})},
                {crack(0.012F, hertz * 4), 0.5F}});
}

// The cut-off follows the pitch, so a sliding beep keeps its tone colour.
Sound beep(float seconds, const Curve& hertz) {
    return square(seconds, hertz).lowPass(hertz * 3).held(0.003F, seconds / 2);
}

Sound whoosh(float seconds, const Curve& hertz, float peakAt) {
    return noise(seconds).bandPass(hertz, 2).lowPass(hertz * 4).swelled(peakAt);
}

Sound whistle(float seconds, float from, float to) {
    // One curve steers both the sine and the band of noise, so the breath stays on the note
    // through slide and wobble.
    const Curve pitch = glide(from, to, seconds) * wobble(11, 0.006F);
    return mix({{sine(seconds, pitch)}, {noise(seconds).bandPass(pitch, 9), 0.9F}}).held(seconds / 3, seconds / 5);
}

Sound squelch(float seconds, float hertz) {
    // The cut-off falls sixfold while jumping about: for 400 Hz from around 1200 to around 200,
    // each reading multiplied by 0.6 to 1.4.
    return noise(seconds)
        .lowPass(glide(hertz * 3, hertz / 2, seconds) * jitter(70, 0.6F, 1.4F), 5)
        .shaped(jitter(90, 0.3F, 1))
        .struck(0.003F);
}

Sound bubble(float seconds, float hertz) {
    // Longer requests are cut to 0.09 seconds, and the rise is fitted to the shortened length so
    // that it still completes.
    const float length = std::min(seconds, 0.09F);
    return sine(length, glide(hertz, hertz * 2.2F, length)).struck(0.003F);
}

Sound zap(float seconds, float hertz) {
    return mix({{saw(seconds, glide(hertz, hertz / 12, seconds) * jitter(260, 0.7F, 1.3F))},
                {noise(seconds).highPass(2500).shaped(jitter(310, 0, 1)), 0.9F}})
        .lowPass(9000)
        .struck();
}

Sound blast(float seconds, float hertz) {
    // Blasts of one length but another pitch are other blasts, not the same one filtered.
    const auto variety = static_cast<std::uint32_t>(hertz);
    // At 60 Hz the cut-off drops from 4200 toward 300, so the burst opens bright and turns dull.
    // `variety` drops the fraction: 60.2 and 60.9 use the same noise.
    const Sound fireball = noise(seconds, variety)
                               .lowPass(settle(hertz * 70, hertz * 5, seconds / 7))
                               .shaped(jitter(hertz / 2, 0.55F, 1))
                               .struck(0.003F)
                               .driven(3);
    const Sound grit = crackle(seconds * 0.9F, glide(260, 15, seconds), hertz * 28).struck(0.08F);
    return mix({{crack(0.05F, hertz * 35), 0.7F},
                {fireball},
                {thump(seconds * 0.5F, hertz), 0.65F},
                {rumble(seconds * 1.2F, hertz * 2.5F, variety).struck(0.04F), 0.5F},
                {grit, 0.2F, 0.06F}})
        .inRoom(std::min(seconds, 1.5F), 0.2F);
}

Sound rumble(float seconds, float hertz, std::uint32_t variety) {
    return noise(seconds, variety).lowPass(hertz).lowPass(hertz * 2).highPass(30).driven(1.5F);
}

// The band jumps 47 times a second between 0.6 and 1.6 times `hertz`, so clicks differ in pitch:
// at 3000, from 1800 to 4800.
Sound crackle(float seconds, const Curve& perSecond, float hertz) {
    return clicks(seconds, perSecond).bandPass(jitter(47, 0.6F, 1.6F) * hertz, 2.5F).driven(2.5F);
}

Sound arc(float seconds, const Curve& hertz) {
    const Sound buzz = saw(seconds, hertz * jitter(53, 0.88F, 1.12F));
    // The air hisses only while the current peaks, once in each cycle.
    Sound sizzle = noise(seconds).bandPass(jitter(37, 2200, 6000), 0.9F);
    // Negative halves of the buzz become silence. The index runs over `sizzle`, so `buzz` must be
    // at least as long; both are made with the same `seconds`.
    for (std::size_t i = 0; i < sizzle.samples.size(); ++i) sizzle.samples[i] *= std::max(0.0F, buzz.samples[i]);
    return mix({{buzz.lowPass(jitter(29, 900, 3500), 2).highPass(110), 0.7F},
                {sizzle},
                {crackle(seconds, 90, 3000), 0.6F}})
        .shaped(jitter(23, 0.55F, 1))
        .lowPass(9000);
}

Sound fire(float seconds) {
    // The two wobbles multiply to a level between 0.68 and 1.38, in a pattern that repeats once a
    // second.
    return mix({{rumble(seconds, 330).shaped(wobble(11, 0.15F) * wobble(7, 0.2F))},
                {noise(seconds).bandPass(wobble(3, 0.3F) * 1300, 0.7F), 0.35F},
                {crackle(seconds, 35, 2400), 0.6F}});
}

Sound jet(float seconds, const Curve& hertz) {
    return mix({{noise(seconds).bandPass(hertz, 1.2F)},
                {rumble(seconds, 220), 0.6F},
                {crackle(seconds, 300, 1500), 0.3F}})
        .shaped(wobble(31, 0.2F))
        .driven(2)
        .lowPass(hertz * 5);
}

Sound scatter(Sound (*piece)(float, float), int count, float seconds, float lowHertz, float highHertz) {
    // The seed depends on length and count, so equal calls give equal sounds, and changing only
    // the pitch range keeps the rhythm. Adding or reordering draws changes every later piece.
    Dice dice(samplesIn(seconds) + count);
    Sound sound;
    for (int i = 0; i < count; ++i) {
        const float share = (i + dice.between(0, 0.9F)) / count;
        const float length = dice.between(0.08F, 0.25F);
        const float hertz = dice.between(lowHertz, highHertz);
        // Start times follow share * (1 + share) / 2: half the pieces have begun by 0.375 of the
        // time, and gaps grow about threefold. Levels fall toward a fifth. A late piece can ring
        // on past `seconds`.
        sound.add(piece(length, hertz), dice.between(0.5F, 1) * (1 - 0.8F * share), seconds * share * (1 + share) / 2);
    }
    return sound;
}

Sound shout(float seconds, const Curve& hertz, Vowel from, Vowel to) {
    const Sound throat =
        mix({{saw(seconds, hertz * wobble(7, 0.015F) * jitter(110, 0.985F, 1.015F))}, {noise(seconds), 0.15F}});
    // Two bands slide between the vowels' resonances and arrive at 70 percent of the time, then
    // hold. The third stays at 2900 for every vowel.
    return mix({{throat.bandPass(glide(from.first, to.first, seconds * 0.7F), 5)},
                {throat.bandPass(glide(from.second, to.second, seconds * 0.7F), 7), 0.65F},
                {throat.bandPass(2900, 9), 0.25F}})
        .driven(1.5F)
        .held(0.02F, seconds * 0.45F);
}

}  // namespace art::sound
