#include <gtest/gtest.h>

#include "core/app/GUIMain.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "support/Harness.h"

namespace arkon {
namespace {

using engine::Device;

TEST(GUIMain, MoneyLabels) {
    const std::vector<std::pair<float, const char*>> cases{
        {999, "999"},        {1000, "1,000"},   {2.5f, "2"},         {3.5f, "4"},
        {999999, "999,999"}, {1e6f, "1,000k"},  {1234567, "1,235k"}, {2e9f, "2,000m"},
        {5e12f, "5,000b"},   {-1500, "-1,500"}, {-150, "-150"},
    };
    for (const auto& [value, label] : cases) EXPECT_EQ(GUIMain::GetFormatValue(value), label);
}

TEST(TextureSelector, ALongOrSmallScreenIsAPhone) {
    const std::vector<std::pair<Device, bool>> cases{
        {{.width = 2560, .height = 1600, .dpi = 302}, false},
        {{.width = 2400, .height = 1080, .dpi = 393}, true},
        {{.width = 1280, .height = 800, .dpi = 252}, true},
    };
    for (const auto& [device, isPhone] : cases) {
        const harness::Harness play({.device = device});
        EXPECT_FALSE(TextureSelector::IsPhone());
        TextureSelector::Initiate();
        EXPECT_EQ(TextureSelector::IsPhone(), isPhone) << device.width;
    }
}

TEST(Sound, APauseSilencesEffectsButNotMusic) {
    harness::Harness play;
    const AudioClip clip = engine::load<engine::SoundClip>("Sounds/Music/menu_win_music");
    EXPECT_FALSE(SoundRK::CreateSound(clip, false));

    SoundRK::SetEnable(true);
    MusicRK::SetEnable(true);
    const auto effect = SoundRK::CreateSound(clip, false, 2, 0.3f);
    const auto music = MusicRK::PlayMusic("mainTheme");
    SoundRK::Pause();
    EXPECT_FALSE(effect->audioSource->isPlaying());
    EXPECT_TRUE(music->audioSource->isPlaying());
    SoundRK::Resume();
    EXPECT_TRUE(effect->audioSource->isPlaying());
    play.run(2.1);
    EXPECT_FALSE(effect);
}

TEST(Sound, AStoppedTrackFadesWhileItsSuccessorPlays) {
    harness::Harness play;
    MusicRK::SetEnable(true);
    const auto first = MusicRK::PlayMusic("gameBackground");
    EXPECT_FALSE(MusicRK::PlayMusic("gameBackground"));
    EXPECT_FALSE(MusicRK::PlayMusic("unknown"));

    MusicRK::StopMusic("gameBackground");
    const auto second = MusicRK::PlayMusic("gameBackground");
    play.run(1);
    EXPECT_NEAR(first->audioSource->volume(), 0.3f, 0.02f);
    play.run(1.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->audioSource->isPlaying());
}

}  // namespace
}  // namespace arkon
