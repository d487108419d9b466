/*
 * Puts the real game's scenes in place of those in the options.
 */
#include "content/Scenes.h"
#include "support/Harness.h"

namespace harness {

Options game(Options options) {
    options.scenes = arkon::content::scenes();
    return options;
}

}  // namespace harness
