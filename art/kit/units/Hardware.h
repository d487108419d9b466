#pragma once

#include "kit/model/Kit.h"

/// Pieces of weapons and machines that more than one model is made of.
namespace art::model {

struct RocketStyle {
    float length;
    float radius;
    Paint body;
    Paint trim;  ///< The nose, a band and the fins.
    int sides = 6;
};

/// Centred on the origin, nose to +z.
Shape rocket(const RocketStyle& style);

// The rockets that are seen both on their carriers and in flight.
constexpr RocketStyle kMissile{.length = 18, .radius = 3.2f, .body = kWhite, .trim = kEnemyAccent};
constexpr RocketStyle kBigRocket{.length = 62, .radius = 8, .body = kWhite, .trim = kDanger, .sides = 10};
constexpr RocketStyle kHeliRocket{.length = 22, .radius = 2.8f, .body = kChrome, .trim = kEnemyAccent};

/// Upright, centred on the origin.
Shape grenade();
/// A burning fuse that starts at the origin and curls up and back.
Shape fuse(float length);
/// A pressure bottle with a band, upright and centred on the origin.
Shape gasBottle(float radius, float height, Paint paint, Paint band);
/// On an axle along x, with a bar across the hub that shows it turning.
Shape wheel(float radius, float width, Paint hub);
/// A flame on a red diamond, facing +x.
Shape dangerSign(float size);

}  // namespace art::model
