#pragma once

#include "core/settings/setSettingsInterFace.h"
#include "engine/scene/SceneObject.h"

namespace arkon::content {

/// The app's state, the settings list, the profile registry, the fonts and the tween driver.
void buildCoreServices(engine::SceneObject& root);

/// Has the boot hand `configurable` its balance section, after those listed before it.
void configure(engine::SceneObject& root, setSettingsInterFace& configurable);

/// The device class, for builders: they run before the boot has classed the device.
bool onPhone();

}  // namespace arkon::content
