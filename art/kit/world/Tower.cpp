/*
 * Assembles the tower's parts for one level. The constructor turns the level into a few heights
 * and a radius, and each part is modelled near the origin and raised to where these put it, so the
 * pieces keep meeting as the tower grows. Higher levels also bring more coils, richer trims and
 * extra ornaments. Parts that skins recolour use the paints of the livery, and the rest have fixed
 * colours.
 */
#include "kit/world/Tower.h"

namespace art::world {

using namespace model;

namespace {

constexpr float kPlinthTop = 15;
constexpr float kKeepFootRadius = 27;
constexpr float kKeepTopRadius = 20;
constexpr Paint kPlinthSteel{0x4a5470};
constexpr Paint kWire{0xffb92e};

/// Four copies of something that faces +z, on the diagonals.
Shape atCorners(const Shape& shape) {
    // The turn comes first, so the four copies land at 45, 135, 225 and 315 degrees, clear of
    // whatever rings the axes.
    return shape.turned({0, 45, 0}).ring(4);
}

/// An upright glowing strip that faces +z.
Shape lightStrip(float width, float height) {
    const float x = width / 2;
    const float y = height / 2;
    // Corners run anticlockwise as seen from +z, which is the side the strip faces.
    return face({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, kCharge);
}

Shape porthole(float radius) {
    const Shape frame =
        lathe({{radius, -2}, {radius, 2}, {radius * 0.8f, 2.8f, kBlack}, {radius * 0.6f, 1.6f}}, kGold, 12);
    // Modelled lying flat, with its front up, and tipped toward z at the end.
    return (frame + dome(radius * 0.62f, kCharge, 8).scaled({1, 0.6f, 1}).at({0, 1.5f, 0})).alongZ();
}

/// A stack of insulators with a charged ball on top.
Shape capacitor(float height) {
    // Plates are hung from the top, so a taller capacitor gets a longer bare rod and not a looser
    // stack.
    const Shape plates = cylinder(4, 1.6f, kWire, 8).row(3, {0, 3.2f, 0}).at({0, height - 11, 0});
    return rod({}, {0, height, 0}, 1.9f, kDarkSteel, 6, Ends::Open) + plates + ball(3.6f, kCharge).at({0, height, 0});
}

}  // namespace

Shape coil(float radius, float thickness) {
    return torus(radius, thickness, kWire, 16, 6).painted([](const Corner& corner) {
        // Goes by the normal: copper below, plain wire at the sides, and paler from 0.2 upward, as
        // if lit from above.
        const float top = glm::smoothstep(0.2f, 1.f, corner.normal.y);
        return corner.normal.y < -0.1f ? kCopper.shaded(0.8f) : kWire.mixed({0xffe9a0}, top * 0.7f);
    });
}

Shape horn(float height) {
    const Shape blade = slab({{-4, 0}, {3, -1}, {12, 13}, {11, 24}, {3, 38}, {5.5f, 23}, {4.5f, 14}}, 4.6f, kArmour, 1);
    const Shape edge =
        slab({{3, -2}, {4.6f, -2}, {14, 12.5f}, {12.8f, 24.6f}, {2.2f, 41}, {10, 23.6f}, {11, 13}}, 2.4f, kTrim);
    // The edge's outline peaks at 41, so dividing by it makes the tip stand at `height`. Change
    // both together.
    return (blade + edge + cylinder(2.7f, 6.4f, kGold, 8).alongX().at({0, 3, 2})).scaled(height / 41);
}

Tower::Tower(int towerLevel)
    : level(towerLevel), keepTop(38.f + 3 * level), coreHeight(83.f + 9 * level), coreRadius(10.5f + 0.6f * level) {}

Shape Tower::plinth() const {
    const Paint rim = level >= 6 ? kGold : kLightSteel;
    const Shape steps = lathe({{42, 0},
                               {40.5f, 7.5f, rim},
                               {38.5f, 9.5f, kPlinthSteel},
                               {33, 9.5f, kArmour},
                               {32, 13.5f, kTrim},
                               {30.5f, kPlinthTop, kPlinthSteel},
                               {20, kPlinthTop}},
                              kPlinthSteel, 16);
    return steps.smoothed(30) + lightStrip(8, 2.2f).turned({-11, 0, 0}).at({0, 4.2f, 40.7f}).ring(16);
}

Shape Tower::buttress() const {
    const float top = keepTop - 3;
    // The knee rises by 1 per level and the top by 3, so the outline stays in order: 21 and 38 at
    // level 1, 23 and 44 at level 3.
    const float knee = kPlinthTop + 5 + level;
    const Shape fin =
        slab({{16, 9}, {39, 9}, {37.5f, knee - 2}, {31, knee + 2}, {25, top - 2}, {16, top + 2}}, 7, kTrim, 1.2f);
    return fin + rod({0, knee + 5, 30.2f}, {0, top - 4, 25.6f}, 1.3f, kCharge, 4);
}

Shape Tower::keep() const {
    const Paint collar = level >= 2 ? kGold : kTrim;
    const Shape housing = lathe({{kKeepFootRadius, kPlinthTop},
                                 {kKeepTopRadius, keepTop - 4, collar},
                                 {kKeepTopRadius + 1.5f, keepTop - 3.5f},
                                 {kKeepTopRadius + 1, keepTop},
                                 {kKeepTopRadius - 2, keepTop + 1, kDarkSteel},
                                 {10, keepTop + 3}},
                                kArmour, 8);
    // Exactly halfway up the sloping wall at every level, where its radius is 23.5. The flat sides
    // of the octagon are about 21.7 from the axis there, so one fixed distance fits the windows
    // however tall the keep is.
    const float middle = (kPlinthTop + keepTop) / 2 - 2;
    const Shape window = porthole(6.6f + 0.2f * level).turned({-14, 0, 0}).at({0, middle, 21.6f});
    return housing.faceted() + window.ring(4) + atCorners(buttress());
}

Shape Tower::column() const {
    const float height = cupFoot() - keepTop;
    const float middle = keepTop + height / 2;
    // The extra 4 sinks each end 2 deep into the keep and the cup, so that no gap opens at the
    // joints.
    Shape column = cylinder(8, height + 4, kCharge, 8).at({0, middle, 0});
    column += box({4.6f, height + 4, 4}, kArmour).at({0, middle, 8.4f}).turned({0, 22.5f, 0}).ring(8);

    // Whole division adds a coil at every third level: two at levels 1 and 2, three from level 3,
    // four from level 6.
    const int coils = 2 + level / 3;
    for (int i = 0; i < coils; ++i) {
        // Stays above 0 and below 1, so no coil sits on either end. Two coils come at 0.31 and
        // 0.81 of the height, the upper one narrower.
        const float share = (i + 0.62f) / coils;
        column += coil(glm::mix(15.5f + 0.3f * level, 11.5f, share), 3.1f + 0.06f * level)
                      .at({0, keepTop + height * share, 0});
    }
    return column;
}

Shape Tower::crown() const {
    // Horns and prongs are placed by the lip, so they move outward as the core swells.
    const float lip = coreRadius + 3;
    const Shape cup =
        lathe({{9, 0}, {10, 3}, {lip, 10, kGold}, {lip + 0.6f, 12.5f}, {lip - 2, 13, kDarkSteel}, {0, 11}}, kBrass, 12);
    const Shape horns = horn(42.f + 2.2f * level).scaled({1.4f, 1, 1.15f}).at({0, 8, lip}).ring(2);
    // The quarter turn puts the prongs along x, between the two horns along z.
    const Shape prongs = horn(17).painted(kGold).at({0, 9, lip - 1}).turned({0, 90, 0}).ring(2);
    return (cup + horns + prongs).at({0, cupFoot(), 0});
}

Shape Tower::core() const {
    return ball(coreRadius, kCore, 14).at({0, coreHeight, 0});
}

Shape Tower::gallery() const {
    const Shape deck =
        lathe({{19, -6}, {26, -1, kGold}, {26.5f, 1.5f}, {24.5f, 2, kPlinthSteel}, {12, 2.5f}}, kArmour, 16);
    // Turned by half of the 22.5 degrees between posts, so that none stands straight ahead.
    return (deck.smoothed(30) + box({5, 5, 2.6f}, kTrim).at({0, 3.6f, 24}).turned({0, 11.25f, 0}).ring(16))
        .at({0, keepTop, 0});
}

Shape Tower::outrigger() const {
    const Shape arm = tube({{{0, -4, 8}, 3}, {{0, -3, 28}, 2.6f}, {{0, 2, 36}, 2.2f}, {{0, 9, 38}, 2}}, kArmour, 5);
    const Shape lamp = lathe({{2, 0}, {5, 4}, {0, 4}}, kGold) + ball(4.2f, kCharge).at({0, 6.5f, 0});
    // Hung 0.6 of the way from the keep's top to the cup's foot, so it rises as the column grows.
    return (arm + lamp.at({0, 8, 38})).at({0, glm::mix(keepTop, cupFoot(), 0.6f), 0});
}

Shape Tower::ornaments() const {
    Shape all;
    // The tests add up: level 8 has everything below as well, and levels under 3 get an empty
    // shape.
    if (level >= 3) all += atCorners(capacitor(16.f + 2.2f * level).at({0, kPlinthTop + level, 35.5f}));
    if (level >= 4) all += gallery();
    if (level >= 6) all += atCorners(outrigger());
    if (level >= 8) all += horn(40).painted(kGold).turned({42, 0, 0}).at({0, cupFoot() + 2, coreRadius}).ring(2);
    return all;
}

}  // namespace art::world
