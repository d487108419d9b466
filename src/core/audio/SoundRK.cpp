/*
 * Creates short-lived or lasting sound voices under one shared parent, and silences the battle's
 * voices for a pause. Pausing finds voices by tag, not through the parent, so it also reaches
 * those that sit on units.
 */
#include "core/audio/SoundRK.h"

#include "core/Tags.h"
#include "engine/Resettable.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/SceneObject.h"

namespace arkon {
namespace {

engine::Resettable<bool> work;
engine::Ref<engine::SceneObject> parent;

void forEachBattleVoice(void (AudioSourceRK::*operation)()) {
    // Music has a tag of its own that isn't listed here, so it plays on.
    for (const std::string_view tag : {tags::kUnit, tags::kSound}) {
        for (const auto& object : engine::findAllWithTag(tag)) {
            if (const auto voice = object->get<AudioSourceRK>()) std::invoke(operation, *voice);
        }
    }
}

}  // namespace

bool SoundRK::Enable() {
    return work;
}

void SoundRK::SetEnable(bool enable) {
    work = enable;
}

engine::Ref<AudioSourceRK> SoundRK::CreateSound(const AudioClip& clip, bool isLoop, float destroyTime, float volume) {
    if (!Enable() || !clip) return {};
    if (!parent) parent = engine::createObject("ParentSound");

    engine::SceneObject& object = parent->addChild(clip->name());
    object.setTag(tags::kSound);
    auto& voice = object.add<AudioSourceRK>();
    voice.SetVolume(volume);
    // A time of zero or less plans no end, so the voice stays until something else destroys it.
    if (destroyTime > 0) {
        voice.PlayAndDestroy(clip, isLoop, destroyTime);
    } else {
        voice.PlayNew(clip, isLoop);
    }
    return voice;
}

engine::Ref<AudioSourceRK> SoundRK::PlayOnce(const AudioClip& clip, float volume) {
    // The clip is checked here because its length is needed before CreateSound can check it.
    return clip ? CreateSound(clip, false, clip->length(), volume) : nullptr;
}

void SoundRK::ClearAllSounds() {
    // Takes the voices under the parent with it; those on units remain.
    if (parent) parent->destroy();
    parent = engine::createObject("ParentSound");
}

void SoundRK::Pause() {
    forEachBattleVoice(&AudioSourceRK::PauseVolume);
}

void SoundRK::Resume() {
    forEachBattleVoice(&AudioSourceRK::ResumeVolume);
}

}  // namespace arkon
