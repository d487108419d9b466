#pragma once

#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {

/// A staged sequence: keyed values, objects that show for a while, and calls at set times.
/// Times are seconds from the start; it lasts until its last key, span or signal.
///
///     timeline.addSpan(crest, 0, 3);
///     timeline.addTrack({image, &Image::setAlpha}, {{0, 0}, {0.4f, 1}});
///     timeline.addSignal(3, {battle, &Battle::OnCrestShown});
class Timeline : public Component {
public:
    bool realTime = false;  ///< Runs on while game time is slowed or stopped.

    /// The value eases from key to key.
    void addTrack(Binding<float> setter, Keyframes<float> values);
    /// Drives the object's even scale.
    void addScaleTrack(SceneObject& target, Keyframes<float> scales);
    /// The object is active from `from` until `to` and inactive for the rest of the run, and after it.
    void addSpan(SceneObject& target, float from, float to);
    /// Signals of one frame are called in order of time, after the tracks and spans. One may stop or restart the run.
    void addSignal(float time, Binding<> call);

    /// From the start, whose state shows at once. Does nothing on an inactive object.
    void play();
    /// Leaves the values as they stand and hides the spans' objects. No further signal is called.
    void stop();

    bool isPlaying() const { return run->playing; }
    float time() const { return run->time; }
    float duration() const { return duration_; }

    /// The frame loop's side.
    void advance();

    void onDisable() override { stop(); }

private:
    struct Track {
        Binding<float> setter;
        Keyframes<float> values;
    };
    struct Span {
        Ref<SceneObject> target;
        float from;
        float to;
    };
    struct Signal {
        float time;
        Binding<> call;
    };
    struct Run {
        bool playing = false;
        float time = 0;
        std::size_t nextSignal = 0;
    };

    void showPresent();

    std::vector<Track> tracks;
    std::vector<Span> spans;
    std::vector<Signal> signals;  ///< In order of time.
    float duration_ = 0;
    Transient<Run> run;
};

ActiveList<Timeline>& playingTimelines();

}  // namespace engine
