#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Batch.h"
#include "engine/render/Material.h"

namespace engine {

/// Records flat drawing in screen pixels, from the bottom left with y up. Later shapes cover earlier ones, and a run
/// of shapes with one texture, material and clip is a single draw.
class Painter {
public:
    /// A run of the batch's indices, from `firstIndex` to the next stroke's.
    struct Stroke {
        Material material;
        std::optional<Rect> clip;
        std::size_t firstIndex = 0;
    };

    /// Shapes from now on show only inside `area`; none lifts the limit.
    void setClip(const std::optional<Rect>& area) { clip = area; }

    /// The batch to add shapes to, with z = 0, that show `texture` (none: plain white) through `look` (none: unlit).
    Batch& with(const std::shared_ptr<Texture>& texture, const Material* look = nullptr);

    /// An upright rectangle that shows the whole of `texture`.
    void fill(const Rect& area, const Color& color, const std::shared_ptr<Texture>& texture = nullptr);

    const Batch& batch() const { return batch_; }
    const std::vector<Stroke>& strokes() const { return strokes_; }
    void clear();

private:
    Batch batch_;
    std::vector<Stroke> strokes_;
    std::optional<Rect> clip;
};

}  // namespace engine
