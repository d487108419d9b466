/*
 * Collects reset callbacks and runs them in the order they were registered.
 */
#include "engine/Resettable.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& resets() {
    // Built on the first call, so statics in other files can register during their own
    // initialisation.
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void detail::onReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetStatics() {
    for (const auto& reset : resets()) reset();
}

}  // namespace engine
