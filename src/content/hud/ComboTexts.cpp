/*
 * Gives the level one template of a floating text for each of five kill streaks, with larger
 * letters for higher ones. Each template holds a text mesh under a root that carries the combo
 * component, and is registered under a name made from the streak's number.
 */
#include <fmt/format.h>

#include "battle/level/EndsWithBattle.h"
#include "battle/level/Level.h"
#include "content/hud/HudParts.h"
#include "engine/canvas/TextMesh.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "specials/hud/ComboNew.h"

namespace arkon::content {

namespace {

constexpr int kOverAllEffects = 1000;

/// `height` is that of the letters, in world units.
engine::Ref<engine::Template> comboText(ComboStreakAchivements kind, engine::Color color, float height) {
    // The builder copies its captures, so it stays valid even if it runs after this function has
    // returned.
    return engine::templates().obtain(
        fmt::format("Hud/Combo{}x", static_cast<int>(kind)), [=](engine::SceneObject& root) {
            engine::SceneObject& face = root.addChild("Text");
            face.setLocalRotation(engine::fromEuler({40, 90, 0}));  // As the battle camera is turned.
            auto& mesh = face.add<engine::TextMesh>();
            mesh.style = textStyle(TextLook::Title);
            // Dividing by the font size cancels it, so the letters' height follows `height`
            // whatever size the title style has.
            mesh.characterSize = height / mesh.style.size;
            mesh.color = color;
            // Without the depth test, nearer models can't hide the text.
            mesh.material()->depthTest = false;
            mesh.material()->order = kOverAllEffects;

            auto& combo = root.add<ComboNew>();
            combo.tm = mesh;
            combo.lifeTime = 1.4f;
            combo.speed = 28;
            combo.scaleKoef = 1.02f;
            root.add<EndsWithBattle>();
        });
}

}  // namespace

void giveComboTexts(Level& level) {
    using enum ComboStreakAchivements;
    const auto give = [&](ComboStreakAchivements kind, engine::Color color, float height) {
        level.comboObjects[kind] = comboText(kind, color, height);
    };
    give(DOUBLEKILL, colors::kText, 15);
    give(TRIPLEKILL, colors::kPower, 16);
    give(MULTIKILL, engine::rgb(0xFFD93B), 18);
    give(EXCELENT, engine::rgb(0xFF9A2E), 20);
    give(GOD, engine::rgb(0xFF6BE6), 23);
}

}  // namespace arkon::content
