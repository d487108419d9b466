/*
 * Fills a slot with a special and its index, logging first so that the replaced index still shows.
 */
#include "specials/SpecialHot.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "specials/Special.h"

namespace arkon {

void SpecialHot::SetSpecial(Special& sp, int index) {
    engine::logInfo("Special Name = {}  Idx = {}  Index  {}", sp.object().name(), idx, index);
    special = sp;
    idx = index;
}

}  // namespace arkon
