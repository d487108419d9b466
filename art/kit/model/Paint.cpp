/*
 * Does colour arithmetic by unpacking the hex value into floats from 0 to 1 and packing the result
 * again, so a result is clamped and rounded to 8 bits a channel.
 */
#include "kit/model/Paint.h"

namespace art::model {
namespace {

std::uint32_t toHex(glm::vec3 rgb) {
    const glm::uvec3 bytes(glm::round(glm::clamp(rgb, 0.f, 1.f) * 255.f));
    return bytes.r << 16 | bytes.g << 8 | bytes.b;
}

}  // namespace

glm::vec3 Paint::rgb() const {
    return glm::vec3(hex >> 16 & 0xff, hex >> 8 & 0xff, hex & 0xff) / 255.f;
}

Paint Paint::shaded(float factor) const {
    return {toHex(rgb() * factor), glow, swatch};
}

Paint Paint::mixed(Paint other, float share) const {
    return {toHex(glm::mix(rgb(), other.rgb(), share)), glm::mix(glow, other.glow, share), swatch};
}

}  // namespace art::model
