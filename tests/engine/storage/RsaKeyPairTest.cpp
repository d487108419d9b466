/*
 * Generates RSA key pairs and checks the shape of their XML. The keys are random, so the test
 * compares field names, their order and text lengths instead of contents, using XmlDocument to
 * take the text apart.
 */
#include <gmock/gmock.h>

#include "engine/resources/XmlDocument.h"
#include "engine/storage/RsaKeyPair.h"
#include "support/LogWatch.h"

namespace engine {
namespace {

/// "Name:length" of each field of a key.
std::vector<std::string> layout(const std::string& xml) {
    std::vector<std::string> fields;
    const XmlDocument key = XmlDocument::parse(xml, "key").value();
    EXPECT_EQ(key.root.name, "RSAKeyValue");
    fields.reserve(key.root.children.size());
    for (const XmlElement& field : key.root.children)
        fields.push_back(field.name + ":" + std::to_string(field.text.size()));
    return fields;
}

TEST(RsaKeyPair, ExportsBothHalvesOfAFreshKey) {
    const RsaKeyPair pair = generateRsaKeyPair(512).value();
    // Base64 turns 3 bytes into 4 characters, rounded up: the 64 bytes of a 512-bit modulus give
    // 22 * 4 = 88, and a 32-byte prime gives 11 * 4 = 44. Fields must keep leading zero bytes, or
    // a length would vary from key to key.
    EXPECT_THAT(layout(pair.publicXml), testing::ElementsAre("Modulus:88", "Exponent:4"));
    EXPECT_THAT(layout(pair.privateXml), testing::ElementsAre("Modulus:88", "Exponent:4", "P:44", "Q:44", "DP:44",
                                                              "DQ:44", "InverseQ:44", "D:88"));
    // Cutting the public text at its last '<' drops the closing tag. What remains must open the
    // private text unchanged.
    EXPECT_THAT(pair.privateXml, testing::StartsWith(pair.publicXml.substr(0, pair.publicXml.rfind('<'))));
    EXPECT_NE(generateRsaKeyPair(512).value().publicXml, pair.publicXml);

    harness::LogWatch log;
    log.expectError("8 bits");
    // A size too small for a key gives an empty result and an error that names the size.
    EXPECT_FALSE(generateRsaKeyPair(8));
}

}  // namespace
}  // namespace engine
