/*
 * Holds the shared look of the interface: text styles by role, sprites from one texture folder and
 * the grey material. Bold styles add ink and a shadow to the plain style.
 */
#include "content/ui/Theme.h"

#include <string>

#include "engine/canvas/text/Font.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace arkon::content {
namespace {

constexpr float kOutline = 0.07f;

engine::TextStyle plain(std::string_view font, float size) {
    return {.font = engine::load<engine::Font>(font), .size = size};
}

// An outline of 0, as in headings, still leaves the shadow.
engine::TextStyle bold(float size, float outline) {
    engine::TextStyle style = plain(engine::Font::kBold, size);
    style.outline = outline;
    style.outlineColor = colors::kInk;
    style.shadow = {0, -0.06f};
    style.shadowColor = engine::withAlpha(colors::kInk, 0.6f);
    return style;
}

}  // namespace

engine::TextStyle textStyle(TextLook look) {
    switch (look) {
        case TextLook::Title: return bold(84, kOutline);
        case TextLook::Heading: return bold(58, 0);
        case TextLook::Caption: return bold(54, kOutline);
        case TextLook::Number: return bold(44, kOutline);
        case TextLook::Body: return plain(engine::Font::kRegular, 48);
        case TextLook::Small: return plain(engine::Font::kRegular, 36);
    }
    // Reached only by a value that is none of the cases above.
    return {};
}

engine::Sprite uiSprite(std::string_view path) {
    // A string_view cannot simply be added to a string with +, hence append.
    return engine::Sprite::load(std::string("NewMenuFinal/Textures/").append(path));
}

std::shared_ptr<engine::Material> greyMaterial() {
    return engine::Material::make(engine::Shader::Grey);
}

}  // namespace arkon::content
