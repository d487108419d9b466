#pragma once

#include "engine/scene/Component.h"
#include "gui/menus/ITextureLoadable.h"

namespace arkon {

/// Loads the game scene behind the boot scene's loading screen, and holds it back until the bar has run to its end.
class AsyncLoad2 : public engine::Component, public ITextureLoadable {
public:
    /// Quits the game instead when one of its documents is missing or malformed.
    void onStart() override;
    void onUpdate() override;

    bool IsResourcesLoaded() const override { return false; }
    void LoadResources() override {}
    void UnLoadResources() override {}

private:
    /// Lets the game scene take over.
    void LoadComplete();
    void OpenLoadingScreen();
    engine::Routine LoadGameScene();

    bool isLoading = false;
    float scaleBack = 1;
};

}  // namespace arkon
