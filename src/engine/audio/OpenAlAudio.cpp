/*
 * Turns the list of voices to be heard into playing OpenAL sources. Each call of sound() frees the
 * channels whose voice has left the list, drops the buffers of clips that are gone, then starts or
 * adjusts a source for the voices that remain. Samples come from SoundClip::decode() through a
 * future, are uploaded once and are shared by all voices of the clip. The same Channels serves the
 * speakers, where long clips decode in the background, and the loopback device, which returns its
 * mix as floats. Sources, buffers, context and device must go in that order.
 */
#include "engine/audio/OpenAlAudio.h"

#include <algorithm>
#include <future>
#include <list>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/Log.h"
#include "engine/platform/QuietLibraries.h"
#include "engine/platform/StartupError.h"

namespace engine {
namespace {

/// Room for a few loud sounds at once before the limiter has to step in.
constexpr float kMasterGain = 0.7f;
/// Decoding a longer clip would hold up the frame. Seconds.
constexpr float kLongClip = 8;

/// The clips that have been heard, as OpenAL buffers. A buffer lasts as long as its clip.
class Buffers {
public:
    explicit Buffers(bool decodeInBackground) : background(decodeInBackground) {}
    ~Buffers() {
        for (const Entry& entry : entries) alDeleteBuffers(1, &entry.buffer);
    }
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;

    bool isDecoded(const std::shared_ptr<const SoundClip>& clip) const {
        return std::ranges::any_of(entries,
                                   [&](const Entry& entry) { return entry.buffer && entry.clip.lock() == clip; });
    }

    /// 0 while the clip is still being decoded.
    ALuint find(const std::shared_ptr<const SoundClip>& clip) {
        const auto known = std::ranges::find(entries, clip, [](const Entry& entry) { return entry.clip.lock(); });
        Entry& entry = known == entries.end() ? add(clip) : *known;
        // A deferred decode reports neither ready nor timeout, so it passes this test and runs
        // here, inside get(). Only a background decode that is still running gives a timeout. A
        // future gives up its result once; the nonzero buffer keeps later calls away from it.
        if (!entry.buffer && entry.samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
            entry.buffer = upload(*clip, entry.samples.get());
        }
        return entry.buffer;
    }

    void dropUnused() {
        entries.remove_if([](const Entry& entry) {
            const bool unused = entry.clip.expired();
            // The buffer is still 0 if the clip went before its upload; OpenAL ignores that name.
            if (unused) alDeleteBuffers(1, &entry.buffer);
            return unused;
        });
    }

private:
    struct Entry {
        std::weak_ptr<const SoundClip> clip;
        std::future<SoundClip::Samples> samples;
        ALuint buffer = 0;
    };

    Entry& add(const std::shared_ptr<const SoundClip>& clip) {
        // With `background` set, a 10 second clip gets its own thread, while one of 8 seconds or
        // less is decoded by the first find(). The task works on a copy of the clip, so it doesn't
        // need the original to stay alive.
        const auto when = background && clip->length() > kLongClip ? std::launch::async : std::launch::deferred;
        return entries.emplace_back(Entry{clip, std::async(when, &SoundClip::decode, *clip)});
    }

    static ALuint upload(const SoundClip& clip, const SoundClip::Samples& samples) {
        // An unreadable clip still gets a buffer, just without samples. Its nonzero name makes
        // find() treat the clip as decoded, so it is neither tried nor logged again.
        if (samples.empty()) logError("Could not decode the sound {}", clip.name());
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.format().channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), clip.format().sampleRate);
        return buffer;
    }

    bool background;
    std::list<Entry> entries;
};

/// An open device and its current context.
class Context {
public:
    /// Takes over `opened`, which may be null.
    Context(ALCdevice* opened, std::vector<ALCint> attributes) : device(opened, alcCloseDevice) {
        // OpenAL reads key and value pairs up to a closing 0, so callers pass their pairs without
        // one.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (device) context.reset(alcCreateContext(device.get(), attributes.data()));
        // Covers a null device as well as a refused context. The device is already owned by then,
        // so throwing closes it.
        if (!context) throw StartupError("no sound device could be opened");
        alcMakeContextCurrent(context.get());
        alListenerf(AL_GAIN, kMasterGain);
    }
    // A context can't be destroyed while it is current. After this the members go in reverse
    // order, the context before its device.
    ~Context() { alcMakeContextCurrent(nullptr); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ALCdevice* handle() const { return device.get(); }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

/// Plays each voice on one of a fixed set of OpenAL sources.
class Channels : public AudioDriver {
public:
    Channels(ALCdevice* device, std::vector<ALCint> attributes, bool decodeInBackground)
        : context(device, std::move(attributes)), buffers(decodeInBackground) {
        for (Channel& channel : channels) alGenSources(1, &channel.source);
    }
    ~Channels() override {
        // OpenAL refuses to delete a buffer that a source still holds, so the sources go before
        // the `buffers` member does.
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    }
    Channels(const Channels&) = delete;
    Channels& operator=(const Channels&) = delete;

    ALCdevice* device() const { return context.handle(); }

    void sound(std::span<const Voice* const> voices) override {
        for (Channel& channel : channels) {
            if (channel.voice && !std::ranges::count(voices, channel.voice, &Voice::id)) release(channel);
        }
        // Has to follow the releases above: they detach the buffers, which can't be deleted while
        // attached.
        buffers.dropUnused();
        for (const Voice* voice : voices) {
            const auto playing = std::ranges::find(channels, voice->id, &Channel::voice);
            // A voice that has played to its end keeps its channel while it is listed, so it isn't
            // started again.
            if (playing == channels.end()) {
                start(*voice);
            } else {
                adjust(playing->source, *voice);
            }
        }
    }

private:
    struct Channel {
        ALuint source = 0;
        std::uint64_t voice = 0;  ///< 0 when free.
    };

    void start(const Voice& voice) {
        // Music that had to wait for its samples keeps its opening bars.
        const double position = voice.loop && !buffers.isDecoded(voice.clip) ? 0 : voice.position;
        // Must come after isDecoded(), because find() may upload the clip itself. If samples
        // arrive when the voice is at 0.4 s, a looping voice starts at 0 and any other at 0.4.
        const ALuint buffer = buffers.find(voice.clip);
        const auto free = std::ranges::find(channels, 0u, &Channel::voice);
        // The voice then has no channel, so the next sound() tries again. Its decoding has begun
        // even when no channel was free.
        if (!buffer || free == channels.end()) return;
        free->voice = voice.id;
        alSourcei(free->source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(free->source, AL_SEC_OFFSET, static_cast<float>(position));
        adjust(free->source, voice);
        alSourcePlay(free->source);
    }

    static void adjust(ALuint source, const Voice& voice) {
        alSourcef(source, AL_GAIN, voice.volume);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSourcei(source, AL_LOOPING, voice.loop);
    }

    static void release(Channel& channel) {
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        channel.voice = 0;
    }

    Context context;
    Buffers buffers;
    std::array<Channel, kChannels> channels;
};

class Loopback : public LoopbackAudio {
public:
    void sound(std::span<const Voice* const> voices) override { channels.sound(voices); }

    std::vector<float> record(double seconds) override {
        const auto frames = static_cast<ALCsizei>(std::lround(seconds * kSampleRate));
        // Half a second is 22050 frames, and so 44100 floats.
        std::vector<float> output(2 * frames);
        alcRenderSamplesSOFT(channels.device(), output.data(), frames);
        return output;
    }

private:
    // A loopback context has to be told its output format. Decoding on the calling thread keeps a
    // recording independent of thread timing.
    Channels channels{
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
        false};
};

}  // namespace

std::unique_ptr<AudioDriver> openSpeakers() {
    try {
        const QuietLibraries quiet;
        // Without a default device this passes null on, and Context answers with the StartupError
        // caught below.
        return std::make_unique<Channels>(alcOpenDevice(nullptr), std::vector<ALCint>{}, true);
    } catch (const StartupError& error) {
        logInfo("Running silent: {}", error.what());
        return std::make_unique<SilentAudio>();
    }
}

std::unique_ptr<LoopbackAudio> LoopbackAudio::open() {
    return std::make_unique<Loopback>();
}

}  // namespace engine
