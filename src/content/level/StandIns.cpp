#include "content/level/StandIns.h"

#include "battle/effects/CommonResources.h"
#include "battle/level/AllEnemies.h"
#include "battle/level/Level.h"
#include "battle/tower/ArkonScript.h"
#include "battle/world/CameraRotate.h"
#include "battle/world/MaterialSwitcher.h"
#include "core/audio/MusicRK.h"
#include "core/audio/SoundRK.h"
#include "core/device/TextureSelector.h"
#include "core/save/Encryptor.h"
#include "core/save/Profile.h"
#include "core/settings/Settings.h"
#include "gui/quads/UICamera.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/loading/LoadingScreenRK.h"
#include "progression/results/ScoreMenuRK.h"
#include "progression/results/StatsLogic.h"
#include "progression/upgrades/UpgradeLogic.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/LevelUIController.h"

namespace arkon::content {
namespace {

class DirectBoot : public engine::Component {
public:
    void onStart() override {
        Encryptor::CreateKeysIfNeed();
        UICamera::Load();
        Localization::SetLanguage(Localization::Languages::English);
        TextureSelector::Initiate();
        Settings::instance->Initiate();
        Profile::instance->CreateProfileKeys();
        CameraRotate::CheckCameraType();
        Level::instance->Init();
        SpecialsLogic::HotsCreate();
        LevelUIController::instance->Create();
        LevelUIController::instance->SetVisible(false);
        MaterialSwitcher::Init();
        CommonResources::instance->LoadResources();
        Level::instance->ProfileLoad();
        UpgradeLogic::instance->ResearchesLoadAll();
        UpgradeLogic::instance->CallAll();
        MusicRK::SetEnable(true);
        SoundRK::SetEnable(true);

        Level::instance->loadingCanvas->setActive(true);
        AllEnemies::instance->LoadingScreen({}, [this] {
            StatsLogic::instance->RestoreProgressLevel();
            callAfter(1, &DirectBoot::StartBattle);
        });
    }

private:
    void StartBattle() {
        if (!LoadingScreenRK::instance->create) Level::instance->Load();
    }
};

template <class... Singletons>
void addMissing(engine::SceneObject& root, engine::SceneObject& host) {
    ((root.getInTree<Singletons>() || (host.add<Singletons>(), true)), ...);
}

}  // namespace

void buildStandIns(engine::SceneObject& root) {
    engine::SceneObject& host = root.addChild("StandIns");
    addMissing<StatsLogic, ScoreMenuRK, TransitionMenuRK2>(root, host);
    host.add<DirectBoot>();
}

}  // namespace arkon::content
