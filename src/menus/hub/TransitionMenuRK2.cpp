/*
 * Builds and clears the hub menu, and passes calls on to the parts that do the work: the tower
 * display, stat icons, repair panel, reward slots and money label. Create guards against building
 * twice, Build fills everything in an order that the parts depend on, and DestroyElements undoes
 * it for the next visit. The state given to Create decides which prices apply, and the create flag
 * keeps UpdateValues from touching a hub that isn't up.
 */
#include "menus/hub/TransitionMenuRK2.h"

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "core/audio/MusicRK.h"
#include "core/save/Prefs.h"
#include "core/timing/UIAnimation.h"
#include "engine/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Process.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "gui/animations/ButtonAnimation.h"
#include "gui/menus/Elements.h"
#include "menus/boot/BootSequence.h"
#include "menus/hub/BattleEnergyGauge.h"
#include "menus/hub/MoneyLabel.h"
#include "menus/hub/RepairPanel.h"
#include "menus/hub/RewardSlots.h"
#include "menus/hub/StatIcons.h"
#include "menus/hub/TowerDisplay.h"
#include "menus/tutorial/TutorialCenter.h"
#include "menus/upgrade/UpgradeMenuRK.h"
#include "progression/results/StatsLogic.h"
#include "specials/hud/LevelUIController.h"

namespace arkon {
namespace {

constexpr std::string_view kSection = "TransitionMenu";

// Seconds.
constexpr float kTutorialDelay = 1.5f;
constexpr float kHintFade = 0.75f;
constexpr float kSecondHintDelay = 0.5f;

void Flash(engine::Label& hint) {
    // Fades in and out again, 1.5 seconds in all, and leaves the label invisible.
    engine::tweenAlpha(hint, 1, kHintFade).then(engine::tweenAlpha(hint, 0, kHintFade));
}

}  // namespace

void TransitionMenuRK2::onStart() {
    RunBootSequence(*this);
}

void TransitionMenuRK2::setSettings(const std::string& name) {
    repairPanel->ReadPrices(name);
}

void TransitionMenuRK2::Create(State newState) {
    // The state stays put while the hub is up, since Build has already chosen the prices by it and
    // RestoreItem::BuyThis reads it at each purchase.
    if (create) return;
    state = newState;
    Create();
}

void TransitionMenuRK2::Create() {
    if (BeginCreate()) Build();
    // Music and the tutorial call follow even when BeginCreate refuses and nothing is built.
    if (MusicRK::Enable()) {
        MusicRK::PlayMusic("mainTheme");
    } else {
        MusicRK::StopAllMusic();
    }
    // DestroyElements cancels this call if the hub closes within the delay.
    callAfter(kTutorialDelay, &TransitionMenuRK2::ShowTutorials);
}

void TransitionMenuRK2::Build() {
    GUIMain::SetScreenSettings(GUIMain::Screens::TransitionMenu);
    backdropCanvas->setActive(true);
    backgroundObject->get<engine::Image>()->sprite = CommonResources::instance->MainBackground();
    // Switches the menu canvas on. Its labels use levelString, which DoLocalize must have filled
    // by now.
    ShowGlobalMenu();
    SetText(*transitionMenuCanvas, "BottomPanel/LevelLabel",
            fmt::format("{} {}", levelString, Level::instance->levelNumber));

    towerDisplay->ActivateArkonScene(true);
    towerDisplay->CreateArkonModel();
    statIcons->RefreshStatsInfo();
    // Comes after CreateArkonModel, because the marker belongs to the new model and is seen
    // through the camera that was framed for it.
    statIcons->CenterOn(towerDisplay->MarkerOnScreen());

    RefreshUranusState();
    repairPanel->Open(state == State::InGame ? repairPanel->pricesInGame : repairPanel->prices);
    if (state == State::OutGame) GUIMain::instance->CheckTime();

    EndCreate();
    // Returns early while create is false, so it has to follow EndCreate.
    UpdateValues();
    LevelUIController::instance->UpdateHotSpecials();
    RewardSlots::instance->Open();

    ShowButtonsTextAnimated();
    // Lit for what could be bought as the hub was built, until it is built again.
    HightlightSpecialsMenuButton(UpgradeMenuRK::CheckSpecialUpgradesAvaillable());
    HightlightUpgradesMenuButton(UpgradeMenuRK::CheckUpgradesAvaillable());
    startRoutine(ReleaseMemory());
}

engine::Routine TransitionMenuRK2::ReleaseMemory() {
    // Lets the frame that built the hub finish before freed memory is given back.
    co_await engine::endOfFrame();
    engine::releaseFreedMemory();
}

void TransitionMenuRK2::DestroyElements() {
    if (!create) return;
    // Drops the pending tutorial call, which would otherwise open over whatever comes after the
    // hub.
    cancelCalls();
    // Left true, this would make ShowTutorials return at once on the next visit.
    startingBattle = false;
    transitionMenuCanvas->get<engine::Canvas>()->takesTouches = true;

    towerDisplay->ActivateArkonScene(false);
    towerDisplay->RemoveArkonFromScene();
    transitionMenuCanvas->setActive(false);
    backdropCanvas->setActive(false);
    EndDestroy();
}

void TransitionMenuRK2::LoadSprites() {
    engine::logInfo("Load Tranistion Menu resources..");
    // These four are kept as fields because Highlight swaps between them at run time; the two
    // after them go straight into their images.
    LoadSprite(highlightSpecialIcon, "/NewTransitionMenu/GlobalMenu/SpecialsIconH");
    LoadSprite(normalSpecialIcon, "/NewTransitionMenu/GlobalMenu/SpecialsIcon");
    LoadSprite(highlightUpgradeIcon, "/NewTransitionMenu/GlobalMenu/UpgradesIconH");
    LoadSprite(normalUpgradeIcon, "/NewTransitionMenu/GlobalMenu/UpgradesIcon");
    LoadSprite(*energyGauge->icon, "/NewTransitionMenu/GlobalMenu/UranusIcon2");
    LoadSprite(Find<engine::Image>(*transitionMenuCanvas, "LeftPanel/LeftBar"),
               "/NewTransitionMenu/GlobalMenu/LeftBar");
}

void TransitionMenuRK2::UnLoadResources() {
    if (!IsResourcesLoaded()) return;
    MenuParentNew::UnLoadResources();
    engine::logInfo("Unload Tranistion Menu resources..");
    // Comes after the base class has let go of its resources, since only what is no longer used
    // can be unloaded.
    engine::resources().unloadUnused();
}

void TransitionMenuRK2::DoLocalize() {
    if (!BeginLocalize()) return;
    // Stored, not just shown, because Build and ShowGlobalMenu put a number behind it each time
    // the hub opens.
    levelString = Localization::GetCommonString("level");
    engine::SceneObject& canvas = *transitionMenuCanvas;
    SetText(canvas, "ArkonGroupUI/UpgradesButton/UpgradesButtonlabel", Localization::GetCommonString("upgrades"));
    SetText(canvas, "UpgradesTextLabel", Localization::GetCommonString("upgrades"));
    SetText(canvas, "SpecialsTextLabel", Localization::GetString(kSection, "specials"));
    SetText(canvas, "SkinsButton/Text", Localization::GetString(kSection, "skins"));
    SetText(canvas, "NextButton/Text", Localization::GetCommonString("next"));
    repairPanel->Localize(kSection);
}

void TransitionMenuRK2::ShowGlobalMenu() {
    const Level& level = *Level::instance;
    // The profile shows this level, worked out from level number and difficulty, while the bottom
    // panel shows the plain level number.
    const int absoluteLevel = StatsLogic::AbsoluteLevel(level.levelNumber, level.difficulty);
    engine::SceneObject& canvas = *transitionMenuCanvas;
    canvas.setActive(true);
    SetText(canvas, "ProfileGroup/ProfileName", Prefs::GetString("playerName"));
    SetText(canvas, "ProfileGroup/LevelLabel", fmt::format("{} {}", levelString, absoluteLevel));
    RefreshMoney();
}

void TransitionMenuRK2::UpdateValues() {
    if (!create) return;
    UpdatePermanently();
}

void TransitionMenuRK2::UpdatePermanently() {
    // Does the update whether or not the hub is up; UpdateValues is the guarded way in, and the
    // one that purchases use.
    SetText(*transitionMenuCanvas, "ProfileGroup/ProfileName", Prefs::GetString("playerName"));
    repairPanel->ShowTower();
    CheckRestoreButtons();
}

void TransitionMenuRK2::CheckRestoreButtons() {
    repairPanel->CheckRestoreButtons();
    // The group follows what the panel has on offer, so it goes away once neither life nor energy
    // can be restored there. This has to be asked again after every change of either.
    adsRewardRepairGroup->setActive(repairPanel->OffersAnything());
}

void TransitionMenuRK2::FullRestore() {
    repairPanel->FullRestore();
    // The restore changes what is lacking, so the buttons and the advert group are brought up to
    // date at once.
    CheckRestoreButtons();
}

void TransitionMenuRK2::RefreshMoney() {
    moneyLabel->Refresh();
}

void TransitionMenuRK2::StartTotalMoneyAnimation(float fromMoney, float toMoney) {
    moneyLabel->CountUp(fromMoney, toMoney);
}

void TransitionMenuRK2::HideArkonModelGlow() {
    towerDisplay->SetGlowing(false);
}

void TransitionMenuRK2::ShowArkonModelGlow() {
    towerDisplay->SetGlowing(true);
}

/// Names the two buttons of the left panel for a moment, one after the other.
void TransitionMenuRK2::ShowButtonsTextAnimated() {
    engine::Label& specials = Find<engine::Label>(*transitionMenuCanvas, "SpecialsTextLabel");
    engine::Label& upgrades = Find<engine::Label>(*transitionMenuCanvas, "UpgradesTextLabel");
    for (engine::Label* hint : {&specials, &upgrades}) {
        // A fade left from an earlier opening would overwrite the alpha set on the next line.
        engine::killTweens(*hint);
        hint->setColor(engine::withAlpha(specials.color(), 0));
    }
    Flash(specials);
    // The second hint starts at 0.5 seconds, while the first is still fading in until 0.75, so the
    // two overlap; the last is gone after 2 seconds.
    UIAnimation::DoCall(upgrades, [&upgrades] { Flash(upgrades); }, kSecondHintDelay);
}

void TransitionMenuRK2::HightlightSpecialsMenuButton(bool isHighlight) {
    Highlight("LeftPanel/SpecialsButton", isHighlight, highlightSpecialIcon, normalSpecialIcon);
}

void TransitionMenuRK2::HightlightUpgradesMenuButton(bool isHighlight) {
    Highlight("LeftPanel/UpgradesButton", isHighlight, highlightUpgradeIcon, normalUpgradeIcon);
}

void TransitionMenuRK2::Highlight(std::string_view button, bool isHighlight, const engine::Sprite& lit,
                                  const engine::Sprite& normal) {
    Find<engine::Image>(*transitionMenuCanvas, button).sprite = isHighlight ? lit : normal;
    ButtonAnimation& animation = Find<ButtonAnimation>(*transitionMenuCanvas, button);
    // Stopped in both cases, so a button that is no longer lit comes to rest and one that is lit
    // again starts afresh.
    animation.StopLeaving();
    if (isHighlight) animation.MakeLeaving();
}

void TransitionMenuRK2::ShowTutorials() {
    // Asked when the delay has passed, not when the call was set up, as the player may have
    // started a battle in between.
    if (startingBattle) return;
    TutorialCenter::instance->ShowTutorial(TutorialCenter::TutorialsType::welcome);
    TutorialCenter::instance->ShowTutorial(TutorialCenter::TutorialsType::specials);
}

}  // namespace arkon
