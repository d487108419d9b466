// The three pieces. All are in D, minor or major, so that one can fade into another.

#include "kit/sound/Kit.h"

namespace art {
namespace {

using namespace sound;
using enum Loudness;

// Writes each piece as text and assembles it on a grid of bars. A function names its chords and
// tunes, sets up its players and drums, then places them in a Song by starting bar and mixes the
// song down. Tunes and patterns count in sixteenths, so 16 fill a bar, and the drum strings use
// one character for each sixteenth. Sections are tied together only by bar numbers: when one
// grows, the starts after it, the drum ranges and the length of the Song must move too.
constexpr std::string_view kOnce = "x...............";

/// The calm theme of the menus: an introduction, a verse, a chorus, and the verse again in full.
void theme(const Studio& studio) {
    constexpr auto kIntroChords = "Dm Bb F C";
    constexpr auto kVerseChords = "Dm Bb F C Dm Bb Gm A";
    // A number after the colon is a length in sixteenths, a dash is a rest, and a note without a
    // number keeps the last length. In the fourth bar G5:12, a rest of 2 and E5, also 2, make 16.
    constexpr auto kVerse =
        "A4:4 D5:6 E5:2 F5:4 | F5:6 E5:2 D5:8 | C5:4 F5:6 G5:2 A5:4 | G5:12 -:2 E5 | "
        "F5:4 A5:6 G5:2 F5:4 | D5:6 F5:2 Bb5:4 A5 | G5:6 F5:2 E5:4 D5 | E5:12 -:4";
    // The length carries over the bar line as well: D4 F4 in the fifth bar has no numbers and
    // lasts 8 + 8 because of the G4:8 before it. Changing that 8 would upset the next bar.
    constexpr auto kCounter = "F4:8 A4 | Bb4:12 F4:4 | A4:16 | G4:8 E4 | D4 F4 | F4:16 | Bb3:8 D4 | C#4:16";
    constexpr auto kChorusChords = "Bb C F Dm Gm C Bb C";
    constexpr auto kChorus =
        "D4:4 F4 Bb4:6 A4:2 | G4:6 E4:2 G4:4 C5 | C5:6 Bb4:2 A4:4 G4 | A4:8 F4:4 D4 | "
        "G4:4 Bb4 D5:6 C5:2 | C5:6 Bb4:2 G4:4 E4 | F4:6 G4:2 Bb4:4 D5 | C5:12 -:4";

    Player lead{flute, {0.3, 0.1, 0.45}};
    Player horns{horn, {0.36, -0.2, 0.45}};
    Player bells{bell, {0.11, 0.5, 0.6}};
    Player arpeggio{harp, {0.22, -0.45, 0.35}};
    Player pad{strings, {0.1, 0.35, 0.5}};
    Player bass{roundBass, {0.3, 0, 0.03}};
    const Drum lowDrum{kick(), {0.36, 0, 0.08}};
    const Drum rim{knock(620), {0.16, -0.2, 0.4}};
    const Drum seeds{shaker(), {0.08, 0.5, 0.2}};
    const Drum toms{tom(98), {0.26, -0.3, 0.3}};
    const Drum wash{cymbal(), {0.1, 0.3, 0.4}};

    // The 28 bars are 4 of introduction, 8 of verse, 8 of chorus and 8 of verse.
    Song song(96, 28);
    // At least one entry has to name std::pair, since the plain braces take their type from it.
    for (const auto& [bar, chords] :
         {std::pair{0, kIntroChords}, {4, kVerseChords}, {12, kChorusChords}, {20, kVerseChords}}) {
        song.accompany(arpeggio, bar, chords, "A2", "0:2 2 3 4 5 4 3 2");
        song.accompany(pad, bar, chords, "A3", "*:16");
        // The digits pick notes of the current chord, so one pattern serves every chord in the
        // row. The introduction holds a single note through the bar; afterwards 6 + 2 + 4 + 4 fill
        // it.
        song.accompany(bass, bar, chords, "A1", bar == 0 ? "0:16" : "0:6 0:2 2:4 0");
    }
    song.melody(bells, 0, "A5:4 D6:12 | F6:4 D6:12 | C6:4 F6:12 | E6:8 G5");
    song.melody(lead, 4, kVerse);
    song.melody(horns, 12, kChorus);
    // Doubles the horns an octave higher. The 1 is the shift in octaves.
    song.melody(bells, 12, kChorus, 1);
    song.melody(lead, 20, kVerse);
    song.melody(horns, 20, kCounter);

    song.beat(seeds, 0, 12, "o.x.o.x.o.x.o.xo");
    // A pattern shorter than its range repeats: these 4 steps fill 16 bars, up to the end at 28.
    song.beat(seeds, 12, 16, "ooxo");
    song.beat(lowDrum, 4, 24, "x.....o.x.......");
    song.beat(rim, 8, 20, "....x.......x..o");
    // Bars 11 and 19 are the last before the chorus and before the returning verse. The toms start
    // halfway through them and lead to the cymbal on the first beat of the next section.
    for (const int bar : {11, 19}) {
        song.beat(toms, bar, 1, "........o.o.xoxx");
        song.beat(wash, bar + 1, 1, kOnce);
    }
    studio.music("soundtrack_main_theme", Medium, song.mixDown(2.4));
}

/// The battle: a riff, the tune twice, a soaring chorus, a breakdown that builds, and the chorus again.
void battle(const Studio& studio) {
    constexpr auto kRiffChords = "Dm Dm Bb C";
    constexpr auto kTuneChords = "Dm Dm Bb C Dm F Gm A";
    constexpr auto kTune =
        "D4:3 D4 A4:2 A4:6 G4:1 F4 | G4:3 F4 E4:2 D4:6 -:2 | D4:3 F4 Bb4:2 Bb4:4 A4:2 Bb4 | C5:6 G4 E4:4 | "
        "D4:3 D4 A4:2 D5:6 C5:1 Bb4 | C5:3 A4 F4:2 A4:6 -:2 | Bb4:3 A4 G4:2 D5:4 Bb4 | A4:6 C#5 E5:4";
    constexpr auto kChorusChords = "Bb C Dm F Gm Bb A A";
    constexpr auto kChorus =
        "F5:6 D5 F5:4 | G5:6 E5 C5:4 | A5:8 G5:2 F5 E5 D5 | C5:12 A4:2 C5 | "
        "D5:6 G5 A5:4 | Bb5:6 A5 F5:4 | E5:6 F5:2 E5:4 D5 | C#5:4 E5 A5:6 -:2";
    constexpr auto kBreakChords = "Gm Dm Bb A";

    Player lead{brass, {0.42, 0.1, 0.3}};
    Player horns{horn, {0.3, -0.25, 0.35}};
    Player stabs{brass, {0.14, -0.5, 0.25}};
    Player sparks{synthPluck, {0.14, 0.55, 0.3}};
    Player pad{strings, {0.1, -0.35, 0.4}};
    Player bass{growlBass, {0.27, 0, 0.02}};
    const Drum lowDrum{kick(), {0.6, 0, 0.03}};
    const Drum backBeat{snare(), {0.42, -0.05, 0.2}};
    const Drum hat{hiHat(0.05), {0.13, 0.35, 0.05}};
    const Drum openHat{hiHat(0.22), {0.12, 0.35, 0.1}};
    const Drum highTom{tom(147), {0.36, 0.4, 0.25}};
    const Drum lowTom{tom(87), {0.42, -0.4, 0.25}};
    const Drum crash{cymbal(), {0.22, -0.3, 0.25}};

    // The 40 bars are riff 0 to 3, tune 4 to 11 and 12 to 19, chorus 20 to 27, breakdown 28 to 31,
    // and chorus again from 32.
    Song song(140, 40);
    song.accompany(bass, 0, kRiffChords, "A1", "0:2 0:1 0 0:2 0:1 0 0:2 0:1 0 3:2 2");
    song.accompany(sparks, 0, kRiffChords, "A3", "0:1 2 3 0 2 3 0 2 4 2 3 0 2 3 2 1");
    // The chords strike on steps 0, 3 and 6, the same 3 + 3 + 2 with which the tune opens.
    song.accompany(stabs, 0, kRiffChords, "F3", "*:2 -:1 *:2 -:1 *:2 -:8");
    for (const int bar : {4, 12}) {
        // The second time the lead plays an octave higher, which leaves the written octave to the
        // horns that join at bar 12.
        song.melody(lead, bar, kTune, bar == 4 ? 0 : 1);
        song.accompany(bass, bar, kTuneChords, "A1", "0:2 0:1 0 0:2 0:1 0 0:2 0:1 0 3:2 2");
        song.accompany(pad, bar, kTuneChords, "F3", "*:16");
        // First time round the rests take the beats and the notes fall between them, all 2 long
        // because a rest sets the length as well. The second time fills all sixteen steps.
        song.accompany(sparks, bar, kTuneChords, "A3",
                       bar == 4 ? "-:2 3 - 4 - 3 - 5" : "0:1 2 3 2 4 2 3 2 0 2 3 2 5 4 3 2");
    }
    song.melody(horns, 12, kTune);
    // Both choruses come from this one loop and are identical. It brings its own drums, so the
    // general low drum and back beat further down stop at bar 20; if they ran on, both patterns
    // would sound at once.
    for (const int bar : {20, 32}) {
        song.melody(lead, bar, kChorus);
        song.melody(horns, bar, kChorus, -1);
        song.accompany(bass, bar, kChorusChords, "A1", "0:2 3 0 3 0 3 0 2");
        song.accompany(pad, bar, kChorusChords, "D4", "*:16");
        song.accompany(stabs, bar, kChorusChords, "F3", "*:2 -:1 *:2 -:1 *:2 -:2 *:2 - *");
        song.accompany(sparks, bar, kChorusChords, "D4", "0:1 1 2 3 4 3 2 1 0 1 2 3 5 4 3 2");
        song.beat(lowDrum, bar, 8, "x...");
        song.beat(backBeat, bar, 8, "....x...");
        song.beat(openHat, bar, 8, "..x.");
    }
    song.melody(horns, 28, "G3:8 Bb3 | A3 D4 | D4 F4 | E4 A4");
    song.accompany(bass, 28, kBreakChords, "A1", "0:6 0 0:4");
    song.accompany(pad, 28, kBreakChords, "F3", "*:16");
    song.accompany(sparks, 28, kBreakChords, "A3", "3:1 0 2 3 0 2 4 0 3 0 2 3 0 2 5 4");

    song.beat(lowDrum, 0, 20, "x.....x.x.o.....");
    // With 32 steps the pattern spans two bars, so the extra soft strokes come in every second
    // bar.
    song.beat(backBeat, 4, 16, "....x.......x.......x..o....x..o");
    song.beat(hat, 0, 40, "xoxoxoxxxo.oxoxo");
    // Three bars, not four: in the riff the last bar is left to the tom fill, in the breakdown to
    // the snare roll.
    for (const int bar : {0, 28}) song.beat(lowTom, bar, 3, "x..o..x...o.x.o.");
    // One roll over the last two bars of the breakdown. Its strokes go from every fourth step to
    // every second and then to every step, running into the chorus at 32.
    song.beat(backBeat, 30, 2, "o...o...o.o.o.o.ooooooooxoxoxxxx");
    // The last bar of every section but the breakdown. The high tom plays steps 8 to 11 and hands
    // over to the low one for 12 to 15.
    for (const int bar : {3, 11, 19, 27, 39}) {
        song.beat(highTom, bar, 1, "........xoxx....");
        song.beat(lowTom, bar, 1, "............xoxx");
    }
    // The start of each section, and also the middle of both choruses, 24 and 36.
    for (const int bar : {0, 4, 12, 20, 24, 28, 32, 36}) song.beat(crash, bar, 1, kOnce);
    studio.music("game_ music", Medium, song.mixDown(1.5));
}

/// A fanfare, then a lighter march to count the winnings by.
void victory(const Studio& studio) {
    constexpr auto kFanfareChords = "D G Bb C D G A D";
    constexpr auto kFanfare =
        "D4:3 F#4:1 A4:4 D5:6 A4:2 | B4:3 D5:1 G5:8 F#5:2 E5 | F5:6 D5:2 Bb4:4 D5 | E5:6 C5:2 E5:4 G5 | "
        "A5:10 G5:2 F#5 E5 | D5:3 E5:1 G5:4 B5 G5 | A5:4 E5:3 F#5:1 G5:4 E5 | D5:12 -:4";
    constexpr auto kMarchChords = "G D Em Bm G D Em A";
    constexpr auto kMarch =
        "B4:4 D5:2 G5:6 D5:4 | F#5:6 E5:2 D5:4 A4 | G4:4 B4:2 E5:6 G5:4 | F#5:12 -:4 | "
        "G5:4 A5:2 B5:6 G5:4 | A5:6 F#5:2 D5:4 F#5 | E5:4 G5 F#5 D5 | E5:8 C#5:4 A4";

    Player trumpets{brass, {0.42, 0.15, 0.4}};
    Player horns{horn, {0.17, -0.4, 0.4}};
    Player pipe{flute, {0.27, 0.15, 0.4}};
    Player bells{bell, {0.1, 0.5, 0.5}};
    Player arpeggio{harp, {0.2, -0.45, 0.35}};
    Player pad{strings, {0.09, 0.35, 0.5}};
    Player bass{roundBass, {0.3, 0, 0.03}};
    Player kettles{timpani, {0.36, -0.15, 0.3}};
    const Drum lowDrum{kick(), {0.36, 0, 0.08}};
    const Drum sideDrum{snare(), {0.18, 0.25, 0.3}};
    const Drum crash{cymbal(), {0.2, -0.3, 0.3}};

    Song song(120, 16);
    song.melody(trumpets, 0, kFanfare);
    // The rhythm 3 + 1 + 4 + 8 begins like the trumpet tune, so the horns move with its opening
    // notes.
    song.accompany(horns, 0, kFanfareChords, "F3", "*:3 *:1 *:4 *:8");
    song.accompany(kettles, 0, kFanfareChords, "D2", "0:12 0:2 0");
    song.melody(pipe, 8, kMarch);
    song.melody(bells, 8, kMarch, 1);
    song.accompany(arpeggio, 8, kMarchChords, "D3", "0:2 2 3 2 4 2 3 2");
    // Fanfare and march share pad and bass patterns; just the chords change at bar 8.
    for (const auto& [bar, chords] : {std::pair{0, kFanfareChords}, {8, kMarchChords}}) {
        song.accompany(pad, bar, chords, "D4", "*:16");
        song.accompany(bass, bar, chords, "A1", "0:4 2 3 2");
    }
    song.beat(lowDrum, 0, 16, "x.......");
    song.beat(sideDrum, 0, 8, "x..ox.oox.o.xooo");
    // Stops after 7 bars to leave bar 15 to the roll on the next line. 8 + 7 + 1 make up the 16
    // bars.
    song.beat(sideDrum, 8, 7, "....o.......o.oo");
    song.beat(sideDrum, 15, 1, "o.o.ooooooooxxxx");
    // Bar 7 is the long last note of the fanfare, so the cymbal marks its end and not the start of
    // the march at 8.
    for (const int bar : {0, 4, 7}) song.beat(crash, bar, 1, kOnce);
    studio.music("menu_win_music", Medium, song.mixDown(2));
}

}  // namespace

void bake(const Oven& oven) {
    const Studio studio(oven, "Sounds/Music");
    theme(studio);
    battle(studio);
    victory(studio);
}

}  // namespace art
