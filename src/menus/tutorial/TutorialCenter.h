#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/localization/ILocalized.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
}

namespace arkon {

/// The hub's one-time tutorials. Each is marked as done when it opens, and can be closed once it may have been read.
class TutorialCenter : public engine::Component, public ILocalized {
public:
    enum class TutorialsType : std::uint8_t { uranus, specials, welcome };

    static inline engine::Ref<TutorialCenter> instance;

    engine::Ref<engine::SceneObject> tutorialPanel;  ///< Holds the dark "Background" and the two below.
    engine::Ref<engine::SceneObject> welcomePanel;
    engine::Ref<engine::SceneObject> specialsPanel;
    int welcomeBeforelevel = 0;                           ///< The last level at which the welcome opens.
    int specialShowlevel = 0;                             ///< The first at which the specials' tutorial does.
    TutorialsType tutorialsType = TutorialsType::uranus;  ///< The one last asked for.

    void onCreate() override { instance = this; }
    void DoLocalize() override;

    // These open a tutorial if it is due.
    void ShowTutorial(TutorialsType type);
    /// Once on a device.
    void ShowWelcome();
    /// Once for each profile.
    void ShowSpecials();
    /// There is no such tutorial.
    void ShowUranus() {}

    void StartWelcome();
    void ShowSpecialsTutorial();

    // Buttons
    void HideWelcome();
    void HideSpecialTutorial();

    // The ends of the closing animations.
    void UnloadWelcome();
    void UnloadSpecialsTutorial() { Unload(); }
    void UnloadSprites();

private:
    void Open(engine::SceneObject& panel);
    void FanOutSpecials() const;
    void Close(engine::SceneObject& panel, void (TutorialCenter::*whenClosed)());
    void LoadSprite(engine::Image& image, std::string_view path);
    /// Ends every animation of the panels, hides them and releases their pictures.
    void Unload();

    std::vector<engine::Ref<engine::Image>> loadedImages;
};

}  // namespace arkon
