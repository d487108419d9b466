#pragma once

#include "engine/scene/Template.h"

namespace arkon {
class AirStrikeWeapon;
class AtomicBombScript;
class ForceFieldParent;
class Impulse;
class MineScript;
class WeaponToxicBomb;
}  // namespace arkon

/// The templates of what the specials put on the field.
namespace arkon::content {

engine::Ref<AirStrikeWeapon> airStrikeShell();
engine::Ref<AtomicBombScript> atomicBomb();
engine::Ref<Impulse> sputnikStrike();
engine::Ref<MineScript> mine();
engine::Ref<WeaponToxicBomb> toxicBomb();

engine::Ref<engine::Template> wallBolt();
engine::Ref<engine::Template> stormBolt();
/// A short crackle.
engine::Ref<engine::Template> zap(float scale);
/// The lasting one on an enemy that the storm has seized.
engine::Ref<engine::Template> stormGrip();
engine::Ref<engine::Template> shieldItem(ForceFieldParent& field);

}  // namespace arkon::content
