#pragma once

#include "specials/SpecialContinious.h"

namespace arkon {

/// Slows game time for so many real seconds. The tower's weapons keep their pace.
class SpecialTimeSlow : public SpecialContinious {
public:
    float timeScale = 1;

    void setSettings(const std::string& name) override;
    void TurnOn() override;
    void OnTurnOff() override;

private:
    enum Clip { Start, End };

    void Timer() override;

    bool playEnd = false;  ///< The end sound has been started.
};

}  // namespace arkon
