/*
 * Builds weapon and machine parts from lathed profiles, boxes and flat faces. A part depends on
 * its arguments alone, and the caller places the result. Lathe profiles are drawn upright, as
 * distances from the axis and heights along it, so `rocket` and `wheel` lay theirs over onto z and
 * x afterwards.
 */
#include "kit/units/Hardware.h"

namespace art::model {

Shape rocket(const RocketStyle& style) {
    const float r = style.radius;
    const float half = style.length / 2;
    const Shape hull = lathe({{0, -0.92f * half},
                              {0.62f * r, -half, kDarkSteel},
                              {0.55f * r, -0.85f * half, style.body},
                              {r, -0.5f * half},
                              {r, 0.05f * half, kDarkSteel},
                              {r, 0.15f * half, style.body},
                              {r, 0.35f * half, style.trim},
                              {0.72f * r, 0.7f * half},
                              {0, half}},
                             kEnemyGlow, style.sides);
    // The two root corners, at 0.8 and 0.5 of the radius, lie inside the hull, which is about 1
    // and 0.61 of it at those heights. That leaves no gap between fin and body.
    const Shape fin =
        slab({{0.8f * r, -0.3f * half}, {1.9f * r, -0.75f * half}, {1.9f * r, -half}, {0.5f * r, -0.8f * half}},
             0.2f * r, style.trim);
    return (hull + fin.ring(4).turned({0, 45, 0})).alongZ();
}

Shape grenade() {
    constexpr Paint kCase{0x8fd12a};
    const Shape body = lathe({{0, -4.8f},
                              {3.2f, -3.6f},
                              {4.3f, -0.8f, kDarkSteel},
                              {4.3f, 0.6f, kCase},
                              {3, 3.6f, kChrome},
                              {1.5f, 3.8f},
                              {1.5f, 6, kEnemyGlow},
                              {0, 6.8f}},
                             kCase, 6);
    return body + box({1.4f, 6, 0.8f}, kChrome).turned({32, 0, 0}).at({0, 3.6f, -3.4f});
}

Shape fuse(float length) {
    const vec3 tip = vec3(0, 0.85f, -0.55f) * length;
    const Shape spark = ball(2.4f, kEnemyGlow, 4) + ball(2.4f, kFlame, 4).turned({45, 45, 0});
    return tube({{{}, 0.8f}, {vec3(0, 0.6f, -0.1f) * length, 0.8f}, {tip, 0.7f}}, kBone, 4, Ends::Open) + spark.at(tip);
}

// The profile only rises steadily while the radius is less than half the height. With radius 4 and
// height 20 the shoulders lie at -8.4 and 6.8, and the neck ends at 11.8, because its 1.8 units
// come on top of `height`.
Shape gasBottle(float radius, float height, Paint paint, Paint band) {
    const float top = height / 2;
    return lathe({{0, -top},
                  {radius, 0.4f * radius - top},
                  {radius, -0.1f * top, band},
                  {radius, 0.2f * top, paint},
                  {radius, top - 0.8f * radius},
                  {0.4f * radius, top, kBrass},
                  {0.4f * radius, top + 1.8f},
                  {0, top + 1.8f}},
                 paint, 6);
}

Shape wheel(float radius, float width, Paint hub) {
    const float half = width / 2;
    const Shape tyre = lathe({{0, -0.8f * half},
                              {0.6f * radius, -half, kRubber},
                              {radius, -0.8f * half},
                              {radius, 0.8f * half},
                              {0.6f * radius, half, hub},
                              {0, 0.8f * half}},
                             hub, 10);
    // The bar is 0.6 wider than the tyre, so it stands out by 0.3 on both sides. It reaches 0.55
    // of the radius from the axle, just short of the tyre's side wall at 0.6.
    return tyre.alongX() + box({width + 0.6f, 1.1f * radius, 0.28f * radius}, kChrome);
}

Shape dangerSign(float size) {
    const Shape plate = face({{0, -1, 0}, {0, 0, -1}, {0, 1, 0}, {0, 0, 1}}, kDanger);
    const Shape flame = face({{0, -0.5f, 0}, {0, -0.2f, -0.36f}, {0, 0.62f, 0}, {0, -0.2f, 0.36f}}, kFlame);
    // The flame is lifted off the plate because two faces in one plane would flicker. The gap is
    // scaled too: 0.3 units at size 10.
    return (plate + flame.at({0.03f, 0, 0})).scaled(size);
}

}  // namespace art::model
