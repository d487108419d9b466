/*
 * Places text in front of the UI quads and wraps it to a rectangle's width. Wrapping works by
 * trial: the mesh is given the text so far plus one word, and is then measured. The font must
 * therefore be set before the text is laid out, and position is recomputed whenever the depth
 * changes.
 */
#include "gui/quads/Text3D.h"

#include <algorithm>

#include "engine/canvas/text/Font.h"
#include "engine/resources/Resources.h"
#include "gui/quads/UICamera.h"

namespace arkon {

constexpr float kInFrontOfQuads = 50;

Text3D& Text3D::CreateText(engine::Rect rect, std::string_view text, int fontSize) {
    return CreateText(rect, text, TextureSelector::CurrentFont(), TextureSelector::CurrentFontStyle(), fontSize);
}

Text3D& Text3D::CreateText(engine::Rect rect, std::string_view text, const FontPtr& font, FontStyle fontStyle,
                           int fontSize) {
    auto& made = UICamera::Instantiate<Text3D>(UICamera::UIElement::UIText);
    made.ApplyFont(font, fontStyle, fontSize);
    // Set before SetTextToRect, which places the object at this depth.
    made.z = UICamera::distanseUI - kInFrontOfQuads;
    made.SetTextToRect(text, rect);
    return made;
}

void Text3D::SetTextToRect(std::string_view text, engine::Rect to) {
    SetScreenRect(to);
    object().setRotation(engine::kNoRotation);

    const std::string words(text);  // `text` may be the mesh's own.
    std::string built;
    // Splits at spaces. For "a b", of length 3, the starts are 0, 2 and then 4, which ends the
    // loop; an empty text still makes one pass.
    for (std::size_t start = 0; start <= words.size();) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        const std::string word = words.substr(start, end - start);
        SetText(built + word);
        // The break goes in before the word that was just tried. If "aa bb" reaches the width, "aa
        // " becomes "aa \nbb ".
        if (GetLengthWidth() >= to.width) built += '\n';
        built += word + ' ';
        start = end + 1;
    }
    SetText(built);
}

void Text3D::SetFont(const FontPtr& font, FontStyle fontStyle, int fontSize) {
    ApplyFont(font, fontStyle, fontSize);
    SetTextToRect(Text(), screenRect);
}

float Text3D::GetLengthWidth() const {
    return mesh->worldSize().x * UICamera::KoefWidth();
}

void Text3D::SetScreenRect(engine::Rect value) {
    screenRect = value;
    SetScreenPosition(ScreenPosition());
}

// Only the centre changes; the stored width and height stay as they were.
void Text3D::SetScreenPosition(glm::vec2 value) {
    screenRect.x = value.x;
    screenRect.y = value.y;
    object().setPosition(UICamera::ConvertCoordinates(value, z, true));
}

void Text3D::SetZ(float value) {
    z = value;
    SetScreenPosition(ScreenPosition());
}

void Text3D::SetRotation3d(glm::vec3 value) {
    rot = value;
    UICamera::ConvertRotation(value, *this);
}

void Text3D::ApplyFont(const FontPtr& font, FontStyle fontStyle, int fontSize) {
    // A font is one face, so the style only chooses where none is given.
    const std::string_view face = fontStyle == FontStyle::Bold ? engine::Font::kBold : engine::Font::kRegular;
    mesh->style.font = font ? font : engine::load<engine::Font>(face);
    mesh->style.size = static_cast<float>(fontSize);
}

}  // namespace arkon
