#pragma once

#include "engine/platform/Calendar.h"

namespace arkon {

/// Something that is paid for at once and gained when a stretch of calendar time has passed.
class IResearchable {
public:
    virtual ~IResearchable() = default;

    /// When the running research ends.
    virtual engine::DateTime NeedTime() const = 0;
    /// How long the running or the next research takes.
    virtual engine::TimeSpan ResearchTime() const = 0;
    virtual bool IsResearchable() const = 0;
    virtual bool IsResearching() const = 0;

    virtual void LoadResearchInfo() = 0;
    virtual void StartResearch() = 0;
    /// True when this call ended the research.
    virtual bool CheckResearching() = 0;
    virtual void OnResearchEnd() = 0;
};

}  // namespace arkon
