#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/IProccess.h"
#include "engine/Resettable.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/SceneObject.h"

namespace arkon {

/// The state of the whole app: the pause, the current screen, the input processes and the research clock.
class GUIMain : public engine::Component {
public:
    enum class Screens : std::uint8_t {
        MainMenu,
        ProfileMenu,
        LevelSelectMenu,
        OptionsMenu,
        TransitionMenu,
        SpecialsMenu,
        UpgradeMenu,
        GameScreen,
        MissionMenu,
        TurretMenu,
        BossFight,
        Shop,
        HelpMenu,
        Comics,
        TurretUpgradeMenu,
        Survival
    };

    static inline engine::Ref<GUIMain> instance;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// A process is an entity, and leaves the list by itself when it is destroyed.
    void AddProccess(IProccess& proc);
    void RemoveProccess(IProccess& proc);

    static Screens CurrentScreen() { return currentScreen; }
    /// Also lets the main camera draw the battlefield for a battle screen, and nothing for any other.
    static void SetScreenSettings(Screens screen);
    static void SetScreen(Screens screen) { currentScreen = screen; }

    static bool IsPause() { return pause; }
    /// Stops game time, the tower, the camera shake, the level and the effect sounds. Music plays on.
    static void SetPause();
    static void SetUnPause();
    /// For a replay, which restarts the level at once.
    static void SetUnPauseWithoutSound();

    void CheckTime();

    /// The date that research is timed against.
    static engine::DateTime CurrentDateTime() { return currentDateTime; }
    void SetDate(engine::DateTime date);
    void AddSecond();

    /// A money label: "12,345", "1,500k", "2,000m", "5,000b".
    static std::string GetFormatValue(float val);

    bool InternetConnection() const { return internetConnection; }
    void MessageReceivedInt(int num);
    void MessageReceivedString(const std::string& num);
    void MessageReceivedFloat(float num);

private:
    static void Resume();

    static inline engine::Resettable<float> timeScalePrePause{1};
    static inline engine::Resettable<bool> pause;
    static inline engine::Resettable<Screens> currentScreen;
    static inline engine::Resettable<engine::DateTime> currentDateTime{engine::kEarliestDate};

    std::vector<engine::Ref<IProccess>> proccesses;
    engine::LayerMask maskCameraMainReset = 0;
    bool internetConnection = false;
};

}  // namespace arkon
