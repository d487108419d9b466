// The hooded swordsman, and his leader with the banner.

#include "kit/units/Trooper.h"

using namespace art::model;

namespace {

constexpr Paint kViolet{0x9446e8};
constexpr Paint kVioletGlow{0xff5cf0, 1};
constexpr Paint kCrimson{0xe01c48};
constexpr float kBladeLength = 30;

/// A leap holds "attack2" 0.3 s in, which has to be the top of the wind-up; a swing is cut off after 0.4 s.
const Beat kSwing{.seconds = 0.76f, .lands = 0.52f};

Shape sword(Paint edge) {
    const auto outline = [](float width, float tip) {
        return std::vector<vec2>{{4, -0.7f * width}, {tip - 6, -width}, {tip, 0}, {tip - 6, width}, {4, 0.7f * width}};
    };
    const Shape blade =
        slab(outline(3, kBladeLength), 1.3f, edge) + slab(outline(1.2f, kBladeLength - 4), 1.9f, kWhite.glowing());
    return blade + box({3, 9.5f, 1.8f}, kBrass).at({0, 0, 4}) + rod({0, 0, -5.5f}, {0, 0, 0}, 1.3f, kBrass, 4);
}

void addSwings(Model& model) {
    const Goal lunge{{-4.8f, 3, 8}};
    model.clip(blow("attack1",
                    Stance{.shift = {0, -3, -2},
                           .hips = {0, 30, 0},
                           .chest = {-4, 45, 0},
                           .head = {0, -60, 0},
                           .leftHand = {{-10, 25, 11}},
                           .rightHand = {{17, 29, -3}, {-50, 110, 50}}},
                    Stance{.shift = {0, -4, 3},
                           .hips = {10, -22, 0},
                           .chest = {10, -40, 0},
                           .head = {-18, 50, 0},
                           .leftHand = {{-15, 22, -7}},
                           .rightHand = {{10, 21, 12}, {-5, 15, 60}},
                           .leftFoot = lunge},
                    kSwing));
    model.clip(blow("attack2",
                    Stance{.travel = {0, 6, 0},
                           .chest = {-22, 0, 0},
                           .head = {12, 0, 0},
                           .leftHand = {{-11, 28, 10}},
                           .rightHand = {{11, 37, 0}, {-135, 0, 0}},
                           .leftFoot = {{-4.5f, 10, 5}, {10, 0, 0}},
                           .rightFoot = {{4.5f, 7, -7}, {65, 0, 0}}},
                    Stance{.shift = {0, -5, 3},
                           .hips = {14, 0, 0},
                           .chest = {22, -12, 0},
                           .head = {-30, 10, 0},
                           .leftHand = {{-14, 20, -7}},
                           .rightHand = {{5, 24, 12}, {-24, 8, 0}},
                           .leftFoot = lunge},
                    kSwing));
}

/// Puts `folded` on while the fencer lies on his back, from his landing until he sits up, so that cloth that hangs
/// behind him lies flat instead of going down into the ground.
void foldWhileLying(Model& model, const Pose& folded) {
    for (const char* fall : {"fallBack1", "fallForward1"}) {
        model.clip(
            model.clipNamed(fall).plus([=](float phase) { return folded * glm::smoothstep(0.4f, 0.7f, phase); }));
    }
    for (const char* rise : {"standUpBack1", "standUpBack2", "standUpForward1", "standUpForward2"}) {
        model.clip(model.clipNamed(rise).plus(
            [=](float phase) { return folded * (1 - glm::smoothstep(0.1f, 0.45f, phase)); }));
    }
}

Pose flutter(float phase) {
    return Pose().turn("Cape", {8 * wave(phase), 0, 4 * wave(phase + 0.3f)});
}

/// `onBack` is rigid gear on the chest, which a fallen fencer lies on.
Model fencer(const Uniform& uniform, const Shape& head, Paint cloak, Paint edge, const Shape& onBack = {}) {
    Model model = trooper(uniform);
    model.add("Chest", onBack);
    const auto drape = [](float u, float v) {
        const float across = 1 - 2 * u;
        return vec3(-across * (5.5f + 4.5f * v), 27 - 17 * v,
                    -4.5f - 7 * v - (1.5f + 2 * v) * (1 - across * across) + 0.9f * v * wave(2 * u + 0.25f));
    };
    model.add("Head", head);
    model.part("Sword", sword(edge).at(joint::kHand), joint::kHand, "HandR");
    model.socket("Trail", joint::kHand + vec3(0, 0, 0.6f * kBladeLength), "Sword");
    addInfantryClips(model);
    // After the clips, which would lie on it as on a pack: a cape folds under a fallen body.
    model.bone("Cape", {0, 27, -5}, "Chest", sheet(4, 2, drape, cloak).twoSided());
    foldWhileLying(model, Pose().turn("Cape", {-60, 0, 0}));  // Up along his back.
    addSwings(model);
    const Motion streaming = [](float) { return Pose().turn("Cape", {-60, 0, 0}); };
    return model.clip(gaitClip("run", kStrideSeconds, charging).plus(streaming)).overlay(flutter, 3);
}

Model swordsman() {
    const auto sweepBack = [](vec3 point) {
        const float peak = std::max(point.y - 5, 0.f);
        return point - kForward * (0.2f * peak * peak);
    };
    const Shape cowl = lathe({{7.8f, -5.5f}, {7.8f, 2}, {6, 6}, {2.8f, 9}, {0, 12}}, kViolet).warped(sweepBack);
    const Shape hood = cowl.cut({0, 0, 1.2f}, {0, -0.9f, 1}).twoSided();
    const Shape head = maskedHead(kBlack.shaded(1.5f), kVioletGlow) + hood.at(kHeadCentre);
    return fencer({.colour = kViolet, .gloves = kLightSteel, .girth = 0.92f}, head, kViolet, kVioletGlow);
}

/// A strip of the banner, between two distances behind its pole.
Shape bannerCloth(float from, float to, float notch) {
    return slab({{-from, 0}, {-to, 0}, {notch - to, 8.5f}, {-to, 17}, {-from, 17}}, 0.7f, kCrimson.glowing(0.45f)) +
           box({1.1f, 1.6f, to - from}, kGold).row(2, {0, 16.4f, 0}).at({0, 0.3f, -(from + to) / 2});
}

Model leader() {
    const Shape crown = slab({{5, 3}, {8.4f, 12}, {3, 7}}, 2.6f, kGold).ring(5).turned({-12, 0, 0});
    const Shape head = maskedHead(kLightSteel) + helmet(kCrimson, kGold) + crown.at(kHeadCentre);
    constexpr vec3 kHoist{0, 41, -9.5f};
    const Shape pole =
        rod({0, -22, 0}, {0, 19, 0}, 0.9f, kDarkSteel, 4) + ball(2.2f, kGold, 4).scaled({1, 2, 1}).at({0, 21.5f, 0});
    Model model = fencer({.colour = kGold, .armour = kDarkSteel, .gloves = kCrimson, .girth = 1.12f}, head, kCrimson,
                         {0xff4a2a, 1}, pole.at(kHoist));

    const Shape bolt =
        slab({{-1, 5.5f}, {3.6f, -0.8f}, {0.6f, -0.8f}, {1.4f, -5.5f}, {-3.6f, 1.2f}, {-0.6f, 1.2f}}, 1.2f, kFlame);
    const Shape slash = box({1.6f, 1.2f, 13}, kBlack).turned({-40, 0, 0});
    model.bone("Banner", kHoist, "Chest", (bannerCloth(0, 13, 0) + (bolt + slash).at({0, 8.5f, -7})).at(kHoist));
    model.bone("BannerTail", kHoist + vec3(0, 0, -13), "Banner", bannerCloth(12.7f, 23, 6).at(kHoist));
    // About its pole, with the tail raised so that it flutters clear of the ground.
    foldWhileLying(model, Pose().turn("Banner", {0, 90, 0}).turn("BannerTail", {0, 30, 0}));
    model.overlay(
        [](float phase) {
            return Pose().turn("Banner", {0, 12 * wave(phase), 0}).turn("BannerTail", {0, 28 * wave(phase - 0.22f), 0});
        },
        2);
    return model.scaled(1.2f);
}

}  // namespace

void art::bake(const Oven& oven) {
    const Stance onGuard{.rightHand = {{13, 17, 6}, {-62, 35, 0}}};
    saveUnit(oven, "Swordsman", swordsman(), onGuard);
    saveUnit(oven, "Leader", leader(), onGuard, {.yaw = -48});
}
