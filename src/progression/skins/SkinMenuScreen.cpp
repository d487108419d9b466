// The skin screen.

#include <fmt/format.h>

#include "battle/effects/CommonResources.h"
#include "core/device/TextureSelector.h"
#include "core/save/Prefs.h"
#include "engine/Log.h"
#include "gui/menus/BackIcon.h"
#include "gui/menus/Elements.h"
#include "gui/menus/YesNoWindow.h"
#include "menus/fader/BlackScreen.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "progression/purchase/PopoutZennarScoreRK.h"
#include "progression/skins/SkinController.h"
#include "progression/skins/SkinMenu.h"

namespace arkon {
namespace {

using engine::Image;

// Has to differ from the 0 that Create puts into selected. HighlightGradeByIndex returns at once
// on an equal index, and the screen would then open with no card lit and its texts not filled in.
constexpr int kFirstSelection = 1;

/// Lit and normal, for each upgrade that a skin can add to.
constexpr std::array kBonusIcons{
    "/NewUpgradeMenu/New/Icons/powerIcon",   "/Upgrades/powerDim",
    "/NewUpgradeMenu/New/Icons/LifeIcon",    "/Upgrades/lifeDim",
    "/NewUpgradeMenu/New/Icons/energyIcon",  "/Upgrades/energyDim",
    "/NewUpgradeMenu/New/Icons/healthRegen", "/Upgrades/lifeRegenDim",
    "/NewUpgradeMenu/New/Icons/energyRegen", "/Upgrades/energyRegenDim",
};

std::string Text(std::string_view key) {
    return Localization::GetString("SkinMenu", key);
}

}  // namespace

// Relies on skinUpgrades for the bonus texts, not on the cards, so it needs no SkinController.
void SkinMenu::DoLocalize() {
    if (!BeginLocalize()) return;
    SetText(*skinCanvas, "TopLabel", Text("topName"));
    SetText(*skinCanvas, "BackLabel", Localization::GetCommonString("back"));
    for (int i = 0; i < SkinsCount; ++i) {
        const std::string_view key = SkinKey(static_cast<SkinNames>(i));
        engine::SceneObject& card = skinCanvas->child(key);
        // A skin without an upgrade entry keeps the default SkinUpgrade with 0 levels and gets the
        // "noBonus" text. A skin that lends 2 levels shows "+2".
        const int levels = skinUpgrades[i].LevelsUp();
        SetText(card, "Name", Text(key));
        SetText(card, "Bonus", levels > 0 ? fmt::format("+{}", levels) : Text("noBonus"));
    }
}

// Only Russian has sizes of its own. Every other language takes the English ones, and a phone
// takes the wide screen variant of either.
int SkinMenu::CurrentDeviceZennarFontSize() const {
    const bool russian = Localization::GetLanguage() == Localization::Languages::Russian;
    if (TextureSelector::IsPhone()) return russian ? zennarPriceRussianWideScreen : zennarPriceEnglishWideScreen;
    return russian ? zennarPriceRussian : zennarPriceEnglish;
}

void SkinMenu::Create() {
    if (!BeginCreate()) return;
    backdropCanvas->setActive(true);
    skinCanvas->setActive(true);
    Find<Image>(*backdropCanvas, "Background").sprite = CommonResources::instance->MainBackground();
    LoadSprite(Find<Image>(*skinCanvas, "TopBar"), "/Common/topBarBgMain");

    // The flags are completed before the cards exist, because the first UpdateInfo already asks
    // each card whether it is bought.
    CheckBought();
    CreateCards();
    // The member outlives the screen. Left at 1 by an earlier visit, it would make the next call
    // return early, with new cards that were never highlighted.
    selected = 0;
    HighlightGradeByIndex(kFirstSelection);
    EndCreate();
}

// Builds one card per skin, in the order of the enum. The other methods use a skin's number as the
// index into skinsControllers, so this order must not change.
void SkinMenu::CreateCards() {
    const auto load = [this](std::string_view path) { return LoadSprite(path).texture; };
    SkinController::Pictures pictures{.backsTex = {load("/Skins/card"), load("/Skins/cardSelected")},
                                      .upgradeBackTex = {load("/Skins/threeSockets"), load("/Skins/fiveSockets")},
                                      .lock = load("/Icons/lock"),
                                      .upgradeBackTexSize = upgradeBackTexSize,
                                      .upgradeIconsTexSize = upgradeIconsTexSize};
    // BonusIcons gives positions in this list, so the pictures must keep the order of kBonusIcons:
    // upgrade n has its lit picture at 2n and its normal one at 2n + 1. Energy, for example, is n
    // = 2, at 4 and 5.
    for (const char* icon : kBonusIcons) pictures.upgradeIconsTex.push_back(load(icon));

    for (int i = 0; i < SkinsCount; ++i) {
        const auto skin = static_cast<SkinNames>(i);
        // The only picture that differs from card to card. The others are loaded once, before the
        // loop.
        pictures.view = load(fmt::format("/Skins/{}", SkinKey(skin)));
        skinsControllers->push_back(
            std::make_shared<SkinController>(*this, skin, skinCanvas->child(SkinKey(skin)), pictures,
                                             SkinController::Terms{.zennarPrice = zennarPrices[i],
                                                                   .price = prices[i],
                                                                   .scoreAdd = scoreAdd[i],
                                                                   .zennarsAdd = zennarsAdd[i]}));
        skinsControllers->back()->CreateIcons(BonusIcons(skin));
    }
}

void SkinMenu::DestroyElements() {
    if (!create) return;
    // An offer opened in the frame that left the screen would outlive the skin it sells.
    if (YesNoWindow::instance->IsAsking()) YesNoWindow::instance->DestroyElements();
    // The exchange empties the member before the first Remove, so code that runs during the
    // removal finds no cards in the list. The temporary keeps the controllers alive until the loop
    // is over.
    for (const auto& card : std::exchange(*skinsControllers, {})) card->Remove();
    Find<Image>(*backdropCanvas, "Background").sprite = {};
    backdropCanvas->setActive(false);
    skinCanvas->setActive(false);
    EndDestroy();
}

void SkinMenu::Select(int idx) {
    HighlightGradeByIndex(idx);
}

// Moves the highlight from the old card to the new one and refreshes the texts. Choosing the same
// card again does nothing, not even the click. The index must be that of an existing card, since
// at() throws on others.
void SkinMenu::HighlightGradeByIndex(int idx) {
    if (idx == selected) return;
    skinsControllers->at(selected)->DeHighlight();
    selected = idx;
    skinsControllers->at(selected)->Highlight();
    PlayClip(0);
    UpdateInfo();
}

// Redraws everything that depends on the balance, the worn skin or the selection, from their
// present values. It keeps no state, so it can be called after any change, but only while the
// cards exist.
void SkinMenu::UpdateInfo() const {
    SetText(*skinCanvas, "ZennarsLabel", std::to_string(engine::toInt(Prefs::GetFloatOr("playerZennars", 0))));
    for (int i = 0; i < SkinsCount; ++i) {
        const auto skin = static_cast<SkinNames>(i);
        const bool worn = skin == *currentSkin;
        const SkinController& controller = *skinsControllers->at(i);
        engine::SceneObject& card = skinCanvas->child(SkinKey(skin));
        controller.IconsUpdate(worn);
        card.child("Worn").setActive(worn);
        // An unbought skin gets an empty status, which also clears what an earlier call wrote.
        // Among bought skins, the worn one shows "setCurrent" and the rest "bought".
        SetText(card, "Status", controller.Bought() ? Text(worn ? "setCurrent" : "bought") : "");
        // What follows describes the highlighted card alone.
        if (i != selected) continue;

        SetText(*skinCanvas, "Info/Name", controller.Name());
        SetText(*skinCanvas, "Info/Description", controller.Description());
        // The one button serves three cases: it buys a skin that isn't owned, puts on one that is,
        // and for the worn one only says so and is disabled.
        SetText(*skinCanvas, "SetButton",
                controller.Bought() ? Text(worn ? "setCurrent" : "setString") : Localization::GetCommonString("buy"));
        SetButtonEnabled(Find<engine::Button>(*skinCanvas, "SetButton"), !worn);
    }
}

// Ignores the button's index and acts on the selected card. After Wear the texts are redrawn here,
// while a purchase gets UpdateInfo as a callback.
void SkinMenu::ResearchSet(int /*idx*/) {
    const auto skin = static_cast<SkinNames>(selected);
    if (skinsControllers->at(selected)->Bought()) {
        Wear(skin);
        UpdateInfo();
    } else {
        Offer(*skinsControllers->at(selected));
    }
}

void SkinMenu::Offer(SkinController& card) {
    engine::logInfo("Show Zennar menu here...");
    // The cards stay disabled while the offer is open, so the selection can't move away from the
    // skin being sold. They are enabled again by the callback given to the popout or by the answer
    // No.
    ButtonsOnlyAble(false);
    PopoutZennarScoreRK::instance->Create({*this, &SkinMenu::ButtonsOnlyAble, true}, card.Item(), true,
                                          {*this, &SkinMenu::UpdateInfo}, Moneta::Zennar);
    YesNoWindow::instance->No.subscribe(*this, [this](int /*idx*/) { ButtonsOnlyAble(true); });
}

// Affects the cards only, not the set or back button. With no cards left it does nothing, so a
// callback that comes after DestroyElements finds nothing to change.
void SkinMenu::ButtonsOnlyAble(bool able) const {
    for (const auto& card : *skinsControllers) card->SetEnabled(able);
}

void SkinMenu::Back(int /*idx*/) {
    // Both steps sit in the callback, so BlackScreen decides when they run. This screen is taken
    // down before the hub is built.
    BlackScreen::SwitchScreens([this] {
        DestroyElements();
        TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame);
    });
}

void SkinMenu::BackButtonTouchDown() const {
    ShowBackPressed(*skinCanvas, true);
}

void SkinMenu::BackButtonTouchUp() const {
    ShowBackPressed(*skinCanvas, false);
}

}  // namespace arkon
