#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Hears of the deeds that achievements count.
class AchievmentMain : public engine::Component {
public:
    enum class AchievementID {
        Interceptor = 1000003,
        Merciful = 1000005,
        Caesar = 1000007,
        BadSanta = 10000010,
        Ripper,
        BigSpender,
        BronzeArkon = 10000016,
        SilverArkon,
        GoldArkon,
        BronzePower,
        SilverPower,
        GoldPower
    };

    static inline engine::Ref<AchievmentMain> instance;

    void onCreate() override { instance = this; }

    void Init() {}
    static void SendEvent(AchievementID /*achieveId*/, int /*value*/) {}
};

}  // namespace arkon
