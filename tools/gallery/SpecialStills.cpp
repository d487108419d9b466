// Each special at its height, and the screen on which they are aimed.
#include "core/localization/Localization.h"
#include "gallery/Still.h"
#include "specials/SpecialsLogic.h"
#include "specials/aiming/SpecialTouchManager.h"
#include "support/Battle.h"
#include "support/Specials.h"

namespace {

using namespace arkon;
using gallery::On;
using harness::Harness;
using enum SpecialsLogic::Index;

// The order counts: inAction() hands over all five, but aiming() only the first three.
const std::vector<glm::vec2> kMarks{{-70, 280}, {40, -90}, {-120, -40}, {60, 330}, {-150, 220}};

/// Sets a crowd running at the wall, and taps the special's hot button.
void useOnCrowd(Harness& play, int special) {
    harness::startBattle(play, {.quiet = true});
    harness::giveSpecials({special}, 2);
    play.run(2);
    for (int i = 0; i < 16; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        // The remainder scatters the distances between 215 and 324 without any randomness, so the
        // crowd stands the same in every run. Soldier 3 lands at x = -112, z = 100 - 216 = -116,
        // and soldier 4 at x = -91, z = 100 + 253 = 353.
        harness::putUnit(harness::kSoldier, {i * 21 - 175, 100 + side * static_cast<float>(215 + i * 37 % 110)});
    }
    play.run(0.5);
    // Button 0 belongs to the special, as it is the only one given above.
    harness::tapHotButton(play, 0);
}

template <int Special, int Milliseconds>
void inAction(Harness& play) {
    useOnCrowd(play, Special);
    // Specials that are aimed wait here for their marks and a confirmation. The others are already
    // at work after the tap and skip this.
    if (SpecialTouchManager::instance->isActivated) {
        harness::placeMarks(play, kMarks);
        harness::confirmAim(play);
    }
    // For an aimed special the time counts from the confirmation, for the others from the tap.
    // Dividing by 1000.0 keeps the fraction, where whole numbers would turn 1580 into 1 second.
    play.run(Milliseconds / 1000.0);
}

void fireLaser(Harness& play) {
    inAction<ArkonLaser, 1800>(play);
    // World points are turned into screen points only now, with the battle running, so that they
    // fit the view the finger moves over.
    const glm::vec2 from = harness::screenPointOf(glm::vec3(120, 0, 270));
    const glm::vec2 to = harness::screenPointOf(glm::vec3(-130, 0, 290));
    play.fingerDown(from);
    // Begins at 1 because fingerDown has already covered the start, and frame 30 gives a share of
    // exactly 1, the end point. The finger is not lifted, so the picture shows the sweep still
    // held.
    for (int frame = 1; frame <= 30; ++frame) play.fingerMove(engine::lerp(from, to, static_cast<float>(frame) / 30));
}

// Stops with the marks placed and not confirmed, unlike inAction(), so the aiming screen stays
// open for the picture. The language is set once the boot is over and before the battle starts.
template <int Special, Localization::Languages Language = Localization::Languages::English>
void aiming(Harness& play) {
    harness::finishBoot(play);
    Localization::SetLanguage(Language);
    useOnCrowd(play, Special);
    harness::placeMarks(play, {kMarks.begin(), kMarks.begin() + 3});
}

const gallery::Topic kTopic{
    {"special-air-strike", inAction<AirStrike, 1580>, On::Both, true},
    {"special-atomic-bomb-falling", inAction<AtomicBomb, 1350>, On::Phone, true},
    {"special-atomic-bomb", inAction<AtomicBomb, 2400>, On::Both, true},
    {"special-earthquake", inAction<EarthQuake, 2000>, On::Both, true},
    {"special-sputnik", inAction<ElectroSputnik, 700>, On::Both, true},
    {"special-electro-wall", inAction<ElectroWall, 1950>, On::Both, true},
    {"special-freeze", inAction<Freeze, 1600>, On::Both, true},
    {"special-mines", inAction<Mines, 680>, On::Both, true},
    {"special-shield", inAction<Shield, 3000>, On::Both, true},
    {"special-storm", inAction<Storm, 1620>, On::Both, true},
    {"special-laser", fireLaser, On::Both, true},
    {"special-time-slow", inAction<TimeSlow, 3200>, On::Both, true},
    {"special-toxic-bomb", inAction<ToxicBomb, 2700>, On::Both, true},
    {"aiming-air-strike", aiming<AirStrike>, On::Both, true},
    {"aiming-atomic-bomb", aiming<AtomicBomb>, On::Phone, true},
    {"aiming-mines", aiming<Mines>, On::Phone, true},
    {"aiming-sputnik-russian", aiming<ElectroSputnik, Localization::Languages::Russian>, On::Both, true},
    {"aiming-toxic-bomb", aiming<ToxicBomb>, On::Phone, true},
};

}  // namespace
