#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/localization/ILocalized.h"
#include "engine/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/SceneObject.h"

// Where a phone build would meet its store's services. Nothing in the game calls these.
namespace arkon {

/// Leaderboards and achievements.
class gc : public engine::Component {
public:
    void Authenticate() {}
    void ReportAchievement(const std::string& /*achievementid*/) {}
    void ReportScore(const std::string& /*leaderboardid*/, std::int64_t /*score*/) {}
    void ShowAchievements() {}
    void ShowLeaderboard() {}
    void NullMe(bool success) { engine::logInfo("Active = {}", success); }
};

/// Local notifications.
class InfoCenter : public engine::Component, public ILocalized {
public:
    static inline engine::Ref<InfoCenter> instance;

    std::string pushDailyMessage;

    void onCreate() override { instance = this; }

    void RegisterNotifications() {}
    void ScheduleNotification(engine::DateTime /*newFireDate*/) {}
    void DoLocalize() override {
        if (BeginLocalize()) pushDailyMessage = Localization::GetString("InformaionCenter", "pushDailyGift");
    }
};

/// Scene data that any class may read.
class SharedData : public engine::Component {
public:
    static inline engine::Ref<SharedData> instance;

    engine::Ref<engine::SceneObject> cube;
    std::vector<engine::Color> colors;

    void onCreate() override { instance = this; }
};

}  // namespace arkon
