// The tower: its alarms, its waking and its fall.

#include "kit/sound/Kit.h"

namespace art {
namespace {

using namespace sound;
using enum Loudness;

// Builds the tower's sounds in three groups: warnings, the start of its power and its destruction.
// Each group layers simple voices and gives the results to the studio, and a part used as one
// voice, such as klaxon or turbine, is shaped by itself before it is mixed. The alarms are a short
// call repeated with a fixed spacing: the klaxon lasts 0.2 seconds and returns every 0.24, which
// leaves a gap of 0.04.
void alarms(const Studio& studio) {
    const Sound klaxon = chorus(0.2, glide(620, 930, 0.12)).bandPass(1500, 1.2).driven(3).held(0.01, 0.05);
    studio.effect("AlarmCritical", Medium, mix({{klaxon}, {beep(0.2, 233), 0.4}}).repeated(4, 0.24).inRoom(0.7));
    studio.effect(
        "AlarmLow", Medium,
        mix({{beep(0.17, 740)}, {beep(0.26, 554), 1, 0.18}, {thump(0.2, 110), 0.4}}).repeated(2, 0.55).inRoom(0.7));
}

void power(const Studio& studio) {
    // The pitch arrives at 147 after 1.7 seconds. Mixed in at 0.1, the turbine is thus up to speed
    // at 1.8, when the zap and the bells answer. A different run-up has to move those two starts
    // as well.
    const Sound turbine = chorus(2.2, glide(37, 147, 1.7)).lowPass(glide(200, 4200, 1.8), 3).held(0.8, 0.6);
    studio.effect("PowerOn", Loud,
                  mix({{clang(0.3, 210), 0.5},
                       {thump(0.3, 60), 0.7},
                       {turbine, 0.8, 0.1},
                       {arc(1.6, glide(60, 150, 1.4)).swelled(0.85), 0.6, 0.5},
                       {zap(0.4, 3000), 0.7, 1.8},
                       {jingle(bell, "D5 A5 D6", 0.04, 0.5), 0.6, 1.8}})
                      .inRoom(1));
}

void destruction(const Studio& studio) {
    studio.effect("Blast1", Loud, mix({{blast(0.9, 70)}, {clang(0.5, 260), 0.25}}));
    studio.effect("Blast2", Loud, mix({{blast(0.8, 82)}, {zap(0.4, 2400), 0.4, 0.03}}));
    studio.effect("Blast3", Loud, mix({{blast(1, 62)}, {scatter(clang, 7, 0.6, 500, 1500), 0.2, 0.1}}));
    studio.effect("Overload", Loud,
                  mix({{zap(0.9, 5000)},
                       {arc(1.4, glide(220, 35, 1.4)).struck(), 0.9},
                       {chorus(1.6, glide(440, 30, 1.6)).lowPass(1500, 3).struck(), 0.6}})
                      .inRoom(1));
    // The first blast carries the whole 2.8 seconds. The later layers fall inside it, the last
    // from 0.6 to 2.2, so that debris is heard within the roar and not after it.
    studio.effect("Explosion", Huge,
                  mix({{blast(2.8, 42)},
                       {blast(1.2, 66), 0.5, 0.28},
                       {scatter(clang, 16, 1.8, 200, 1100), 0.18, 0.4},
                       {scatter(thump, 9, 1.6, 60, 130), 0.3, 0.6}}));
    // The fire is made longer by kLoopLead because looped needs that much beyond the 2.5 seconds
    // it keeps.
    studio.exact("BurningLoop", Quiet, fire(2.5 + kLoopLead).looped(2.5));
    studio.effect("Crackle", Quiet, mix({{arc(0.3, 95).struck(0.005)}, {zap(0.09, 3800), 0.7}}).inRoom(0.4));
}

}  // namespace

void bake(const Oven& oven) {
    const Studio studio(oven, "Sounds/Tower");
    alarms(studio);
    power(studio);
    destruction(studio);
}

}  // namespace art
