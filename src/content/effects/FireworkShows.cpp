/*
 * Registers firework templates, each a ring of four shells that burst in turn, with one colour per
 * shell.
 */
#include "content/effects/FireworkShows.h"

#include <array>

#include <fmt/format.h>

#include "battle/effects/Fireworks.h"
#include "content/effects/Blasts.h"
#include "engine/particles/ParticleSystem.h"

namespace arkon::content {
namespace {

constexpr float kBetweenBursts = 0.45f;  ///< Seconds.
/// From the tower's foot, on both sides of it in turn.
const std::array<glm::vec3, 4> kBursts{{{0, 150, 170}, {0, 160, -150}, {-90, 100, 240}, {-90, 110, -240}}};

// `colors` is captured by value because the builder can run after this call has returned. A list
// with fewer than four colours still compiles and fills the rest with 0.
void declareShow(std::string_view name, std::array<unsigned, kBursts.size()> colors) {
    engine::templates().declare(fmt::format("{}/{}", Fireworks::kFolder, name), [colors](engine::SceneObject& root) {
        for (std::size_t i = 0; i < kBursts.size(); ++i) {
            auto& shell = root.addChild("Shell", kBursts[i]).add<FireworkShell>();
            // Delays of 0, 0.45, 0.9 and 1.35 s with a common period of 1.8 s keep the bursts
            // evenly spaced when the round repeats.
            shell.delay = kBetweenBursts * i;
            shell.period = kBetweenBursts * kBursts.size();
            addFirework(shell.object(), engine::rgb(colors[i])).waitForPlay();
        }
        // Has to follow the loop, since it adjusts the systems that the loop has just created.
        for (const auto& system : root.getAllInTree<engine::ParticleSystem>())
            system->settings.gravity /= Fireworks::kGravityFactor;
    });
}

}  // namespace

void declareFireworks(engine::SceneObject& /*root*/) {
    declareShow("Electric", {0x38D5FF, 0xFFC933, 0x4C7DFF, 0x38D5FF});
    declareShow("Golden", {0xFFC933, 0xFF5A3C, 0xFFC933, 0xFF9426});
    declareShow("Carnival", {0xFF4FA3, 0x5BE85B, 0xB060FF, 0x38D5FF});
}

}  // namespace arkon::content
