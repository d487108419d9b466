#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class ScrollView;

/// The object that answers a finger on `hit`: the nearest one from there up with a PointerListener.
Ref<SceneObject> listenerFor(Ref<SceneObject> hit);

/// Follows each finger from where it came down, and turns it into presses, taps and scrolling.
class PointerRouter {
public:
    /// Hands out this frame's touches and wheel turns.
    void route();

    /// Where a finger of this frame came down, in screen pixels.
    glm::vec2 startOf(const Touch& touch) const;
    bool isOverCanvas(int fingerId) const;

private:
    struct Finger {
        int id = 0;
        glm::vec2 start;
        Ref<SceneObject> under;  ///< The topmost blocking object, this frame.
        Ref<SceneObject> pressed;
        Ref<ScrollView> scroller;
        bool scrolling = false;
        bool lifted = false;
    };

    void begin(const Touch& touch);
    static void move(Finger& finger, const Touch& touch);
    static void lift(Finger& finger, const Touch& touch);

    std::vector<Finger> fingers;
};

}  // namespace engine
