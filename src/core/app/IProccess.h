#pragma once

#include <string_view>

namespace arkon {

/// Input handling that GUIMain runs every frame, paused or not.
class IProccess {
public:
    virtual ~IProccess() = default;

    virtual void Proccess() = 0;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool enable) = 0;
    /// Its name in the log.
    virtual std::string_view Text() const = 0;
};

}  // namespace arkon
