#pragma once

#include <map>
#include <string_view>

#include "gui/quads/PackedFrame.h"

namespace arkon {

/// Reads the descriptions of atlases.
class MyOpen {
public:
    /// The frames of "Atlas/<atlasName>UV.json" by name; none, after an error, when it is missing or malformed.
    static std::map<std::string, PackedFrame> Open(std::string_view atlasName);

    static CornerUVs GetUVs(const PackedFrame& frame);
    static CornerUVs GetUVsInverseHorizontal(const PackedFrame& frame);
    static CornerUVs GetUVs(const PackedFrame& frame, bool inverse) {
        return inverse ? GetUVsInverseHorizontal(frame) : GetUVs(frame);
    }
};

}  // namespace arkon
