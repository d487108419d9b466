/*
 * Books an enemy shot's damage on its taker before telling it of the hit, so that TakeDamage
 * already sees the life that is left.
 */
#include "units/shots/EnemyShot.h"

#include "units/base/AiControll.h"

namespace arkon {

void EnemyShot::MakeDamage(IDamageTaker& victim) {
    victim.LoseLife(damage);
    victim.TakeDamage(*this);
}

IDamageTaker& EnemyShot::FindTaker() {
    taker = AiControll::FindArkon(Position().x);
    return *taker;
}

engine::Ref<AudioSourceRK> EnemyShot::PlayClip(std::size_t index) const {
    return index < audioClips.size() ? SoundRK::PlayOnce(audioClips[index], AiControll::audioVolume) : nullptr;
}

}  // namespace arkon
