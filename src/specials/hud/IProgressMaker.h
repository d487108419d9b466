#pragma once

namespace arkon {

class IProgressAble;

/// Keeps bars for things that run down.
class IProgressMaker {
public:
    virtual ~IProgressMaker() = default;

    /// Refreshes the source's bar, if it has one.
    virtual void UpdateProgress(IProgressAble& iprogress) = 0;
};

}  // namespace arkon
