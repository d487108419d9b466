#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Component.h"

namespace engine {

/// For components on a clip player's own object that want its clips' events.
class ClipListener {
public:
    virtual ~ClipListener() = default;
    virtual void onClipEvent(std::string_view name) = 0;
};

/// Poses a model's objects by its named clips, on game time. Naming a clip that the model lacks logs an error and does
/// nothing. A copy inherits speeds, wraps and events, but starts with nothing playing.
class ClipPlayer : public Component {
public:
    static constexpr float kUsualFade = 0.2f;  ///< Seconds.

    /// `nodeObjects` holds the object for each node index that the channels name.
    ClipPlayer(std::shared_ptr<const ClipSet> clipSet, std::vector<Ref<SceneObject>> nodeObjects);

    std::string defaultClip;  ///< Starts whenever the player is enabled with nothing playing.
    float pace = 1;           ///< Multiplies the speed of every clip.

    bool has(std::string_view clip) const;
    /// Seconds at speed 1.
    float length(std::string_view clip) const;
    /// Each clip keeps its own speed, whether it is playing or not.
    float speed(std::string_view clip) const;
    void setSpeed(std::string_view clip, float speed);
    /// Tells the listeners `name` whenever the clip passes `time` seconds while it is the current one.
    void addEvent(std::string_view clip, float time, std::string name);

    /// Makes the clip the current one, from its start. A clip that is already playing just goes on.
    void play(std::string_view clip) { crossFade(clip, 0); }
    /// The same, blending from the present pose over `seconds`.
    void crossFade(std::string_view clip, float seconds = kUsualFade);
    /// Leaves the pose as it is.
    void stop() { layers->clear(); }

    bool isPlaying() const { return !layers->empty() && !layers->back().ended; }
    bool isPlaying(std::string_view clip) const { return isPlaying() && current() == clip; }
    /// The clip last started, even when it has ended; empty before the first and after `stop`.
    std::string_view current() const;
    /// Does nothing without a current clip.
    void setCurrentSpeed(float speed);
    /// Seconds into the current clip.
    float time() const { return layers->empty() ? 0 : layers->back().time; }
    /// Jumps in the current clip, without events, and takes that pose at once.
    void setTime(float seconds);

    /// The frame loop's call: moves on by `seconds`, poses the objects and then raises the events that were passed.
    void advance(float seconds);

    void onEnable() override;
    void onDisable() override;

private:
    struct Setting {
        float speed = 1;
        Wrap wrap = Wrap::Once;
    };

    struct Cue {
        std::size_t clip;
        float time;
        std::string name;
    };

    /// A clip under way. Each layer fades in over those before it, and replaces them when it has.
    struct Layer {
        std::size_t clip = 0;
        float fadeLength = 0;
        float age = 0;
        float time = 0;
        bool ended = false;

        float weight() const { return age < fadeLength ? age / fadeLength : 1; }
    };

    std::optional<std::size_t> find(std::string_view clip) const;
    float stepOf(const Layer& layer, float seconds) const { return seconds * pace * settings[layer.clip].speed; }
    void moveTo(Layer& layer, float time) const;
    std::vector<std::string> eventsAhead(const Layer& layer, float step) const;
    glm::vec4 blended(std::size_t channel) const;
    void pose();
    void raise(const std::string& event);

    std::shared_ptr<const ClipSet> set;
    std::vector<Ref<SceneObject>> nodes;
    std::vector<Setting> settings;  ///< By clip.
    std::vector<Cue> cues;          ///< By time.
    Transient<std::vector<Layer>> layers;
};

/// The running players, which the frame loop advances.
ActiveList<ClipPlayer>& clipPlayers();

}  // namespace engine
