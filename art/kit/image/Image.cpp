/*
 * Paints pictures in memory as float colours and writes them out as PNG files. The constructor
 * calls a painter for every pixel, `sprites` wraps a cell painter so that the constructor can use
 * it, and `stamp` lays another painter over part of the result with `over`. Colours may leave 0..1
 * until `save` clamps them.
 */
#include "kit/image/Image.h"

#include <cstdint>
#include <stdexcept>

#include <stb_image_write.h>

namespace art::image {

Color rgb(unsigned hex, float alpha) {
    return {glm::vec3(hex >> 16 & 0xff, hex >> 8 & 0xff, hex & 0xff) / 255.f, alpha};
}

Color over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    // Two wholly clear colours would make the next line divide by zero.
    if (alpha <= 0) return bottom;
    // Straight alpha needs the top's share of the joint alpha: 0.5 over 0.5 gives alpha 0.75 and a
    // top weight of 2/3.
    return {glm::mix(glm::vec3(bottom), glm::vec3(top), top.a / alpha), alpha};
}

Image::Image(int width, int height, const Painter& painter) : size(width, height), pixels(width * height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) at(x, y) = painter((glm::vec2(x, y) + 0.5f) / glm::vec2(size));
    }
}

Image Image::sprites(int cellPixels, int side, const CellPainter& painter) {
    return {cellPixels * side, cellPixels * side, [&](glm::vec2 point) {
                const glm::vec2 inCells = point * static_cast<float>(side);
                const glm::ivec2 cell(inCells);
                const glm::vec2 offset = glm::fract(inCells) * 2.f - 1.f;
                // Rows run downward, hence the flipped y. Cells count along the rows: with side 4,
                // row 1 and column 2 make cell 6.
                return painter({offset.x, -offset.y}, cell.y * side + cell.x);
            }};
}

void Image::stamp(glm::vec2 centre, float radius, const Painter& painter) {
    const glm::vec2 middle = centre * glm::vec2(size);
    const float reach = radius * size.x;
    // Clipping to the image lets a stamp hang over the edge.
    const glm::ivec2 first = glm::max(glm::ivec2(middle - reach), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(middle + reach), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // The offset's y runs downward here, unlike in `sprites`.
            at(x, y) = over(painter((glm::vec2(x, y) + 0.5f - middle) / reach), at(x, y));
        }
    }
}

void Image::save(const Oven& oven, std::string_view resourcePath) const {
    constexpr int kChannels = 4;
    std::vector<glm::vec<kChannels, std::uint8_t>> bytes;
    bytes.reserve(pixels.size());
    // The added 0.5 turns the cut to a whole number into rounding: 0.5 is stored as 128.
    for (const Color& pixel : pixels) bytes.emplace_back(glm::clamp(pixel, 0.f, 1.f) * 255.f + 0.5f);

    const std::string file = oven.file(resourcePath, ".png").string();
    if (stbi_write_png(file.c_str(), size.x, size.y, kChannels, bytes.data(), size.x * kChannels) == 0) {
        throw std::runtime_error("can't write " + file);
    }
}

}  // namespace art::image
