/*
 * Loads the two bump textures that go with the special's name, opens the aiming screen and starts
 * the aiming sound. Both loading and unloading do nothing when there is nothing left to do, so
 * they can be called repeatedly.
 */
#include "specials/aiming/SpecialMarked.h"

#include "core/audio/SoundRK.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "specials/aiming/SpecialTouchManager.h"

namespace arkon {

void SpecialMarked::LoadResources() {
    if (IsResourcesLoaded()) return;
    const std::string path = MenuParentNew::MenuPath("/NewSpecialsMenu/TouchMenu/" + specialName);
    bumpTex = engine::load<engine::Texture>(path + "1");
    bumpTex2 = engine::load<engine::Texture>(path + "2");
}

void SpecialMarked::UnLoadResources() {
    if (!IsResourcesLoaded()) return;
    // The exchange empties the field as it hands the texture over, so IsResourcesLoaded turns
    // false and a later Aim loads again.
    engine::resources().unload(std::exchange(bumpTex, nullptr));
    engine::resources().unload(std::exchange(bumpTex2, nullptr));
}

void SpecialMarked::Aim(int shots, DamageParent& item) {
    // This must come before AddSpecial, which reads the bump textures to dress the field.
    LoadResources();
    SpecialTouchManager::instance->AddSpecial(*this, shots, item);
    // The special needs at least one clip, since front() of an empty list is undefined.
    const AudioClip& clip = audioClips.front();
    audioSource = SoundRK::CreateSound(clip, true, clip->length());
}

}  // namespace arkon
