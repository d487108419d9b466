#pragma once

#include <string>

#include "battle/spawning/Spawner.h"
#include "battle/spawning/WaveArrow.h"
#include "core/audio/AudioSourceRK.h"
#include "core/settings/setSettingsInterFace.h"
#include "engine/scene/Template.h"

namespace arkon {

/// A column of enemies. An arrow at the edge of the screen counts down their distance, and they enter where it ends up.
class WaveGenerator : public Spawner, public setSettingsInterFace {
public:
    engine::Ref<engine::Template> chief;  ///< May come first.
    float jediLeaderPercent = 0.5f;       ///< The chance that it doesn't.
    AudioClip warningClip;
    AudioClip arrivalClip;
    WaveArrow arrow;
    float arrowTime = 5;    ///< Seconds of warning.
    int countOfSwitch = 5;  ///< How often the arrow changes its course in that time.

    void onUpdate() override;
    void onGui() override;
    void onDestroy() override;

    std::string SettingsName() const override { return "Wave"; }
    void setSettings(const std::string& name) override;

    void CreateWave(Units waveUnits) { TakeUnits(std::move(waveUnits)); }
    /// A draw, at levels beyond the chief's own. The difficulty plays no part.
    bool NeedJediLeader(int level, int dif) const;
    int Meters() const { return engine::toInt(meters); }
    /// The distance under the arrow: "40 m.".
    std::string Caption() const;

private:
    void Begin() override;
    void Ended() override {}
    float DriftTime() const { return arrowTime / static_cast<float>(countOfSwitch); }
    void PositionTo() { arrow.Steer(DriftTime()); }
    void SwitchBack() { arrow.NextFrame(); }
    void MeterCount();
    void Arrive();

    float meters = 0;
    engine::Ref<AudioSourceRK> warning;
};

}  // namespace arkon
