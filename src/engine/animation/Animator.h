#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class ClipPlayer;

/// Drives the clip player on its object by named states. A clip that no state mentions is a state of its own name.
class Animator : public Component {
public:
    /// When the clip ends, the animator goes on to the state `next`, if one is given.
    void addState(std::string name, std::string clip, std::string next = {});

    std::string firstState;  ///< Entered at the start unless another has been by then.

    /// Enters the state with a short blend. A state whose clip is still playing just goes on.
    void play(std::string_view state);
    /// Empty before the first.
    const std::string& state() const { return *current; }

    /// One speed for all states.
    float speed() const;
    void setSpeed(float speed);

    void onStart() override;
    void onUpdate() override;

private:
    struct State {
        std::string name;
        std::string clip;
        std::string next;
    };

    const State* find(std::string_view name) const;
    Ref<ClipPlayer> player() const;

    std::vector<State> states;
    Transient<std::string> current;
};

}  // namespace engine
