#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class ClipPlayer;

/// Drives the clip player on its object by named states, each playing the clip of its name, all at one speed.
class Animator : public Component {
public:
    /// Enters the state with a short blend. A state whose clip is still playing just goes on.
    void play(std::string_view state);
    /// Empty before the first.
    const std::string& state() const { return *current; }

    void setSpeed(float speed);

private:
    Ref<ClipPlayer> player() const;

    Transient<std::string> current;
};

}  // namespace engine
