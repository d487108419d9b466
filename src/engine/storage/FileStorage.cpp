/*
 * Stores each named file in one folder through POSIX calls and reports failures as error codes;
 * only finding or opening the folder throws. A write goes to a draft that is synced, then the old
 * file is linked as the backup, and a rename puts the draft in its place. The handle of the folder
 * serves both to hold the lock and to sync renames.
 */
#include "engine/storage/FileStorage.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/StartupError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Must be called right after the failed call, before another one can overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code readAll(int file, std::string& bytes) {
    std::array<char, 16384> block{};
    bytes.clear();
    // A count of 0 is the end of the file. A read interrupted by a signal gives -1 with EINTR and
    // is simply tried again.
    while (const ssize_t count = ::read(file, block.data(), block.size())) {
        if (count > 0) bytes.append(block.data(), count);
        if (count < 0 && errno != EINTR) return lastError();
    }
    return {};
}

std::error_code writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        // The system may take fewer bytes than offered: if it accepts 6 of 10, the next round
        // offers the remaining 4.
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) return lastError();
    }
    // The bytes must be on disk before the caller renames the draft, or a crash could leave the
    // final name on an incomplete file.
    return ::fsync(file) == 0 ? std::error_code{} : lastError();
}

std::error_code writeNewFile(const fs::path& path, std::string_view bytes) {
    ::unlink(path.c_str());  // What a crash left behind would keep its own permissions.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return lastError();
    const std::error_code error = writeAll(file, bytes);
    // The file is closed in either case, but an earlier write error takes precedence over one from
    // closing.
    return ::close(file) != 0 && !error ? lastError() : error;
}

}  // namespace

fs::path FileStorage::defaultFolder(const std::string& application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as it would make the save folder depend on the working
    // directory.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / application;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share" / application;
    throw StartupError("there is no home folder to save in; name a folder with --data-dir");
}

FileStorage::FileStorage(fs::path where) : folder(std::move(where)) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Whether the folder opens decides the outcome; the error from creating it only serves the
    // message. O_CLOEXEC keeps a program launched from here from inheriting the handle and, with
    // it, the lock.
    folderHandle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle < 0) {
        throw StartupError("cannot use the save folder {}: {}", folder.string(),
                           (error ? error : lastError()).message());
    }
    // Any other failure means a file system without locks, which is no reason to refuse to run.
    if (::flock(folderHandle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(folderHandle);
        throw StartupError("another copy of the game is already using the save folder {}", folder.string());
    }
}

FileStorage::~FileStorage() {
    ::close(folderHandle);
}

bool FileStorage::exists(const std::string& name) const {
    std::error_code error;
    // A dangling link counts as existing, and so does a name whose status can't be determined, so
    // a name is reported free only when nothing is found there.
    return fs::symlink_status(folder / name, error).type() != fs::file_type::not_found;
}

std::error_code FileStorage::read(const std::string& name, std::string& bytes) const {
    const int file = ::open((folder / name).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return lastError();
    const std::error_code error = readAll(file, bytes);
    ::close(file);
    return error;
}

std::error_code FileStorage::write(const std::string& name, const std::string& bytes, const std::string& backupName) {
    const std::string draft = name + ".tmp";
    std::error_code error = writeNewFile(folder / draft, bytes);
    // If the backup fails, the rename is skipped and the draft deleted, so the old file stays
    // under its name.
    if (!error && !backupName.empty() && exists(name)) error = keepBackup(name, backupName);
    if (!error) error = rename(draft, name);
    if (error) ::unlink((folder / draft).c_str());
    return error;
}

std::error_code FileStorage::rename(const std::string& from, const std::string& to) {
    // A rename changes the folder rather than the file, so the folder is synced afterwards to make
    // the new name last through a power cut.
    if (::rename((folder / from).c_str(), (folder / to).c_str()) != 0) return lastError();
    ::fsync(folderHandle);
    return {};
}

/// Links or copies the file instead of moving it, so there is no moment without one.
std::error_code FileStorage::keepBackup(const std::string& name, const std::string& backupName) {
    std::error_code error;
    // A hard link can't replace an existing name, so the previous backup goes first. The link
    // keeps the old contents when write renames the draft over the name; where links aren't
    // supported, a copy does the same.
    fs::remove(folder / backupName, error);
    fs::create_hard_link(folder / name, folder / backupName, error);
    if (error) fs::copy_file(folder / name, folder / backupName, error);
    return error;
}

}  // namespace engine
