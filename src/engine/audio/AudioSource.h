#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

/// Plays a clip, the same on both ears wherever its object stands. It runs on real time, whatever the time scale.
/// Disabling the component holds its sound until it is enabled again; deactivating or destroying the object ends it.
class AudioSource : public Component {
public:
    std::shared_ptr<SoundClip> clip;  ///< What the next play() starts.
    bool playOnCreate = false;        ///< Plays whenever its object becomes active.

    /// Starts `clip` from its beginning after `delay` seconds, in place of what it played before.
    void play(float delay = 0);
    void stop() { voice->reset(); }

    /// Whether its sound is sounding or waiting for its delay; not while disabled.
    bool isPlaying() const;
    /// Seconds into `clip`.
    float position() const;

    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void setVolume(float volume);
    bool muted() const { return muted_; }
    void setMuted(bool muted);
    float pitch() const { return pitch_; }
    /// The speed of playback: 2 is an octave up and half as long.
    void setPitch(float pitch);

    void onEnable() override;
    void onDisable() override;

private:
    void applySettings();

    bool loop_ = false;
    float volume_ = 1;
    bool muted_ = false;
    float pitch_ = 1;
    Transient<std::shared_ptr<Voice>> voice;
};

}  // namespace engine
