// Sounds that the whole battle shares: bodies, ice, waves, and the start and end of a level.

#include "kit/sound/Kit.h"

namespace art {
namespace {

using namespace sound;
using enum Loudness;

// Builds the shared battle sounds by layering short synthetic ones, then hands each to the studio
// under its name. A layer in mix is a sound, its level and its start in seconds; the last two may
// be left out. splat and shatter derive their layers from one pitch, so a variant needs few
// numbers: splat(0.3, 800) puts its thump near 114 and its bubbles between 267 and 800. What has
// to loop goes through exact instead of effect.
Sound splat(float seconds, float hertz) {
    return mix({{squelch(seconds, hertz)},
                {thump(0.1, hertz / 7), 0.6},
                {scatter(bubble, 5, seconds, hertz / 3, hertz), 0.35, 0.04}});
}

void bodies(const Studio& studio) {
    studio.effect("Splat1", Quiet, splat(0.3, 800));
    studio.effect("Splat2", Quiet, splat(0.24, 1100));
    studio.effect("Splat3", Quiet, splat(0.38, 620));
    studio.effect("RagDollDeath", Quiet,
                  mix({{shout(0.3, glide(250, 130, 0.3), kAh, kOo)},
                       {thump(0.14, 100), 0.7},
                       {knock(520).repeated(3, 0.07, 0.6), 0.3, 0.12}}));
    // The shout climbs to 620 within 0.2 seconds and sinks until 1.7. The small bell at 1.6
    // overlaps its last tenth, like a glint as the body vanishes.
    studio.effect("FlyAway", Medium,
                  mix({{shout(1.7, through({{0, 380}, {0.2, 620}, {1.7, 340}}), kAh, kOh).shaped(settle(1, 0.1, 0.6))},
                       {whoosh(0.7, glide(2200, 500, 0.7), 0.15), 0.5},
                       {bell(0.25, 2637), 0.2, 1.6}})
                      .inRoom(0.9));
    studio.effect("InfantryFall", Quiet,
                  mix({{thump(0.16, 85).repeated(2, 0.13, 0.45)},
                       {crack(0.2, 650), 0.6},
                       {scatter(clang, 3, 0.15, 1200, 2200), 0.15, 0.03}}));
}

// Every layer but the short crackle's density follows hertz, so the parts stay in proportion. At
// 1800 the crack sits at 2700, the thump near 129 and the shards between 1800 and 4320. The
// callers raise the number of shards along with the pitch.
Sound shatter(float hertz, int shards) {
    return mix({{crack(0.1, hertz * 1.5)},
                {thump(0.12, hertz / 14), 0.45},
                {crackle(0.25, 500, hertz).struck(), 0.7},
                {scatter(clang, shards, 0.55, hertz, hertz * 2.4), 0.7, 0.01}})
        .inRoom(0.5);
}

void ice(const Studio& studio) {
    studio.effect("IceBreak1", Medium, shatter(1800, 14));
    studio.effect("IceBreak2", Medium, shatter(2200, 18));
    studio.effect("IceBreak3", Medium, shatter(1500, 11));
    studio.effect("IceBreak4", Medium, shatter(2600, 21));
    studio.effect("IceShard", Faint, mix({{clang(0.12, 3100).repeated(2, 0.07, 0.4)}, {crack(0.015, 5000), 0.5}}));
}

void waves(const Studio& studio) {
    // The thumps fall at 0 and 0.4, so in a loop of 0.8 the beat stays even across the seam. The
    // room is added before wrapping, so that its echo is part of the loop.
    studio.exact(
        "WaveWarningLoop", Quiet,
        mix({{beep(0.22, glide(440, 587, 0.08))}, {bell(0.15, 1175), 0.3}, {thump(0.2, 73).repeated(2, 0.4, 0.6), 0.6}})
            .inRoom(0.6)
            .wrapped(0.8));
    // Two chords: a short one at once and a long one at 0.26. A gap of 0 makes jingle sound its
    // notes together, and the tom repeats after the same 0.26 to land on both.
    studio.effect("WaveArrives", Loud,
                  mix({{jingle(brass, "D3 A3", 0, 0.2), 0.8},
                       {jingle(brass, "D3 A3 D4", 0, 0.8), 1, 0.26},
                       {tom(75).repeated(2, 0.26), 0.8}})
                      .inRoom(1.2, 0.35));
}

void ceremony(const Studio& studio) {
    studio.effect("IntroSweep", Medium,
                  mix({{whoosh(0.7, glide(250, 4000, 0.6), 0.8)},
                       {chorus(0.7, glide(73, 294, 0.6)).lowPass(1500).swelled(0.8), 0.5}})
                      .inRoom(0.6));
    studio.effect(
        "IntroSlam", Loud,
        mix({{thump(0.7, 55)}, {clang(0.9, 147), 0.5}, {jingle(brass, "D3 A3 D4 F4", 0, 0.35), 0.9}, {cymbal(), 0.3}})
            .inRoom(1.2));
    // Four horn notes 0.36 apart take 1.44 seconds, which is when the closing chord enters. The
    // timpani use 1.44 as their gap, so their second note falls on that chord too. Change one of
    // these and the others must follow.
    studio.effect("TowerLost", Loud,
                  mix({{jingle(horn, "A3 G3 F3 E3", 0.36, 0.34), 0.7},
                       {jingle(horn, "D2 D3 F3 A3", 0, 1.6), 1, 1.44},
                       {jingle(timpani, "A2 D2", 1.44, 0.8), 0.8}})
                      .inRoom(1.8, 0.4));
    // Opens both the victory and the defeat banner, so it is neither major nor minor.
    studio.effect("Banner", Loud,
                  mix({{whoosh(0.3, glide(500, 3000, 0.25), 0.7), 0.5},
                       {timpani(0.7, 73.4), 1, 0.18},
                       {clang(1.8, 147), 0.45, 0.18},
                       {cymbal().lowPass(5000), 0.25, 0.18}})
                      .inRoom(1.3));
    studio.effect(
        "VictorySparkle", Medium,
        mix({{jingle(bell, "D5 F#5 A5 D6 F#6 A6", 0.05, 0.4)}, {whoosh(0.7, glide(4000, 9000, 0.7), 0.3), 0.2}})
            .inRoom(1.2, 0.35));
    // Played once, its thud is also the fall of a heavy machine.
    studio.exact("FireworkLoop", Medium,
                 mix({{blast(0.6, 74)},
                      {clang(0.25, 260), 0.25},
                      {scatter(crack, 22, 1, 2000, 6000), 0.25, 0.25},
                      {whistle(0.55, 1100, 2500), 0.05, 1.1}})
                     .wrapped(1.7));
    studio.effect("Tutorial", Medium, mix({{jingle(bell, "A5 E6", 0.11, 0.3)}, {bubble(0.08, 420), 0.6}}).inRoom(0.7));
}

}  // namespace

// The other files define this same function, so no two of them can be linked into one binary.
void bake(const Oven& oven) {
    const Studio studio(oven, "Sounds/Effects");
    bodies(studio);
    ice(studio);
    waves(studio);
    ceremony(studio);
}

}  // namespace art
