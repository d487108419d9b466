// Buttons, windows, purchases and rewards. What is tuned is in D, like the music.

#include "kit/sound/Kit.h"

namespace art {
namespace {

using namespace sound;
using enum Loudness;

// Builds the interface sounds, from single clicks to small fanfares, and stores them in groups by
// use. Most are a dry attack such as a knock or whoosh with a tuned voice on top, set in a little
// room. Matching actions mirror each other: Select steps up from A5 to D6, Back steps down from A4
// to D4. Where a flourish leads to a chord, the start of the chord is the number of notes times
// their gap, so those numbers have to change together.
void buttons(const Studio& studio) {
    studio.effect("ButtonDown", Faint, mix({{knock(587)}, {thump(0.06, 190), 0.5}}).inRoom(0.2, 0.1));
    studio.effect("ButtonUp", Faint,
                  mix({{knock(1175), 0.7}, {bubble(0.06, 660)}, {bell(0.06, 1760), 0.3, 0.02}}).inRoom(0.25, 0.12));
    studio.effect("Select", Faint,
                  mix({{knock(1480), 0.6}, {jingle(synthPluck, "A5 D6", 0.045, 0.02)}}).inRoom(0.3, 0.15));
    studio.effect("Back", Faint, mix({{knock(740), 0.6}, {jingle(synthPluck, "A4 D4", 0.06, 0.04)}}).inRoom(0.3, 0.15));
}

void windows(const Studio& studio) {
    studio.effect("WindowOpen", Quiet,
                  mix({{whoosh(0.18, glide(600, 3200, 0.18), 0.7), 0.6},
                       {bubble(0.08, 390), 1, 0.1},
                       {bell(0.15, 1175), 0.5, 0.13}})
                      .inRoom(0.4));
    studio.effect(
        "InfoPanel", Faint,
        mix({{whoosh(0.16, glide(1500, 4500, 0.16), 0.6)}, {beep(0.03, 1760).repeated(3, 0.045, 0.6), 0.5, 0.07}})
            .inRoom(0.3));
    // The whoosh falls for 0.35 seconds, and thump and knock come together at 0.2, so the window
    // lands while the air is still moving.
    studio.effect(
        "MenuClose", Quiet,
        mix({{whoosh(0.35, glide(3000, 350, 0.35), 0.25)}, {thump(0.2, 98), 0.7, 0.2}, {knock(440), 0.5, 0.2}})
            .inRoom(0.5));
    studio.effect("SkinSelect", Quiet,
                  mix({{whoosh(0.25, glide(2500, 8000, 0.25), 0.3), 0.6},
                       {clang(0.3, 880), 0.5},
                       {jingle(harp, "D5 A5 E6", 0.05, 0)}})
                      .inRoom(0.5));
}

// Coins are small clangs strewn at random over the given time, pitched between 2300 and 3700.
// Count and time set the density: 22 in 0.9 seconds pour, 3 in 0.1 just clink.
Sound coins(int count, float seconds) {
    return scatter(clang, count, seconds, 2300, 3700);
}

void money(const Studio& studio) {
    // One tick by itself; looped, a counter running.
    studio.exact("CountTick", Faint, mix({{bell(0.03, 1760)}, {crack(0.008, 5000), 0.4}}).wrapped(0.07));
    studio.effect("CountEnd", Quiet, mix({{jingle(bell, "A5 D6", 0.07, 0.3)}, {coins(3, 0.1), 0.4}}).inRoom(0.5));
    // Fourteen ticks 0.065 apart start between 0 and 0.845, which covers the 0.9 seconds of
    // falling coins. The bell is the one in CountTick, so both counters sound related.
    studio.effect("MoneyCount", Quiet,
                  mix({{coins(22, 0.9)}, {bell(0.03, 1760).repeated(14, 0.065, 0.95), 0.5}}).inRoom(0.4));
    studio.effect("Purchase", Medium,
                  mix({{knock(500).repeated(2, 0.05), 0.7},
                       {jingle(bell, "A6 D7", 0.07, 0.35), 1, 0.08},
                       {coins(9, 0.4), 0.5, 0.1},
                       {jingle(synthPluck, "D4 A4 D5 F#5", 0.05, 0.08), 0.6}})
                      .inRoom(0.6));
    // Six harp notes 0.05 apart take 0.3 seconds, and the bell chord and the coins enter right
    // there.
    studio.effect("Reward", Medium,
                  mix({{jingle(harp, "D4 F#4 A4 D5 F#5 A5", 0.05, 0), 0.8},
                       {jingle(bell, "D6 F#6 A6", 0.02, 0.55), 1, 0.3},
                       {coins(14, 0.8), 0.4, 0.3}})
                      .inRoom(1));
}

void hub(const Studio& studio) {
    // A short pair of brass notes, A3 and E4, leads to the long chord on D at 0.14. The snare
    // repeats after the same 0.14 and so strikes with both.
    studio.effect("StartBattle", Loud,
                  mix({{thump(0.4, 65)},
                       {zap(0.25, 3000), 0.5},
                       {jingle(brass, "A3 E4", 0, 0.1), 0.7},
                       {jingle(brass, "D3 D4 A4", 0, 0.45), 1, 0.14},
                       {snare().repeated(2, 0.14), 0.5}})
                      .inRoom(1));
    // Clang and knock are mixed first and then repeated, so they stay together as one hammer blow.
    // The blows fall at 0.2, 0.36 and 0.52; the bells enter at 0.68, where a fourth would come.
    studio.effect("Repair", Medium,
                  mix({{knock(1700).repeated(6, 0.03), 0.5},
                       {mix({{clang(0.25, 880)}, {knock(330), 0.8}}).repeated(3, 0.16), 1, 0.2},
                       {jingle(bell, "F#5 D6", 0.08, 0.3), 0.7, 0.68}})
                      .inRoom(0.5));
    // The hum and the arc finish their climb at 0.6, and the bells confirm the full tank at that
    // moment.
    studio.effect("Refuel", Medium,
                  mix({{fm(0.7, glide(147, 587, 0.6), 2, 1.5).shaped(wobble(20, 0.4)).held(0.1, 0.15), 0.7},
                       {arc(0.65, glide(80, 240, 0.6)).swelled(0.8), 0.6},
                       {jingle(bell, "A5 D6", 0.06, 0.3), 1, 0.6}})
                      .inRoom(0.6));
}

void notices(const Studio& studio) {
    studio.effect("Results", Medium,
                  mix({{thump(0.25, 73), 0.9}, {snare(), 0.4}, {jingle(bell, "D5 A5 D6", 0.03, 0.4)}}).inRoom(0.8));
    // Three notes 0.1 apart, then the higher chord at 0.3, where a fourth note would fall. The
    // bells scatter from the same point.
    studio.effect("Achievement", Medium,
                  mix({{jingle(brass, "A4 D5 F#5", 0.1, 0.08), 0.7},
                       {jingle(brass, "D5 F#5 A5", 0, 0.5), 1, 0.3},
                       {scatter(bell, 8, 0.6, 2300, 4700), 0.25, 0.3}})
                      .inRoom(1));
}

}  // namespace

void bake(const Oven& oven) {
    const Studio studio(oven, "Sounds/Ui");
    buttons(studio);
    windows(studio);
    money(studio);
    hub(studio);
    notices(studio);
}

}  // namespace art
