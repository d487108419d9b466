/*
 * Dresses the humanoid rig as a foot soldier and writes finished units to disk. `trooper` adds the
 * uniformed body to the bones and leaves the head bare, so that a kind of soldier can add its own
 * face, headgear and pack, as `soldier` does. Shapes are modelled where they sit on the resting
 * figure, and head pieces come already moved to `kHeadCentre`. `saveUnit` stores the model and
 * then a posed portrait as its icon.
 */
#include "kit/units/Trooper.h"

#include <fmt/format.h>

#include "kit/units/UnitNames.h"

namespace art::model {
namespace {

using namespace joint;

void addTrunk(Model& model, const Uniform& uniform) {
    // Height stays at 1 because the joints do not move with the girth; a taller trunk would no
    // longer fit the neck and hips.
    const vec3 girth(uniform.girth, 1, uniform.girth);
    const Shape pelvis =
        lathe({{0, 11.5f}, {4.8f, 12}, {6, 14.8f, kLeather}, {5.8f, 17.2f}, {0, 17.2f}}, uniform.cloth, 6);
    const Shape buckle = box({3.2f, 2.6f, 1}, kBrass).at({0, 16, 4.4f});
    model.add("Hips", (pelvis.scaled({1, 1, 0.85f}) + buckle).scaled(girth));

    const Shape cuirass = box({11, 10.5f, 9.2f}, uniform.armour, 1.8f).tapered({1.3f, 1.2f}).at({0, 21.8f, 0});
    const Shape plate = box({6, 5.5f, 1.6f}, uniform.colour).tapered({1.45f, 1}).turned({5, 0, 0}).at({0, 22, 5});
    model.add("Chest", (cuirass + plate).scaled(girth));
}

void addArms(Model& model, const Uniform& uniform) {
    const Shape pauldron =
        dome(4.3f, uniform.colour, 6).twoSided().turned({0, 0, -28}).at(kShoulder + vec3(0.6f, -1, 0));
    // The upper arm stops short of the elbow and the forearm starts short of it from the other
    // side, which leaves the joint room to bend.
    addPair(model, "Arm", pauldron + rod(kShoulder, kElbow - kUp, 2.1f, uniform.cloth, 5, Ends::Open));
    addPair(model, "Forearm", tube({{kElbow + kUp, 2}, {glm::mix(kElbow, kHand, 0.75f), 2.9f}}, uniform.armour, 5));
    addPair(model, "Hand", ball(3.7f, uniform.gloves, 5).at(kHand));
}

void addLegs(Model& model, const Uniform& uniform) {
    addPair(model, "Thigh", tube({{kHip + kUp, 2.9f}, {kKnee - kUp, 2.4f}}, uniform.cloth, 5, Ends::Open));
    addPair(model, "Shin", tube({{kKnee + kUp, 2.9f}, {kAnkle, 2.4f}}, uniform.armour, 5));
    const Shape boot = slab({{-3, 0}, {6, 0}, {6, 2}, {4.4f, 3.6f}, {-2.6f, 4.8f}}, 5.4f, kRubber.shaded(1.3f));
    // The boot's profile is measured from the ground, so only the ankle's x is added. Adding the
    // ankle's height as well would lift the sole by 3.
    addPair(model, "Foot", boot.smoothed(70).at({kAnkle.x, 0, 0}));
}

}  // namespace

Model trooper(const Uniform& uniform) {
    Model model = humanoidRig();
    addTrunk(model, uniform);
    addArms(model, uniform);
    addLegs(model, uniform);
    // The two names under which the game looks for the place to set a soldier alight.
    model.socket("Circle01", {0, 22, 0}, "Chest").socket("chain_root1", {0, 22, 0}, "Chest");
    return model;
}

Shape angryEyes(Paint paint) {
    // They wrap round the cheeks, because the game mostly shows a face from the side.
    return box({5.6f, 2.1f, 2}, paint)
        .turned({0, 0, 13})
        .at({0, 0.3f, 5.7f})
        .turned({0, 41, 0})
        .paired()
        .at(kHeadCentre);
}

Shape maskedHead(Paint skin, Paint eyes) {
    const Shape skull =
        lathe({{0, -5.4f}, {5.4f, -5}, {6.6f, -1.7f, kBlack}, {6.6f, 2.4f, skin}, {4.6f, 5.2f}, {0, 6}}, skin);
    const Shape teeth = box({5, 1.4f, 2}, kWhite).at({0, -3.1f, 5});
    // `angryEyes` is already in its place on the head, so it is added after the move; inside the
    // brackets it would be shifted twice.
    return (skull + teeth).at(kHeadCentre) + angryEyes(eyes);
}

Shape helmet(Paint paint, Paint brim) {
    const Shape shell = lathe({{0, 0.6f}, {7.7f, 0}, {7, 1.3f, paint}, {6.3f, 3.8f}, {3.8f, 5.9f}, {0, 6.6f}}, brim);
    // The tilt comes before the move, so the helmet tips back about its own base instead of
    // swinging round the model's origin.
    return shell.turned({-16, 0, 0}).at(kHeadCentre + vec3(0, 1.9f, -0.3f));
}

Shape soldierHelmet() {
    const Shape crest = slab({{4.4f, 5}, {3.6f, 10}, {-2, 10.6f}, {-7, 8}, {-9, 2}}, 1.8f, kChrome);
    return helmet(kSoldierUniform.colour, kDarkSteel) + crest.at(kHeadCentre + vec3(0, 0.4f, -0.5f));
}

Model soldier() {
    // The box is 5 deep and centred at -2.4, so its front face reaches 0.1 past the origin and
    // sinks slightly into the back at `kBack`.
    const Shape pack = box({9, 8, 5}, kLeather.shaded(1.25f)).at({0, -0.5f, -2.4f}) +
                       rod({-6, 4.6f, -3.4f}, {6, 4.6f, -3.4f}, 2.4f, {0xd8c8a0}, 5);
    Model model = trooper(kSoldierUniform);
    return model.add("Head", maskedHead() + soldierHelmet()).add("Chest", pack.at(kBack));
}

void saveUnit(const Oven& oven, std::string_view name, const Model& model, const Pose& pose, const Sitting& sitting) {
    model.save(oven, fmt::format("Models/Units/{}", name));
    // The pose affects the icon only; the model is saved as it was passed in.
    savePortrait(oven, iconPath(name), posed(model, pose), sitting);
}

// Models are saved under their own names, but icons go by the game's: "Drone" gets an icon called
// "stickReaper". A name that is not in the table is used unchanged.
std::string iconPath(std::string_view model) {
    return fmt::format("{}/{}", kUnitIconFolder, gameUnitName(model));
}

}  // namespace art::model
