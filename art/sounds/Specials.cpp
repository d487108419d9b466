// The twelve specials, and the marks that aim them.

#include "kit/sound/Kit.h"

namespace art {
namespace {

using namespace sound;
using enum Loudness;

// Builds the sounds of the specials, one function for each weapon or for a closely related pair,
// from aiming through to impact. field and reactor are shared voices that keep the start, loop and
// end of one special alike. Sounds that loop, or whose length the game depends on, go through
// exact; the rest go through effect. A continuous loop is made longer than needed by kLoopLead,
// then cut with looped to the length without it. The marks here mirror each other: placing rises
// from 1175 to 1760, removing slides from 1175 down to 520.
void aiming(const Studio& studio) {
    studio.effect("MarkPlace", Quiet,
                  mix({{knock(700), 0.7}, {beep(0.05, 1175), 0.6}, {beep(0.1, 1760), 0.6, 0.055}}).inRoom(0.4));
    studio.effect("MarkRemove", Quiet, mix({{knock(520), 0.7}, {beep(0.14, glide(1175, 520, 0.14)), 0.6}}).inRoom(0.3));
}

void airStrike(const Studio& studio) {
    // Engine pitch sinks from 92 to 78 over the full 3.5 seconds while the level flutters and
    // swells, as of planes passing over. The whoosh added below has the same length, so the two
    // end together.
    const Sound engines = chorus(3.5, glide(92, 78, 3.5), 0.02).lowPass(700, 1.5).shaped(wobble(21, 0.3)).swelled(0.4);
    const Sound radio = mix({{crack(0.12, 2200), 0.7}, {beep(0.06, 1480).repeated(2, 0.1), 0.5, 0.1}});
    studio.effect("AirStrikeAim", Quiet, mix({{radio, 0.7}, {engines}, {whoosh(3.5, glide(1400, 500, 3.5)), 0.35}}));
    studio.effect("AirStrikeFall", Quiet,
                  mix({{whistle(1.1, 2500, 850)}, {whoosh(1.1, glide(2000, 700, 1.1), 0.8), 0.4}}));
    studio.effect("AirStrikeBlast", Loud, mix({{blast(1.5, 52)}, {scatter(thump, 6, 0.8, 90, 170), 0.2, 0.3}}));
}

void sputnik(const Studio& studio) {
    // Six beeps 0.42 apart start between 0 and 2.1, and the last ends at 2.24, inside the hum of
    // 2.8.
    studio.effect("SputnikAim", Quiet,
                  mix({{sine(0.14, 1397).held(0.004, 0.04).repeated(6, 0.42, 0.85)},
                       {fm(2.8, wobble(0.7, 0.1) * 175, 3.01, 1.5).swelled(0.4), 0.45}})
                      .inRoom(1, 0.4));
    // The strike waits for this to end.
    studio.exact("SputnikLaunch", Medium,
                 mix({{fm(1, glide(130, 1900, 1), 1.5, 2).shaped(wobble(22, 0.4))}, {arc(1, glide(70, 320, 1)), 0.8}})
                     .held(0.6, 0.06));
    studio.effect("SputnikBlast", Loud,
                  mix({{fm(0.5, settle(3600, 90, 0.06), 0.5, 3).struck(), 0.8},
                       {blast(1.1, 64), 1, 0.04},
                       {arc(0.9, 82).struck(), 0.55, 0.08}}));
}

void atomicBomb(const Studio& studio) {
    // The siren's pitch as pairs of time and hertz. The last time equals the 3.8 seconds of both
    // voices below, so a new length needs a new last point. The second voice follows the same
    // curve times 1.2, a minor third above: 528 over 440.
    const Curve wail = through({{0, 210}, {0.6, 440}, {1.3, 520}, {2.2, 520}, {3.8, 280}});
    studio.effect(
        "AtomicAim", Quiet,
        mix({{saw(3.8, wail)}, {square(3.8, wail * 1.2), 0.5}}).bandPass(900).held(0.4, 1.4).inRoom(1.2, 0.5));
    studio.effect("AtomicFall", Medium,
                  mix({{whistle(2.2, 1700, 330)}, {jet(2.2, glide(900, 300, 2.2)).swelled(0.85), 0.8}}));
    // The short blast strikes first and the long, deeper one follows after 0.12, so the hit stays
    // sharp before the roar. The high sine is kept at 0.012, a faint ringing beneath the rest.
    studio.effect("AtomicBlast", Huge,
                  mix({{blast(1.2, 60), 0.9},
                       {blast(4.5, 34), 1, 0.12},
                       {rumble(5.5, 150).held(0.5, 4.5), 0.55},
                       {whoosh(4, glide(2400, 200, 4), 0.2), 0.4},
                       {sine(3.5, 3300).swelled(0.2), 0.012, 0.4}}));
}

// Four stages in the order a mine goes through them: set, touched, jumping and exploding.
void mines(const Studio& studio) {
    studio.effect("MineSet", Quiet,
                  mix({{thump(0.15, 105)},
                       {clang(0.14, 610), 0.5},
                       {knock(1500).repeated(3, 0.045), 0.4, 0.12},
                       {beep(0.08, 1976), 0.3, 0.3}}));
    studio.effect("MineContact", Quiet, mix({{knock(1900)}, {beep(0.04, 2349).repeated(3, 0.065), 0.6, 0.02}}));
    studio.effect("MineJump", Quiet,
                  mix({{thump(0.08, 170), 0.8}, {fm(0.38, glide(180, 620, 0.3) * wobble(26, 0.14), 2, 1.2).struck()}}));
    studio.effect("MineBlast", Loud,
                  mix({{blast(0.85, 74)}, {crack(0.1, 3600), 0.6}, {scatter(clang, 8, 0.35, 1800, 3800), 0.18, 0.03}}));
}

void toxicBomb(const Studio& studio) {
    studio.effect("ToxicAim", Quiet,
                  mix({{scatter(bubble, 34, 2.4, 160, 620)},
                       {crackle(2.4, 22, 3400).held(0.1, 1), 0.5},
                       {rumble(2.4, 200).swelled(0.3), 0.3}})
                      .inRoom(0.5));
    studio.effect("ToxicFall", Quiet,
                  mix({{whistle(1.2, 1500, 520).shaped(wobble(9, 0.6))}, {scatter(bubble, 9, 1, 300, 800), 0.5}}));
    // The bubbles start at 0.15 and spread over 2.4 seconds, ending at 2.55, just within the hiss
    // of 2.6.
    studio.effect("ToxicImpact", Loud,
                  mix({{thump(0.4, 62), 0.8},
                       {squelch(0.7, 900)},
                       {noise(2.6).bandPass(5500).struck(0.2), 0.3},
                       {scatter(bubble, 42, 2.4, 180, 900), 0.5, 0.15}})
                      .inRoom(0.6));
}

void earthAndIce(const Studio& studio) {
    // All layers share this length: the 4 seconds of the loop and the extra that looped(4) needs.
    // Change both fours together. The wobble rates fit whole cycles into the loop, for example
    // 0.75 * 4 = 3 and 5.5 * 4 = 22, so the swell is at the same point on both sides of the seam.
    constexpr float kLength = 4 + kLoopLead;
    studio.exact("EarthquakeLoop", Medium,
                 mix({{rumble(kLength, 110).shaped(wobble(5.5, 0.35))},
                      {rumble(kLength, 420).shaped(wobble(0.75, 0.5) * wobble(13, 0.4)), 0.55},
                      {crackle(kLength, 28, 420), 0.55},
                      {crackle(kLength, wobble(0.5, 0.9) * 50, 1600), 0.2}})
                     .looped(4));
    // The bells run downwards and the crackle thins from 700 to 25, so the burst seems to set hard
    // and go still.
    studio.effect("Freeze", Loud,
                  mix({{whoosh(2.4, glide(5200, 700, 2.4), 0.15)},
                       {thump(0.6, 60), 0.5},
                       {jingle(bell, "E7 B6 F#6 E6 B5 F#5", 0.07, 0.45), 0.55},
                       {crackle(1.8, glide(700, 25, 1.8), 4200).held(0.2, 1), 0.5, 0.15}})
                      .inRoom(1.4, 0.4));
}

void electroWall(const Studio& studio) {
    constexpr float kLength = 2 + kLoopLead;
    // Over 2 seconds, 60 hertz makes 120 cycles and 120.5 makes 241, both whole. The odd half lets
    // the square beat slowly against the saw's overtone at 120, once per loop.
    studio.exact("ElectroWallHumLoop", Quiet,
                 mix({{saw(kLength, 60).lowPass(wobble(1, 0.4) * 800, 3)},
                      {square(kLength, 120.5).lowPass(600), 0.5},
                      {crackle(kLength, 14, 3600), 0.45}})
                     .looped(2));
    studio.exact("ElectroWallCrackleLoop", Medium,
                 mix({{arc(kLength, 180).shaped(jitter(14, 0.3, 1))}, {crackle(kLength, 160, 2100), 0.6}}).looped(2));
}

/// The shield's glassy chord.
Sound field(float seconds, const Curve& hertz) {
    // Each layer is a multiple of one pitch, which may be a fixed number or a curve, so the chord
    // slides as a whole. At 147 the sines lie at 441 and 661.5 and the noise band at 3528.
    return mix({{fm(seconds, hertz, 2, wobble(2, 0.4) * 1.1)},
                {sine(seconds, hertz * 3).shaped(wobble(3, 0.5)), 0.35},
                {sine(seconds, hertz * 4.5).shaped(wobble(5, 0.7)), 0.2},
                {noise(seconds).bandPass(hertz * 24, 12), 0.2}});
}

// The three sounds meet at 147: the shield rises to it, the loop holds it and the collapse starts
// from it. Change it in all three or the pitch will jump between them.
void shield(const Studio& studio) {
    studio.effect("ShieldUp", Loud,
                  mix({{field(1.1, settle(40, 147, 0.15)).held(0.08, 0.6)},
                       {whoosh(0.5, glide(400, 5000, 0.5), 0.7), 0.6},
                       {jingle(bell, "D6 A6", 0.05, 0.4), 0.4, 0.35}})
                      .inRoom(0.9));
    studio.exact("ShieldLoop", Quiet, field(2 + kLoopLead, 147).looped(2));
    studio.effect(
        "ShieldDown", Medium,
        mix({{field(0.9, glide(147, 35, 0.9)).held(0.01, 0.7)}, {scatter(bell, 9, 0.5, 1500, 3600), 0.4}}).inRoom(0.8));
}

void storm(const Studio& studio) {
    constexpr float kLength = 5 + kLoopLead;
    const Sound weather = mix({{noise(kLength).bandPass(wobble(0.4, 0.4) * wobble(1, 0.12) * 560, 4)},
                               {noise(kLength).bandPass(5000, 0.6), 0.25},
                               {rumble(kLength, 130), 0.4}});
    const Sound thunder = mix({{crack(0.25, 1300), 0.6},
                               {noise(3).lowPass(settle(2000, 170, 0.3)).shaped(jitter(13, 0.3, 1)).struck(0.03)}})
                              .inRoom(1.4, 0.5);
    // The weather is looped first and is then exactly 5 seconds long. The second thunder starts at
    // 2.9 and lasts beyond 5, so the whole is wrapped to carry its tail round to the start.
    studio.exact("StormLoop", Loud,
                 mix({{weather.looped(5), 0.55}, {thunder, 1, 0.25}, {thunder.lowPass(500), 0.55, 2.9}}).wrapped(5));
    studio.exact("StormBoltLoop", Faint,
                 mix({{arc(1.3 + kLoopLead, 72)}, {crackle(1.3 + kLoopLead, 45, 1100), 0.7}}).looped(1.3));
}

// The filter follows the pitch at about seven times its value, so the tone keeps its character
// while it climbs. At 110 it swings around 770.
Sound reactor(float seconds, const Curve& hertz) {
    return mix({{saw(seconds, hertz).lowPass(hertz * 7 * wobble(4, 0.35), 4)},
                {sine(seconds, hertz * 12).shaped(wobble(8, 0.6)), 0.12}});
}

void laser(const Studio& studio) {
    // The pitch reaches 110 after 1.7 seconds, the moment of the clang, and the hum loop goes on
    // at the same 110.
    studio.effect("LaserCharge", Loud,
                  mix({{reactor(2.8, glide(28, 110, 1.7)).held(0.05, 1.1)},
                       {whistle(2, 400, 3500), 0.25},
                       {clang(0.8, 440), 0.4, 1.7}})
                      .inRoom(0.7));
    studio.exact("LaserHumLoop", Faint, reactor(1 + kLoopLead, 110).looped(1));
}

void timeSlow(const Studio& studio) {
    Sound clock;
    float time = 0;
    for (int tick = 0; tick < 7; ++tick) {
        // High and low ticks alternate while both sink: 1500, 1040, 1280, 820, 1060, 600, 840.
        // From the twelfth tick on the pitch could fall below zero, so more ticks need a smaller
        // step.
        clock.add(knock((tick % 2 == 0 ? 1500 : 1150) - 110 * tick), 1, time);
        // The gap grows by 0.055 with each tick, giving starts at 0, 0.07, 0.195, 0.375, 0.61, 0.9
        // and 1.245. The last still falls within the 1.5 seconds of windDown.
        time += 0.07F + 0.055F * tick;
    }
    const Sound windDown = chorus(1.5, glide(440, 45, 1.5)).lowPass(glide(5000, 200, 1.5), 3).held(0.02, 0.7);
    // The ending reuses these two parts backwards, so its ticks quicken and its pitch climbs. It
    // gets no room, whose echo would blur the moment at which it has to stop, and it is faded
    // after the reversal so that the fades sit at its new ends.
    studio.effect("TimeSlowStart", Loud, mix({{windDown}, {clock, 0.9}, {thump(0.9, 48), 0.6}}).inRoom(1.4, 0.4));
    // The game starts this so that it ends as time comes back to speed.
    studio.exact("TimeSlowEnd", Medium, mix({{windDown}, {clock, 0.9}}).reversed().held(0.01, 0.02));
}

}  // namespace

void bake(const Oven& oven) {
    const Studio studio(oven, "Sounds/Specials");
    aiming(studio);
    airStrike(studio);
    sputnik(studio);
    atomicBomb(studio);
    mines(studio);
    toxicBomb(studio);
    earthAndIce(studio);
    electroWall(studio);
    shield(studio);
    storm(studio);
    laser(studio);
    timeSlow(studio);
}

}  // namespace art
