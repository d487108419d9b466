/*
 * Maps a share of time to a share of change by handing each easing to its glm function, after
 * settling both ends itself.
 */
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float eased(Ease ease, float time) {
    // The ends must be exact, not merely close: tweenProperty compares progress with 1 to set its
    // target value without rounding. This also keeps glm's functions to times between 0 and 1.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return time;
        case Ease::OutQuad: return glm::quadraticEaseOut(time);
        case Ease::OutCubic: return glm::cubicEaseOut(time);
        case Ease::OutQuart: return glm::quarticEaseOut(time);
        case Ease::OutQuint: return glm::quinticEaseOut(time);
        case Ease::InBack: return glm::backEaseIn(time);
        case Ease::OutBack: return glm::backEaseOut(time);
        case Ease::InOutBack: return glm::backEaseInOut(time);
        case Ease::InElastic: return glm::elasticEaseIn(time);
        case Ease::OutElastic: return glm::elasticEaseOut(time);
        case Ease::InOutElastic: return glm::elasticEaseInOut(time);
        case Ease::OutBounce: return glm::bounceEaseOut(time);
    }
    // Each enumerator returns above, so only a value cast from outside the enum gets here, and it
    // moves linearly.
    return time;
}

}  // namespace engine
