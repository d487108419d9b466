/*
 * Fills the registry of achievements and passes events on to them. Init asks for the sign-in, then
 * creates one object for each listed ID with the total it needs. SendEvent finds the object by ID
 * and leaves the counting to its UpdateData. The static functions work through `instance`, so the
 * component has to be created, and Init run, before events can count.
 */
#include "progression/achievements/AchievmentMain.h"

#include "engine/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameService.h"

namespace arkon {
namespace {

using Id = AchievmentMain::AchievementID;

// `Kind` decides how events are counted. Running it again for an ID destroys the old object and
// puts a new one in its place, which reads its progress from the store.
template <class Kind>
void addAll(AchievmentMain& registry, std::initializer_list<std::pair<Id, int>> needs) {
    for (const auto& [id, need] : needs) {
        (*registry.allachievs)[id] = std::make_unique<Kind>(AchievmentMain::AchievementToString(id), need);
    }
}

}  // namespace

void AchievmentMain::Init() {
    using enum AchievementID;
    CheckAuthentificate();
    // These add up the amounts sent to them: a need of 1 is met by the first positive amount,
    // while BigSpender goes on until the sum is 100000.
    addAll<ParentAchive>(*this, {{Defender, 2},          {Untouchable, 5}, {Interceptor, 10},
                                 {Tactician, 5},         {Merciful, 20},   {NoMercy, 10},
                                 {Caesar, 100},          {Bombardier, 50}, {Miner, 50},
                                 {BadSanta, 50},         {Ripper, 50},     {BigSpender, 100000},
                                 {GrandShocker, 100},    {Lucky, 3},       {EnergyWaster, 3},
                                 {BronzeArkon, 1},       {SilverArkon, 1}, {GoldArkon, 1},
                                 {BronzePower, 1},       {SilverPower, 1}, {GoldPower, 1},
                                 {Millionaire, 1000000}, {God, 1},         {StarWarrior, 50},
                                 {Cleaner, 50},          {EagleEye, 20}});
    // Here the need is a number of different levels, and for BossKiller below a number of
    // different bosses.
    addAll<LevelAchieve>(*this, {{Veteran, 20}, {Unstoppable, 40}, {Unachievable, 60}});
    addAll<BossAchieve>(*this, {{BossKiller, 3}});
}

// The data has to be of the kind that the ID's class reads: an int sent to Veteran gains nothing.
// An ID that isn't registered is ignored.
void AchievmentMain::SendEvent(AchievementID id, const AchievementData& data) {
    if (engine::device().platform != engine::Platform::Editor) return;
    if (const auto found = instance->allachievs->find(id); found != instance->allachievs->end()) {
        found->second->UpdateData(data);
    }
}

void AchievmentMain::CheckAuthentificate() {
    // Both leaderboard and achievement screens come through here, so a player who is already
    // signed in isn't asked again.
    if (engine::device().platform != engine::Platform::IPhone || engine::gameService().isSignedIn()) return;
    engine::gameService().signIn({*instance, &AchievmentMain::Result});
}

void AchievmentMain::Result(bool res) {
    engine::logInfo("Authentificate = {}", res);
}

}  // namespace arkon
