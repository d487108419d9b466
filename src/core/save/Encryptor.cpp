/*
 * Brings the store and its key pair into step at start-up. CreateKeysIfNeed() ends in one of three
 * ways: a wipe when the stored size differs from dwSize, a load when the private key is there, or
 * a new pair over the existing entries.
 */
#include "core/save/Encryptor.h"

#include "core/save/Prefs.h"
#include "engine/Log.h"
#include "engine/storage/RsaKeyPair.h"
#include "engine/storage/Store.h"

namespace arkon {
namespace {

using engine::store;

constexpr std::string_view kPrivateKey = "privateKey";
constexpr std::string_view kPublicKey = "publicKey";
constexpr std::string_view kKeySize = "keySize";

/// Older saves held the private half in the clear.
void protectPrivateKey() {
    // The plain entry goes only after setCredential() has reported success, so a failed move
    // leaves the key where it was.
    if (store().has(kPrivateKey) && store().setCredential(kPrivateKey, store().getString(kPrivateKey))) {
        store().remove(kPrivateKey);
        Prefs::Save();
    }
}

}  // namespace

void Encryptor::CreateKeysIfNeed() {
    // Must come first: otherwise an older save's key would not be found as a credential below, and
    // a new pair would replace it.
    protectPrivateKey();
    const bool hasPrivateKey = store().credential(kPrivateKey).has_value();
    const int storedSize = store().getInt(kKeySize);
    if (hasPrivateKey && store().has(kKeySize)) {
        engine::logInfo(" key size is dwSize = {}  Pref.getint() {}", dwSize, storedSize);
    } else {
        engine::logInfo("No Private key");
    }

    if (storedSize != dwSize) {
        ResetPrefs();
    } else if (hasPrivateKey) {
        SetPrefs();
    } else {
        MakeKeyPair();  // Nothing is encrypted with the lost key, so the entries are still good.
    }
}

void Encryptor::ResetPrefs() {
    if (Prefs::Count() > 0 && !store().setCopyAside()) return;  // Never wipe the only copy.
    Prefs::deleteAllPrefs();
    MakeKeyPair();
}

void Encryptor::SetPrefs() {
    privateKey = store().credential(kPrivateKey).value_or("");
    publicKey = store().getString(kPublicKey);
}

void Encryptor::MakeKeyPair() {
    // Stored before the pair is generated: if that fails, the size already matches, and the next
    // check tries for a pair again instead of wiping the entries.
    store().setInt(kKeySize, dwSize);
    const auto pair = engine::generateRsaKeyPair(dwSize);
    if (!pair) return;
    privateKey = pair->privateXml;
    publicKey = pair->publicXml;
    store().setString(kPublicKey, pair->publicXml);
    store().setCredential(kPrivateKey, pair->privateXml);
}

}  // namespace arkon
