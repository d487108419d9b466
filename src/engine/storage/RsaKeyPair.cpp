/*
 * Generates an RSA key with OpenSSL and writes its numbers as XML, once with the public fields and
 * once with the private ones added. Each number passes through element, which pads it to a fixed
 * width and encodes it in Base64.
 */
#include "engine/storage/RsaKeyPair.h"

#include <memory>
#include <vector>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>

#include "engine/Log.h"

namespace engine {
namespace {

std::string base64(const std::vector<unsigned char>& bytes) {
    // Every 3 bytes, or part of 3, become 4 characters, and EVP_EncodeBlock adds a terminating
    // zero: 128 bytes need 43 * 4 + 1 = 173. The returned length leaves out the zero.
    std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

/// One number of the key as an element, padded with leading zeros to `width` bytes as readers of the format expect.
std::string element(const EVP_PKEY& key, std::string_view tag, const char* parameter, int width) {
    BIGNUM* number = nullptr;
    if (!EVP_PKEY_get_bn_param(&key, parameter, &number)) return "";
    // The width is a minimum. The usual exponent 65537 needs 3 bytes although 1 is asked for, and
    // BN_bn2binpad fails if the buffer is too small.
    std::vector<unsigned char> bytes(std::max(width, BN_num_bytes(number)));
    BN_bn2binpad(number, bytes.data(), static_cast<int>(bytes.size()));
    // OpenSSL allocated this number for the caller, and it may be a private one, so it is wiped as
    // it is freed.
    BN_clear_free(number);
    return fmt::format("<{0}>{1}</{0}>", tag, base64(bytes));
}

std::string keyValue(const std::string& fields) {
    return "<RSAKeyValue>" + fields + "</RSAKeyValue>";
}

}  // namespace

std::optional<RsaKeyPair> generateRsaKeyPair(int bits) {
    // A negative size would turn into a huge one when cast to size_t, so sizes below 1 skip the
    // generation and end as a failure.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bits > 0 ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(bits)) : nullptr, EVP_PKEY_free);
    if (!key) {
        logError("Could not make an RSA key pair of {} bits", bits);
        return std::nullopt;
    }
    // Both divisions round up: 2048 bits give 256 and 128 bytes, 1032 bits give 129 and 65. The
    // primes and the values derived from them take half the modulus's width, D the whole.
    const int whole = (bits + 7) / 8;
    const int half = (whole + 1) / 2;
    const std::string shared =
        element(*key, "Modulus", OSSL_PKEY_PARAM_RSA_N, whole) + element(*key, "Exponent", OSSL_PKEY_PARAM_RSA_E, 1);
    const std::string secret = element(*key, "P", OSSL_PKEY_PARAM_RSA_FACTOR1, half) +
                               element(*key, "Q", OSSL_PKEY_PARAM_RSA_FACTOR2, half) +
                               element(*key, "DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, half) +
                               element(*key, "DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, half) +
                               element(*key, "InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, half) +
                               element(*key, "D", OSSL_PKEY_PARAM_RSA_D, whole);
    return RsaKeyPair{keyValue(shared), keyValue(shared + secret)};
}

}  // namespace engine
