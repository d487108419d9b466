#pragma once

#include "battle/weapons/WeaponChainLightning.h"
#include "battle/weapons/WeaponForce.h"
#include "battle/weapons/WeaponLaser.h"
#include "battle/weapons/WeaponSphere.h"

/// The templates of the weapons that a touch can fire.
namespace arkon::content {

engine::Ref<WeaponLightning> lightning();
engine::Ref<WeaponChainLightning> chainLightning();
engine::Ref<WeaponLaser> laser();
engine::Ref<WeaponForce> force();
engine::Ref<WeaponSphere> sphere();

}  // namespace arkon::content
