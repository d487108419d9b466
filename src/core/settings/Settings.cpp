/*
 * Passes each object its own SettingsName() in list order and skips empty references.
 */
#include "core/settings/Settings.h"

#include "engine/Log.h"
#include "engine/platform/Device.h"

namespace arkon {

void Settings::Initiate() {
    for (const auto& configurable : setSettingsObjects) {
        if (configurable) configurable->setSettings(configurable->SettingsName());
    }
    engine::logInfo("{}", engine::device().language);
}

}  // namespace arkon
