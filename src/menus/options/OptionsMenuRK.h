#pragma once

#include <array>

#include "core/localization/ILocalized.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {

/// The current profile's six options, and the screen that switches them.
class OptionsMenuRK : public MenuParentNew, public ILocalized {
public:
    enum OptionsToggle { Sound, Tutorial, Music, Blood, Vibro, CameraRotate };
    static constexpr int kOptions = 6;

    static inline engine::Ref<OptionsMenuRK> instance;

    engine::Ref<engine::SceneObject> optionsMenuCanvas;
    engine::Ref<engine::SceneObject> backgroundObject;

    void onCreate() override { instance = this; }

    /// Reads the current profile's options, and switches sound and music by them. A missing one is off.
    static void ProfileLoad();
    static bool IsAllowBlood() { return IsOn(Blood); }
    static bool IsVibroAllow() { return IsOn(Vibro); }
    static bool IsCameraRotate() { return IsOn(CameraRotate); }
    static bool IsMessageAllowed() { return true; }

    using MenuParentNew::Create;
    void Create() override;
    /// Always closes onto the hub.
    void DestroyElements() override;
    void DoLocalize() override;

    // Buttons
    /// Flips the option with this OptionsToggle.
    void OnButtonHandler(int i);
    void Back(int idx);
    void BackButtonTouchDown();
    void BackButtonTouchUp();
    void Combine(int /*idx*/) {}

private:
    /// Where a caption goes on a picture with this centre and size: toward one corner, as a top-left rectangle.
    static engine::Rect GetTextPos(engine::Rect rect, bool up, bool left);

    static bool IsOn(OptionsToggle option) { return instance && instance->options[option]; }

    void LoadSprites() override;
    void Apply(OptionsToggle option) const;
    void ChangeButtonState(std::string_view nodeName, bool state) const;

    std::array<bool, kOptions> options{};
    engine::Sprite enabledButtonSprite, disabledButtonSprite;
};

}  // namespace arkon
