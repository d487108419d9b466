#pragma once

#include <functional>

#include "core/localization/ILocalized.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {

/// The title screen, which leads to the hub, the options and the profiles. It makes a first profile if there is none.
class MainMenuRK : public MenuParentNew, public ILocalized {
public:
    static inline engine::Ref<MainMenuRK> instance;

    engine::Ref<engine::SceneObject> mainMenuCanvas;
    engine::Ref<engine::SceneObject> loadingCanvas;  ///< Covers the way from Play to the hub.

    void onCreate() override { instance = this; }

    using MenuParentNew::Create;
    void Create() override;
    void DestroyElements() override;
    void DoLocalize() override;

    /// The end of the opening animation: the music starts, and a profile made here is asked for its name.
    void AnimationsEnd();

    // Buttons
    void Play();
    void Options(int idx);
    void ProfileButton(int idx);
    void Achieve(int idx) const;
    void Leader(int idx) const;
    /// Starts the profile's game over.
    void New(int idx) const;
    /// Only sounds.
    void Close(const std::function<void()>& /*endFunc*/) const { PlayClip(0); }
    // The title screen's buttons are never locked.
    void ActivateButtons() const {}
    void DisabledButtons() const {}

    // Places for texts within a quad's rectangle.
    static engine::Rect ButtonTextPos(engine::Rect butRect, bool left, bool up);
    static engine::Rect GetInfoRect(engine::Rect rect, int xDif, int yDif);
    static engine::Rect GetInfoRect(engine::Rect rect, int xDif, int yDif, bool left);

private:
    void CreateFirstProfile();
    void AcceptName(int idx) const;
    void LeaveFor(std::function<void()> openScreen);

    bool needToRename = false;
};

}  // namespace arkon
