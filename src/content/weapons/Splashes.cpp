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

Ref<Template> view(std::string_view name, ParticleSystem& (*addEffect)(SceneObject&, float), float scale = 1) {
    return templates().obtain("Splashes/Views/" + std::string(name), [=](SceneObject& root) {
        addEffect(viewCentre(root), scale);
        makeLoose(root);
    });
}

/// A drone's blast is centred well above it.
ParticleSystem& addDroneBlast(SceneObject& parent, float scale) {
    return addBlast(parent.addChild("Drone", -kUp * (UnitWasp::kBlastHeight + kViewLift)), scale);
}

Ref<SplashDamage> splash(std::string_view name, Ref<Template> explosion) {
    const auto build = [explosion](SceneObject& root) {
        root.add<SplashDamage>().explosionPreFab = explosion;
        root.add<EndsWithBattle>();
    };
    return templates().obtain("Splashes/" + std::string(name), build)->get<SplashDamage>();
}

}  // namespace

SceneObject& viewCentre(SceneObject& root) {
    return root.addChild("Centre", kUp * (SplashDamage::kViewDrop + kViewLift));
}

Ref<Template> impactView() {
    return view("Impact", addImpact, 1.3f);
}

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
        ground.object().setLocalPosition(kUp * SplashDamage::kViewDrop);
        root.add<SphereSplashConrtol>().ground = ground.object();
        makeLoose(root);
    });
}

void stockSplashes(CommonResources& resources) {
    resources.splashes = {
        splash("Barrel", view("BarrelBlast", addBlast, 1.3f)),
        splash("Grenade", blastView()),
        splash("Flamer", blastView()),
        splash("Kamikaze", view("BarrelBlast", addBlast, 1.3f)),
        splash("Mine", blastView()),
        splash("MissileRocket", impactView()),
        splash("TankToy", blastView()),
        splash("Wasp", view("DroneBlast", addDroneBlast)),
        splash("RocketLauncher", bigBlastView()),
    };
    resources.splashSphereLightning = splash("Sphere", sphereBurstView());
    resources.splashBigRocketWeapon = splash("BigRocket", bigBlastView());
}

}  // namespace arkon::content
