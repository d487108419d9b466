#pragma once

#include <compare>
#include <filesystem>
#include <ostream>

#include "engine/storage/StoreEntries.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

namespace robustness {

/// What only ever grows while the first profile plays on.
struct Standing {
    int level = 1;  ///< Counted on through the difficulties.
    int points = 0;
    int upgradeLevels = 0;

    auto operator<=>(const Standing&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const Standing& standing);

/// The real game, saving in a folder on disk.
harness::Options gameSavingIn(const harness::TemporaryFolder& folder);

/// What the folder's store file holds at this moment. A file that is there but can't be read fails the test.
engine::StoreEntries flushedEntries(const harness::TemporaryFolder& folder);
Standing flushedStanding(const harness::TemporaryFolder& folder);
/// Starts the game on the folder, as far as the hub. Any error line fails the test.
Standing standingAtNextStart(const harness::TemporaryFolder& folder);

}  // namespace robustness
