/*
 * Shows one slot per stored profile and turns the player's choices into calls to ProfileLogic. A
 * slot's index is also the profile's number, so the slots are rebuilt whenever a profile is added
 * or removed. Names and confirmations go through the shared yes/no window: BeginDialog locks the
 * screen, and EndDialog unlocks it, whatever the answer. Any change of profile ends in
 * MakeCurrent, which reloads the game's systems and saves.
 */
#include "progression/profiles/ProfileMenuRK.h"

#include <algorithm>

#include "battle/effects/CommonResources.h"
#include "battle/tower/ArkonScript.h"
#include "core/app/GUIMain.h"
#include "core/audio/SoundRK.h"
#include "core/save/Encryptor.h"
#include "core/save/Prefs.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/platform/Device.h"
#include "engine/platform/NumberText.h"
#include "engine/storage/Store.h"
#include "gui/menus/BackIcon.h"
#include "gui/menus/Elements.h"
#include "gui/menus/YesNoWindow.h"
#include "menus/fader/BlackScreen.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/profiles/ProfileLogic.h"
#include "specials/SpecialsLogic.h"

namespace arkon {
namespace {

using engine::Button;
using engine::Image;

constexpr float kSelectionAlpha = 31 / 255.0f;
constexpr float kHighlightDelay = 0.1f;
// The pause between one answered question and the next window; the buttons stay disabled
// meanwhile.
constexpr float kNextDialogDelay = 0.5f;
constexpr float kRestoreCaptionsDelay = 0.2f;

std::string text(std::string_view attr) {
    return Localization::GetString("ProfileMenu", attr);
}

// Reads any profile's value without making it current; the raw store holds it encrypted.
std::string storedText(std::string_view key, int profile) {
    return Encryptor::Decrypt(engine::store().getString(Prefs::KeyOf(key, profile)));
}

void mark(engine::SceneObject& slot, bool selected) {
    Find<Image>(slot, "Selection").setAlpha(selected ? kSelectionAlpha : 0);
    Find<Image>(slot, "Frame").setAlpha(selected ? 1 : 0);
}

}  // namespace

// A score that can't be parsed is shown as 0.
ProfileMenuPlayerInfo::ProfileMenuPlayerInfo(int profile)
    : playerText(storedText("playerName", profile)),
      levelText(storedText("playerLevel", profile)),
      scoreText("$" + GUIMain::GetFormatValue(engine::parseFloat(storedText("playerScore", profile)).value_or(0))) {}

void ProfileMenuRK::LoadSprites() {
    LoadSprite(Find<Image>(*profilesCanvas, "TopBar"), "/Common/topBarBgMain");
    LoadSprite(Find<Image>(*profilesCanvas, "ChangeButton"), "/Buttons/BlueButton");
    LoadSprite(Find<Image>(*profilesCanvas, "NewButton"), "/Buttons/BlueButton");
    LoadSprite(Find<Image>(*profilesCanvas, "RemoveButton"), "/Buttons/RedButton");
}

void ProfileMenuRK::DoLocalize() {
    if (!BeginLocalize()) return;
    SetText(*profilesCanvas, "TopLabel", text("topName"));
    SetText(*profilesCanvas, "RemoveButton", text("delete"));
    SetText(*profilesCanvas, "NewButton", text("new"));
    SetText(*profilesCanvas, "ChangeButton", text("rename"));
    SetText(*profilesCanvas, "BackLabel", Localization::GetCommonString("back"));
    SetText(*profilesCanvas, "NameLabel", Localization::GetCommonString("name"));
    SetText(*profilesCanvas, "LevelLabel", Localization::GetCommonString("level"));
    SetText(*profilesCanvas, "MoneyLabel", Localization::GetCommonString("score"));
}

void ProfileMenuRK::Create() {
    if (!BeginCreate()) return;
    profilesCanvas->setActive(true);
    backgroundObject->get<Image>()->sprite = CommonResources::instance->MainBackground();
    // Stores the energy before the player can switch, since MakeCurrent loads another profile's
    // energy in its place.
    UranusEnergy::instance->SaveState(true);
    GUIMain::SetScreenSettings(GUIMain::Screens::ProfileMenu);

    state = State::ChooseMode;
    ShowSlots();
    // Without a profile there is nothing to mark, so the screen opens by asking for a first name.
    if (profile.empty()) {
        New(0);
    } else {
        Highlight(Prefs::Num());
    }
    EndCreate();
}

void ProfileMenuRK::DestroyElements() {
    if (!create) return;
    // A name question still waiting for its delay would otherwise open after the screen has
    // closed.
    UIAnimation::StopAllCalls(*this);
    backgroundObject->get<Image>()->sprite = {};
    profilesCanvas->setActive(false);
    TransitionMenuRK2::instance->ShowGlobalMenu();
    RemoveSlots();
    EndDestroy();
}

void ProfileMenuRK::NewGame() {
    ProfileLogic::ResetProgress();
    // The systems still hold the old progress in memory, so they have to reload after the reset.
    ProfileLogic::SelectProfile();
    Prefs::SetInt("beginPlay", 1);
    ArkonScript::instance->New();
    SpecialsLogic::HotsClear();
}

void ProfileMenuRK::ShowSlots() {
    RemoveSlots();
    for (int i = 0; i < Prefs::Count(); ++i) {
        // The reference is good only for this pass, because the next emplace_back may move the
        // elements.
        const ProfileMenuPlayerInfo& info = profile.emplace_back(i);
        engine::SceneObject& slot =
            engine::instantiate(*slotItem, {.parent = profilesCanvas->child(fmt::format("Pos{}", i))});
        SetText(slot, "Name", info.playerText);
        SetText(slot, "Level", info.levelText);
        SetText(slot, "Money", info.scoreText);
        Find<Button>(slot, "Button").onClick = {*this, &ProfileMenuRK::Select, i};
        slotsObjects.emplace_back(slot);
    }
    // Comes last, so that it covers the new slots' buttons and checks the new count for the New
    // button.
    ActivateButtons();
}

void ProfileMenuRK::RemoveSlots() {
    for (const auto& slot : std::exchange(slotsObjects, {})) {
        slot->setActive(false);
        slot->destroy();
    }
    profile.clear();
}

void ProfileMenuRK::Select(int idx) {
    // A click on a slot while a name is being typed must not switch the profile under the
    // question.
    if (state != State::Create && state != State::Rename) MakeCurrent(idx);
}

void ProfileMenuRK::MakeCurrent(int idx) {
    Highlight(idx);
    // Everything is reloaded now: a research timer or a quit would write the old profile's values into the new one.
    Prefs::SetNum(idx);
    // Reads through the current number, so it follows SetNum. The energy has its own load on the
    // next line, and the save also stores what a caller has just created or deleted.
    ProfileLogic::SelectProfile();
    UranusEnergy::instance->CreateUranus();
    Prefs::Save();
}

// Needs the slots to exist, as `at` throws for an index without one. The mark appears 0.1 s later;
// cancelling the earlier call keeps two quick picks from marking two slots.
void ProfileMenuRK::Highlight(int idx) {
    UIAnimation::StopAllCalls(*this);
    for (const auto& slot : slotsObjects) mark(*slot, false);
    const auto show = [this, slot = slotsObjects.at(idx)] {
        // The slots may have been rebuilt during the delay, and then this one is gone.
        if (slot) mark(*slot, true);
        // The flag starts out false, so the first highlight, made as the screen opens, is silent
        // and later ones play the clip.
        if (std::exchange(needSelectPlaySound, true)) SoundRK::PlayOnce(selectionClip);
    };
    UIAnimation::DoCall(*this, show, kHighlightDelay);
}

void ProfileMenuRK::SetButtonsEnabled(bool enabled) {
    for (const auto& slot : slotsObjects) Find<Button>(*slot, "Button").interactable = enabled;
    for (const char* name : {"RemoveButton", "ChangeButton", "BackButton"}) {
        Find<Button>(*profilesCanvas, name).interactable = enabled;
    }
    // At the limit the New button stays disabled even when the rest is enabled. Its grey follows
    // the room alone, so a dialog doesn't change it.
    const bool hasRoom = Prefs::Count() < Prefs::kMaxProfiles;
    Find<Button>(*profilesCanvas, "NewButton").interactable = enabled && hasRoom;
    SetGrey(Find<Image>(*profilesCanvas, "NewButton"), !hasRoom);
}

void ProfileMenuRK::BeginDialog() {
    YesNoWindow::instance->BlockCanvas(*profilesCanvas->get<engine::Canvas>());
    DisableButtons();
}

void ProfileMenuRK::EndDialog(int /*idx*/) {
    // Runs after every kind of question, also those that never subscribed to the input field.
    YesNoWindow::instance->inputField->changed.unsubscribe(*this);
    ActivateButtons();
    state = State::ChooseMode;
}

void ProfileMenuRK::New(int /*idx*/) {
    // Checked here too, because this is also called directly, not only by the button.
    if (Prefs::Count() < Prefs::kMaxProfiles) AskName(State::Create, "");
}

void ProfileMenuRK::Rename(int /*idx*/) {
    AskName(State::Rename, Prefs::GetString("playerName", ""));
}

void ProfileMenuRK::AskName(State mode, const std::string& name) {
    YesNoWindow& window = *YesNoWindow::instance;
    // With no profile there is nothing to go back to, so the name can't be declined.
    const bool mustAccept = profile.empty();
    // Half the width and a quarter of the height: (960, 270) on a 1920 by 1080 screen.
    const glm::vec2 place = glm::vec2(engine::device().size()) * glm::vec2(0.5f, 0.25f);
    window.Create({*this, &ProfileMenuRK::AcceptName}, mustAccept, {*this, &ProfileMenuRK::EndDialog}, text("yourName"),
                  place);
    BeginDialog();
    window.SetYesText(Localization::GetCommonString("ok"));
    window.ShowNameEntry(text("yourName"));
    window.inputField->setText(name);
    window.inputField->changed.subscribe(*this, [this](const std::string& typed) { OnTextChanged(typed); });
    // The text was set before subscribing, so OnTextChanged hasn't judged it. A new name starts
    // empty with Yes disabled; a rename starts with Yes enabled.
    window.SetYesEnabled(!name.empty());
    state = mode;
}

void ProfileMenuRK::OnTextChanged(const std::string& text) {
    YesNoWindow::instance->SetYesEnabled(!CleanInput(text).empty());
}

// "Al B" becomes "AlB", and three spaces become nothing, which keeps Yes disabled. Bytes beyond
// ASCII go too, whether char is signed or not. The result only tells if there is a name;
// AcceptName takes the text as typed.
std::string ProfileMenuRK::CleanInput(std::string input) {
    // Every visible ASCII character counts but the tilde, which comes last.
    std::erase_if(input, [](char letter) { return letter <= ' ' || letter >= '~'; });
    return input;
}

void ProfileMenuRK::AcceptName(int idx) {
    // EndDialog resets the state, so the mode has to be kept first.
    const State mode = state;
    EndDialog(idx);
    const std::string name = YesNoWindow::instance->inputField->text();
    if (std::ranges::find(profile, name, &ProfileMenuPlayerInfo::playerText) != profile.end()) {
        DisableButtons();  // A question asked meanwhile would be answered by the notice's button.
        UIAnimation::DoCall(*this, [this] { ShowDuplicateNotice(); }, kNextDialogDelay);
        return;
    }
    if (mode == State::Rename) {
        ProfileLogic::RenameProfile(name);
        // The cached name must follow, since the duplicate check above searches this list and a
        // rename doesn't rebuild it.
        profile.at(Prefs::Num()).playerText = name;
        SetText(*slotsObjects.at(Prefs::Num()), "Name", name);
        Prefs::Save();
        return;
    }
    ProfileLogic::CreateProfile(name);
    // The new profile is already current, but MakeCurrent highlights its slot, so the slots come
    // first.
    ShowSlots();
    MakeCurrent(Prefs::Num());
    engine::logInfo("Count = {}", profile.size());
}

void ProfileMenuRK::ShowDuplicateNotice() {
    YesNoWindow& window = *YesNoWindow::instance;
    const auto dismiss = [](ProfileMenuRK& menu, int idx) {
        menu.EndDialog(idx);
        UIAnimation::DoCall(menu, [] { YesNoWindow::instance->RestoreDefaultTexts(); }, kRestoreCaptionsDelay);
    };
    window.CreateYesOnly({*this, dismiss}, text("errorCreate"));
    BeginDialog();
    window.ShowMessage();
    // The window is shared, so this caption is undone shortly after the notice is dismissed.
    window.SetYesText(text("ok"));
}

void ProfileMenuRK::Delete(int /*idx*/) {
    YesNoWindow& window = *YesNoWindow::instance;
    window.Create({*this, &ProfileMenuRK::ConfirmDelete}, {*this, &ProfileMenuRK::EndDialog}, text("deleteProfile"));
    BeginDialog();
    window.ShowMessage();
    // A name question that was declined while empty leaves the shared Yes button disabled.
    window.SetYesEnabled(true);
}

void ProfileMenuRK::ConfirmDelete(int idx) {
    EndDialog(idx);
    ProfileLogic::DeleteProfile();
    ShowSlots();
    if (!profile.empty()) {
        engine::logInfo("Count = {}", profile.size());
        // Profile 0 exists whenever any is left, while the old number may now be past the end.
        MakeCurrent(0);
        return;
    }
    // MakeCurrent doesn't run on this path, so the deletion is saved here. ShowSlots has enabled
    // the buttons again, hence the next line.
    Prefs::Save();
    DisableButtons();
    UIAnimation::DoCall(*this, [this] { New(0); }, kNextDialogDelay);
}

void ProfileMenuRK::Back(int /*idx*/) {
    // With no profile there is nothing to load.
    if (Prefs::Count() > 0) {
        ProfileLogic::SelectProfile();
        UranusEnergy::instance->CreateUranus();
        SoundRK::PlayOnce(backButtonClip);
        TransitionMenuRK2::instance->UpdatePermanently();
    }
    BlackScreen::SwitchScreens([this] {
        DestroyElements();
        TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame);
    });
    BackButtonTouchUp();
}

void ProfileMenuRK::BackButtonTouchDown() {
    ShowBackPressed(*profilesCanvas, true);
}

void ProfileMenuRK::BackButtonTouchUp() {
    ShowBackPressed(*profilesCanvas, false);
}

}  // namespace arkon
