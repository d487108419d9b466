#pragma once

#include <optional>
#include <string>

namespace engine {

/// Each half is an RSAKeyValue element whose fields are big-endian numbers in Base64.
struct RsaKeyPair {
    std::string publicXml;
    std::string privateXml;  ///< The public fields followed by the private ones.
};

/// Nothing, after an error line, when a pair of that size can't be made.
std::optional<RsaKeyPair> generateRsaKeyPair(int bits);

}  // namespace engine
