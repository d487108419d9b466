#pragma once

#include "support/Battle.h"

// Each way of being hurt, dealt to one enemy by the rules of the weapon or special that deals it, with no aiming and no
// cost. One that its dealer would not find, such as a burning soldier, is left alone. No frame is stepped.
namespace harness::hurt {

using Enemy = engine::Ref<arkon::LifeParent>;

/// A single blow, as of the storm's bolt.
void hit(Enemy enemy, float damage);
/// One step of a lightning contact, and its end.
void shock(Enemy enemy, float damage);
void release(Enemy enemy);
/// Both at once, as a link of the chain lightning does.
void chainLink(Enemy enemy, float damage);
void laser(Enemy enemy);
/// A real blast, which hurts bystanders too, with the enemy `share` of its radius from the centre.
void blast(Enemy enemy, float share, float damage);
/// One contact with a pool, with the enemy `share` of its radius from the centre.
void toxic(Enemy enemy, float share, float damage);
/// Lethal fire.
void ignite(Enemy enemy);
void freeze(Enemy enemy, float seconds);
void beginQuake(Enemy enemy);
void quakeTick(Enemy enemy, float damage);
void endQuake(Enemy enemy);
/// Lifts it; false when it can't be held.
bool grab(Enemy enemy);
/// Throws one that is held.
void drop(Enemy enemy);

}  // namespace harness::hurt

namespace harness {

/// Starts a quiet battle with a tower that nothing will bring down and that doesn't heal.
void startProvingGround(Harness& play);
/// The life that such a tower has lost.
float towerDamage();

}  // namespace harness
