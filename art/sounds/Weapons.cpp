// What the tower fires under the player's finger.

#include "kit/sound/Kit.h"

namespace art {
namespace {

using namespace sound;
using enum Loudness;

// Start, loop and end meet at this pitch: the start settles from 330 down to it, the loop stays on
// it, and the end glides from it to 45. A separate number in one of them would make a jump at the
// join.
constexpr float kBoltHertz = 110;

void lightning(const Studio& studio) {
    // The start ends at the level of the loop that follows it.
    studio.exact("LightningStart", Loud,
                 mix({{arc(0.22, settle(330, kBoltHertz, 0.05))}, {zap(0.16, 4200)}}).held(0.001, 0.004));
    // Both layers need the same extra kLoopLead, and the 2 s length must match the figure given to
    // looped.
    studio.exact("LightningLoop", Loud,
                 mix({{arc(2 + kLoopLead, kBoltHertz)}, {fm(2 + kLoopLead, kBoltHertz, 2, 1.2), 0.15}}).looped(2));
    // Pitch and filter fall over the whole 0.3 s, so the arc darkens as it dies.
    studio.effect("LightningEnd", Medium, arc(0.3, glide(kBoltHertz, 45, 0.3)).lowPass(glide(8000, 900, 0.3)).struck());
    studio.effect(
        "LightningStrike", Medium,
        mix({{crack(0.07, 3200)}, {zap(0.28, 2600), 0.8}, {thump(0.2, 85), 0.55}, {rumble(0.6, 300).struck(0.02), 0.3}})
            .inRoom(0.5));
    // Crackle and sine both run downhill, which makes the strike sound as if it fails.
    studio.effect(
        "LightningFizzle", Faint,
        mix({{crackle(0.4, glide(400, 30, 0.4), 4200).struck()}, {sine(0.14, glide(900, 220, 0.14)).struck(), 0.2}}));
    studio.effect("LightningHit1", Quiet,
                  mix({{zap(0.2, 1900)}, {arc(0.3, 170).struck(), 0.8}, {thump(0.1, 140), 0.5}}));
    studio.effect(
        "LightningHit2", Quiet,
        mix({{zap(0.14, 2900).repeated(2, 0.06, 0.7)}, {arc(0.26, 205).struck(), 0.7}, {thump(0.1, 165), 0.5}}));
}

void chainLightning(const Studio& studio) {
    // Each zap lasts 0.2 s but the next follows after 0.055, so they blur into one stutter.
    studio.effect("ChainStrike", Medium,
                  mix({{crack(0.08, 2600)},
                       {zap(0.2, 3600).repeated(3, 0.055, 0.7), 0.9},
                       {thump(0.26, 70), 0.6},
                       {fm(0.45, glide(880, 440, 0.3), 1.5, 3).struck(), 0.3}})
                      .inRoom(0.6));
    // Repeating comes before the room, so both passes ring in one shared echo.
    studio.effect("ChainLink", Quiet,
                  mix({{zap(0.17, 5200)}, {fm(0.2, glide(700, 2100, 0.1), 2.01, 2).struck(), 0.5}})
                      .repeated(2, 0.08, 0.35)
                      .inRoom(0.4));
    studio.effect("ChainRelease", Quiet,
                  mix({{fm(0.3, glide(1200, 180, 0.3), 1.5, 2).struck(), 0.6}, {crackle(0.35, 220, 2800).struck()}}));
}

Sound beam(float seconds, const Curve& hertz) {
    // The tonal layers follow one curve: at 220 Hz the saw sits at 110 and the sine at 1760. Only
    // the noise stays put, so the hiss does not slide when LaserStart drops in pitch.
    return mix({{fm(seconds, hertz, 2, wobble(8, 0.35) * 2.5)},
                {saw(seconds, hertz * 0.5).lowPass(900, 2), 0.7},
                {sine(seconds, hertz * 8 * wobble(16, 0.01)), 0.12},
                {noise(seconds).bandPass(4500, 2), 0.25}});
}

void laser(const Studio& studio) {
    // The pitch falls from 1500 and settles at 220, the pitch of LaserLoop; change both together.
    // The short 0.004 s end keeps the level up for the loop.
    studio.exact("LaserStart", Medium,
                 mix({{beam(0.3, settle(1500, 220, 0.045))}, {crack(0.05, 4000), 0.6}}).held(0.002, 0.004));
    studio.exact("LaserLoop", Medium, beam(1 + kLoopLead, 220).looped(1));
}

void force(const Studio& studio) {
    // Grabbing rises, in both the hum and the whoosh, and throwing falls in both, so the pair can
    // be told apart by direction alone.
    studio.effect("ForceGrab", Medium,
                  mix({{fm(0.5, glide(90, 330, 0.35) * wobble(18, 0.05), 1.5, 2).swelled(0.3)},
                       {whoosh(0.4, glide(400, 2600, 0.4)), 0.6}})
                      .inRoom(0.6));
    studio.effect("ForceThrow", Medium,
                  mix({{whoosh(0.5, glide(2800, 300, 0.5), 0.15)},
                       {thump(0.25, 75), 0.6},
                       {fm(0.35, glide(420, 80, 0.35), 1.5, 2).struck(), 0.5}})
                      .inRoom(0.5));
}

void sphere(const Studio& studio) {
    studio.effect("SphereLaunch", Loud,
                  mix({{thump(0.25, 80), 0.8},
                       {fm(0.5, glide(160, 900, 0.4) * wobble(28, 0.12), 0.5, 3).held(0.01, 0.25), 0.7},
                       {arc(0.45, glide(100, 300, 0.4)).swelled(0.5), 0.7}})
                      .inRoom(0.5));
    // The blast lasts 1.2 s and outlives the other layers; the arc, the longest of them, ends at
    // 1.15 s.
    studio.effect("SphereBurst", Huge,
                  mix({{blast(1.2, 55)},
                       {zap(0.6, 4400), 0.7},
                       {arc(1.1, glide(240, 60, 1.1)).struck(), 0.55, 0.05},
                       {fm(0.9, glide(660, 110, 0.7), 1.41, 3).struck(), 0.3}}));
    // Beeps of 0.13 s come every 0.15 s, which leaves a short gap so that two are heard.
    studio.effect(
        "SphereEmpty", Medium,
        mix({{beep(0.13, glide(260, 190, 0.13)).repeated(2, 0.15, 0.8)}, {crackle(0.3, 90, 2500).struck(), 0.5}}));
}

}  // namespace

void bake(const Oven& oven) {
    const Studio studio(oven, "Sounds/Weapons");
    lightning(studio);
    chainLightning(studio);
    laser(studio);
    force(studio);
    sphere(studio);
}

}  // namespace art
