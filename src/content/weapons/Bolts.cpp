/*
 * Puts together what a lightning bolt shows: the bolt itself, the sparks at its end in three
 * skins, and the flash of a hit. The bolt is added straight to a parent object, while sparks and
 * flash are templates obtained by path. The sparks are built in blue and recoloured afterwards for
 * the two skins that pass a hue.
 */
#include "content/weapons/Bolts.h"

#include <fmt/format.h>

#include "battle/level/EndsWithBattle.h"
#include "content/effects/Electric.h"
#include "content/effects/Layers.h"
#include "content/effects/Lines.h"

namespace arkon::content {

using namespace engine;

namespace {

/// The power upgrade sets how far a bolt strays, in steps too fine for this world: the view is drawn this much wider.
constexpr float kStrayGain = 2.4f;

/// Gives all that is blue below `root` this hue, and keeps how pale it is.
void recolour(SceneObject& root, Color hue) {
    // Blue means more blue than red, so white is left alone. Red then serves as the paleness:
    // (0.1, 0.55, 1) under the hue (1, 0.45, 0.05) becomes nine parts hue and one part white,
    // about (1, 0.51, 0.15). Alpha stays as it was.
    const auto shift = [hue](Color& color) {
        if (color.b > color.r) color = withAlpha(lerp(hue, kWhite, color.r), color.a);
    };
    for (const auto& system : root.getAllInTree<ParticleSystem>()) {
        shift(system->settings.color);
        if (system->settings.otherColor) shift(*system->settings.otherColor);
    }
}

Ref<LightningSparksControl> sparks(std::string_view skin, std::optional<Color> hue, float scale) {
    const auto build = [=](SceneObject& root) {
        auto& control = root.add<LightningSparksControl>();
        control.missSparks = addBoltMiss(root, scale);
        control.hitSparks = addBoltHit(root, scale);
        control.hitSparks->object().add<LightningHitGlow>().colors = kBoltColors;
        control.missSparks->waitForPlay();
        control.hitSparks->waitForPlay();
        // Has to follow the two bursts, since it recolours the particle systems it finds below the
        // root.
        if (hue) recolour(root, *hue);
        root.add<EndsWithBattle>();
    };
    // Skin and scale are both in the path, as in "Weapons/Sparks/Black x1.5", so that different
    // looks never share one.
    return templates().obtain(fmt::format("Weapons/Sparks/{} x{}", skin, scale), build)->get<LightningSparksControl>();
}

}  // namespace

LightningNew& addBoltView(SceneObject& parent) {
    SceneObject& object = parent.addChild("Bolt");
    // Only x and y grow. The bolt runs along z, and its length must still match the distance to
    // the target.
    object.setLocalScale({kStrayGain, kStrayGain, 1});
    const BoltLines lines = addBoltLines(object);

    auto& bolt = object.add<LightningNew>();
    bolt.selfRenderer = lines.core;
    bolt.lightningGlowObject = lines.glow;
    bolt.forks = addBoltForks(object);
    // Cancels the widening for the forks: 2.4 times 1/2.4 is 1.
    bolt.forks->object().setLocalScale(1.0f / object.localScale());
    bolt.meshDetail = 3;
    bolt.random = 3;
    bolt.smoothness = 120;
    bolt.fps = 22;
    bolt.lightningThickness = 4;
    bolt.lightningThicknessHit = 5;
    bolt.glowWidth = 12;
    bolt.glowWidthHit = 28;
    bolt.lightningColor = kBoltColors.defaultSkin;
    bolt.redArmyColor = kBoltColors.redArmy;
    bolt.blackSkinColor = kBoltColors.blackSkin;
    return bolt;
}

SkinLook<Ref<LightningSparksControl>> boltSparks(float scale) {
    return {sparks("Default", {}, scale), sparks("RedArmy", kBoltColors.redArmy, scale),
            sparks("Black", kBoltColors.blackSkin, scale)};
}

Ref<Template> boltFlash() {
    return templates().obtain("Weapons/BoltFlash", [](SceneObject& root) {
        Effect(root, "Flash").flash(54, kWhite).sparks(10, 240);
        makeLoose(root);
    });
}

}  // namespace arkon::content
