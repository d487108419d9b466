// The tower's five skins: a stripe for each paint of its livery.

#include <fmt/format.h>

#include "kit/image/Image.h"
#include "kit/world/Livery.h"

using namespace art::image;
using namespace art::world;

namespace {

struct Skin {
    const char* name;
    unsigned armour;
    unsigned trim;
    unsigned charge;
    unsigned core;
};

constexpr std::array kSkins{
    Skin{"defaultSkin", 0x9db6dc, 0xeaf2fc, 0x35dcff, 0x9cf3ff},
    Skin{"blueSkin", 0x2f7bf0, 0xa9d2ff, 0xa4f0ff, 0xd8faff},
    Skin{"purpleSkin", 0x8f4ae0, 0xd9b4f5, 0xff6df0, 0xffb4f7},
    Skin{"redArmy", 0xdc3328, 0xf7a99a, 0xffb82e, 0xffe28a},
    Skin{"blackSkin", 0x353a4a, 0x7d8496, 0x6dff3f, 0xbcff96},
};

// Compares the swatch index with the livery's four paints and turns that paint's packed hex number
// into a colour. An index that none of the four claims comes out white.
Color stripe(const Skin& skin, int swatch) {
    if (swatch == kArmour.swatch) return rgb(skin.armour);
    if (swatch == kTrim.swatch) return rgb(skin.trim);
    if (swatch == kCharge.swatch) return rgb(skin.charge);
    if (swatch == kCore.swatch) return rgb(skin.core);
    return rgb(0xffffff);
}

}  // namespace

void art::bake(const Oven& oven) {
    constexpr int kStripePixels = 16;
    for (const Skin& skin : kSkins) {
        // The cast drops the fraction, so swatch n fills the width from n / kSwatches up to (n +
        // 1) / kSwatches; point.y plays no part, which makes the stripes upright.
        const Image picture(model::kSwatches * kStripePixels, kStripePixels, [&](glm::vec2 point) {
            return stripe(skin, static_cast<int>(point.x * model::kSwatches));
        });
        // Only the folder differs between skins: redArmy goes to
        // "Arkon/Materials/redArmy/defaultSkinTowerLevel01-10Tex".
        picture.save(oven, fmt::format("Arkon/Materials/{}/defaultSkinTowerLevel01-10Tex", skin.name));
    }
}
