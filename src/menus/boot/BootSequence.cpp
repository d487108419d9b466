#include "menus/boot/BootSequence.h"

#include "battle/effects/CommonResources.h"
#include "battle/level/AllEnemies.h"
#include "battle/level/Level.h"
#include "battle/world/CameraRotate.h"
#include "battle/world/MaterialSwitcher.h"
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

void WriteMissingRewardKeys() {
    if (!Prefs::CheckKey("DailyBonusLocked")) Prefs::SetInt("DailyBonusLocked", 0);
    if (!Prefs::CheckKey("AdsMoneySlot")) {
        Prefs::SetInt("AdsMoneySlot", 0);
        Prefs::SetInt("AdsMoneySlotLocked", 0);
    }
    Prefs::Save();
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
    LevelUIController::instance->SetVisible(false);
    MaterialSwitcher::Init();
    SkinMenu::Init();
    SkinMenu::SetCurrentSkin();
    AchievmentMain::instance->Init();
    CommonResources::instance->LoadResources();
    CommonResources::instance->LoadMainBackground();
}

void CreateFirstProfile() {
    ProfileLogic::NewProfile("Player");  // Its defaults switch every option on.
    UranusEnergy::instance->CreateUranus();
    Level::instance->ProfileLoad();
    OptionsMenuRK::ProfileLoad();
    Prefs::Save();
}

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
    hub.loadingCanvas->setActive(true);
    // The profile's level as the battle controller loaded it, which is in range whatever the store holds.
    AllEnemies::instance->LoadingScreen(hub, [level = Level::instance->levelNumber] { OpenHub(level); });
}

}  // namespace arkon
