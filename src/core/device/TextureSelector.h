#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "core/localization/Localization.h"
#include "engine/scene/Component.h"

namespace engine {
class Font;
}

namespace arkon {

/// Tells a phone from a tablet, and knows the fonts and picture variants that go with the device and the language.
class TextureSelector : public engine::Component {
public:
    enum class Size { X1024 = 1024, X2048 = 2048 };
    enum class FontStyle { Normal, Bold };

    static inline engine::Ref<TextureSelector> instance;

    std::shared_ptr<engine::Font> fontEnglish;
    std::shared_ptr<engine::Font> fontRussian;
    FontStyle fontStyle = FontStyle::Bold;

    void onCreate() override { instance = this; }

    /// Classes the device by its screen. Until then it counts as a tablet.
    static void Initiate();
    static bool IsPhone();
    /// What Initiate decides by: a long or a small screen.
    static bool HasPhoneScreen();
    static Size TextureSize();
    static std::string TextureFolder() { return "Textures"; }

    /// How the quad GUI remaps x positions and widths: not at all.
    static float WidthPercent() { return 1; }
    static float OffSetX() { return 0; }
    /// The screen's size relative to the 2048 x 1536 that quads are designed for.
    static glm::vec2 OriginalScale();
    /// Width over height.
    static float ResolutionKoef();

    static void SetFont(Localization::Languages lang);
    static std::shared_ptr<engine::Font> CurrentFont();
    static FontStyle CurrentFontStyle() { return instance->fontStyle; }

    /// The resource path of a screen's background for this device.
    static std::string FoneSpriteLoad(std::string_view what, std::string_view folderPad);

private:
    static glm::vec2 ScaleIPhone() { return {1.2f, 1.5f}; }
    static float DeviceDiagonalSizeInInches();
    /// The older rule for that path, by the screen's shape alone.
    static std::string FoneLoad(std::string_view what, std::string_view folderPad);
};

}  // namespace arkon
