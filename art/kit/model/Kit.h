#pragma once

// Everything a model recipe needs.

#include "kit/model/Model.h"
#include "kit/model/Portrait.h"
#include "kit/model/Posing.h"
#include "kit/model/Solids.h"

namespace art::model {

using namespace palette;

}  // namespace art::model
