/*
 * Reads the levelled shot count and adds the balance's gains to a template, then on use passes
 * both to the aiming and books the launch sound as a delayed callback.
 */
#include "specials/kinds/SpecialElectroSputnik.h"

#include "core/audio/SoundRK.h"
#include "engine/audio/SoundClip.h"
#include "specials/aiming/SpecialTouchManager.h"
#include "specials/items/Impulse.h"

namespace arkon {

constexpr int kLaunchClip = 1;

void SpecialElectroSputnik::setSettings(const std::string& name) {
    SpecialMarked::setSettings(name);
    countOfShots = engine::toInt(ReadLevelled(name, "CountOfShots", "CountOfShotsAdd"));
    item->setSettings(item->weaponName);
    // Follows the template's own settings call, which could overwrite a gain added before it.
    item->damage += ReadGain(name, "DamageAdd");
    item->radius += ReadGain(name, "RadiusAdd");
}

void SpecialElectroSputnik::UseSpecial() {
    SpecialMarked::UseSpecial();
    Aim(countOfShots, *item);
    // The delay is the length of the same clip that PlaySound starts.
    SpecialTouchManager::instance->SetDelay(audioClips[kLaunchClip]->length(),
                                            {*this, &SpecialElectroSputnik::PlaySound});
}

void SpecialElectroSputnik::PlaySound() {
    SoundRK::PlayOnce(audioClips[kLaunchClip]);
}

}  // namespace arkon
