/*
 * Holds the life cycle shared by the upgrades: reading the level from the save, pricing the next
 * one, paying, and gaining it at once or after a research. The save is the authority, and the
 * fields are copies that Check and LoadResearchInfo refresh. BuyThis pays and then either calls
 * GainLevel or starts the research, whose end CheckResearching notices and OnResearchEnd turns
 * into the same GainLevel.
 */
#include "progression/upgrades/Upgrade.h"

#include <algorithm>
#include <cmath>

#include "battle/level/Level.h"
#include "core/app/GUIMain.h"
#include "core/localization/Localization.h"
#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "engine/Log.h"
#include "engine/platform/NumberText.h"
#include "progression/achievements/AchievmentMain.h"
#include "specials/hud/MessagePlaneMain.h"

namespace arkon {

namespace {

constexpr std::string_view kMoneyKey = "playerScore";
// Not a date, so parsing it yields no end time.
constexpr std::string_view kNoResearch = "-1";

}  // namespace

void Upgrade::setSettings(const std::string& section) {
    maxLevel = XMLTest::GetInt(section, "MaxLevel");
    accessLevel = XMLTest::GetInt(section, "AccessLevel");
    isResearchable = XMLTest::GetInt(section, "Researchable") != 0;
    // The start values are kept apart because Check computes each price from them, not from the
    // previous price.
    price = startPrice = XMLTest::GetFloat(section, "Price");
    priceAddKoef = XMLTest::GetFloat(section, "PriceAddKoef");
    researchTime = std::chrono::seconds(XMLTest::GetInt(section, "ResearchTime"));
    zennars = startZennars = XMLTest::GetFloat(section, "Zennars");
    needTime.reset();
}

// Levels and prices

int Upgrade::SavedLevel() const {
    // The inner max keeps the upper bound from falling below 0, which std::clamp doesn't allow. A
    // missing level counts as 0.
    return std::clamp(Prefs::GetIntOr(upgradeName, 0), 0, std::max(maxLevel, 0));
}

// Refreshes level, prices and research time from the save, and returns whether at least one level
// is owned. Subclasses call it before they use level.
bool Upgrade::Check() {
    buy = false;
    if (upgradeName.empty()) return false;

    level = SavedLevel();
    // The price is that of the next level, or of the last one when maxed. With a start price of
    // 100, a factor of 0.5 and level 2, it is 100 + 50 * 2 = 200. The Zennar price is a plain
    // multiple: from 10 it becomes 0.5 * 10 * 3 = 15.
    const auto pricedLevel = static_cast<float>(IsMaxed() ? level : level + 1);
    price = startPrice + priceAddKoef * startPrice * (pricedLevel - 1);
    zennars = priceAddKoef * startZennars * pricedLevel;

    // The time grows by compounding: 60 seconds with a factor of 0.5 become 60 * 2.25 = 135 at
    // level 2.
    const double slowing = std::pow(1.0 + XMLTest::GetFloat(upgradeName, "ResearchTimeAddKoef"), level);
    researchTime = std::chrono::seconds(engine::toInt(slowing * XMLTest::GetInt(upgradeName, "ResearchTime")));

    buy = level > 0;
    return buy;
}

bool Upgrade::IsLocked() const {
    return Level::instance->levelAccess + Level::instance->DifficultyLevelAdd() < accessLevel;
}

// The order decides which reason is given: locked comes before maxed, and maxed before money. A
// running research is also reported as NotEnoughMoney. The currency makes no difference.
BuyResult Upgrade::IsBuyAble(Moneta /*moneta*/) const {
    if (IsLocked()) return BuyResult::AccessLevelIsToBig;
    if (SavedLevel() >= maxLevel) return BuyResult::GradeMaxed;
    const bool affordable = price <= Prefs::GetFloatOr(kMoneyKey, 0);
    return affordable && !IsResearching() ? BuyResult::AllowToBuy : BuyResult::NotEnoughMoney;
}

void Upgrade::BuyThis(Moneta moneta) {
    if (IsBuyAble(moneta) != BuyResult::AllowToBuy) return;
    Pay();
    if (isResearchable) {
        StartResearch();
    } else {
        GainLevel();
        AchievmentMain::SendEvent(AchievmentMain::AchievementID::BigSpender, engine::toInt(price));
    }
    // One flush for the payment together with the level or the research end.
    Prefs::Save();
}

void Upgrade::Pay() const {
    const float left = Prefs::GetFloatOr(kMoneyKey, 0) - price;
    Prefs::SetFloat(kMoneyKey, left);
    Level::instance->prevLevelScore = Level::instance->levelScore;
    Level::instance->levelScore = std::trunc(left);
}

void Upgrade::GainLevel() {
    // The level has to be in the save before Call, whose Check reads it from there. DoWhenBuy
    // comes last and sees the new level.
    Prefs::SetInt(upgradeName, SavedLevel() + 1);
    Call();
    DoWhenBuy();
}

void Upgrade::Save() const {
    Prefs::SetInt(upgradeName + "Reset", SavedLevel());
}

// Puts back the level that Save stored under the second key, or 0 if none was. Only the save
// changes; the fields follow at the next Check.
void Upgrade::Reset() const {
    Prefs::SetInt(upgradeName, Prefs::GetIntOr(upgradeName + "Reset", 0));
}

// Texts

std::string Upgrade::ZennarsText() const {
    const std::string unit = Localization::GetCommonString("zennars");
    // During a research the price shrinks with the time left: 20 Zennars with 30 of 120 seconds to
    // go show as 5.
    if (IsResearching()) return engine::formatFloat(zennars * ResearchShareLeft()) + unit;
    return engine::formatFloat(GetZennarRound(zennars)) + " " + unit;
}

void Upgrade::SetDescription(std::string desc, std::string icText) {
    BuyAble::SetDescription(std::move(desc));
    iconText = std::move(icText);
}

std::string Upgrade::LocalizedName() const {
    return Localization::GetString("Upgrades", upgradeName + "Name");
}

// Research

engine::TimeSpan Upgrade::ResearchTimeLeft() const {
    // Kept between zero and the full research time, so the share below stays within 0 and 1 even
    // if the clock has jumped.
    return std::max(std::min(NeedTime() - GUIMain::CurrentDateTime(), researchTime), engine::TimeSpan::zero());
}

float Upgrade::ResearchShareLeft() const {
    // Avoids dividing by zero for a research that takes no time.
    if (researchTime.count() <= 0) return 0;
    return std::chrono::duration<float>(ResearchTimeLeft()) / researchTime;
}

std::optional<engine::DateTime> Upgrade::SavedNeedTime() const {
    return engine::parseDateTime(Prefs::GetString(upgradeName + "NeedTime", kNoResearch));
}

void Upgrade::SetNeedTime(std::optional<engine::DateTime> end) {
    Prefs::SetString(upgradeName + "NeedTime", end ? engine::formatDateTime(*end) : std::string(kNoResearch));
    // Read back instead of assigned, so that needTime equals what the saved text can express.
    // CheckResearching compares the two and would otherwise ignore the research if formatting
    // dropped a fraction.
    needTime = SavedNeedTime();
}

void Upgrade::LoadResearchInfo() {
    needTime = SavedNeedTime();
    engine::logInfo("Is reseaching = {} Name = {}", IsResearching(), upgradeName);
}

void Upgrade::StartResearch() {
    engine::logInfo("Start = {}", IsResearching());
    // A running research keeps its end time; a second start doesn't extend it.
    if (!isResearchable || IsResearching()) return;
    SetNeedTime(GUIMain::CurrentDateTime() + researchTime);
    engine::logInfo("researchTime = {} Need Time = {}", engine::formatDateTime(GUIMain::CurrentDateTime()),
                    engine::formatDateTime(NeedTime()));
}

bool Upgrade::CheckResearching() {
    // A different end in the save means that another profile has become the current one, and isn't loaded yet.
    if (!isResearchable || !needTime || needTime != SavedNeedTime()) return false;

    const engine::DateTime now = GUIMain::CurrentDateTime();
    if (now >= *needTime) {
        OnResearchEnd();
        return true;
    }
    // A clock that was set back costs the player no more than starting over.
    if (*needTime > now + researchTime) SetNeedTime(now + researchTime);
    return false;
}

void Upgrade::OnResearchEnd() {
    // The end is cleared before the level is gained, so the next check finds no research and can't
    // grant the level twice.
    SetNeedTime(std::nullopt);
    MessagePlaneMain::AddNotification(LocalizedName() + Localization::GetString("Upgrades", "researchCompleted"));
    GainLevel();
    Prefs::Save();
    engine::logInfo("EndResearch");
}

}  // namespace arkon
