/*
 * Resolves a style's font, loading the regular face when none is set.
 */
#include "engine/canvas/text/TextStyle.h"

#include "engine/canvas/text/Font.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<Font> TextStyle::face() const {
    return font ? font : load<Font>(Font::kRegular);
}

}  // namespace engine
