/*
 * Loads clips by path below a common folder, singly or as a table in the order of the names.
 */
#include "content/Sounds.h"

#include <fmt/format.h>

#include "engine/audio/SoundClip.h"
#include "engine/resources/Resources.h"

namespace arkon::content {

AudioClip sound(std::string_view path) {
    return engine::load<engine::SoundClip>(fmt::format("Sounds/{}", path));
}

std::vector<AudioClip> sounds(std::string_view folder, std::initializer_list<std::string_view> names) {
    std::vector<AudioClip> clips;
    for (const std::string_view name : names) {
        // The empty slot keeps later clips at their names' indices: with three names and the
        // second empty, the third clip stays at index 2.
        clips.push_back(name.empty() ? nullptr : sound(fmt::format("{}/{}", folder, name)));
    }
    return clips;
}

}  // namespace arkon::content
