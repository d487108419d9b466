#pragma once

#include "engine/scene/SceneObject.h"

/// The foot soldiers that carry more than a club. Each function makes `root` the kind's template.
namespace arkon::content {

void buildBarrelCarrier(engine::SceneObject& root);
void buildKamikaze(engine::SceneObject& root);
void buildFlamer(engine::SceneObject& root);
void buildGrenadier(engine::SceneObject& root);
void buildMissiler(engine::SceneObject& root);
void buildGunner(engine::SceneObject& root);
void buildSwordsman(engine::SceneObject& root);
void buildLeader(engine::SceneObject& root);

}  // namespace arkon::content
