/*
 * Sets off a splash at a given centre, with a camera shake and a sound, using the damage and
 * radius held by the item.
 */
#include "specials/items/SpecialBlast.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/world/CameraQuake.h"
#include "core/audio/SoundRK.h"
#include "engine/scene/Template.h"
#include "specials/Special.h"

namespace arkon {

void SpecialBlast::Explode(glm::vec3 centre, const AudioClip& sound) const {
    SplashDamage& splash = engine::instantiate(CommonResources::instance->GetRandomSplash());
    splash.SetDamageSourceName(special->specialName);
    // The splash gets its name, effect and vibration setting before DoDamage puts it to work.
    splash.explosionPreFab = viewSplash;
    splash.SetNeedVibro(true);
    splash.DoDamage(damage, radius, centre);
    CameraQuake::Quake(1, 1.5f, 0.8f);
    SoundRK::PlayOnce(sound);
}

}  // namespace arkon
