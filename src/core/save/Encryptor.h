#pragma once

#include <string>

#include "engine/Resettable.h"

namespace arkon {

/// Keeps the save store's key pair. The pair marks a store as this game's; values are stored as plain text.
class Encryptor {
public:
    /// The start-up check: a store without a pair of the right size starts afresh.
    static void CreateKeysIfNeed();
    /// Wipes the store, first setting a copy aside when it holds profiles, and makes a new pair.
    static void ResetPrefs();
    /// Loads the stored pair.
    static void SetPrefs();

    static const std::string& PrivateKey() { return *privateKey; }
    static const std::string& Publicey() { return *publicKey; }
    static std::string Encrypt(std::string val) { return val; }
    static std::string Decrypt(std::string val) { return val; }

private:
    static constexpr int dwSize = 512;  ///< Bits.

    static void MakeKeyPair();

    static inline engine::Resettable<std::string> privateKey;
    static inline engine::Resettable<std::string> publicKey;
};

}  // namespace arkon
