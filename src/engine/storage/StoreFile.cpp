/*
 * Loads one set of entries through a storage driver, falling back to the backup, and writes it
 * back when it has changed. A file that can't be read or decoded is renamed out of the way, so
 * that later saves neither overwrite it nor turn it into the backup. If that rename fails, blocked
 * stops further saves.
 */
#include "engine/storage/StoreFile.h"

#include "engine/Log.h"

namespace engine {

StoreFile::StoreFile(StorageDriver& storage, std::string name) : driver(storage), stem(std::move(name)) {
    // After falling back to the backup, savedBytes is left alone, since the main file doesn't hold
    // these entries. Otherwise it records the starting state, so saving unchanged entries writes
    // nothing.
    if (!load(fileName()) && load(backupName())) {
        logError("Loaded the backup {} instead of {}", driver.describe(backupName()), fileName());
    } else {
        savedBytes = encodeEntries(entries);
    }
}

bool StoreFile::save() {
    std::string bytes = encodeEntries(entries);
    if (bytes == savedBytes) return true;
    if (blocked) {
        logError("Could not save {}: a damaged file is in the way", driver.describe(fileName()));
        return false;
    }
    if (!write(fileName(), bytes, backupName())) return false;
    // Updated only after a successful write, so a failed save is tried again on the next call.
    savedBytes = std::move(bytes);
    return true;
}

bool StoreFile::saveCopy() {
    return write(unusedName("copy"), encodeEntries(entries), "");
}

// Counts up from 1 to the first free name, such as "store.copy-1.json" and then
// "store.copy-2.json", so earlier copies are kept.
std::string StoreFile::unusedName(std::string_view label) const {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.{}-{}.json", stem, label, number);
        if (!driver.exists(name)) return name;
    }
}

bool StoreFile::load(const std::string& name) {
    if (!driver.exists(name)) return false;
    std::string bytes;
    if (const std::error_code error = driver.read(name, bytes)) {
        setAside(name, fmt::format("cannot be read ({})", error.message()));
        return false;
    }
    auto loaded = decodeEntries(bytes);
    if (!loaded) {
        setAside(name, "is damaged or comes from a newer version");
        return false;
    }
    // Replaced only once the whole file has been decoded, so a failed load leaves the entries as
    // they were.
    entries = std::move(*loaded);
    return true;
}

void StoreFile::setAside(const std::string& name, const std::string& fault) {
    const std::string aside = unusedName("damaged");
    if (const std::error_code error = driver.rename(name, aside)) {
        blocked = true;
        logError("{} {} and could not be set aside: {}", driver.describe(name), fault, error.message());
    } else {
        logError("{} {}; it was set aside as {}", driver.describe(name), fault, aside);
    }
}

bool StoreFile::write(const std::string& name, const std::string& bytes, const std::string& backup) {
    const std::error_code error = driver.write(name, bytes, backup);
    if (error) logError("Could not save {}: {}", driver.describe(name), error.message());
    return !error;
}

}  // namespace engine
