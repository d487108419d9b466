// The enemies, kind by kind.

#include "kit/sound/Kit.h"

namespace art {
namespace {

using namespace sound;
using enum Loudness;

/// A swing that lands with `impact`.
Sound blow(float swingHertz, const Sound& impact) {
    // The impact enters 0.12 s in, before the 0.16 s swing has run out, so the two overlap and the
    // hit seems to end the swing. A swing of 450 climbs to 1350 Hz on the way.
    return mix({{whoosh(0.16, glide(swingHertz, swingHertz * 3, 0.16), 0.75), 0.45}, {impact, 1, 0.12}})
        .inRoom(0.35, 0.15);
}

void brawlers(const Studio& studio) {
    studio.effect("ClubHit", Quiet, blow(450, mix({{knock(310)}, {thump(0.14, 105), 0.7}, {clang(0.2, 540), 0.2}})));
    studio.effect(
        "DroidHit1", Quiet,
        blow(800, mix({{clang(0.28, 690)}, {crack(0.03, 3000), 0.7}, {beep(0.07, glide(1400, 700, 0.07)), 0.3}})));
    // The two droid hits differ mainly in their beep: it falls in the first and rises here. Each
    // glide repeats the length of its beep, so change both figures together.
    studio.effect(
        "DroidHit2", Quiet,
        blow(950, mix({{clang(0.24, 830)}, {crack(0.04, 2400), 0.7}, {beep(0.08, glide(800, 1500, 0.08)), 0.3}})));
    studio.effect("ExoHit1", Quiet,
                  blow(300, mix({{thump(0.24, 72)}, {clang(0.4, 290), 0.8}, {crack(0.22, 5000), 0.35}})));
    studio.effect("ExoHit2", Quiet,
                  blow(360, mix({{thump(0.22, 84)}, {clang(0.36, 345), 0.8}, {crack(0.18, 4200), 0.35}})));
}

void bombers(const Studio& studio) {
    studio.effect("BarrelBlast1", Loud, mix({{blast(1.1, 60)}, {clang(0.6, 170), 0.4}, {fire(1).struck(0.1), 0.3}}));
    studio.effect("BarrelBlast2", Loud, mix({{blast(1.2, 54)}, {clang(0.3, 220).repeated(3, 0.27, 0.5), 0.35}}));
    studio.effect("GrenadeImpact", Medium, mix({{knock(900), 0.4}, {blast(0.6, 96), 1, 0.02}}));
    // A second, higher pair of blasts starts at 0.13 s, while the first is still sounding, so the
    // explosion rolls on instead of ending in one bang.
    studio.effect("GrenadierBlast", Loud,
                  mix({{blast(0.8, 78)}, {blast(0.45, 115).repeated(2, 0.14, 0.7), 0.55, 0.13}}));
    studio.effect(
        "KamikazeCry", Medium,
        mix({{shout(0.8, through({{0, 260}, {0.15, 420}, {0.55, 480}, {0.8, 390}}) * wobble(11, 0.04), kEe, kAh)},
             {crack(0.8, 6000), 0.12}})
            .inRoom(0.5, 0.15));
    studio.effect("KamikazeBlast", Loud, mix({{blast(1, 72)}, {squelch(0.3, 900), 0.35}, {crack(0.12, 1800), 0.6}}));
}

// The start, loop and end of the flame share this mix, which keeps their colour alike where one
// hands over to the next. It sets no fade of its own; callers add that with held, struck or
// looped.
Sound flameJet(float seconds) {
    return mix({{fire(seconds)}, {jet(seconds, 900), 0.7}});
}

void flamer(const Studio& studio) {
    // The filter opens from 300 to 9000 Hz in 0.2 s, so the flame seems to catch. The last figure
    // of held is the fall at the end; at 0.004 s the jet stays up until the loop can take over.
    studio.exact("FlameStart", Quiet,
                 mix({{knock(1300), 0.5},
                      {thump(0.25, 70), 0.5, 0.05},
                      {flameJet(0.35).lowPass(glide(300, 9000, 0.2)).held(0.1, 0.004), 1, 0.05}}));
    // The jet is made longer than the loop by kLoopLead, which looped needs as spare sound for the
    // join. The 1.6 stands in two places and must stay the same in both.
    studio.exact("FlameLoop", Quiet, flameJet(1.6 + kLoopLead).looped(1.6));
    // Closing the filter from 8000 to 300 Hz over the full half second undoes the opening in
    // FlameStart.
    studio.effect("FlameEnd", Quiet,
                  mix({{flameJet(0.5).lowPass(glide(8000, 300, 0.5)).struck()}, {crack(0.3, 6000), 0.15, 0.1}}));
    studio.effect("FlamerBlast1", Loud, mix({{blast(0.9, 64)}, {flameJet(1.3).struck(0.12), 0.7}}));
    studio.effect("FlamerBlast2", Loud,
                  mix({{blast(1, 58)}, {clang(0.4, 380), 0.3}, {whoosh(1.1, glide(2200, 300, 1.1), 0.2), 0.6}}));
}

/// A humming blade, swept past.
Sound blade(float hertz) {
    // These are factors, not pitches. With a blade of 104 Hz the hum starts at 104, peaks at 156
    // after 0.13 s and sinks to about 88.
    const Curve sweep = through({{0, 1}, {0.13, 1.5}, {0.4, 0.85}});
    // Squaring the sweep makes the filter move further than the pitch: 800 Hz at first, 1800 at
    // the peak, 578 at the end. The clang and zap enter at 0.12 s, close to that peak, so move
    // them if the peak moves.
    return mix({{chorus(0.4, sweep * hertz, 0.02).lowPass(sweep * sweep * 800, 2).swelled(0.3)},
                {whoosh(0.25, glide(1200, 4000, 0.2)), 0.4},
                {clang(0.3, hertz * 11), 0.4, 0.12},
                {zap(0.12, hertz * 22), 0.5, 0.12}});
}

void swordsman(const Studio& studio) {
    studio.effect("SwordStrike1", Quiet, blade(104));
    studio.effect("SwordStrike2", Quiet, blade(131));
    studio.effect("SwordLeap", Medium,
                  mix({{crack(0.07, 1700), 0.25},
                       {shout(0.42, through({{0, 170}, {0.1, 260}, {0.42, 190}}), kEe, kAh), 1, 0.03},
                       {whoosh(0.5, glide(400, 1800, 0.5)), 0.4}})
                      .inRoom(0.5, 0.15));
}

// One pitch and one length scale the whole shot, so a lower hertz gives a bigger gun: 165 for
// GunShot, 80 for TankShot.
Sound gunshot(float seconds, float hertz) {
    // For 0.12 s at 165 Hz the crack lasts 0.04 s at 2970 Hz, and the noise filter drops from 6600
    // towards 990 Hz. Driving comes after the mix, so the layers distort together as one bang.
    return mix({{crack(seconds / 3, hertz * 18)},
                {noise(seconds).lowPass(settle(hertz * 40, hertz * 6, seconds / 5)).struck(), 0.9},
                {thump(seconds, hertz), 0.6}})
        .driven(2.5);
}

// In the burst, shots of 0.1 s follow each other every 0.083 s and so overlap slightly. Its held
// comes after inRoom, so the closing fade takes the echo down too.
void gunners(const Studio& studio) {
    // The gunner fires for as long as this lasts.
    studio.exact("GunBurst", Quiet,
                 mix({{gunshot(0.1, 140).repeated(10, 0.083).shaped(jitter(12, 0.7, 1))},
                      {scatter(clang, 6, 0.6, 3000, 4500), 0.07, 0.15}})
                     .inRoom(0.15, 0.2)
                     .held(0.001, 0.05));
    studio.effect("GunShot", Faint, gunshot(0.12, 165).inRoom(0.3, 0.2));
    studio.effect("TankShot", Medium, mix({{gunshot(0.32, 80)}, {clang(0.14, 620), 0.2, 0.17}}).inRoom(0.6));
    studio.effect("SiegeShotImpact", Medium,
                  mix({{blast(0.55, 88)}, {clang(0.35, 410), 0.4}, {whistle(0.25, 2800, 1500), 0.12, 0.04}}));
}

void rockets(const Studio& studio) {
    // The jet's pitch climbs for 0.6 s of its one second, then stays at the top.
    studio.effect(
        "MissileLaunch", Medium,
        mix({{thump(0.16, 120), 0.8}, {crack(0.05, 1500), 0.7}, {jet(1, glide(900, 2600, 0.6)).struck(0.05)}}));
    // The scatter is given the maker itself, clang, and calls for 4 of them spread over 0.4 s,
    // pitched between 900 and 2000 Hz.
    studio.effect("MissileImpact", Medium, mix({{blast(0.8, 80)}, {scatter(clang, 4, 0.4, 900, 2000), 0.15, 0.05}}));
    // Jet and saw start together at 0.2 s and climb over the same 1.5 s, so they are heard as one
    // engine. Keep their delays and glides equal.
    studio.effect("CartFireUp", Quiet,
                  mix({{knock(420).repeated(4, 0.09), 0.6},
                       {jet(1.6, glide(250, 1100, 1.5)).held(1.1, 0.25), 1, 0.2},
                       {saw(1.6, glide(80, 420, 1.5)).bandPass(900).held(0.8, 0.25), 0.3, 0.2}}));
    // The jet is up almost at once, then sinks in pitch throughout and fades over its last 1.2 s,
    // as if flying off.
    studio.effect("CartRocketFlight", Medium,
                  mix({{thump(0.4, 58), 0.8}, {jet(2.4, glide(1300, 520, 2.4)).held(0.04, 1.2)}}));
    studio.effect("CartBlast", Loud, mix({{blast(1.7, 48)}, {scatter(clang, 9, 1, 300, 1200), 0.2, 0.15}}));
    studio.effect("RocketManWarning", Medium,
                  mix({{beep(0.08, 1175).repeated(3, 0.13), 0.7}, {whistle(1.5, 2300, 1000), 0.6, 0.25}}).inRoom(0.5));
    studio.effect("RocketManTakeOff", Medium,
                  mix({{jet(1.5, glide(600, 2400, 1.2)).held(0.05, 0.9)},
                       {thump(0.2, 90), 0.6},
                       {shout(0.9, glide(300, 520, 0.6), kOo, kEe), 0.55, 0.1}}));
    studio.effect("RocketManBlast", Loud, mix({{blast(1.2, 63)}, {scatter(crack, 14, 0.9, 1500, 5000), 0.35, 0.2}}));
}

Sound servo(float seconds, float from, float to) {
    // The pitch slides but the band stays at 1400 Hz, so the motor keeps its tone. The closing
    // fade grows with the length, 0.2 s for a servo of 0.6; below 0.03 s the rise and fall would
    // no longer fit.
    return saw(seconds, glide(from, to, seconds) * wobble(45, 0.03)).bandPass(1400, 2).held(0.02, seconds / 3);
}

Sound wreckage(float hertz, int pieces) {
    // All pitches hang on hertz. At 230 the blast sits near 77 Hz, the small pieces between 345
    // and 1610, and the servo runs down from 460 to 57.5. The piece count makes the debris denser,
    // not longer.
    return mix({{blast(0.6, hertz / 3), 0.8},
                {clang(0.6, hertz), 0.7},
                {scatter(clang, pieces, 0.8, hertz * 1.5, hertz * 7), 0.55, 0.06},
                {servo(0.6, hertz * 2, hertz / 4), 0.25, 0.1}});
}

void cyborg(const Studio& studio) {
    // The servo winds up first, and the three parts of the hit share a delay of 0.1 s. Shift them
    // together or the blow falls apart.
    studio.effect("CyborgBlow", Medium,
                  mix({{servo(0.14, 240, 620), 0.4},
                       {thump(0.3, 62), 1, 0.1},
                       {clang(0.45, 235), 0.8, 0.1},
                       {crack(0.06, 2000), 0.7, 0.1}})
                      .inRoom(0.4));
    studio.effect("CyborgThrown", Medium,
                  mix({{clang(0.25, 440), 0.8}, {servo(0.5, 700, 130)}, {arc(0.35, 140).struck(), 0.6}}));
    studio.effect("CyborgCrash1", Loud, wreckage(230, 10));
    studio.effect("CyborgCrash2", Loud, wreckage(275, 13));
    studio.effect("CyborgCrash3", Loud, wreckage(320, 8));
}

// Pitch is a curve so that the start can pass a glide and the loop a plain number through the same
// mix.
Sound thinBeam(float seconds, const Curve& hertz) {
    return mix({{fm(seconds, hertz * wobble(12, 0.02), 0.5, 2)}, {noise(seconds).bandPass(5200, 4), 0.3}})
        .shaped(wobble(24, 0.3));
}

void flyers(const Studio& studio) {
    // The glide arrives at 740 Hz after 0.25 s, leaving 0.1 s at the pitch of DroneBeamLoop.
    // Change 740 in both, or the join will jump.
    studio.exact("DroneBeamStart", Faint, thinBeam(0.35, glide(200, 740, 0.25)).held(0.08, 0.004));
    studio.exact("DroneBeamLoop", Faint, thinBeam(1 + kLoopLead, 740).looped(1));
    studio.effect("ParachuteDescent", Quiet,
                  mix({{crack(0.12, 700)},
                       {thump(0.18, 90), 0.6},
                       {whoosh(2, glide(900, 450, 2), 0.2).shaped(wobble(13, 0.6)), 0.6}}));
    // Held is applied last, so the final half second fades the wail however the jitter has shaped
    // it.
    studio.effect("FlyerFall", Quiet,
                  mix({{chorus(1.8, glide(520, 130, 1.8) * wobble(9, 0.06))
                            .bandPass(1100)
                            .shaped(jitter(16, 0.3, 1))
                            .held(0.02, 0.5)},
                       {whistle(1.8, 1900, 700), 0.35}}));
    studio.effect("FlyerBurst", Loud,
                  mix({{blast(0.85, 76)}, {zap(0.3, 2000), 0.4}, {scatter(clang, 9, 0.6, 800, 2800), 0.25, 0.08}}));
}

void remains(const Studio& studio) {
    studio.effect("JetPackFlight", Quiet, jet(2.6, glide(1100, 2400, 2.6) * wobble(6, 0.4)).held(0.03, 0.9));
    studio.effect("JetPackBlast", Medium, mix({{blast(0.6, 104)}, {clang(0.3, 760), 0.3}}));
    studio.effect(
        "TorsoHit", Quiet,
        mix({{squelch(0.2, 750)}, {thump(0.12, 120), 0.6}, {shout(0.2, glide(210, 140, 0.2), kAh, kOo), 0.6, 0.02}}));
}

}  // namespace

void bake(const Oven& oven) {
    // The folder is given once here, and the groups pass bare names. A new group is baked only if
    // it is called below; the groups share nothing but the studio.
    const Studio studio(oven, "Sounds/Units");
    brawlers(studio);
    bombers(studio);
    flamer(studio);
    swordsman(studio);
    gunners(studio);
    rockets(studio);
    cyborg(studio);
    flyers(studio);
    remains(studio);
}

}  // namespace art
