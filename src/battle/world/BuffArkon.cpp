/*
 * Enters a buff in the tower's list and, when its time is up, takes it out and destroys its
 * object.
 */
#include "battle/world/BuffArkon.h"

#include "battle/tower/ArkonScript.h"
#include "core/timing/UIAnimation.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

void BuffArkon::Init(float time) {
    buffTime = time;
    arkon = ArkonScript::instance;
    arkon->listBuffs.emplace_back(this);
    UIAnimation::DoRealDelayCall(*this, [this] { BuffEnd(); }, time);
    // Comes last, so that a derived buff finds arkon and buffTime already set.
    InitBuff();
}

void BuffArkon::BuffEnd() {
    if (arkon) std::erase(arkon->listBuffs, engine::Ref<BuffArkon>(this));
    object().destroy();
}

}  // namespace arkon
