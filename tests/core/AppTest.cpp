/*
 * Covers the application's common services: money labels, pausing, screen settings, device
 * classes, texture size, sounds and music. These are mostly static calls whose state outlasts a
 * call, so each test that needs the engine creates its own harness before using them. Time is then
 * run forward by known amounts, and the results are read from the time scale, the camera, the
 * transforms or the audio sources.
 */
#include <gtest/gtest.h>

#include "core/Tags.h"
#include "core/app/GUIMain.h"
#include "core/audio/MusicRK.h"
#include "core/audio/MusicScript.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "core/device/iPhoneiPadScale.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureLimit.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "support/Battle.h"
#include "support/Harness.h"

namespace arkon {
namespace {

using engine::Device;

AudioClip loadJingle() {
    return engine::load<engine::SoundClip>("Sounds/Music/menu_win_music");
}

TEST(GUIMain, MoneyLabels) {
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Suffixes start at a million
    // and leave the thousands in place: 1234567 / 1000 = 1234.567, shown as 1,235k, and 2e9 / 1e6
    // = 2000, shown as 2,000m.
    const std::vector<std::pair<float, const char*>> cases{
        {999, "999"},        {1000, "1,000"},   {2.5f, "2"},         {3.5f, "4"},
        {999999, "999,999"}, {1e6f, "1,000k"},  {1234567, "1,235k"}, {2e9f, "2,000m"},
        {5e12f, "5,000b"},   {-1500, "-1,500"}, {-150, "-150"},
    };
    for (const auto& [value, label] : cases) EXPECT_EQ(GUIMain::GetFormatValue(value), label);
}

TEST(GUIMain, APauseGivesBackTheTimeScaleOnceAndOnlyABattleShowsTheField) {
    harness::Harness play(harness::game());
    harness::startBattle(play, {.quiet = true});
    engine::setTimeScale(0.5f);
    GUIMain::SetPause();
    EXPECT_EQ(engine::timeScale(), 0);
    GUIMain::SetUnPause();
    EXPECT_EQ(engine::timeScale(), 0.5f);
    // The first resume used up the remembered 0.5, so a second one without a pause falls back to
    // normal speed.
    GUIMain::SetUnPause();
    EXPECT_EQ(engine::timeScale(), 1);

    // Kept from the battle, because the menu empties the mask and the fight must get back exactly
    // this one.
    const engine::LayerMask field = engine::Camera::main()->cullingMask;
    EXPECT_NE(field, 0U);
    GUIMain::SetScreenSettings(GUIMain::Screens::UpgradeMenu);
    EXPECT_EQ(engine::Camera::main()->cullingMask, 0U);
    GUIMain::SetScreenSettings(GUIMain::Screens::BossFight);
    EXPECT_EQ(engine::Camera::main()->cullingMask, field);
}

TEST(GUIMain, OnlyAResumeForAReplayPutsNewTweensBackOnGameTime) {
    harness::Harness play(harness::game());
    harness::startBattle(play, {.quiet = true});
    engine::SceneObject& leaper = engine::createObject("Leaper");
    // Tells which clock a new tween uses after the given resume. The tween starts, the game pauses
    // again and half a second passes: on real time the leaper reaches about 50 of its 100 units,
    // on game time it stays near 0. The threshold of 10 lies well between.
    const auto leapsInAPause = [&](void (*resume)()) {
        GUIMain::SetPause();
        engine::setTweensUnscaledByDefault(true);  // As a menu over the pause does.
        resume();
        // Both calls use the same leaper, so an earlier tween and its height must not carry over.
        engine::killTweens(leaper);
        leaper.setPosition({});
        engine::tweenPosition(leaper, engine::Axis::Y, 100, 1).ease(engine::Ease::Linear);
        GUIMain::SetPause();
        play.run(0.5);
        GUIMain::SetUnPause();
        return leaper.position().y > 10;
    };
    EXPECT_TRUE(leapsInAPause(GUIMain::SetUnPause));
    EXPECT_FALSE(leapsInAPause(GUIMain::SetUnPauseWithoutSound));
}

TEST(TextureSelector, ALongOrSmallScreenIsAPhone) {
    // The first two-figure diagonal is 3019 / 302 = 10 inches at a ratio of 1.6, a tablet. The
    // second screen is long, at 2400 / 1080 = 2.2. The third has the tablet's ratio but measures
    // only 1509 / 252 = 6 inches.
    const std::vector<std::pair<Device, bool>> cases{
        {{.width = 2560, .height = 1600, .dpi = 302}, false},
        {{.width = 2400, .height = 1080, .dpi = 393}, true},
        {{.width = 1280, .height = 800, .dpi = 252}, true},
    };
    for (const auto& [device, isPhone] : cases) {
        const harness::Harness play({.device = device});
        // False for every device until Initiate has run, so callers must not ask before that.
        EXPECT_FALSE(TextureSelector::IsPhone());
        TextureSelector::Initiate();
        EXPECT_EQ(TextureSelector::IsPhone(), isPhone) << device.width;
    }
}

TEST(TextureSelector, OnlyASmallAndroidScreenGetsSmallTextures) {
    const harness::Harness play;
    // Changes the device in place and runs Initiate again within one harness, so the texture limit
    // carries over from one call to the next and the order of the checks matters.
    const auto limitOn = [](engine::Platform platform, int width) {
        engine::device().platform = platform;
        engine::device().width = width;
        TextureSelector::Initiate();
        return std::pair(TextureSelector::TextureSize(), *engine::textureLimit);
    };
    EXPECT_EQ(limitOn(engine::Platform::Desktop, 1280), std::pair(TextureSelector::Size::X2048, 0));
    // One pixel wider than the largest small screen, which pins the border at 1280.
    EXPECT_EQ(limitOn(engine::Platform::Android, 1281), std::pair(TextureSelector::Size::X2048, 0));
    EXPECT_EQ(limitOn(engine::Platform::Android, 1280), std::pair(TextureSelector::Size::X1024, 3));
    // A later look at a wider screen changes the size class, not the limit.
    EXPECT_EQ(limitOn(engine::Platform::Android, 1920), std::pair(TextureSelector::Size::X2048, 3));
}

TEST(TextureSelector, AnObjectOrItsChildrenTakeTheScaleOfTheDeviceClass) {
    for (const bool onPhone : {true, false}) {
        harness::Harness play({.device = onPhone ? Device::phone() : Device::tablet()});
        TextureSelector::Initiate();
        engine::SceneObject& parent = engine::createObject("Parent");
        const engine::SceneObject& child = parent.addChild("Child");
        auto& scale = parent.add<iPhoneiPadScale>();
        scale.scaleIphone = 2;
        scale.scaleIpad = 3;
        // The phone pass scales the object itself to 2 and the tablet pass its child to 3. The
        // other one must keep a local scale of 1, so a scale applied to both fails.
        scale.selfScale = onPhone;
        scale.childScale = !onPhone;
        play.step();
        EXPECT_EQ(parent.localScale(), glm::vec3(onPhone ? 2 : 1));
        EXPECT_EQ(child.localScale(), glm::vec3(onPhone ? 1 : 3));
    }
}

TEST(Sound, APauseSilencesEffectsButNotMusic) {
    harness::Harness play;
    const AudioClip clip = loadJingle();
    // Sound is still off at this point, so no sound is created and the result is empty.
    EXPECT_FALSE(SoundRK::CreateSound(clip, false));

    SoundRK::SetEnable(true);
    MusicRK::SetEnable(true);
    const auto effect = SoundRK::CreateSound(clip, false, 2, 0.3f);
    const auto music = MusicRK::PlayMusic("mainTheme");
    // Acts on effects alone; the music started above has to go on through it.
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
    // A track that is already playing isn't started twice. An unknown name also gives an empty
    // result, and neither case may log an error.
    EXPECT_FALSE(MusicRK::PlayMusic("gameBackground"));
    EXPECT_FALSE(MusicRK::PlayMusic("unknown"));
    EXPECT_TRUE(play.errors().empty());

    MusicRK::StopMusic("gameBackground");
    // Works at once although the old track is still fading: a stopped track no longer blocks its
    // own name.
    const auto second = MusicRK::PlayMusic("gameBackground");
    play.run(1);
    EXPECT_NEAR(first->audioSource->volume(), 0.3f, 0.02f);
    play.run(1.1);
    // The old track destroys itself when its fade is over, some time before 2.1 seconds.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second->audioSource->isPlaying());
}

TEST(Sound, AFadeInOnlyRises) {
    harness::Harness play;
    SoundRK::SetEnable(true);
    const auto voice = SoundRK::CreateSound(loadJingle(), true, -1, 0.5f);
    // The target of 0.2 lies below the current 0.5, so the volume must stay where it is. The later
    // call to 0.8 is a real rise.
    voice->SetToOn(1, 0.2f);
    play.run(1.5);
    EXPECT_EQ(voice->audioSource->volume(), 0.5f);
    voice->SetToOn(1, 0.8f);
    play.run(1.5);
    EXPECT_NEAR(voice->audioSource->volume(), 0.8f, 0.01f);
}

TEST(Sound, AnObjectSoundsOnceAsItStarts) {
    harness::Harness play;
    SoundRK::SetEnable(true);
    engine::createObject("Bell").add<PlaySound>().clip = loadJingle();
    play.step();
    // PlaySound hands out no reference to what it plays, so the sound is looked up by its tag.
    // Exactly one result shows that it didn't start twice.
    const auto sounds = engine::findAllWithTag(tags::kSound);
    ASSERT_EQ(sounds.size(), 1);
    EXPECT_EQ(sounds[0]->get<engine::AudioSource>()->volume(), SoundRK::kUnitVolume);
    play.run(loadJingle()->length() + 0.1);
    // The reference turns false because the sound's object is destroyed shortly after the clip
    // ends.
    EXPECT_FALSE(sounds[0]);
}

TEST(Sound, APlaylistGoesOnToAnotherTrackUnlessItIsOff) {
    harness::Harness play;
    engine::SceneObject& object = engine::createObject("Playlist");
    // Inactive until the source is in the playlist, so that the script doesn't start with an empty
    // list.
    object.setActive(false);
    auto& source = object.add<engine::AudioSource>();
    source.clip = loadJingle();
    auto& playlist = object.add<MusicScript>();
    playlist.musicSource = {source};
    object.setActive(true);

    playlist.TurnOnMusic();
    // One play of the clip would have ended by now, so a source that still sounds at one and a
    // half lengths has been started again.
    play.run(source.clip->length() * 1.5);
    EXPECT_TRUE(source.isPlaying());
    playlist.TurnOffMusic();
    // Asking for another track must not bring a switched-off playlist back to life.
    playlist.NextTrackGenerate();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace arkon
