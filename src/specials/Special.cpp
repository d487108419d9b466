/*
 * Runs the charges and the cooldown clock of a special. Reset loads the saved level, derives the
 * balance values from it and fills the clock; UseSpecial spends a charge and empties the clock;
 * Repeat then moves it on frame by frame until the special is ready again. The clock stands still
 * while allowToRepeat is false, which subclasses use to delay the cooldown.
 */
#include "specials/Special.h"

#include <algorithm>

#include "battle/tower/ArkonScript.h"
#include "core/save/Prefs.h"
#include "core/settings/XMLTest.h"
#include "engine/scene/Time.h"
#include "specials/SpecialsLogic.h"
#include "specials/hud/MessagePlaneMain.h"

namespace arkon {

namespace {
constexpr float kSoundFadeSeconds = 1;
}

void Special::setSettings(const std::string& name) {
    coolDownTotal = XMLTest::GetFloat(name, "CoolDown");
    // The levels above the first are counted in float: a damaged save's least integer would overflow an int.
    coolDown = coolDownTotal - XMLTest::GetFloat(name, "CoolDownMinus") * (static_cast<float>(levelSpecial) - 1);
    // Reading the settings also refills the charges, so a call in mid-battle would give back those
    // already spent.
    countOfUseSpecial = XMLTest::GetInt(name, "CountOfUse");
    zennarNullCooldown = XMLTest::GetFloat(name, "ZennarNullCoolDown");
    scoreNullCooldown = XMLTest::GetFloat(name, "ScoreNullCoolDown");
}

float Special::ReadLevelled(const std::string& section, std::string_view base, std::string_view perLevel) const {
    return XMLTest::GetFloat(section, base) + ReadGain(section, perLevel);
}

float Special::ReadGain(const std::string& section, std::string_view perLevel) const {
    // The first level adds nothing: with 2 per level, level 1 gains 0 and level 4 gains 6.
    return XMLTest::GetFloat(section, perLevel) * (static_cast<float>(levelSpecial) - 1);
}

void Special::DoLocalize() {
    if (BeginLocalize()) viewName = Localization::GetString("Upgrades", SaveKey() + "Name");
}

int Special::SavedLevel() const {
    // A damaged save may hold more levels than research gives, which would make the cooldown negative.
    return std::min(Prefs::GetIntOr(SaveKey(), 0), XMLTest::GetInt(SaveKey(), "MaxLevel"));
}

void Special::Reset() {
    // The order matters: setSettings computes from levelSpecial, and FillClock copies the coolDown
    // that setSettings has just worked out.
    levelSpecial = SavedLevel();
    bought = levelSpecial > 0;
    setSettings("special" + specialName);
    FillClock();
    // FillClock has marked the special active, so this must follow it to keep an unresearched one
    // inactive.
    activeSpecial = bought;
    allowToRepeat = true;
}

void Special::Repeat() {
    if (!allowToRepeat || !bought || countOfUseSpecial < 1) return;

    // This also keeps a cooldown of zero from reaching the division below.
    if (time >= coolDown) {
        activeSpecial = true;
        percentage = 1;
        return;
    }
    // The share is taken before the clock moves, so the notice comes one frame before
    // activeSpecial is set: at 9.9 of 10 seconds, a frame of 0.2 announces, and the next call
    // activates.
    percentage = time / coolDown;
    time += engine::frameTime();
    if (time >= coolDown) AnnounceReady();
}

void Special::UseSpecial() {
    activeSpecial = false;
    TimeReset();
    if (--countOfUseSpecial <= 0) {
        bought = false;
        levelSpecial = 0;
    }
    ++ArkonScript::instance->usedSpecials;
}

void Special::CancelSpecial() {
    FillClock();
    if (++countOfUseSpecial > 0) bought = true;
    --ArkonScript::instance->usedSpecials;
}

void Special::NullCoolDown() {
    // A special that is already ready gets no second notice.
    if (activeSpecial) return;
    AnnounceReady();
    FillClock();
}

void Special::StopSound() {
    if (audioSource) audioSource->SetToOff(kSoundFadeSeconds);
}

void Special::TimeReset() {
    time = 0;
    percentage = 0;
}

void Special::FillClock() {
    time = coolDown;
    percentage = 1;
    activeSpecial = true;
}

void Special::AnnounceReady() {
    if (SpecialsLogic::IsSpecialInHots(*this) != SpecialsLogic::kNoSlot) return;  // Its button shows that.
    MessagePlaneMain::AddNotification(viewName + " " + Localization::GetCommonString("ready"), icon);
}

}  // namespace arkon
