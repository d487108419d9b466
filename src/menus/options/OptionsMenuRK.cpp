/*
 * Keeps the current profile's options as flags and shows each as a button with words, picture and
 * an on or off mark. ProfileLoad fills the flags from the saved values, and the rest of the game
 * reads them through the static queries. A tap flips a flag, Apply carries it out and saves it,
 * and ChangeButtonState redraws that group. Closing leads to the hub, with the main theme playing
 * on the way in and out.
 */
#include "menus/options/OptionsMenuRK.h"

#include "battle/effects/CommonResources.h"
#include "core/app/GUIMain.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/save/Prefs.h"
#include "engine/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "gui/menus/BackIcon.h"
#include "gui/menus/Elements.h"
#include "menus/fader/BlackScreen.h"
#include "menus/hub/TransitionMenuRK2.h"

namespace arkon {
namespace {

// One row ties together the canvas group, the saved value and the caption of an option. The names
// differ between them: "Tips" is the Tutorial toggle and "Lock" is CameraRotate. A changed
// `saveKey` would lose the players' choices, as a missing value counts as off.
struct Option {
    std::string_view group;  ///< On the canvas.
    std::string_view saveKey;
    std::string_view textKey;
};

/// By OptionsToggle.
constexpr std::array<Option, OptionsMenuRK::kOptions> kOptionTable{{
    {"Sound", "optionsSFX", "sound"},
    {"Tips", "optionsTutorial", "tips"},
    {"Music", "optionsMusic", "music"},
    {"Blood", "optionsBlood", "blood"},
    {"Vibro", "optionsVibro", "vibro"},
    {"Lock", "optionsCameraRotate", "cameraRotate"},
}};

constexpr std::string_view kSection = "OptionsMenu";
const engine::Color kOnColor = engine::rgb(0xB2FFF6);
const engine::Color kOffColor = engine::rgb(0x245EBD);  ///< The words and the picture of an option that is off.
constexpr glm::vec2 kCaptionShift{0.1f, 0.2f};          ///< Shares of the picture.
constexpr float kOpeningFade = 1;                       ///< Seconds.
constexpr float kClosingFade = 0.5f;

// Other music fades out over `fade` seconds while the theme is spared, then the theme is asked for
// in case it was not playing.
void PlayOnlyMainTheme(float fade) {
    MusicRK::StopAllMusicExcept("mainTheme", fade);
    MusicRK::PlayMusic("mainTheme");
}

}  // namespace

void OptionsMenuRK::ProfileLoad() {
    // The index is both the OptionsToggle and the row of the table, so their orders must agree. A
    // saved 1 is on; any other number is off.
    for (int i = 0; i < kOptions; ++i) instance->options[i] = Prefs::GetInt(kOptionTable[i].saveKey) == 1;
    // These two read the flags just filled, so they must follow the loop.
    SoundRK::SetEnable(IsOn(Sound));
    MusicRK::SetEnable(IsOn(Music));
}

void OptionsMenuRK::Create() {
    if (!BeginCreate()) return;
    GUIMain::SetScreenSettings(GUIMain::Screens::OptionsMenu);
    PlayOnlyMainTheme(kOpeningFade);

    optionsMenuCanvas->setActive(true);
    backgroundObject->get<engine::Image>()->sprite = CommonResources::instance->MainBackground();
    // The flags may have changed with the profile since the screen was last open, so each group is
    // drawn afresh.
    for (int i = 0; i < kOptions; ++i) ChangeButtonState(kOptionTable[i].group, options[i]);
    EndCreate();
}

void OptionsMenuRK::DestroyElements() {
    if (!create) return;
    // Lets go of the background picture while the screen is closed; Create sets it again.
    backgroundObject->get<engine::Image>()->sprite = {};
    optionsMenuCanvas->setActive(false);
    // The hub is only hidden, unless the title screen opened this one.
    TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame);
    TransitionMenuRK2::instance->ShowGlobalMenu();
    EndDestroy();
}

void OptionsMenuRK::DoLocalize() {
    if (!BeginLocalize()) return;
    engine::SceneObject& canvas = *optionsMenuCanvas;
    SetText(canvas, "TopLabel", Localization::GetString(kSection, "topName"));
    SetText(canvas, "BackLabel", Localization::GetCommonString("back"));
    for (const Option& option : kOptionTable) {
        // The table gives the captions, so a new option needs a row there and a group on the
        // canvas with a "Button/Text" label.
        SetText(canvas.child(option.group), "Button/Text", Localization::GetString(kSection, option.textKey));
    }
}

void OptionsMenuRK::LoadSprites() {
    engine::SceneObject& canvas = *optionsMenuCanvas;
    LoadSprite(Find<engine::Image>(canvas, "TopBar"), "/Common/topBarBgMain");
    LoadSprite(Find<engine::Image>(canvas, "Music/Icon"), "/NewOptionsMenu/New/MusicIcon");
    LoadSprite(Find<engine::Image>(canvas, "Vibro/Icon"), "/NewOptionsMenu/New/VibroIcon");
    LoadSprite(enabledButtonSprite, "/NewOptionsMenu/New/SettingsButton");
    LoadSprite(disabledButtonSprite, "/NewOptionsMenu/New/SettingsButtonDisabled");
}

void OptionsMenuRK::OnButtonHandler(int i) {
    // The index comes from a button as a plain number and is used on both the flags and the table,
    // so 6 or -1 must stop here.
    if (i < 0 || i >= kOptions) {
        engine::logError("Defualt");
        return;
    }
    // Flipped first, because Apply reads the new state from the flags.
    options[i] = !options[i];
    Apply(static_cast<OptionsToggle>(i));
    ChangeButtonState(kOptionTable[i].group, options[i]);
}

// Sound and music change at once, while blood and camera rotation take effect when IsAllowBlood
// and IsCameraRotate are next asked. Options that leave the switch by `break` are saved straight
// away.
void OptionsMenuRK::Apply(OptionsToggle option) const {
    const bool on = options[option];
    switch (option) {
        case Tutorial: return;  // Lasts only until a profile is loaded.
        case Sound:
            if (!on) SoundRK::ClearAllSounds();
            SoundRK::SetEnable(on);
            break;
        case Music:
            MusicRK::SetEnable(on);
            if (!on) MusicRK::RemoveAllMusic();
            break;
        case Vibro:
            // A short buzz lets the player feel that the option is now on.
            if (on) engine::input().vibrate();
            break;
        case Blood:
        case CameraRotate: break;
    }
    Prefs::SetInt(kOptionTable[option].saveKey, on ? 1 : 0);
    Prefs::Save();
}

void OptionsMenuRK::ChangeButtonState(std::string_view nodeName, bool state) const {
    engine::logInfo("ChangeButtonState nodeName = {} , state = {}", nodeName, state ? "True" : "False");
    engine::SceneObject& group = optionsMenuCanvas->child(nodeName);
    Find<engine::Label>(group, "Button/Text").setColor(state ? kOnColor : kOffColor);
    Find<engine::Image>(group, "Icon").setColor(state ? engine::kWhite : kOffColor);
    // The sprites come from LoadSprites, so they must be loaded before a group is drawn.
    Find<engine::Image>(group, "Button").sprite = state ? enabledButtonSprite : disabledButtonSprite;
    group.child("On").setActive(state);
    group.child("Off").setActive(!state);
}

void OptionsMenuRK::Back(int /*idx*/) {
    // Ends the pressed look by hand, so the button is not still pressed when the screen opens
    // again.
    BackButtonTouchUp();
    BlackScreen::SwitchScreens([] { instance->DestroyElements(); });
    PlayOnlyMainTheme(kClosingFade);
}

void OptionsMenuRK::BackButtonTouchDown() {
    ShowBackPressed(*optionsMenuCanvas, true);
}

void OptionsMenuRK::BackButtonTouchUp() {
    ShowBackPressed(*optionsMenuCanvas, false);
}

// Takes half the size off to get from the centre to the top-left corner, then shifts by the
// caption's share. A picture centred at x 100 and 200 wide gives 100 - 120 = -20 for left and 100
// - 80 = 20 for right. The size stays that of the picture.
engine::Rect OptionsMenuRK::GetTextPos(engine::Rect rect, bool up, bool left) {
    rect.x += ((left ? -kCaptionShift.x : kCaptionShift.x) - 0.5f) * rect.width;
    rect.y += ((up ? -kCaptionShift.y : kCaptionShift.y) - 0.5f) * rect.height;
    return rect;
}

}  // namespace arkon
