/*
 * Gives typed access to two files of entries, one for ordinary values and one for credentials.
 * Setters of ordinary values change memory until save is called, while credential changes are
 * saved at once. The getters share find, which treats a missing key and a value of another kind
 * alike.
 */
#include "engine/storage/Store.h"

namespace engine {
namespace {

// get_if checks the stored kind without converting: an entry set as the integer 3 and read as a
// float gives nothing, and so the caller's fallback.
template <class Kind>
std::optional<Kind> find(const StoreEntries& entries, std::string_view key) {
    const auto entry = entries.find(key);
    const Kind* value = entry == entries.end() ? nullptr : std::get_if<Kind>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

std::vector<std::string> Store::keys() const {
    std::vector<std::string> all;
    all.reserve(file.entries.size());
    for (const auto& entry : file.entries) all.push_back(entry.first);
    return all;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    return find<std::string>(file.entries, key).value_or(std::string(fallback));
}

int Store::getInt(std::string_view key, int fallback) const {
    return find<int>(file.entries, key).value_or(fallback);
}

float Store::getFloat(std::string_view key, float fallback) const {
    return find<float>(file.entries, key).value_or(fallback);
}

void Store::setString(std::string_view key, std::string_view value) {
    // Assigning replaces the kind along with the value, so a key holds one value at a time
    // whatever it held before.
    file.entries[std::string(key)] = std::string(value);
}

void Store::setInt(std::string_view key, int value) {
    file.entries[std::string(key)] = value;
}

void Store::setFloat(std::string_view key, float value) {
    file.entries[std::string(key)] = value;
}

void Store::remove(std::string_view key) {
    file.entries.erase(std::string(key));
}

std::optional<std::string> Store::credential(std::string_view name) const {
    return find<std::string>(credentials.entries, name);
}

// Writes the credentials alone; unsaved ordinary entries stay unsaved. When the write fails, the
// new secret still remains in memory and the next credential save tries again.
bool Store::setCredential(std::string_view name, std::string_view secret) {
    credentials.entries[std::string(name)] = std::string(secret);
    return credentials.save();
}

bool Store::removeCredential(std::string_view name) {
    credentials.entries.erase(std::string(name));
    return credentials.save();
}

}  // namespace engine
