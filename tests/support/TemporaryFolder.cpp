/*
 * Gives a test a folder of its own under the system's temporary directory and moves whole files in
 * and out by relative name.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace harness {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "arkon-XXXXXX";
    // mkdtemp fills in the X's in place, so afterwards `pattern` is the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TemporaryFolder::read(const std::string& name) const {
    std::ostringstream bytes;
    // A file that can't be opened reads as an empty string, just like an empty one.
    bytes << std::ifstream(folder / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace harness
