// Every kind of enemy in the real game: all in a row, and each one attacking and dying.

#include <fmt/format.h>

#include "gallery/Still.h"
#include "support/Hurting.h"
#include "support/UnitKinds.h"
#include "units/infantry/UnitVandal.h"
#include "units/machines/UnitRocketman.h"

namespace {

using namespace harness;

constexpr float kLethal = 100000;
constexpr double kIntroSeconds = 4;

void openField(Harness& play) {
    startProvingGround(play);
    play.run(kIntroSeconds);
}

/// Places in rows of `columns`, half of them on either side of the wall.
glm::vec2 placeInGrid(int index, int columns) {
    const int column = index % columns;
    const int row = index / columns;
    // Whole-number arithmetic, multiplied before it is divided. With 4 columns, columns 0 and 1
    // are 110 from the wall and columns 2 and 3 are 110 + 330 / 4 = 192, which gives z = 210, -10,
    // 292 and -92.
    const int fromWall = 110 + column / 2 * 330 / columns;
    return {150 - 125 * row, 100 + (column % 2 == 0 ? fromWall : -fromWall)};
}

/// Has a unit that is about to start face the wall and mark time, in plain sight and near the ground.
void pose(const Unit& unit) {
    constexpr float kHoverHeight = 45;
    unit->speed = 1;
    unit->distanceAttack = 0;
    if (unit->flyable) unit->heightSpawn = kHoverHeight;
    // The cast gives null for the other kinds, which skip this.
    if (const auto man = unit.as<arkon::UnitRocketman>()) man->timeArrow = man->timeDrop = man->arrowSpeed = 0;

    // Reads heightSpawn after it was lowered for flyers above, so they are placed at the hover
    // height and look level at the wall.
    const glm::vec3 place{unit->Position().x, unit->heightSpawn, unit->Position().z};
    unit->SetPosition(place);
    unit->object().lookAt({place.x, place.y, 100});
}

void showLineUp(Harness& play) {
    constexpr int kColumns = 6;
    constexpr int kRowX[]{160, 40, -150};  // The flyers, in the last row, need room above them.
    // A kind beyond the eighteenth would need a fourth row and read past the end of kRowX, so the
    // build stops here instead.
    static_assert(std::size(kUnitKinds) <= kColumns * std::size(kRowX));
    openField(play);
    for (int index = 0; const UnitKind& kind : kUnitKinds) {
        const int row = index / kColumns;
        const int column = index++ % kColumns;
        // Each pair of columns stands farther out, and later rows are packed closer: 85, 170 and
        // 255 from the wall in the first row, 85, 150 and 215 in the last.
        const int fromWall = 85 + column / 2 * (85 - 10 * row);
        pose(putUnit(kind.path, {kRowX[row], 100 + (column % 2 == 0 ? fromWall : -fromWall)}));
    }
    play.run(0.4);
}

void showAttack(Harness& play, const UnitKind& kind) {
    openField(play);
    for (int i = 0; i < 6; ++i) putUnit(kind.path, {-170 + 65 * i, i % 2 == 0 ? 370 + 12 * i : -170 - 12 * i});
    // Kinds differ in how long they take to reach the tower and strike, so the picture is timed
    // from the first damage.
    play.runUntil([] { return towerDamage() > 0; });
    play.run(0.3);
}

// What befalls a unit and how long ago. `inflict` is a plain function pointer, so the lambdas
// given for it cannot capture anything.
struct Fate {
    void (*inflict)(Unit unit);
    float age;  ///< Seconds before the picture.
};

/// Gives each of `fates` a unit of its own, and deals them so that all reach their age together.
void showFates(Harness& play, std::string_view path, const std::vector<Fate>& fates) {
    constexpr int kFrameRate = 60;
    constexpr int kLongestAge = 3 * kFrameRate;
    constexpr int kRunUp = 20;  ///< Frames from a unit's arrival to its fate.
    openField(play);
    std::vector<Unit> units(fates.size());
    // Counts down to the picture. A fate of age 0.5 is due at 30: its unit arrives at 50, is
    // struck at 30 and is 30 frames on when the loop ends. Age 3 uses the whole count, with the
    // unit arriving on the first frame at 200; a greater age would never match and leave its place
    // empty.
    for (int framesLeft = kLongestAge + kRunUp; framesLeft > 0; --framesLeft) {
        for (std::size_t i = 0; i < fates.size(); ++i) {
            const int due = engine::roundToInt(fates[i].age * kFrameRate);
            if (framesLeft == due + kRunUp) units[i] = putUnit(path, placeInGrid(static_cast<int>(i), 4));
            // The handle tests false when its unit is gone, so a unit lost during the run-up is
            // passed over.
            if (framesLeft == due && units[i]) fates[i].inflict(units[i]);
            arkon::Level::instance->EndStreak();  // A combo's text would cover them.
        }
        play.step();
    }
}

// A chance of 0 or 1 takes the luck out of the death, so that each of the two outcomes can be
// shown on purpose.
void killByBolt(Unit unit, float chanceToFlyAway) {
    unit->chanceToFlyAway = chanceToFlyAway;
    hurt::shock(unit, kLethal);
}

// The position in the list is the place in the grid: with 4 columns these twelve fill three rows,
// and the fifth entry opens the second row. Where a fate has two steps, the first prepares the
// second, as with a freeze and then a hit.
const std::vector<Fate> kDeaths{
    {[](Unit unit) { hurt::shock(unit, 1); }, 0.3f},
    {[](Unit unit) { hurt::blast(unit, 0.9f, 1); }, 1.4f},
    {[](Unit unit) { killByBolt(unit, 0); }, 0.3f},
    {[](Unit unit) { killByBolt(unit, 1); }, 0.25f},
    {[](Unit unit) { hurt::ignite(unit); }, 0.5f},
    {[](Unit unit) { hurt::ignite(unit); }, 1.6f},
    {[](Unit unit) { hurt::freeze(unit, 5); }, 2},
    {[](Unit unit) { hurt::freeze(unit, 5), hurt::hit(unit, 1); }, 0.2f},
    {[](Unit unit) { hurt::toxic(unit, 0, 1); }, 0.3f},
    {[](Unit unit) { hurt::toxic(unit, 0.95f, kLethal); }, 0.8f},
    {[](Unit unit) { hurt::grab(unit), hurt::drop(unit); }, 0.4f},
    {[](Unit unit) { hurt::chainLink(unit, 0.8f * unit->Life()); }, 2.8f},
};

void showLaserCuts(Harness& play) {
    showFates(play, kSoldier, std::vector<Fate>(12, {[](Unit unit) { hurt::laser(unit); }, 1.1f}));
}

void showRescue(Harness& play) {
    openField(play);
    for (int i = 0; i < 4; ++i) {
        const Unit soldier = putUnit(kSoldier, {120 - 80 * i, i % 2 == 0 ? 230 + 20 * i : -90 + 15 * i});
        play.step();
        hurt::beginQuake(soldier);
        // Staggers the rescues: by the time of the picture the last soldier called for help 3.5
        // seconds ago, and the first about 2.4 seconds before that.
        play.run(0.8);
        soldier.as<arkon::UnitVandal>()->CallHelp();
    }
    play.run(3.5);
}

void showTorsos(Harness& play) {
    // 3 seconds is the greatest age showFates can deal, so the rest is played afterwards and the
    // torsos are shown 4.5 seconds on.
    showFates(play, kSoldier, std::vector<Fate>(12, {[](Unit unit) { hurt::toxic(unit, 0.95f, kLethal); }, 3}));
    play.run(1.5);
}

bool addStillsOfEachKind() {
    for (const UnitKind& kind : kUnitKinds) {
        const auto add = [&](std::string_view what, std::function<void(Harness&)> arrange) {
            gallery::allStills().push_back(
                {fmt::format("units-{}-{}", kind.name, what), std::move(arrange), gallery::On::Phone, true});
        };
        // Kinds that do not attack get no such still, because showAttack waits for damage to the
        // tower. Both scenes keep a reference to `kind`, so kUnitKinds has to live as long as the
        // gallery's list.
        if (kind.attacks) add("attacking", [&kind](Harness& play) { showAttack(play, kind); });
        add("dying", [&kind](Harness& play) { showFates(play, kind.path, kDeaths); });
    }
    return true;
}

const gallery::Topic kTopic{{"units-line-up", showLineUp, gallery::On::Both, true},
                            {"units-rescuer-carrying", showRescue, gallery::On::Phone, true},
                            {"units-soldier-torsos", showTorsos, gallery::On::Both, true},
                            {"units-soldier-cut", showLaserCuts, gallery::On::Both, true}};
// The value itself does not matter: initializing it makes the loop run at start-up, when the
// topics register their stills too.
const bool kAdded = addStillsOfEachKind();

}  // namespace
