/*
 * Holds the failure path of `Ref`, which keeps logging out of the header.
 */
#include "engine/scene/Ref.h"

#include "engine/Log.h"

namespace engine {

void detail::followDeadReference(const char* where) {
    logError("Followed an empty or dead reference: {}", where);
    throw DeadReference{};
}

}  // namespace engine
