/*
 * Classes the screen once in Initiate() and keeps the result for IsPhone() and TextureSize();
 * scales, shapes and picture paths are worked out from the device at each call. Initiate() has to
 * run before anything that depends on the class, since IsPhone() answers false until then.
 * SetFont() picks one of the component's two fonts and does nothing while there is no component.
 */
#include "core/device/TextureSelector.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Resettable.h"
#include "engine/platform/Device.h"
#include "engine/render/TextureLimit.h"

namespace arkon {
namespace {

using engine::device;

constexpr float kLargestPhoneInches = 6.5f;
constexpr int kWidestSmallScreen = 1280;  ///< Pixels.
constexpr int kSmallScreenTextureLimit = 3;

engine::Resettable<bool> isPhone;
engine::Resettable<TextureSelector::Size> sizeType{TextureSelector::Size::X2048};
engine::Resettable<std::shared_ptr<engine::Font>> currentFont;

// The margin lets in near shapes: 1334 x 750 gives 1.779 and counts as 16:9 (1.778). 4:3 (1.333)
// and 3:2 (1.5) lie too far apart for one screen to match both.
bool hasShape(float width, float height) {
    return std::abs(TextureSelector::ResolutionKoef() - width / height) < 0.05f;
}

}  // namespace

void TextureSelector::Initiate() {
    const bool smallScreen = device().platform == engine::Platform::Android && device().width <= kWidestSmallScreen;
    sizeType = smallScreen ? Size::X1024 : Size::X2048;
    if (smallScreen) engine::textureLimit = kSmallScreenTextureLimit;  // For the rest of the run.
    isPhone = HasPhoneScreen();
}

bool TextureSelector::HasPhoneScreen() {
    const auto [shortSide, longSide] = std::minmax(device().width, device().height);
    // Either test is enough: 2160 x 1080 is a phone at any dpi, while 2048 x 1536 at 264 dpi
    // measures 2560 / 264 = 9.7 inches and is not.
    return longSide >= 2 * shortSide || DeviceDiagonalSizeInInches() <= kLargestPhoneInches;
}

bool TextureSelector::IsPhone() {
    return isPhone;
}

TextureSelector::Size TextureSelector::TextureSize() {
    return sizeType;
}

glm::vec2 TextureSelector::OriginalScale() {
    return glm::vec2(device().size()) / glm::vec2(2048, 1536);
}

float TextureSelector::ResolutionKoef() {
    return static_cast<float>(device().width) / device().height;
}

float TextureSelector::DeviceDiagonalSizeInInches() {
    return glm::length(glm::vec2(device().size())) / device().dpi;
}

void TextureSelector::SetFont(Localization::Languages lang) {
    if (instance)
        currentFont = lang == Localization::Languages::Russian ? instance->fontRussian : instance->fontEnglish;
}

std::shared_ptr<engine::Font> TextureSelector::CurrentFont() {
    return *currentFont;
}

std::string TextureSelector::FoneSpriteLoad(std::string_view what, std::string_view folderPad) {
    // Both conditions must hold for "43"; "Back" in the folder "Menu" otherwise gives
    // "NewMenuFinal/Textures/Menu/Back169".
    return fmt::format("NewMenuFinal/Textures/{}/{}{}", folderPad, what, IsPhone() && hasShape(4, 3) ? "43" : "169");
}

std::string TextureSelector::FoneLoad(std::string_view what, std::string_view folderPad) {
    if (hasShape(4, 3)) return fmt::format("NewMenuFinal/Textures/{}/{}", folderPad, what);
    std::string_view suffix;
    if (hasShape(3, 2)) {
        suffix = "960";
    } else if (hasShape(16, 9) && device().width > 1136) {
        suffix = device().width > 1334 ? "_iPhone6Plus" : "_iPhone6";
    }
    return fmt::format("NewMenuFinal/TexturesIPhone/{}{}", what, suffix);
}

}  // namespace arkon
