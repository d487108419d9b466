/*
 * Feeds small texts to XmlDocument::parse and checks the tree it returns or the error it logs.
 * Good input must keep an element's whole text and its decoded attributes. Bad input must give an
 * empty result and a message that starts with the file name and line.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/resources/XmlDocument.h"
#include "support/LogWatch.h"

namespace engine {
namespace {

TEST(XmlDocument, ReadsEntriesWithTheirWholeTextAndAttributes) {
    const auto document = XmlDocument::parse(
        "\xEF\xBB\xBF<all>\r\n <!-- note -->\r\n <e a=\"Да &amp; "
        "&lt;b&gt;&#10;\">le<i>v</i><![CDATA[el]]></e>\r\n</all>",
        "t");
    ASSERT_TRUE(document);
    // Neither the byte order mark before the root nor the comment inside it counts as a node ahead
    // of the root.
    EXPECT_TRUE(document->rootIsFirstNode);
    ASSERT_EQ(document->root.children.size(), 1u);
    const XmlElement& entry = document->root.children[0];
    // The text joins across the child element and the CDATA section: "le" + "v" + "el".
    EXPECT_EQ(entry.text, "level");
    EXPECT_EQ(*entry.attribute("a"), "Да & <b>\n");
    EXPECT_EQ(entry.attribute("A"), nullptr);

    EXPECT_FALSE(XmlDocument::parse("<?xml version=\"1.0\"?><all/>", "t").value().rootIsFirstNode);
    EXPECT_FALSE(XmlDocument::parse("<!-- first --><all/>", "t").value().rootIsFirstNode);
}

TEST(XmlDocument, NamesTheFileAndLineOfAFault) {
    const std::pair<const char*, int> cases[] = {{"", 1},
                                                 {"<a>\r\n<b>\r\n</c></a>", 3},
                                                 {"<a>\n<b x=1/></a>", 2},
                                                 {"<a>\n\n<b x='1' x='2'/></a>", 3},
                                                 {"<a/>\n<b/>", 2},
                                                 {"stray<a/>", 1},
                                                 {"<a>\n<b>", 2}};
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text);
        // Declared inside the loop, so that the expected line belongs to one case alone.
        harness::LogWatch log;
        log.expectError(fmt::format("rules.xml:{}: ", line));
        EXPECT_FALSE(XmlDocument::parse(text, "rules.xml"));
    }
}

}  // namespace
}  // namespace engine
