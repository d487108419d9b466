/*
 * Keeps a stack of layers, the newest last: crossFade pushes one, advance moves them on in time,
 * and pose blends them from oldest to newest and writes the result to the node objects. Speeds and
 * wraps are held per clip in settings, so players can share one constant ClipSet. Events come from
 * the newest layer alone and are raised after posing.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
/// Bounds the cost when clips are switched faster than they fade in.
constexpr std::size_t kMaxLayers = 4;
}  // namespace

ClipPlayer::ClipPlayer(std::shared_ptr<const ClipSet> clipSet, std::vector<Ref<SceneObject>> nodeObjects)
    : set(std::move(clipSet)), nodes(std::move(nodeObjects)) {
    for (const Clip& clip : set->clips) settings.push_back({.wrap = clip.wrap});
}

bool ClipPlayer::has(std::string_view clip) const {
    return std::ranges::find(set->clips, clip, &Clip::name) != set->clips.end();
}

std::optional<std::size_t> ClipPlayer::find(std::string_view clip) const {
    const auto found = std::ranges::find(set->clips, clip, &Clip::name);
    if (found != set->clips.end()) return found - set->clips.begin();
    logError("{} has no clip \"{}\"", object().path(), clip);
    return std::nullopt;
}

float ClipPlayer::length(std::string_view clip) const {
    const auto index = find(clip);
    return index ? set->clips[*index].length : 0;
}

float ClipPlayer::speed(std::string_view clip) const {
    const auto index = find(clip);
    return index ? settings[*index].speed : 1;
}

void ClipPlayer::setSpeed(std::string_view clip, float speed) {
    if (const auto index = find(clip)) settings[*index].speed = speed;
}

void ClipPlayer::addEvent(std::string_view clip, float time, std::string name) {
    if (const auto index = find(clip)) {
        cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {*index, time, std::move(name)});
    }
}

void ClipPlayer::crossFade(std::string_view clip, float seconds) {
    // Only the newest layer counts here: a clip that has ended, or is fading out beneath another,
    // starts again on a new layer.
    if (isPlaying(clip)) return;
    const auto index = find(clip);
    if (!index) return;
    // Without its oldest layer, the stack rests on the next one, which blended() takes at full
    // strength whatever its fade.
    if (layers->size() == kMaxLayers) layers->erase(layers->begin());
    // With nothing beneath it there is no pose to blend from, so the first layer has full weight
    // at once.
    layers->push_back({.clip = *index, .fadeLength = layers->empty() ? 0 : seconds});
}

std::string_view ClipPlayer::current() const {
    return layers->empty() ? std::string_view() : set->clips[layers->back().clip].name;
}

void ClipPlayer::setCurrentSpeed(float speed) {
    if (!layers->empty()) settings[layers->back().clip].speed = speed;
}

void ClipPlayer::setTime(float seconds) {
    if (layers->empty()) return;
    moveTo(layers->back(), seconds);
    pose();
}

void ClipPlayer::advance(float seconds) {
    // A lone clip that has ended already left its last pose. With more layers the fade must still
    // finish, even if the newest clip has ended.
    if (layers->empty() || (layers->size() == 1 && !isPlaying())) return;

    // Gathered before the move, while the layer's time is still the start of the step. The names
    // are copies, so a listener may start or stop clips while they are raised.
    const std::vector<std::string> events = eventsAhead(layers->back(), stepOf(layers->back(), seconds));
    for (Layer& layer : *layers) {
        // The fade ages by plain seconds, so neither pace nor clip speed changes how long it
        // takes.
        layer.age += seconds;
        if (!layer.ended) moveTo(layer, layer.time + stepOf(layer, seconds));
    }
    if (layers->back().weight() == 1) layers->erase(layers->begin(), layers->end() - 1);
    pose();
    for (const std::string& event : events) raise(event);
}

void ClipPlayer::moveTo(Layer& layer, float time) const {
    const float length = set->clips[layer.clip].length;
    if (settings[layer.clip].wrap == Wrap::Loop) {
        // glm::mod takes the sign of the length, so playing backwards wraps too: -0.25 in a clip
        // of 1 second becomes 0.75.
        layer.time = length > 0 ? glm::mod(time, length) : 0;
    } else {
        layer.time = std::clamp(time, 0.0f, length);
        // Worked out anew on each move, so setTime() back into an ended clip lets it run again.
        layer.ended = time >= length || time < 0;
    }
}

std::vector<std::string> ClipPlayer::eventsAhead(const Layer& layer, float step) const {
    std::vector<std::string> events;
    if (cues.empty() || layer.ended || step <= 0) return events;

    const auto collect = [&](float from, float before) {
        for (const Cue& cue : cues) {
            if (cue.clip == layer.clip && cue.time >= from && cue.time < before) events.push_back(cue.name);
        }
    };
    const float reached = layer.time + step;
    const float length = set->clips[layer.clip].length;
    // A range includes its start but not its end, so two steps in a row don't share a cue. The
    // step that reaches the end takes all cues left, even one at the very end. In a loop of length
    // 1, a step of 0.2 from 0.9 collects from 0.9 on, then from 0 up to 0.1.
    collect(layer.time, reached < length ? reached : std::numeric_limits<float>::max());
    if (settings[layer.clip].wrap == Wrap::Loop) collect(0, reached - length);
    return events;
}

glm::vec4 ClipPlayer::blended(std::size_t channel) const {
    const auto valueIn = [&](const Layer& layer) { return set->clips[layer.clip].tracks[channel].at(layer.time); };
    const bool isRotation = set->channels[channel].part == ClipChannel::Part::Rotation;
    glm::vec4 value = valueIn(layers->front());
    for (auto layer = layers->begin() + 1; layer != layers->end(); ++layer) {
        const glm::vec4 next = valueIn(*layer);
        // Negating a rotation on the far side keeps the mix on the short way round. The mix
        // needn't have unit length; asRotation() normalizes it in pose().
        value = glm::mix(value, isRotation && glm::dot(value, next) < 0 ? -next : next, layer->weight());
    }
    return value;
}

void ClipPlayer::pose() {
    for (std::size_t i = 0; i < set->channels.size(); ++i) {
        SceneObject* node = nodes[set->channels[i].node].get();
        if (!node) continue;
        const glm::vec4 value = blended(i);
        switch (set->channels[i].part) {
            case ClipChannel::Part::Position: node->setLocalPosition(value); break;
            case ClipChannel::Part::Rotation: node->setLocalRotation(asRotation(value)); break;
            case ClipChannel::Part::Scale: node->setLocalScale(glm::vec3(value)); break;
        }
    }
}

void ClipPlayer::raise(const std::string& event) {
    const auto& components = object().components();
    // NOLINTNEXTLINE(modernize-loop-convert): a listener may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* listener = dynamic_cast<ClipListener*>(components[i].get())) {
            guarded([&] { listener->onClipEvent(event); });
        }
    }
}

void ClipPlayer::onEnable() {
    clipPlayers().add(*this);
    // Disabling keeps the layers, so a clip held midway goes on from there instead of giving way
    // to the default.
    if (!isPlaying() && !defaultClip.empty()) play(defaultClip);
}

void ClipPlayer::onDisable() {
    clipPlayers().remove(*this);
}

}  // namespace engine
