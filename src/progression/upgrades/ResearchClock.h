#pragma once

#include "engine/scene/Component.h"

namespace arkon {

/// Keeps the research clock on the device's, to the second, and has the researches checked whenever it moves. It goes
/// by the calendar, so research runs on through pauses and while the game is closed.
class ResearchClock : public engine::Component {
public:
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace arkon
