#pragma once

#include "engine/scene/Event.h"
#include "gui/menus/MenuParentNew.h"

namespace engine {
class Label;
class ValueBar;
}  // namespace engine

namespace arkon {

/// Runs a bar up to the target that a loader sets, and reports when it is full. The loaders themselves show and hide
/// the canvas. Each scene has one.
class LoadingScreenRK : public MenuParentNew {
public:
    /// The part of the bar that a load fills.
    enum class LoadingType { normal, firstHalf, secondHalf };

    static inline engine::Ref<LoadingScreenRK> instance;

    engine::Ref<engine::ValueBar> loadingBar;
    engine::Ref<engine::Label> percentText;
    float secsToFullLoad = 3;
    LoadingType loadingType = LoadingType::normal;
    float scaleBack = 1;  ///< Nothing depends on it.

    /// Called when the bar is full; closing the screen drops every listener.
    engine::Event<> OnLoadComplete;

    void onCreate() override { instance = this; }
    void onUpdate() override;

    using MenuParentNew::Create;
    /// Starts again from 0, towards the last target.
    void Create() override;
    void DestroyElements() override;
    /// A battle's load that begins sooner calls it off.
    void CloseAfter(float seconds) { callAfter(seconds, &LoadingScreenRK::DestroyElements); }
    void LoadResources() override {}
    void UnLoadResources() override {}

    /// The shown value, from 0 to 1.
    float Value() const { return val; }
    void UpdateLoad(float value);
    /// Sets the target. The shown value never runs back.
    void RunToValue(float runTo);
    /// Empties the bar and leaves the text.
    void ClearEnergyBar();
    void SetAndroidScaleBackLoaderScene(float value) { scaleBack = value; }

    // A battle's load

    /// Opens the screen and has the level generated behind it.
    void Do();
    /// Holds the level still and opens the screen, to start the battle when the bar is full.
    void Enabling();
    void Load();
    /// The level is built; it stays paused until the bar is full.
    void EndOfLoad();
    /// Starts the battle.
    void LoadComplete();

private:
    void ShowPercent(int percent);

    float val = 0;
    float runToValue = 0;
    float speedRun = 0;
};

}  // namespace arkon
