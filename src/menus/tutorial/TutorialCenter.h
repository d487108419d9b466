#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace arkon {

/// The hub's one-time tutorials.
class TutorialCenter : public engine::Component {
public:
    enum class TutorialsType : std::uint8_t { uranus, specials, welcome };

    static inline engine::Ref<TutorialCenter> instance;

    void ShowTutorial(TutorialsType /*type*/) {}
};

}  // namespace arkon
