/*
 * Holds what many effects share and applies the physics setting to it. The static sound calls go
 * through the single instance, while the two pictures are loaded when first asked for and then
 * kept.
 */
#include "battle/effects/CommonResources.h"

#include <string>

#include "core/Layers.h"
#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"
#include "engine/canvas/Sprite.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace arkon {

void CommonResources::setSettings(const std::string& /*name*/) {
    // A value of 1 puts the rag dolls in both masks and lets units touch them. With 12 the masks
    // still hold them but the layers don't meet, and with 0 or 2 neither happens.
    const int physics = XMLTest::GetInt("aiTech", "Physics");
    const bool unitsMeetRemains = physics == 1;
    // The masks take the rag dolls' bit from the setting's first digit; only 1 also lets the two touch.
    const bool masksHoldRemains = std::to_string(physics).front() == '1';
    constexpr engine::LayerMask kRemains = engine::maskOf(layers::kRemains);
    // Both branches write the bit, so reading the settings again can also take it away.
    for (engine::LayerMask* mask : {&vandalLayerCheck, &pillboxWorkers}) {
        *mask = masksHoldRemains ? *mask | kRemains : *mask & ~kRemains;
    }
    engine::setLayersMeet(layers::kUnits, layers::kRemains, unitsMeetRemains);

    // The rescuer reads its settings under its own name, not the one passed in here.
    if (const auto rescuer = unitVandalHelper.as<setSettingsInterFace>()) rescuer->setSettings(rescuer->SettingsName());
}

AudioClip CommonResources::Clip(EffectSound sound) {
    // Before the instance exists this gives an empty clip. Afterwards a slot beyond the end of the
    // table throws, so the table must reach as far as the highest EffectSound in use.
    return instance ? instance->effectsAudioClips.at(static_cast<std::size_t>(sound)) : nullptr;
}

void CommonResources::Play(EffectSound sound, float volume) {
    SoundRK::PlayOnce(Clip(sound), volume);
}

const SplashDamage& CommonResources::GetRandomSplash() const {
    // The choice decides which blast goes off, so it draws from rulesRandom; picks of mere sound
    // or show, such as the splats and fireworks, use looksRandom.
    return *splashes.at(engine::rulesRandom().index(splashes.size()));
}

std::shared_ptr<engine::Texture> CommonResources::BlackGUI() {
    // While the pointer is empty, each call tries the load again.
    if (!blackGUI) LoadResources();
    return blackGUI;
}

engine::Sprite CommonResources::MainBackground() {
    if (!mainBackground) LoadMainBackground();
    return {.texture = mainBackground};
}

void CommonResources::LoadResources() {
    blackGUI = engine::load<engine::Texture>("NewMenuFinal/" + TextureSelector::TextureFolder() + "/Common/blackGUI");
}

void CommonResources::LoadMainBackground() {
    const std::string path = TextureSelector::FoneSpriteLoad("BackgroundMain", "Backgrounds");
    engine::logInfo("LoadMainBackground = {}", path);
    mainBackground = engine::load<engine::Texture>(path);
}

}  // namespace arkon
