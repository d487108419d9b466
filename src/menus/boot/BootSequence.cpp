/*
 * Brings the game scene from a bare start to the hub in one fixed order: stored keys, services,
 * battle systems, profile, then the enemies. The steps work on shared singletons and on the Prefs
 * store, so a later step may depend on what an earlier one has set or written. The last step is
 * asynchronous: OpenHub runs as a callback, after RunBootSequence has returned.
 */
#include "menus/boot/BootSequence.h"

#include <string_view>

#include "battle/effects/CommonResources.h"
#include "battle/level/AllEnemies.h"
#include "battle/level/Level.h"
#include "battle/world/CameraRotate.h"
#include "battle/world/MaterialSwitcher.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "core/save/Encryptor.h"
#include "core/save/Prefs.h"
#include "core/save/Profile.h"
#include "core/settings/Settings.h"
#include "engine/scene/Time.h"
#include "gui/quads/UICamera.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/options/OptionsMenuRK.h"
#include "progression/achievements/AchievmentMain.h"
#include "progression/energy/UranusEnergy.h"
#include "progression/profiles/ProfileLogic.h"
#include "progression/results/StatsLogic.h"
#include "progression/skins/SkinMenu.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"

namespace arkon {
namespace {

constexpr int kFrameRate = 60;

constexpr std::string_view kDailyBonusKey = "DailyBonusLocked";
constexpr std::string_view kAdsMoneyKey = "AdsMoneySlot";
constexpr std::string_view kAdsMoneyLockKey = "AdsMoneySlotLocked";

// Adds only what is absent, so values from earlier runs survive. The two ad slot keys go together:
// the slot key alone is tested, and its lock is reset to 0 along with it.
void WriteMissingRewardKeys() {
    if (!Prefs::CheckKey(kDailyBonusKey)) {
        Prefs::SetInt(kDailyBonusKey, 0);
        Prefs::Save();
    }
    if (!Prefs::CheckKey(kAdsMoneyKey)) {
        Prefs::SetInt(kAdsMoneyKey, 0);
        Prefs::SetInt(kAdsMoneyLockKey, 0);
        Prefs::Save();
    }
}

/// The language, the device class and the balance, which everything after them reads.
void PrepareServices() {
    UICamera::Load();
    engine::setTargetFrameRate(kFrameRate);
    Localization::SetLanguage(Localization::Languages::English);
    TextureSelector::Initiate();
    Settings::instance->Initiate();
    Profile::instance->CreateProfileKeys();
}

void PrepareBattle() {
    CameraRotate::CheckCameraType();
    Level::instance->Init();  // Measures the field through that camera.
    SpecialsLogic::HotsCreate();
    LevelUIController::instance->Create();
    // Created now so that it exists for later use, but kept out of sight during loading and in the
    // hub.
    LevelUIController::instance->SetVisible(false);
    MaterialSwitcher::Init();
    SkinMenu::Init();
    SkinMenu::SetCurrentSkin();
    AchievmentMain::instance->Init();
    CommonResources::instance->LoadResources();
    CommonResources::instance->LoadMainBackground();
}

// Runs only while the store counts no profile. From a count of 0 the new profile gets number 0 and
// the count becomes 1, so the next start selects it instead of coming here again.
void CreateFirstProfile() {
    const int number = Prefs::Count();
    ProfileLogic::EraseLeftoversBeforeFirstProfile(number);
    Prefs::SetNum(number);
    Prefs::SetCount(number + 1);

    Prefs::SetString("playerName", "Player");
    Prefs::SetInt("playerLevel", 1);
    Prefs::SetInt("playerScore", 0);
    Prefs::SetInt(kAdsMoneyKey, 0);
    Prefs::SetInt(kAdsMoneyLockKey, 0);
    // Takes the difficulty that the level holds at this moment, so Level's Init has to run
    // earlier.
    Prefs::SetInt("difficulty", static_cast<int>(Level::instance->difficulty));
    for (const char* option :
         {"optionsSFX", "optionsMusic", "optionsBlood", "optionsVibro", "optionsTutorial", "optionsCameraRotate"}) {
        Prefs::SetInt(option, 1);
    }

    UranusEnergy::instance->CreateUranus();
    // Read back from the value written above, so a new player starts with access to level 1.
    Level::instance->levelAccess = Prefs::GetInt("playerLevel");
    OptionsMenuRK::ProfileLoad();
    Prefs::Save();
    // Must precede the read of playerZennars below, which picks up the balance from the store.
    ProfileLogic::WriteNewProfileDefaults();
    // The repair and refuel questions show this balance, which would read 0 until the first victory.
    Level::instance->levelZennars = Prefs::GetFloat("playerZennars");
    MusicRK::SetEnable(true);
    SoundRK::SetEnable(true);
}

// Prepares the level's settings and progress first, and swaps the loading canvas for the hub only
// then. The caller captured the level by value, so a change of levelNumber during loading does not
// alter which level is opened.
void OpenHub(int level) {
    StatsLogic::SetSettingsForLevel(level);
    StatsLogic::instance->RestoreProgressLevel();
    TransitionMenuRK2::instance->loadingCanvas->setActive(false);
    TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame);
}

}  // namespace

void RunBootSequence(TransitionMenuRK2& hub) {
    WriteMissingRewardKeys();
    Encryptor::CreateKeysIfNeed();  // May wipe the store, so nothing is read before it.
    PrepareServices();
    PrepareBattle();
    if (Prefs::Count() > 0) {
        ProfileLogic::SelectProfile();
    } else {
        CreateFirstProfile();
    }
    // Stays up until OpenHub hides it, which happens when the enemies are loaded.
    hub.loadingCanvas->setActive(true);
    // The profile's level as the battle controller loaded it, which is in range whatever the store holds.
    AllEnemies::instance->LoadingScreen(hub, [level = Level::instance->levelNumber] { OpenHub(level); });
}

}  // namespace arkon
