/*
 * Turns the saved upgrades into the tower's weapon and dresses two of its glow materials for the
 * current skin. RefreshAccess fills the access flags, which start out false; Reset and
 * IsSphereReady then go by them, so a bought weapon counts only after a refresh.
 */
#include "battle/weapons/WeaponChanger.h"

#include "battle/tower/ArkonScript.h"
#include "battle/weapons/WeaponSphere.h"
#include "core/device/TextureSelector.h"
#include "core/save/Prefs.h"
#include "engine/render/Material.h"

namespace arkon {
namespace {

/// `defaultPower` is for the skins that have no look of their own.
void dress(engine::Material& glow, const SkinLook<WeaponChanger::GlowLook>& looks, float defaultPower) {
    const WeaponChanger::GlowLook& look = looks.Current();
    glow.setColor("_Color", look.color);
    glow.setNumber("_ElectricityBrightness", look.brightness);
    // Compares addresses, not values: a skin with its own look leaves the material's Power alone,
    // even if that look equals the default.
    if (&look == &looks.defaultSkin) glow.setNumber("Power", defaultPower);
}

}  // namespace

void WeaponChanger::onUpdate() {
    if (runInPlayMode) UpdateColors();
}

void WeaponChanger::RefreshAccess() {
    access[ChainAccess] = Prefs::GetIntOr("upgradeChainLightning", 0) > 0;
    access[SphereAccess] = Prefs::GetIntOr("upgradeSphereLightning", 0) > 0;
    // Rearms only a tower that holds the plain lightning; one with any other weapon keeps it.
    if (ArkonScript::instance->lightningPreFab == weapons[Lightning]) Reset();
}

void WeaponChanger::Reset() {
    ArkonScript& tower = *ArkonScript::instance;
    tower.lightningPreFab = weapons[access[ChainAccess] ? Chain : Lightning];
    tower.SetGlow(glowEffects[IdleGlow]);
    UpdateColors();
    currentSparks = GetSparks();
}

void WeaponChanger::UpdateColors() {
    dress(*glowEffects[IdleGlow], idleLooks, 4);
    dress(*glowEffects[FiringGlow], firingLooks, 5);
}

bool WeaponChanger::IsSphereReady() {
    return instance->access[SphereAccess] && WeaponSphere::IsAvailable();
}

engine::Ref<LightningSparksControl> WeaponChanger::GetSparks() const {
    return (TextureSelector::IsPhone() ? sparksScale : sparks).Current();
}

}  // namespace arkon
