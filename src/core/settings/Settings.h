#pragma once

#include <vector>

#include "core/settings/setSettingsInterFace.h"
#include "engine/scene/Component.h"

namespace arkon {

/// Hands every configurable object, in the scene or in a template, its section of the balance settings.
class Settings : public engine::Component {
public:
    static inline engine::Ref<Settings> instance;

    /// Configured in this order: the tower and its weapons come before the upgrades that build on their values.
    std::vector<engine::Ref<setSettingsInterFace>> setSettingsObjects;

    void onCreate() override { instance = this; }

    void Initiate();
};

}  // namespace arkon
