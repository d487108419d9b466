#pragma once

// Everything a sound recipe uses.
#include "kit/sound/Foley.h"
#include "kit/sound/Instruments.h"
#include "kit/sound/Oscillators.h"
#include "kit/sound/Song.h"
#include "kit/sound/Studio.h"
