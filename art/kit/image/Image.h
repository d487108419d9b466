#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "kit/Oven.h"

namespace art::image {

/// Red, green, blue and straight (not premultiplied) alpha, each 0..1, as stored in the file.
using Color = glm::vec4;

/// The colour written 0xRRGGBB.
Color rgb(unsigned hex, float alpha = 1);
/// `top` laid over `bottom`.
Color over(Color top, Color bottom);

/// A picture in the making. Points in it are (0, 0) at the top left to (1, 1) at the bottom right.
class Image {
public:
    using Painter = std::function<Color(glm::vec2 point)>;
    using CellPainter = std::function<Color(glm::vec2 offset, int cell)>;

    /// Asks the painter for the colour at the centre of every pixel.
    Image(int width, int height, const Painter& painter);

    /// A square sheet of `side` x `side` sprites. The painter gets the offset from the cell's centre: -1..1, y up.
    static Image sprites(int cellPixels, int side, const CellPainter& painter);

    int width() const { return size.x; }
    int height() const { return size.y; }
    Color& at(int x, int y) { return pixels[y * size.x + x]; }

    /// Repaints the square of half-side `radius` (in widths) round `centre`, laying the painter's colour over what is
    /// there. The painter gets the offset from the centre, -1..1.
    void stamp(glm::vec2 centre, float radius, const Painter& painter);

    /// Writes "<resourcePath>.png".
    void save(const Oven& oven, std::string_view resourcePath) const;

private:
    glm::ivec2 size;
    std::vector<Color> pixels;
};

}  // namespace art::image
