/*
 * Builds the particle effects and models that the specials show on the field. Each aura function
 * makes one Effect below the parent, stacks layers on it and ends in makeAura, which leaves it
 * waiting; the caller then supplies the condition through the aura's isOn. The force field is a
 * model instead, whose view stays hidden until it is switched on through its ForceFieldParent. The
 * beam, the sludge and the mine beacon carry no SpecialAura, so no condition governs them here.
 */
#include "content/specials/SpecialScenery.h"

#include "content/effects/Blasts.h"
#include "content/effects/Electric.h"
#include "content/effects/Field.h"
#include "content/effects/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "specials/items/ForceFieldParent.h"
#include "specials/items/SpecialAura.h"

namespace arkon::content {

using namespace engine;
using namespace looks;

namespace {

// Models are scaled by the wanted radius over this one: the clock's 235 gives 2.35, and the dome's
// {270, 190, 150} gives {2.7, 1.9, 1.5}. A model built to another radius would come out at the
// wrong size.
constexpr float kModelRadius = 100;  ///< Of the dome and the clock.
// Box extent for layers strewn over the whole field. Its height is 0, so a layer's own offset
// decides how high its particles start. The frost takes 0.85 of it, which is {340, 0, 391}.
constexpr glm::vec3 kField{400, 0, 460};
const Color kTimeColor{0.62f, 0.35f, 1, 1};

// Holds the effect back until it is played, then puts the SpecialAura on the effect's own object.
// The caller still has to give the aura its isOn.
SpecialAura& makeAura(const Effect& effect) {
    effect.system().waitForPlay();
    return effect.object().add<SpecialAura>();
}

/// Rings that keep running over the ground, outward or, with `to` below `from`, inward.
ParticleSettings ripples(float period, float seconds, float from, float to, Color color) {
    // One ring starts every `period` seconds and lives for `seconds`, so about seconds / period
    // rings are out together: two for the quake (1.1 / 0.55), two or three for the laser (1.1 /
    // 0.45). The size is 1, so that the growth curve holds the real sizes and `from` and `to` can
    // be read as such.
    return {.duration = period,
            .looping = true,
            .burst = 1,
            .offset = {0, 3, 0},
            .life = seconds,
            .space = ParticleSpace::Local,
            .facing = ParticleFacing::Flat,
            .size = 1,
            .growth = {{0, from}, {1, to}},
            .color = color,
            .opacity = kFadeInOut};
}

// `part` must name a child of the model that has a Renderer; nothing here tests for it.
void paint(SceneObject& model, std::string_view part, std::shared_ptr<Material> material) {
    model.child(part).get<Renderer>()->setMaterial(std::move(material));
}

// A flat, untextured tint. `order` sorts see-through surfaces that lie close together: the clock's
// face takes -3 and its other parts -2, which keeps the face beneath the hands.
std::shared_ptr<Material> glaze(Color color, int order = 0) {
    auto material = Material::make(Shader::Unlit, {}, color);
    material->order = order;
    return material;
}

}  // namespace

void runOnRealTime(SceneObject& root) {
    // The flag goes to the systems that exist at this moment, so call this after the last layer
    // has been added; a later layer would keep its own setting.
    for (const auto& system : root.getAllInTree<ParticleSystem>()) system->realTime = true;
}

void addOrbitalBeam(SceneObject& parent, float height) {
    constexpr float kForeshortening = 0.77f;  // Of heights, as the camera sees them.
    // The beam is a flat picture turned to the camera, so it is drawn as long as the height
    // appears, not as long as it is. For a height of 1000 that is 770.
    const float length = height * kForeshortening;
    const auto beam = [length](float width, Color color) {
        // The length comes from size times aspect: at a length of 770 the beam of width 70 gets an
        // aspect of 11, and the angle of 90 stands it upright. The offset is a real height, so the
        // foreshortening is divided out again, which puts the centre at 500 of 1000. The beam
        // stays at full opacity for 0.6 of its life, 0.33 seconds, and then fades.
        return ParticleSettings{.burst = 1,
                                .offset = {0, length / kForeshortening / 2, 0},
                                .life = 0.55f,
                                .size = width,
                                .aspect = length / width,
                                .angle = 90,
                                .color = color,
                                .opacity = {{0.6f, 1}, {1, 0}}};
    };
    addElectricBlast(parent, 1.15f);
    // The wide glow goes in before the narrow core, and both share one length. The rings start at
    // `height` and fall at height / 0.3 for 0.3 seconds, so they arrive at the parent just as they
    // die, whatever the height; change the speed and the life together.
    Effect(parent, "Beam")
        .layer({"BoltGlow", Debris}, beam(70, kDeepPowerColor))
        .layer({"BoltCore", Light, Add}, beam(24, kIceColor))
        .layer(kRing, {.duration = 0.4f,
                       .rate = 14,
                       .offset = {0, height, 0},
                       .direction = -kUp,
                       .spread = 0,
                       .speed = height / 0.3f,
                       .life = 0.3f,
                       .facing = ParticleFacing::Flat,
                       .size = 70,
                       .growth = kSwell,
                       .color = kPowerColor});
}

SceneObject& addSludge(SceneObject& parent, float radius) {
    SceneObject& pool = addToxicPool(parent, radius).object();
    // A copy of the puddle's settings, so the stain keeps the puddle's timing while the changes
    // below leave the puddle itself alone.
    ParticleSettings stain = pool.child("Puddle").get<ParticleSystem>()->settings;
    // Built from the puddle's largest size, so that the dark rim shows around it: a largest size
    // of 200 gives a stain of 240.
    stain.size = stain.size.max * 1.2f;
    stain.color = {0.2f, 0.06f, 0.26f, 0.85f};
    addLayer(pool, "Stain", kPuddle, stain).sharedMaterial()->order -= 1;
    // The stain was added to this same object, so whoever stops or removes the pool deals with
    // both.
    return pool;
}

void addMineBeacon(SceneObject& parent) {
    Effect beacon(parent, "Beacon");
    // Ring and glow both repeat every 0.6 seconds and so pulse in step. A ring lives 1.2 seconds,
    // which keeps two of them spreading at once, while the glow lives 0.5 and leaves a short dark
    // gap that makes it blink.
    beacon.layer(kRing, ripples(0.6f, 1.2f, 40, 115, withAlpha(kPowerColor, 0.8f)))
        .layer(kGlow, {.duration = 0.6f,
                       .looping = true,
                       .burst = 1,
                       .offset = {0, 20, 0},
                       .life = 0.5f,
                       .space = ParticleSpace::Local,
                       .size = 36,
                       .color = kPowerColor,
                       .opacity = kFadeOut});
    runOnRealTime(beacon.object());
}

// The ForceFieldParent sits on the outer object and the visible dome on a child, "View", so the
// dome can be switched off without switching off the component that controls it.
ForceFieldParent& addForceField(SceneObject& parent) {
    SceneObject& object = parent.addChild("ForceField");
    SceneObject& view = object.addChild("View");
    SceneObject& dome = addModel(view, "Models/Specials/Dome");
    dome.setLocalScale(kDomeRadii / kModelRadius);

    const auto arcs = Material::make(Shader::Electricity, {}, withAlpha(kArcColor, 0.45f));
    arcs->setNumber("_NoiseScale", 0.014f);
    arcs->setNumber("_ElectricitySharpness", 9);
    arcs->setNumber("_NoiseMotionRate", 0.4f);
    // The shell gets two materials: a faint even tint, and the moving arcs over the same surface.
    dome.child("Shell").get<Renderer>()->setMaterials({glaze(withAlpha(kDeepPowerColor, 0.26f)), arcs});
    paint(dome, "Lattice", Material::make(Shader::Additive, {}, withAlpha(kPowerColor, 0.7f)));
    // The lattice turns inside the dome's uneven scale: it is rotated first and stretched
    // afterwards, so the dome keeps its long side along the wall instead of swinging it round.
    dome.child("Lattice").add<Spinner>(9);

    auto& field = object.add<ForceFieldParent>();
    field.shieldObject = view.add<ForceFieldView>();
    // Must be the view and not `object`, which has to stay active.
    view.setActive(false);
    return field;
}

SpecialAura& addQuakeAura(SceneObject& parent) {
    // Shared by the cracks, the smoke and the rocks, so that they cover the same ground; change it
    // here and they stay together.
    constexpr glm::vec3 kReach{200, 0, 330};
    Effect effect(parent, "QuakeAura");
    // Six cracks open every 1.6 seconds and live for 3, so 6 to 12 are on the ground at any time
    // after the start. They reach full size in 0.08 of their life, about a quarter of a second,
    // which makes them snap open. The rocks keep full opacity to the end and leave by shrinking
    // instead, over the last 0.15 of their 1.4 seconds.
    effect.layer(kShockwave, ripples(0.55f, 1.1f, 120, 1000, withAlpha(kEarthColor, 0.5f)))
        .layer(kCrack, {.duration = 1.6f,
                        .looping = true,
                        .burst = 6,
                        .shape = EmitterShape::Box,
                        .extent = kReach,
                        .life = 3,
                        .ground = ParticleGround::Mark,
                        .facing = ParticleFacing::Flat,
                        .size = {190, 290},
                        .angle = kAnyAngle,
                        .growth = {{0, 0.3f}, {0.08f, 1}},
                        .color = kSootColor})
        .layer(kSmoke, {.looping = true,
                        .burst = 8,
                        .rate = 14,
                        .shape = EmitterShape::Box,
                        .extent = kReach,
                        .spread = {0, 30},
                        .speed = {25, 55},
                        .life = {0.9f, 1.4f},
                        .size = {45, 80},
                        .angle = {-30, 30},
                        .growth = kPuff,
                        .color = withAlpha(kDustColor, 0.75f),
                        .opacity = kFadeInOut})
        .layer(kRock, {.looping = true,
                       .burst = 16,
                       .rate = 32,
                       .shape = EmitterShape::Box,
                       .extent = kReach,
                       .spread = {0, 25},
                       .speed = {130, 250},
                       .life = 1.4f,
                       .gravity = kGravity * 1.5f,
                       .ground = ParticleGround::Bounce,
                       .size = {16, 38},
                       .angle = kAnyAngle,
                       .spin = {-220, 220},
                       .growth = {{0, 0.3f}, {0.08f, 1}, {0.85f, 1}, {1, 0}},
                       .color = kEarthColor,
                       .otherColor = kDustColor,
                       .opacity = {{0, 1}}});
    return makeAura(effect);
}

SpecialAura& addWallAura(SceneObject& parent) {
    Effect effect(parent, "WallAura");
    // The crackle and the halo below use the same 340 along the wall, so that the sparks on top
    // and the glow at its foot cover one stretch. Change both together.
    addCrackle(effect.object().addChild("Top", {0, 22, 0}), {340, 14, 16}, 70);
    effect.layer(kHalo, {.looping = true,
                         .rate = 14,
                         .shape = EmitterShape::Box,
                         .extent = {340, 0, 0},
                         .life = 0.7f,
                         .ground = ParticleGround::Mark,
                         .facing = ParticleFacing::Flat,
                         .size = {170, 230},
                         .color = withAlpha(kDeepPowerColor, 0.3f),
                         .opacity = kFadeInOut});
    return makeAura(effect);
}

SpecialAura& addFrostAura(SceneObject& parent) {
    Effect effect(parent, "FrostAura");
    // The wave and the shards come once per play, as the blow of the frost; only the snowflakes
    // loop. Their burst lays 10 flakes at once, where the rate of 4 a second alone would need the
    // whole life of 2.5 seconds to gather as many.
    effect.wave(kShockwave, 1300, kIceColor, 0.9f)
        .layer(kShard, {.burst = 60,
                        .offset = {0, 20, 0},
                        .spread = {80, 90},
                        .speed = {500, 1100},
                        .life = {0.6f, 0.9f},
                        .drag = 2,
                        .size = {12, 22},
                        .angle = kAnyAngle,
                        .spin = {-300, 300},
                        .color = kIceColor})
        .layer({"Snowflake", Ground}, {.looping = true,
                                       .burst = 10,
                                       .rate = 4,
                                       .shape = EmitterShape::Box,
                                       .extent = kField * 0.85f,
                                       .life = 2.5f,
                                       .ground = ParticleGround::Mark,
                                       .facing = ParticleFacing::Flat,
                                       .size = {70, 130},
                                       .angle = kAnyAngle,
                                       .growth = {{0, 0.2f}, {0.15f, 1}},
                                       .color = withAlpha(kIceColor, 0.6f)});
    return makeAura(effect);
}

SpecialAura& addStormAura(SceneObject& parent) {
    // The clouds hang along the top of the screen, where they hide no enemy.
    constexpr glm::vec3 kCloudMiddle{125, 130, 0};
    // Thin in x and long in z, which makes the clouds a narrow band.
    constexpr glm::vec3 kCloudExtent{22, 10, 440};
    Effect effect(parent, "StormAura");
    // Clouds come 14 at a time every 0.5 seconds and live 1.6, so three or four bursts overlap and
    // hide each other's fading. The arcs start 30 below the middle of the clouds. The rain starts
    // at a height of 200 and covers 187 to 230 in its 0.36 seconds, so it ends near the ground;
    // height, speed and life must change together. Its start is moved 40 along z to make up for
    // most of the slant.
    effect
        .layer(kSmoke, {.duration = 0.5f,
                        .looping = true,
                        .burst = 14,
                        .shape = EmitterShape::Box,
                        .extent = kCloudExtent,
                        .offset = kCloudMiddle,
                        .direction = -kForward,
                        .spread = 0,
                        .speed = {15, 45},
                        .life = 1.6f,
                        .size = {90, 140},
                        .angle = {-20, 20},
                        .growth = {{0, 0.6f}, {0.3f, 1}},
                        .color = {0.14f, 0.15f, 0.27f, 1},
                        .otherColor = Color(0.3f, 0.32f, 0.5f, 1),
                        .opacity = {{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}}})
        .layer(kArc, {.looping = true,
                      .rate = 22,
                      .shape = EmitterShape::Box,
                      .extent = kCloudExtent,
                      .offset = kCloudMiddle - kUp * 30.0f,
                      .life = {0.12f, 0.25f},
                      .size = {60, 110},
                      .angle = kAnyAngle,
                      .color = kArcColor})
        .layer(kSpark, {.looping = true,
                        .rate = 300,
                        .shape = EmitterShape::Box,
                        .extent = kField,
                        .offset = {0, 200, 40},
                        .direction = {0, -1, -0.25f},
                        .spread = 0,
                        .speed = {520, 640},
                        .life = 0.36f,
                        .facing = ParticleFacing::Velocity,
                        .size = 4,
                        .stretch = 0.07f,
                        .color = withAlpha(kArcColor, 0.35f)});
    return makeAura(effect);
}

SpecialAura& addLaserAura(SceneObject& parent) {
    Effect effect(parent, "LaserAura");
    // A single wave runs outward at the start; after it the rings shrink from 300 to 90, towards
    // the tower. The sparks start on a ring of 58 and circle as they go, about 32 at a time (40 a
    // second for 0.8 seconds).
    effect.wave(kShockwave, 520, kLaserColor, 0.7f)
        .layer(kRing, ripples(0.45f, 1.1f, 300, 90, kLaserColor))
        .layer(kSpark, {.looping = true,
                        .rate = 40,
                        .shape = EmitterShape::Ring,
                        .extent = glm::vec3(58),
                        .spread = 0,
                        .speed = {110, 170},
                        .life = 0.8f,
                        .orbit = 160,
                        .facing = ParticleFacing::Velocity,
                        .size = {4, 7},
                        .stretch = 0.1f,
                        .color = kLaserColor,
                        .otherColor = kFireColor,
                        .opacity = kFadeInOut});
    return makeAura(effect);
}

SpecialAura& addClockAura(SceneObject& parent) {
    constexpr float kClockRadius = 235;
    Effect effect(parent, "ClockAura");
    // The rings start at 2.1 times the clock's radius, 493.5 against its width of 470, so they
    // appear just outside the rim and do not cross the face.
    effect.layer(kRing, ripples(1.1f, 2.2f, 2.1f * kClockRadius, 1100, withAlpha(kTimeColor, 0.45f)))
        .layer(kTwinkle, {.looping = true,
                          .rate = 22,
                          .shape = EmitterShape::Box,
                          .extent = kField,
                          .spread = 0,
                          .speed = {8, 20},
                          .life = 2,
                          .size = {10, 20},
                          .growth = kFadeInOut,
                          .color = kTimeColor});
    runOnRealTime(effect.object());

    // Raised a little, so that the flat clock does not lie in the ground.
    SceneObject& prop = effect.object().addChild("Prop", {0, 1.5f, 0});
    // The glaze goes on the whole model first; the face is then painted over with its own, so
    // these two lines cannot be swapped.
    SceneObject& clock = addModel(prop, "Models/Specials/Clock", glaze({0.93f, 0.85f, 1, 0.85f}, -2));
    clock.setLocalScale(kClockRadius / kModelRadius);
    paint(clock, "Face", glaze(kTimeColor * Color(0.7f, 0.6f, 0.9f, 0.42f), -3));
    clock.child("LongHand").add<Spinner>(110);
    clock.child("ShortHand").add<Spinner>(12).object().rotate({0, 25, 0});
    // The clock is a model and not a particle layer, so holding back the effect does not hide it.
    // It is switched off here and handed to the aura as its prop.
    prop.setActive(false);

    SpecialAura& aura = makeAura(effect);
    aura.prop = prop;
    return aura;
}

}  // namespace arkon::content
