#pragma once

#include <string_view>

#include "kit/sound/Sound.h"

namespace art::sound {

/// Makes one note, held for `seconds`; it may ring on for longer.
using Instrument = Sound (*)(float seconds, float hertz);

Sound bell(float seconds, float hertz);
Sound harp(float seconds, float hertz);
Sound flute(float seconds, float hertz);
Sound brass(float seconds, float hertz);
Sound horn(float seconds, float hertz);
Sound strings(float seconds, float hertz);
Sound synthPluck(float seconds, float hertz);
Sound roundBass(float seconds, float hertz);
Sound growlBass(float seconds, float hertz);
Sound timpani(float seconds, float hertz);

Sound kick();
Sound snare();
Sound tom(float hertz);
Sound hiHat(float seconds);
Sound shaker();
Sound cymbal();

/// Notes such as "C5 E5 G5", `gap` seconds apart, each held for `seconds`. With no gap they are a chord.
Sound jingle(Instrument instrument, std::string_view notes, float gap, float seconds);

}  // namespace art::sound
