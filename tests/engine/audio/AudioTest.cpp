/*
 * Plays generated sine tones through AudioSource into a loopback device and measures the recorded
 * samples, so loudness and pitch are checked as they come out. Harness time and recording advance
 * separately: run moves the sources along, and record draws samples from the speakers. The last
 * test leaves the device out and gives the Mixer a driver of its own, to see which voices are
 * chosen when there are too many.
 */
#include <algorithm>
#include <numbers>

#include <gtest/gtest.h>
#include <sndfile.hh>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/OpenAlAudio.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr int kRate = 22050;
// At 22050 samples a second one cycle is exactly 50 samples.
constexpr float kHertz = 441;

struct Heard {
    float peak = 0;
    float hertz = 0;
};

class Audio : public testing::Test {
protected:
    /// A second of a loud sine wave.
    std::shared_ptr<SoundClip> tone(const std::string& name = "Tone") {
        // A tone is written once for each name; the crowd test asks a hundred times for ten names.
        if (!resources().has<SoundClip>(name)) {
            std::vector<float> wave(kRate);
            for (int i = 0; i < kRate; ++i)
                wave[i] = 0.9f * std::sin(2 * std::numbers::pi_v<float> * kHertz * i / kRate);
            // The handle is a temporary: it closes the file at the end of this statement, so the
            // file is complete before load reads it.
            SndfileHandle(folder.path() / (name + ".ogg"), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, kRate)
                .write(wave.data(), kRate);
        }
        return load<SoundClip>(name);
    }

    static AudioSource& sourceOf(std::shared_ptr<SoundClip> clip) {
        auto& source = createObject("Sound").add<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    /// Runs a fifth of a second and measures its second half, when changes of volume have settled.
    Heard listen() {
        run.run(0.2);
        // Thrown away: it still holds the ramp from the previous volume, which would spoil the
        // peak.
        speakers->record(0.1);
        const std::vector<float> output = speakers->record(0.1);
        Heard heard;
        // The output interleaves two channels, so a step of 2 follows one of them. Starting at 2
        // leaves a previous sample to compare with.
        for (size_t i = 2; i < output.size(); i += 2) {
            heard.peak = std::max(heard.peak, std::abs(output[i]));
            // A rise through zero marks one cycle, and one cycle in a tenth of a second stands for
            // 10 Hz. 441 Hz therefore measures as about 440 or 450, hence the tolerance of 15.
            if (output[i - 2] < 0 && output[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    // The folder and the speakers must be built before the harness that receives them.
    harness::TemporaryFolder folder;
    std::shared_ptr<LoopbackAudio> speakers = LoopbackAudio::open();
    harness::Harness run{{.audio = speakers, .resourceFolder = folder.path()}};
};

TEST_F(Audio, VolumePitchAndMuteReachTheSpeakers) {
    AudioSource& source = sourceOf(tone());
    source.setLoop(true);
    source.play();
    const Heard plain = listen();
    EXPECT_GT(plain.peak, 0.2f);
    EXPECT_NEAR(plain.hertz, kHertz, 15);

    source.setVolume(0.5f);
    source.setPitch(2);
    const Heard changed = listen();
    EXPECT_NEAR(changed.peak, plain.peak / 2, 0.03f);
    EXPECT_NEAR(changed.hertz, 2 * kHertz, 15);

    source.setMuted(true);
    EXPECT_LT(listen().peak, 0.001f);
    // Muting silences the sound but does not stop it.
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Audio, PlayingFollowsRealTimeDelayAndPitch) {
    setTimeScale(0);
    AudioSource& source = sourceOf(tone());
    EXPECT_FLOAT_EQ(source.clip->length(), 1);
    source.setPitch(2);
    source.play(0.5f);
    EXPECT_LT(listen().peak, 0.001f);
    run.runUntil([&] { return !source.isPlaying(); });
    // The delay of 0.5 s is not shortened by the pitch, while the one-second tone at pitch 2 lasts
    // 0.5 s: together 1 s of real time, although game time stands still.
    EXPECT_NEAR(realTime(), 1, 0.04);
}

TEST_F(Audio, DisablingHoldsASoundAndDeactivatingOrDestroyingEndsIt) {
    AudioSource& source = sourceOf(tone());
    source.play();
    run.run(0.5);
    source.setEnabled(false);
    EXPECT_LT(listen().peak, 0.001f);
    // Far longer than the rest of the tone; had the sound run on while disabled, it would be over
    // and its position lost.
    run.run(5);
    source.setEnabled(true);
    EXPECT_NEAR(source.position(), 0.5f, 0.02f);
    EXPECT_GT(listen().peak, 0.2f);

    source.object().setActive(false);
    source.object().setActive(true);
    // Unlike disabling, deactivation ends the sound, and activating the object again does not
    // resume it.
    EXPECT_FALSE(source.isPlaying());

    source.play();
    EXPECT_GT(listen().peak, 0.2f);
    source.object().destroy();
    EXPECT_LT(listen().peak, 0.001f);
}

TEST_F(Audio, ACopyPlaysOnlyWhenToldToPlayOnCreate) {
    AudioSource& source = sourceOf(tone());
    source.play();
    EXPECT_FALSE(instantiate(source).isPlaying());
    source.playOnCreate = true;
    EXPECT_TRUE(instantiate(source).isPlaying());
}

TEST_F(Audio, AnApplicationPauseIsSilent) {
    sourceOf(tone()).play();
    run.step();
    run.pause();
    EXPECT_LT(listen().peak, 0.001f);
    // Five seconds would outlast the tone, so hearing it after resume shows that the pause held
    // its position.
    run.run(5);
    run.resume();
    EXPECT_GT(listen().peak, 0.2f);
}

TEST_F(Audio, ACrowdOfLoudSoundsDoesNotClip) {
    for (int i = 0; i < 100; ++i) sourceOf(tone(std::to_string(i % 10))).play();
    run.step();
    const auto [lowest, highest] = std::ranges::minmax(speakers->record(0.5));
    EXPECT_GT(highest, 0.5f);
    // A hundred tones of amplitude 0.9 would add up far beyond 1; the bound below it shows that
    // the sum is held back without being silenced.
    EXPECT_LT(std::max(highest, -lowest), 1.001f);
}

TEST(Mixer, KeepsLoopsAndTheNewestSoundsWhenCrowded) {
    // Takes the place of the device and keeps the voices it was last given. The pointers are
    // compared by address and replaced at the next submit.
    struct Ear : AudioDriver {
        void sound(std::span<const Voice* const> voices) override { heard.assign(voices.begin(), voices.end()); }
        bool hears(const std::shared_ptr<Voice>& voice) const { return std::ranges::count(heard, voice.get()) > 0; }
        std::vector<const Voice*> heard;
    } ear;
    Mixer crowded(ear);
    const auto newClip = [] { return std::make_shared<SoundClip>("", SoundClip::Format{.frames = 44100}); };

    const auto music = crowded.start({.clip = newClip(), .loop = true});
    const auto shot = newClip();
    std::vector<std::shared_ptr<Voice>> sounds;
    while (sounds.size() < 10) sounds.push_back(crowded.start({.clip = shot}));
    crowded.submit();
    EXPECT_EQ(ear.heard.size(), 1u + Mixer::kVoicesPerClip);

    while (sounds.size() < 100) sounds.push_back(crowded.start({.clip = newClip()}));
    crowded.submit();
    EXPECT_EQ(ear.heard.size(), AudioDriver::kChannels);
    EXPECT_TRUE(ear.hears(music));
    EXPECT_TRUE(ear.hears(sounds.back()));

    // Letting go of the newer sounds frees their channels, but the ten early shots had already
    // lost theirs, so the music is left alone.
    sounds.resize(10);
    crowded.submit();
    EXPECT_EQ(ear.heard.size(), 1u) << "a sound that was cut off must not come back half way through";
}

}  // namespace
}  // namespace engine
