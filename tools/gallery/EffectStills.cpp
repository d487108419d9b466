// Sheets of the effects, each caught at its height, at the size and from the angle that the player sees.

#include "Still.h"
#include "content/effects/Blasts.h"
#include "content/effects/Electric.h"
#include "content/effects/Field.h"
#include "content/effects/Fire.h"
#include "content/effects/Hits.h"
#include "content/effects/Lines.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace {

using namespace engine;
using namespace arkon::content;
using harness::Harness;

// Shared by the camera and groundAt(), which must agree on it or the exhibits miss their cells.
constexpr float kPitch = 40;  ///< Degrees.
// The longest age that an exhibit can have. An older one would match no frame of the countdown in
// showSheet() and would not appear.
constexpr float kSheetSeconds = 2;
const glm::vec2 kScreen{818, 460};  ///< World units.
const Color kGrass = rgb(0x5f8442);

// An aggregate whose last two fields may be left out: such an exhibit stays on the ground and
// doesn't move.
struct Exhibit {
    Builder build;
    float age;         ///< Seconds old in the picture.
    float height = 0;  ///< Above the ground.
    float speed = 0;   ///< Units/s toward the left of the screen.
};

/// An exhibit's builder for an effect and its arguments.
template <class Add, class... Args>
Builder with(Add add, Args... args) {
    // The function and its arguments are copied into the closure, as it is called long after this
    // returns. Default arguments are lost through a function pointer, so each effect's arguments
    // have to be given in full.
    return [=](SceneObject& parent) { add(parent, args...); };
}

/// Carries its object toward the left of the screen.
struct Flyer : Component {
    float speed = 0;
    void onUpdate() override { object().move(kForward * speed * frameTime()); }
};

/// The point of the ground that shows at a place on the screen, given as fractions from the top left.
glm::vec3 groundAt(glm::vec2 place) {
    // Positive toward the top left. The slanted view shortens the ground's depth by the sine of
    // the pitch, so the vertical part is divided by it. The place {0.12, 0.6} gives z 0.38 * 818 =
    // 311 and x -46 / 0.643 = -72.
    const glm::vec2 fromCentre = (0.5f - place) * kScreen;
    return {fromCentre.y / std::sin(glm::radians(kPitch)), 0, fromCentre.x};
}

void addCamera(Color ground) {
    SceneObject& rig = createObject("Camera");
    rig.setRotation(fromEuler({kPitch, 90, 0}));
    // Backs away along the camera's own view, so it must follow the rotation. The projection is
    // orthographic, so the distance doesn't change how large things look.
    rig.moveLocal({0, 0, -1500});
    auto& camera = rig.add<Camera>();
    // Half the height of the view, here 230 units, which makes kScreen the area that is seen.
    camera.orthographicSize = kScreen.y / 2;
    camera.background = ground;
}

/// Lays the exhibits out in rows, each started so that all reach their age together.
void showSheet(Harness& play, Color ground, int columns, const std::vector<Exhibit>& exhibits) {
    constexpr int kFrameRate = 60;
    const int count = static_cast<int>(exhibits.size());
    // The number of rows is rounded up, so a last row that is only partly filled still gets its
    // space: 28 exhibits in 7 columns make 4 rows, and 29 would make 5.
    const glm::vec2 grid(columns, (count + columns - 1) / columns);
    addCamera(ground);
    for (int framesLeft = toInt(kSheetSeconds * kFrameRate); framesLeft > 0; --framesLeft) {
        for (int i = 0; i < count; ++i) {
            const Exhibit& exhibit = exhibits[i];
            // Builds an exhibit when as many frames are left as it should be old. An age of 0.5
            // starts it with 30 frames to go, and 0.04 rounds to 2. An age that rounds to 0 would
            // never be built. The ages hold as long as a step lasts 1/60 of a second.
            if (roundToInt(exhibit.age * kFrameRate) != framesLeft) continue;
            const glm::vec2 cell(glm::ivec2(i % columns, i / columns));
            SceneObject& stand = createObject("Exhibit");
            // The stand is a little below the middle of its cell, which leaves room for what
            // rises. A moving exhibit starts far enough to the right to end 40 units left of that
            // point: at 200 units/s and an age of 0.6 it starts 80 units to the right, and its
            // trail has room behind it.
            stand.setPosition(groundAt((cell + glm::vec2(0.5f, 0.68f)) / grid) + kUp * exhibit.height +
                              kForward * (exhibit.speed > 0 ? 40 - exhibit.speed * exhibit.age : 0));
            stand.add<Flyer>().speed = exhibit.speed;
            exhibit.build(stand);
        }
        // Stepping after the builds gives a new exhibit its first frame in the same pass.
        play.step();
    }
}

void showBlastCourse(Harness& play) {
    std::vector<Exhibit> stages;
    for (const auto add : {addBlast, addBigBlast}) {
        // Four ages to match the four columns, so each row shows one blast over time. Adding an
        // age means changing the column count below too.
        for (const float age : {0.04f, 0.2f, 0.5f, 1.f}) stages.push_back({with(add, 1.f), age, 10});
    }
    showSheet(play, kGrass, 4, stages);
}

void showGreatBlasts(Harness& play) {
    showSheet(play, kGrass, 2, {{with(addTowerBlast, 1.f), 0.25f, 40}, {with(addAtomicBlast, 1.f), 1}});
}

void showSpecials(Harness& play) {
    showSheet(play, kGrass, 4,
              {{with(addSkyBeam, 1.f), 0.15f},
               {with(addToxicBlast, 1.f), 0.25f},
               {with(addToxicPool, 70.f), 1.8f},
               {with(addFirework, kLaserColor, 40.f), 0.5f},
               {with(addElectricBlast, 1.f), 0.14f, 10},
               {with(addAimMark, 45.f), 0.8f},
               {with(addCrackle, glm::vec3(4, 15, 70), 30.f), 1, 20},
               {with(addFirework, kPowerColor, 40.f), 0.9f}});
}

void showSmallEffects(Harness& play, Color ground) {
    showSheet(play, ground, 7,
              {{with(addBoltHit, 1.f), 1, 20},
               {with(addBoltMiss, 1.f), 1},
               {with(addZap, 1.f), 0.1f, 20},
               {with(addEnergyBall, 1.f), 0.6f, 20, 200},
               {with(addForceLift, 1.f), 1, 25},
               {with(addTowerGlow), 1, 20},
               {with(addLaserBurn, 1.f), 0.5f, 0, 150},
               {with(addBurning, 1.f), 1.5f, 20},
               {with(addPilotFlame, 1.f), 1, 20},
               {with(addFlameJet, 90.f), 1.5f, 20},
               {with(addJetFlame, 1.f), 1, 20},
               {with(addRocketTrail, 1.f), 0.5f, 20, 220},
               {with(addSmokeTrail, 1.f), 0.5f, 20, 180},
               {with(addWreckSmoke, 1.f), 2},
               {with(addMuzzleFlash, 1.f), 0.06f, 20},
               {with(addGunfire, 90.f), 1, 20},
               {with(addBackBlast, 1.f), 0.25f, 20},
               {with(addTracer, kFireColor, 1.f), 0.4f, 20, 250},
               {with(addImpact, 1.f), 0.14f, 10},
               {with(addMeleeHit, 1.f), 0.08f, 20},
               {with(addDustPuff, 1.f), 0.25f},
               {with(addBlood, kRedBlood, 1.f), 0.25f, 20},
               {with(addBlood, kBlueBlood, 1.f), 0.12f, 20},
               {with(addIceBurst, 1.f), 0.25f},
               {with(addStunStars, 1.f), 1.2f, 30},
               {with(addAura, kAuraColor, 1.f), 1.5f},
               {with(addBodyGlow, kLaserColor, 1.f), 1, 20},
               {with(addToxicBubbles, 12.f), 1.8f}});
}

void showWeather(Harness& play, ParticleSystem& (*add)(SceneObject&)) {
    addCamera(kGrass);
    add(createObject("Weather"));
    // Seconds for the particles to spread through the view.
    play.run(3);
}

void showLines(Harness& play) {
    addCamera(kGrass);
    SceneObject& field = createObject("Field");
    // Raised by 150 units, it appears about a quarter of the screen higher than its point on the
    // ground, near 0.3 from the top.
    const glm::vec3 source = groundAt({0.5f, 0.55f}) + kUp * 150.f;
    addTowerGlow(field.addChild("Source", source));

    const auto strike = [&](glm::vec2 place, Color color, auto addEnd) {
        constexpr int kLegs = 22;
        const glm::vec3 target = groundAt(place);
        const BoltLines bolt = addBoltLines(field, color);
        bolt.core.points.clear();
        for (int i = 0; i <= kLegs; ++i) {
            // The remainder is zero for the first and the last point only, so the bolt is jagged
            // between its ends but still meets the source and the target exactly.
            const glm::vec3 jag = i % kLegs == 0 ? glm::vec3() : looksRandom().inSphere() * 10.f;
            bolt.core.points.push_back(lerp(source, target, static_cast<float>(i) / kLegs) + jag);
        }
        // Copied once the core is complete, so that both lines follow the same random path.
        bolt.glow.points = bolt.core.points;
        addEnd(field.addChild("End", target), 1.f);
    };
    strike({0.12f, 0.6f}, kDeepPowerColor, addBoltHit);
    strike({0.36f, 0.85f}, {1, 0, 1, 1}, addBoltMiss);

    const glm::vec3 burnt = groundAt({0.85f, 0.7f});
    addLaserLine(field).points = {source, burnt};
    addLaserBurn(field.addChild("Burn", burnt));

    SceneObject& blade = field.addChild("Blade");
    addLightTrail(blade, kLaserColor, 24, 0.3f);
    // Nine degrees a frame, one and a half turns in all, at a radius of 45. The blade has to be
    // moved step by step, since a trail comes from motion over time. The bolts and the burn grow
    // older through the same 60 frames.
    for (int frame = 0; frame < 60; ++frame) {
        const glm::vec3 swing = fromEuler({0, frame * 9, 0}) * kForward * 45.f;
        blade.setPosition(groundAt({0.62f, 0.85f}) + swing + kUp * 20.f);
        play.step();
    }
}

// The lambdas fix the ground or the weather, since a still's function receives nothing but the
// harness.
const gallery::Topic kTopic{
    {"effects-blast-course", showBlastCourse},
    {"effects-great-blasts", showGreatBlasts},
    {"effects-specials", showSpecials},
    {"effects-on-grass", [](Harness& play) { showSmallEffects(play, kGrass); }},
    {"effects-on-snow", [](Harness& play) { showSmallEffects(play, rgb(0xb9c8d8)); }},
    {"effects-lines", showLines},
    {"effects-snowfall", [](Harness& play) { showWeather(play, addSnowfall); }},
    {"effects-stone-fall", [](Harness& play) { showWeather(play, addStoneFall); }},
    {"effects-embers", [](Harness& play) { showWeather(play, addEmbers); }},
};

}  // namespace
