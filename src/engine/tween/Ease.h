#pragma once

namespace engine {

/// How a tween spreads its change over its time. "In" starts gently, "out" ends gently.
enum class Ease {
    Linear,
    OutQuad,
    OutCubic,
    OutQuart,
    OutQuint,
    InBack,  ///< The back easings overshoot once.
    OutBack,
    InOutBack,
    InElastic,  ///< The elastic easings swing like a spring.
    OutElastic,
    InOutElastic,
    OutBounce,
};

/// The share of the change that is done at `time`, a share of the duration. Exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float time);

}  // namespace engine
