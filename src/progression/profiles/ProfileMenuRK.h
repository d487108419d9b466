#pragma once

#include <string>
#include <vector>

#include "core/localization/ILocalized.h"
#include "engine/scene/Template.h"
#include "gui/menus/MenuParentNew.h"

namespace arkon {

/// What the profiles screen shows of one profile.
struct ProfileMenuPlayerInfo {
    explicit ProfileMenuPlayerInfo(int profile);

    std::string playerText;
    std::string levelText;
    std::string scoreText;
};

/// The profiles screen: picks, creates, renames and deletes the profiles of this device.
class ProfileMenuRK : public MenuParentNew, public ILocalized {
public:
    enum class State { ChooseMode, Create, Rename, Delete };

    static inline engine::Ref<ProfileMenuRK> instance;

    engine::Ref<engine::SceneObject> backgroundObject;
    engine::Ref<engine::SceneObject> profilesCanvas;
    engine::Ref<engine::Template> slotItem;
    AudioClip selectionClip;
    AudioClip backButtonClip;

    void onCreate() override { instance = this; }

    using MenuParentNew::Create;
    void Create() override;
    void DestroyElements() override;
    void DoLocalize() override;

    /// Starts the current profile's game over.
    static void NewGame();

    // Bound to the buttons.
    void Select(int idx);
    void New(int idx);
    void Rename(int idx);
    void Delete(int idx);
    void Back(int idx);
    void BackButtonTouchDown();
    void BackButtonTouchUp();

private:
    void SwitchMode(int newState) { state = static_cast<State>(newState); }
    /// What is left of a name without the characters that don't count toward one.
    static std::string CleanInput(std::string input);

    void LoadSprites() override;
    void ShowSlots();
    void RemoveSlots();
    void Highlight(int idx);
    void MakeCurrent(int idx);

    void DisableButtons() { SetButtonsEnabled(false); }
    void ActivateButtons() { SetButtonsEnabled(true); }
    void SetButtonsEnabled(bool enabled);

    /// Locks the screen for the yes/no window.
    void BeginDialog();
    void EndDialog(int idx);
    void AskName(State mode, const std::string& name);
    void OnTextChanged(const std::string& text);
    void AcceptName(int idx);
    void ShowDuplicateNotice();
    void ConfirmDelete(int idx);

    std::vector<engine::Ref<engine::SceneObject>> slotsObjects;
    std::vector<ProfileMenuPlayerInfo> profile;
    State state = State::ChooseMode;
    bool needSelectPlaySound = false;
};

}  // namespace arkon
