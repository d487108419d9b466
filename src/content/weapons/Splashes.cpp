/*
 * Makes the blast templates and the explosion views they show. A SplashDamage template holds a
 * reference to a view template, and several blasts may share one view. Views are built around a
 * raised centre, because a blast places its view below its own middle. stockSplashes hands the
 * finished set to CommonResources, and other code can obtain the three public views directly.
 */
#include "content/weapons/Splashes.h"

#include "battle/damage/SplashDamage.h"
#include "battle/effects/CommonResources.h"
#include "battle/level/EndsWithBattle.h"
#include "battle/weapons/WeaponSphere.h"
#include "content/effects/Blasts.h"
#include "content/effects/Layers.h"
#include "units/machines/UnitWasp.h"

namespace arkon::content {

using namespace engine;

namespace {

/// Most blasts are centred on somebody's feet, and look best a little above them.
constexpr float kViewLift = 10;

/// A blast makes its view some way below its centre. This adds the child that the view's effects go under.
SceneObject& viewCentre(SceneObject& root) {
    // Raising the child by kViewDrop undoes the blast's own lowering, and kViewLift puts the
    // effects 10 above the blast's centre.
    return root.addChild("Centre", kUp * (SplashDamage::kViewDrop + kViewLift));
}

/// `drop` is for a blast that is centred well above what explodes.
Ref<Template> view(std::string_view name, ParticleSystem& (*addEffect)(SceneObject&, float), float scale = 1,
                   float drop = 0) {
    // Scale and drop are not in the path, so a name used twice must come with the same values, as
    // BarrelBlast does with 1.3.
    return templates().obtain("Splashes/Views/" + std::string(name), [=](SceneObject& root) {
        SceneObject& centre = viewCentre(root);
        // With a drop of 55 the effect ends up 45 below the blast's centre, as the lift of 10
        // still counts. The Wasp adds kViewLift to its drop, which cancels the lift and leaves
        // exactly kBlastHeight.
        centre.setLocalPosition(centre.localPosition() - kUp * drop);
        addEffect(centre, scale);
        makeLoose(root);
    });
}

Ref<SplashDamage> splash(std::string_view name, Ref<Template> explosion) {
    const auto build = [explosion](SceneObject& root) {
        root.add<SplashDamage>().explosionPreFab = explosion;
        root.add<EndsWithBattle>();
    };
    return templates().obtain("Splashes/" + std::string(name), build)->get<SplashDamage>();
}

}  // namespace

Ref<Template> blastView() {
    return view("Blast", addBlast);
}

Ref<Template> bigBlastView() {
    return view("BigBlast", addBigBlast);
}

Ref<Template> sphereBurstView() {
    return templates().obtain("Splashes/Views/SphereBurst", [](SceneObject& root) {
        addElectricBlast(viewCentre(root));
        Effect ground(root, "Ground");
        ground.wave(looks::kShockwave, 220, withAlpha(kDustColor, 0.5f), 0.7f);
        // The ring gets kViewDrop without the lift, so it lies level with the blast's centre, 10
        // below the electric burst.
        ground.object().setLocalPosition(kUp * SplashDamage::kViewDrop);
        root.add<SphereSplashConrtol>().ground = ground.object();
        makeLoose(root);
    });
}

void stockSplashes(CommonResources& resources) {
    // The entries carry no key, so keep their order.
    resources.splashes = {
        splash("Barrel", view("BarrelBlast", addBlast, 1.3f)),
        splash("Grenade", blastView()),
        splash("Flamer", view("FlamerBlast", addBlast, 1.15f, 35)),
        splash("Kamikaze", view("BarrelBlast", addBlast, 1.3f)),
        splash("Mine", blastView()),
        splash("MissileRocket", view("MissileImpact", addImpact, 1.8f, 55)),
        splash("TankToy", blastView()),
        splash("Wasp", view("DroneBlast", addBlast, 1, UnitWasp::kBlastHeight + kViewLift)),
        splash("RocketLauncher", bigBlastView()),
    };
    resources.splashSphereLightning = splash("Sphere", sphereBurstView());
    resources.splashBigRocketWeapon = splash("BigRocket", bigBlastView());
}

}  // namespace arkon::content
