/*
 * Opens and closes the upgrade screen, switches its two tabs and works out the texts and button
 * looks they share. Create builds the screen and ends in ShowTab, which sets the type and the
 * selection through SwitchType and then calls Redraw; a finished research and a purchase lead to
 * Redraw too. The table in use follows from `type`, and allowSelect decides whether a selection is
 * accepted. Phones get a scrolling grid that lives from Create to DestroyElements, while tablets
 * use a group of their own.
 */
#include "menus/upgrade/UpgradeMenuRK.h"

#include <algorithm>
#include <cstdint>

#include "battle/effects/CommonResources.h"
#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "core/device/TextureSelector.h"
#include "engine/Log.h"
#include "engine/canvas/text/RichText.h"
#include "engine/platform/NumberText.h"
#include "engine/scene/Template.h"
#include "gui/menus/BackIcon.h"
#include "gui/menus/Elements.h"
#include "menus/fader/BlackScreen.h"
#include "menus/hub/TransitionMenuRK2.h"
#include "menus/upgrade/BasicGridAdapter.h"
#include "menus/upgrade/InfoPanel.h"
#include "menus/upgrade/MoneyCounter.h"
#include "menus/upgrade/PriceButton.h"
#include "progression/skins/SkinMenu.h"
#include "progression/upgrades/UpgradeLogic.h"

namespace arkon {

using engine::Image;
using engine::SceneObject;

namespace {

/// By Offer.
constexpr std::array kButtonColors{"Green", "Red", "Upgrade", "Orange"};

// An index counted from 0, so a tab opens with the third entry of its table selected.
constexpr int kFirstSelection = 2;

std::string ArtPath(std::string_view name) {
    return fmt::format("/NewUpgradeMenu/New/{}", name);
}

}  // namespace

// What the rest of the game uses

bool UpgradeMenuRK::CheckSpecialUpgradesAvaillable() {
    // Money plays no part here: an unlocked special that hasn't been bought is enough, even if it
    // can't be paid for.
    return std::ranges::any_of(instance->activeGrades,
                               [](const auto& grade) { return !grade->IsLocked() && !grade->Bought(); });
}

bool UpgradeMenuRK::CheckUpgradesAvaillable() {
    // Unlike the specials, these are asked whether they can be bought with Moneta::Score right
    // now.
    return std::ranges::any_of(instance->passiveGrades, [](const auto& grade) {
        return grade->IsBuyAble(Moneta::Score) == BuyResult::AllowToBuy;
    });
}

// Opening and closing

void UpgradeMenuRK::Create(int idx) {
    // Any index but 0 and 1 opens nothing.
    if (idx == 0) Create(Type::Active);
    if (idx == 1) Create(Type::Passive);
}

void UpgradeMenuRK::Create(Type tab) {
    if (!BeginCreate()) return;
    GUIMain::SetScreenSettings(GUIMain::Screens::UpgradeMenu);
    // Both panels start closed, so that Redraw doesn't fill one left open from the last visit.
    upgradeItemInfo->Hide();
    upgradeSpecialInfo->Hide();
    upgradeMenuCanvas->setActive(true);
    backgroundObject->sprite = CommonResources::instance->MainBackground();
    backgroundObject->object().setActive(true);
    if (TextureSelector::IsPhone()) {
        // Made anew for this visit and destroyed in DestroyElements; on tablets the reference
        // stays null.
        specialsGridObject = engine::instantiate(*engine::templates().load(kGridPath), {.parent = specialsGroup})
                                 .getInTree<Molvex::Grids::BasicGridAdapter>();
    }
    // A research that ends while the screen is open shows its new level at once.
    UpgradeLogic::instance->researchEnded.subscribe(*this, [this] {
        // Redraw covers the specials of phones only, so the pad's are drawn here.
        if (!TextureSelector::IsPhone()) CheckEnoughMoneySpecials();
        Redraw();
    });

    // Has to precede ShowTab: SwitchType moves to the first selection only while selecting is
    // allowed.
    allowSelect = true;
    EndCreate();
    // The pad is drawn as the screen is built; afterwards only a cell that is researched is drawn again.
    if (!TextureSelector::IsPhone()) {
        CheckEnoughMoneySpecials();
        PopUpSpecials();
    }
    ShowTab(tab);
}

void UpgradeMenuRK::DestroyElements() {
    // A second call, or one before the screen was created, has nothing to undo.
    if (!create) return;
    // Pairs with the subscription in Create; without it, a research that ends later would redraw a
    // closed screen.
    UpgradeLogic::instance->researchEnded.unsubscribe(*this);
    upgradeMenuCanvas->setActive(false);
    backgroundObject->object().setActive(false);
    if (specialsGridObject) {
        // The tweens go before the objects they move.
        specialsGridObject->StopAllAnimations();
        specialsGridObject->object().destroy();
        specialsGridObject = nullptr;
    }
    allowSelect = false;
    EndDestroy();
}

void UpgradeMenuRK::LoadSprites() {
    const auto dress = [this](SceneObject& parent, std::string_view child, std::string_view path) {
        LoadSprite(Find<Image>(parent, child), path);
    };
    dress(*upgradeMenuCanvas, "TopBar", "/Common/topBarBgMain");
    dress(*upgradeMenuCanvas, "MoneyPanel", "/NewTransitionMenu/New/moneyPanel");
    dress(*upgradeMenuCanvas, "MoneyIcon", "/NewTransitionMenu/New/MoneyIcon2");
    for (int i = 0; i < std::ssize(kTileNames); ++i) {
        dress(Tile(i), "Background", ArtPath("ArkonItemBg"));
        dress(Tile(i), "Bgframe", ArtPath("ArkonItemBgFrame"));
        dress(Tile(i), "LevelBg", ArtPath("ArkonItemLevelBG"));
        dress(Tile(i), "InfoIcon", ArtPath("InfoIcon"));
    }
    for (const auto& panel : {upgradeItemInfo, upgradeSpecialInfo}) {
        dress(panel->object(), "Background", ArtPath("UpgradeInfoBg"));
        dress(panel->object(), "CloseButton", ArtPath("UpgradeInfoClose"));
    }
    for (std::size_t i = 0; i < buttonSprites.size(); ++i) {
        // DrawButton picks from these sprites by Offer, so they have to keep the order of
        // kButtonColors. Entry 1, for example, loads "/NewUpgradeMenu/New/ArkonItemButtonRed".
        LoadSprite(buttonSprites.at(i), ArtPath("ArkonItemButton") + kButtonColors.at(i));
    }
}

void UpgradeMenuRK::DoLocalize() {
    if (!BeginLocalize()) return;
    activeString = Localization::GetString("UpgradeMenu", "active");
    passiveString = Localization::GetString("UpgradeMenu", "passive");
    maxString = Localization::GetString("UpgradeMenu", "maxString");
    unlockAtLevel = Localization::GetString("UpgradeMenu", "unlockAtLevel");
    levelString = Localization::GetCommonString("level");
    accessLevelBeforeString = Localization::GetString("Upgrades", "upgradeAccessLevelBeforeText");
    for (int i = 0; i < 3; ++i) {
        accessLevelOrdinals.at(i) =
            Localization::GetString("Upgrades", fmt::format("upgradeAccessLevelOrdinal{}", i + 1));
    }
    // The last slot holds the general ending, for numbers that take none of the three special
    // ones.
    accessLevelOrdinals.back() = Localization::GetString("Upgrades", "upgradeAccessLevelOrdinal");
    accessLevelAfterString = Localization::GetString("Upgrades", "upgradeAccessLevelAfterText");

    for (const Table* table : {&activeGrades, &passiveGrades}) {
        for (const auto& grade : *table) {
            grade->SetDescription(Localization::GetString("Upgrades", grade->upgradeName), grade->LocalizedName());
        }
    }
}

// The frame's controls

void UpgradeMenuRK::SpecialsTabPressed() {
    if (type != Type::Active) ShowTab(Type::Active);
}

void UpgradeMenuRK::UpgradesTabPressed() {
    if (type != Type::Passive) ShowTab(Type::Passive);
}

void UpgradeMenuRK::ShowTab(Type tab) {
    const bool specials = tab == Type::Active;
    // A second finger may have opened the other tab's panel in this very frame.
    (specials ? upgradeItemInfo : upgradeSpecialInfo)->Hide();
    upgradesGroup->setActive(!specials);
    upgradesTabLight->setActive(!specials);
    specialsGroup->setActive(specials && TextureSelector::IsPhone());
    specialsGroupPad->setActive(specials && !TextureSelector::IsPhone());
    specialsTabLight->setActive(specials);
    SetText(*upgradeMenuCanvas, "HeaderLabel", specials ? activeString : passiveString);

    // Comes before Redraw, which reads the table and the selection of the new type.
    SwitchType(tab);
    Redraw();
    // On tablets Create does this instead, once for the whole visit.
    if (specials && TextureSelector::IsPhone()) PopUpSpecials();
}

void UpgradeMenuRK::Back(int /*idx*/) {
    // Runs at once, before the switch to the hub is asked for.
    SkinMenu::DoUpgradesForCurrentSkin();
    BlackScreen::SwitchScreens([this] {
        // This screen is taken down before the hub is created, so the two aren't set up at the
        // same time.
        DestroyElements();
        TransitionMenuRK2::instance->Create(TransitionMenuRK2::State::OutGame);
    });
}

void UpgradeMenuRK::BackButtonTouchDown() {
    ShowBackPressed(*upgradeMenuCanvas, true);
}

void UpgradeMenuRK::BackButtonTouchUp() {
    ShowBackPressed(*upgradeMenuCanvas, false);
}

void UpgradeMenuRK::CloseUpgradeDetails() {
    // Every type but Active uses the item panel. Close does nothing if that panel is already
    // closed.
    const bool isUpgrades = type != Type::Active;
    engine::logInfo("CloseUpgradeDetails called , isUpgrades = {}", isUpgrades ? "True" : "False");
    (isUpgrades ? upgradeItemInfo : upgradeSpecialInfo)->Close();
}

// The selection

const UpgradeMenuRK::Table& UpgradeMenuRK::CurrentTypeGrades() const {
    // Indexed by the value of `type`, so the order here has to match the order of Type; a value
    // beyond the four makes at() throw.
    const std::array tables{&activeGrades, &passiveGrades, &turret0, &turret1};
    return *tables.at(static_cast<std::size_t>(type));
}

void UpgradeMenuRK::Select(int idx) {
    // Presses are dropped while a purchase is being shown, from AniUpgrade until ActivateButtons.
    if (allowSelect) HighlightGradeByIndex(idx);
}

void UpgradeMenuRK::HighlightGradeByIndex(int idx) {
    // Selecting the same entry again costs no redraw.
    if (idx == selected) return;
    selected = idx;
    UpdateInfo();
}

void UpgradeMenuRK::SwitchType(Type newType) {
    type = newType;
    // Makes the selection below count as a change. If entry 2 was selected in the old tab,
    // HighlightGradeByIndex would otherwise return early and leave the old tab's information
    // standing.
    selected = 0;
    if (allowSelect) HighlightGradeByIndex(kFirstSelection);
}

void UpgradeMenuRK::ResearchCheck() const {
    const Table& table = CurrentTypeGrades();
    // The range is tested before the table is read, so an empty table or a selection of -1 is
    // passed over. The check only logs and changes nothing.
    if (create && selected >= 0 && selected < std::ssize(table) && !table[selected]->IsMaxed()) {
        engine::logInfo("Here = {}", selected);
    }
}

void UpgradeMenuRK::ActivateButtons() {
    if (allowSelect) HighlightGradeByIndex(selected);
    UpdateInfo();
    // Ends the pause in selecting that AniUpgrade began.
    allowSelect = true;
}

void UpgradeMenuRK::UpdateInfo() {
    ResearchCheck();
    UpdateLabelsAndButtons();
}

// What the two tabs share

void UpgradeMenuRK::AniUpgrade() {
    // Selecting stays off until ActivateButtons turns it on again.
    allowSelect = false;
    PlayClip(Purchased);
    engine::logInfo("Research3");
    // Runs from the money before the purchase to the money after it, so levelScore has to be
    // reduced before this is called.
    moneyLabel->StartTotalMoneyAnimation(Level::instance->prevLevelScore, Level::instance->levelScore);
    // Names the special just researched; on the other tab, -1 stands for none.
    Redraw(type == Type::Active ? selected : -1);
}

void UpgradeMenuRK::Redraw(int special) {
    UpdateInfo();
    // The cells of tablets are left alone here; those who change them call
    // CheckEnoughMoneySpecials themselves.
    if (TextureSelector::IsPhone()) CheckEnoughMoneySpecials(special);
    if (upgradeItemInfo->IsOpen()) UpdateUpgradeDetails();
    if (upgradeSpecialInfo->IsOpen()) UpdateSpecialInfo();
}

UpgradeMenuRK::Offer UpgradeMenuRK::OfferOf(const Upgrade& grade) {
    // The order matters: a maxed upgrade is reported as such whatever its price and the money.
    // Otherwise, with a price of 500, 499 is refused, while 500 gives FirstLevel at level 0 and
    // NextLevel from level 1 on.
    if (grade.IsMaxed()) return Maximum;
    if (Level::instance->levelScore < grade.price) return Refused;
    return grade.level > 0 ? NextLevel : FirstLevel;
}

std::string UpgradeMenuRK::PriceText(const Upgrade& grade, Offer offer, bool whole) const {
    if (offer == Maximum) return maxString;
    // The whole form cuts the fraction off rather than rounding: 1500.75 becomes "$1500".
    return whole ? fmt::format("${}", static_cast<std::int64_t>(grade.price)) : "$" + engine::formatFloat(grade.price);
}

void UpgradeMenuRK::DrawButton(PriceButton& button, const Upgrade& grade, Offer offer, bool whole) const {
    // The offer decides both the picture and the press: a maxed or refused upgrade shows its
    // button but can't be pressed.
    button.Show(buttonSprites.at(offer), PriceText(grade, offer, whole), offer == FirstLevel || offer == NextLevel);
}

void UpgradeMenuRK::DrawLevel(SceneObject& card, const Upgrade& grade, bool namesMaximum) const {
    // At level 0 the badge and its text are both hidden. From level 1 on the text reads like
    // "2/5", or is the word for the maximum if the caller wants it named.
    card.child("LevelBg").setActive(grade.level > 0);
    card.child("Level").setActive(grade.level > 0);
    SetText(card, "Level",
            namesMaximum && grade.IsMaxed() ? maxString : fmt::format("{}/{}", grade.level, grade.maxLevel));
}

std::string UpgradeMenuRK::AccessLevelText(int accessLevel) const {
    // 1st, 2nd and 3rd, but 11th to 13th, 21st, 111th.
    const int lastDigit = accessLevel % 10;
    // The last two digits decide: 112 leaves 12 and takes the general ending in slot 3, while 22
    // isn't a teen and takes slot 1 by its last digit. A last digit of 0, as in 10, also goes to
    // slot 3.
    const bool teen = accessLevel % 100 >= 11 && accessLevel % 100 <= 13;
    const int ending = !teen && lastDigit >= 1 && lastDigit <= 3 ? lastDigit - 1 : 3;
    const std::string number = fmt::format("{}{}", accessLevel, accessLevelOrdinals.at(ending));

    // A line that wraps keeps the number with the shorter of the words beside it.
    constexpr std::string_view kNoBreak = "\xC2\xA0";
    // Compares characters rather than bytes, as letters outside ASCII take several bytes in UTF-8.
    // With 9 characters before and 5 after, the number is tied to the words after it; a tie goes
    // to those before.
    const bool withBefore =
        engine::decodeUtf8(accessLevelBeforeString).size() <= engine::decodeUtf8(accessLevelAfterString).size();
    return fmt::format("{}{}{}{}{}", accessLevelBeforeString, withBefore ? kNoBreak : " ", number,
                       withBefore ? " " : kNoBreak, accessLevelAfterString);
}

std::string UpgradeMenuRK::LevelTitle(const Upgrade& grade) const {
    // An upgrade not yet bought, at level 0, is titled as level 1.
    return fmt::format("{} {}", levelString, std::max(grade.level, 1));
}

engine::Rect UpgradeMenuRK::FindInfoPos(engine::Rect rect, bool left) {
    // Takes x and y as the middle of the rectangle. For 200 by 100 around 0, the left part starts
    // at -100 and is 150 wide, the right one starts at 50 and is 50 wide, so they meet without
    // overlapping. Both start at y -50 and are 80 high.
    return {rect.x + rect.width * (left ? -0.5f : 0.25f), rect.y - 0.5f * rect.height,
            rect.width * (left ? 0.75f : 0.25f), 0.8f * rect.height};
}

engine::Rect UpgradeMenuRK::FindUpgradeNamePos(engine::Rect rect) {
    // A strip just outside the edge: for a height of 100 around 0 it runs from -60 to -50, where
    // the rectangle begins.
    return {rect.x - 0.5f * rect.width, rect.y - 0.6f * rect.height, rect.width, 0.1f * rect.height};
}

std::string UpgradeMenuRK::CheckText(std::string_view inText) {
    constexpr std::string_view kPrefix = "upgrade";
    // Cuts by length alone, so the text is expected to start with the prefix: "upgradeArmor" gives
    // "Armor". The minimum keeps substr from throwing on a shorter text, which comes back empty.
    return std::string(inText.substr(std::min(kPrefix.size(), inText.size())));
}

}  // namespace arkon
