#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "progression/achievements/Achievements.h"

namespace arkon {

/// The registry of achievements. Events reach it only in the editor; a shipped game drops them.
class AchievmentMain : public engine::Component {
public:
    enum class AchievementID {
        Defender = 1000001,
        Untouchable,
        Interceptor,
        Tactician,
        Merciful,
        NoMercy,
        Caesar,
        Bombardier,
        Miner,
        BadSanta = 10000010,
        Ripper,
        BigSpender,
        GrandShocker,
        Lucky,
        EnergyWaster,
        BronzeArkon,
        SilverArkon,
        GoldArkon,
        BronzePower,
        SilverPower,
        GoldPower,
        Millionaire,
        God,
        Veteran,
        Unstoppable,
        Unachievable,
        StarWarrior,
        Cleaner,
        BossKiller,
        EagleEye
    };

    static inline engine::Ref<AchievmentMain> instance;

    engine::Transient<std::map<AchievementID, std::unique_ptr<IAchievable>>> allachievs;

    void onCreate() override { instance = this; }

    void Init();
    static void SendEvent(AchievementID id, const AchievementData& data);
    /// The achievement's name at the platform's service. None has one yet, so they share their save keys.
    static std::string AchievementToString(AchievementID /*id*/) { return ""; }

    /// Signs in to the platform's service, on the iPhone.
    static void CheckAuthentificate();
    void Result(bool res);
    static void ShowLeaderBoard() { CheckAuthentificate(); }
    static void ShowAchievementsUI() { CheckAuthentificate(); }
    static void SendLeaderBoard(int /*score*/) {}
};

}  // namespace arkon
