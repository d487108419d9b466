#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace engine {

std::shared_ptr<Voice> Mixer::start(Voice voice) {
    voice.id = ++lastId;
    auto started = std::make_shared<Voice>(std::move(voice));
    entries.push_back({started});
    return started;
}

void Mixer::advance(double realSeconds) {
    for (const Entry& entry : entries) {
        const auto voice = entry.voice.lock();
        if (!voice || voice->paused) continue;
        if (voice->delay > 0) {
            voice->delay -= realSeconds;
            continue;
        }
        voice->position += realSeconds * voice->pitch;
        if (voice->loop) voice->position = std::fmod(voice->position, voice->clip->length());
    }
}

void Mixer::submit() {
    std::erase_if(entries, [](const Entry& entry) { return entry.voice.expired() || entry.voice.lock()->finished(); });

    // Loops come first, since a gap in one stands out most; then the newest sounds. A sound that lost its place
    // stays out, for its tail alone would make no sense.
    std::vector<const Voice*> heard;
    for (const bool loops : {true, false}) {
        for (Entry& entry : std::views::reverse(entries)) {
            const Voice* voice = entry.voice.lock().get();
            if (voice->loop != loops || voice->paused || voice->delay > 0 || voice->volume <= 0) continue;
            if (entry.crowdedOut && !loops) continue;
            entry.crowdedOut = heard.size() == AudioDriver::kChannels ||
                               std::ranges::count(heard, voice->clip, &Voice::clip) == kVoicesPerClip;
            if (!entry.crowdedOut) heard.push_back(voice);
        }
    }
    driver.sound(heard);
}

}  // namespace engine
