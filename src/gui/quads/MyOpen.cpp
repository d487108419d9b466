/*
 * Turns an atlas's JSON description into named frames, and frames into texture coordinates. Open
 * reads and parses the text, then readFrames checks it and stamps the atlas size on each frame.
 * GetUVs needs that size later, because it divides the pixel rectangle by it.
 */
#include "gui/quads/MyOpen.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/resources/JsonValue.h"
#include "engine/resources/Resources.h"

namespace arkon {
namespace {

using engine::JsonValue;
using Frames = std::map<std::string, PackedFrame>;

constexpr double kMostPixels = 1 << 20;

// Rejects a missing or non-numeric value as well as one beyond the limit in either direction;
// negative numbers within it pass.
bool isPixels(const JsonValue& value) {
    return value.number && std::abs(*value.number) <= kMostPixels;
}

std::optional<glm::vec2> readPair(const JsonValue& first, const JsonValue& second) {
    if (!isPixels(first) || !isPixels(second)) return std::nullopt;
    return glm::vec2(*first.number, *second.number);
}

// All or nothing: one malformed frame discards the whole atlas. The size may be given as x and y
// or, failing that, as w and h, and must be at least 1 each way, which keeps the divisions in
// GetUVs away from zero.
std::optional<Frames> readFrames(const JsonValue& document) {
    const JsonValue& size = document["meta"]["size"];
    auto atlasSize = readPair(size["x"], size["y"]);
    if (!atlasSize) atlasSize = readPair(size["w"], size["h"]);
    if (!atlasSize || atlasSize->x < 1 || atlasSize->y < 1 || !document["frames"].isObject) return std::nullopt;
    engine::logInfo("Atlas  size = ({:.1f}, {:.1f})", atlasSize->x, atlasSize->y);

    Frames frames;
    for (const JsonValue& entry : document["frames"].members) {
        const JsonValue& rect = entry["frame"];
        const auto corner = readPair(rect["x"], rect["y"]);
        const auto extent = readPair(rect["w"], rect["h"]);
        if (!corner || !extent) return std::nullopt;
        // A repeated name overwrites the earlier entry.
        frames[entry.name] = {entry.name,
                              {corner->x, corner->y, extent->x, extent->y},
                              entry["rotated"].flag.value_or(false),
                              *atlasSize};
    }
    return frames;
}

}  // namespace

Frames MyOpen::Open(std::string_view atlasName) {
    const std::string path = fmt::format("Atlas/{}UV", atlasName);
    const auto document = JsonValue::parse(engine::resources().readText(path, ".json").value_or(""));
    const auto frames = document ? readFrames(*document) : std::nullopt;
    if (!frames) engine::logError("{}.json is missing or doesn't describe an atlas", path);
    return frames.value_or(Frames{});
}

// Pixels count down from the top but v counts up, hence the subtraction from 1. In a 200 by 100
// atlas, a frame at (50, 20) sized 100 by 40 gives left 0.25, right 0.75, top 0.8 and bottom 0.4.
CornerUVs MyOpen::GetUVs(const PackedFrame& frame) {
    const engine::Rect& rect = frame.frame;
    const float left = rect.x / frame.atlasSize.x;
    const float right = (rect.x + rect.width) / frame.atlasSize.x;
    const float top = 1 - rect.y / frame.atlasSize.y;
    const float bottom = 1 - (rect.y + rect.height) / frame.atlasSize.y;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

// Mirrors by swapping the left and right corners within each row.
CornerUVs MyOpen::GetUVsInverseHorizontal(const PackedFrame& frame) {
    const auto [topLeft, topRight, bottomRight, bottomLeft] = GetUVs(frame);
    return {topRight, topLeft, bottomLeft, bottomRight};
}

}  // namespace arkon
