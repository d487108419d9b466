#pragma once

#include <cstdint>
#include <string>

#include "core/localization/ILocalized.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {

class Special;

/// The rules of the pause panel, whose widgets belong to the HUD: choosing a special, and giving the battle up.
class SpecialsMenu3d : public MenuParentNew, public ILocalized {
public:
    /// What choosing a special does.
    enum class Type : std::uint8_t { UseSpecial, Hotkey };

    static inline engine::Ref<SpecialsMenu3d> instance;

    engine::Ref<engine::SceneObject> backgroundObject;   ///< With an image that covers the battle.
    engine::Sprite blueButtonSprite, greenButtonSprite;  ///< Loaded while the panel is open.

    void onCreate() override { instance = this; }
    /// Coming back in the middle of an aim gives the aim up for the panel.
    void onApplicationPause(bool paused) override;

    using MenuParentNew::Create;
    void Create() override;
    /// Opens for a pause of the application, which leaves the battle's camera alone.
    void CreateResignActive();
    void DestroyElements() override;
    void UnloadSpecialsIconsTex() {}
    void DoLocalize() override;

    /// A choice in the open panel. Giving up its aim leads back to the panel.
    void SpecialSelect(int idx);
    /// The same with the panel open or closed. Giving up the aim leads back to where the player was.
    void UseFromHotButton(int idx);
    /// With Hotkey, the next choice goes into that slot instead of being used.
    void SetType(Type newType, int hotKeyIdx);
    /// Asks, then leaves the battle as lost.
    void OnReplayButton();

    static void DisableButtons();
    static void ActivateButtons();

private:
    void CancelHotKey(int idx);

    void LoadSprites() override;
    static void Use(Special& special);
    void ReturnHereAfterAim();
    void Reopen();
    void OnReplayAccepted(int);
    void OnReplayDeclined(int) { ActivateButtons(); }

    Type typeMenu = Type::UseSpecial;
    int hotKeyIdx = -1;
    bool resignActivePause = false;
    std::string warningString;
};

}  // namespace arkon
