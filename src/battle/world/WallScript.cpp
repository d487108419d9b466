/*
 * Sets the scale of the listed turrets and posts from ArkonScript's instance, which must exist
 * before Scale runs.
 */
#include "battle/world/WallScript.h"

#include "battle/tower/ArkonScript.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

void WallScript::Scale() {
    for (const auto& tower : towersToScale) tower->setLocalScale(ArkonScript::instance->ScaleTower());
    for (const auto& stolb : stolbsToScale) stolb->setLocalScale(ArkonScript::instance->ScaleStolb());
}

}  // namespace arkon
