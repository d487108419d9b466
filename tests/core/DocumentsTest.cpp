/*
 * Checks the settings and localization documents at three levels: the shipped XML files as a
 * whole, a Sections table built from an inline string, and the static XMLTest and Localization
 * look-ups that the program calls. Tests that need special content write balanceSettings.xml into
 * a temporary folder and hand it to the harness. A look-up that finds nothing answers with an
 * empty string or 0 and logs an error, so such tests announce the message with expectError before
 * they make the call.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/localization/Localization.h"
#include "core/settings/Documents.h"
#include "core/settings/XMLTest.h"
#include "support/Harness.h"
#include "support/TemporaryFolder.h"

namespace arkon {
namespace {

using Languages = Localization::Languages;

/// Every "section.attribute" under `parent`; a section that stands twice would hide its second half.
std::set<std::string> keysOf(const engine::XmlElement& parent) {
    // Names are gathered apart from keys because a repeated section need not repeat an attribute:
    // two sections "k" holding a and b would give two different keys and pass unnoticed.
    std::set<std::string> sections;
    std::set<std::string> keys;
    for (const auto& section : parent.children) {
        EXPECT_TRUE(sections.insert(section.text).second) << section.text << " stands twice";
        for (const auto& [name, value] : section.attributes) {
            EXPECT_TRUE(keys.insert(section.text + "." + name).second) << name << " stands twice in " << section.text;
        }
    }
    return keys;
}

TEST(Documents, TheShippedOnesAreSoundAndBothLanguagesHaveTheSameKeys) {
    const harness::Harness play;
    ASSERT_TRUE(CheckDocuments());
    // Called for the expectations inside keysOf; the returned set is not needed here.
    keysOf(ReadDocumentRoot("balanceSettings.xml").value());
    const auto languages = ReadDocumentRoot("localize.xml").value().children;
    // An ASSERT, not an EXPECT, because the next line indexes both entries.
    ASSERT_EQ(languages.size(), 2);
    EXPECT_THAT(keysOf(languages[0]), testing::ContainerEq(keysOf(languages[1])));
}

TEST(Documents, TheFirstSectionOfAKeyHoldsAndWhatIsMissingIsLogged) {
    harness::Harness play;
    // Both sections have the text k. The look-up stops at the first, x, so b is reported missing
    // although y has it.
    const Sections sections(
        engine::XmlDocument::parse("<r><x a='1'>k</x><y a='2' b='3'>k</y></r>", "test").value().root);
    EXPECT_EQ(sections.Get("k", "a"), "1");
    play.expectError("Key = k attr = b");
    EXPECT_EQ(sections.Get("k", "b"), "");
    // The text is matched by case: K is not k.
    play.expectError("Key = K attr = a");
    EXPECT_EQ(sections.Get("K", "a"), "");
}

TEST(BalanceSettings, AnswersByTheEntrysTextWhateverItsName) {
    const harness::TemporaryFolder folder;
    folder.write("balanceSettings.xml",
                 "<balance><anything PreStartPause='2' comma='1,5' point='1.5'>level</anything>"
                 "<other PreStartPause='3'>level</other></balance>");
    harness::Harness play({.resourceFolder = folder.path()});
    EXPECT_EQ(XMLTest::GetFloat("level", "PreStartPause"), 2);
    // A comma does not act as a decimal point: it drops out, and '1,5' reads as 15.
    EXPECT_EQ(XMLTest::GetFloat("level", "comma"), 15);
    EXPECT_EQ(XMLTest::GetFloat("level", "point"), 1.5f);
    // An integer look-up does not round a fraction: 1.5 gives 0, not 1.
    EXPECT_EQ(XMLTest::GetInt("level", "point"), 0);
    play.expectError("Key = level attr = missing");
    EXPECT_EQ(XMLTest::GetFloat("level", "missing"), 0);
}

TEST(BalanceSettings, ADocumentThatStartsWithADeclarationAnswersNothingWithOneLineALookUp) {
    const harness::TemporaryFolder folder;
    folder.write("balanceSettings.xml", "<?xml version='1.0'?>\n<balance><e PreStartPause='2'>level</e></balance>");
    harness::Harness play({.resourceFolder = folder.path()});
    play.expectError("balanceSettings.xml:1: nothing may stand before the root element");
    play.expectError("Key = level attr = PreStartPause");
    EXPECT_FALSE(XMLTest::Load());
    EXPECT_EQ(XMLTest::GetFloat("level", "PreStartPause"), 0);
    EXPECT_EQ(XMLTest::GetString("level", "PreStartPause"), "");
    // One error for the document and one for each of the two look-ups. Reading the document again
    // at each look-up would add more.
    EXPECT_EQ(play.errors().size(), 3) << "the document is read once";
}

TEST(Localization, AnswersInTheLanguageLastChosen) {
    harness::Harness play;
    // No language has been set at this point, so the look-up logs an error and answers with an
    // empty string.
    play.expectError("Set lang");
    EXPECT_EQ(Localization::GetString("Common", "yes"), "");

    Localization::SetLanguage(Languages::English);
    EXPECT_EQ(Localization::GetCommonString("tap"), "Tap to continue");
    Localization::SetLanguage(Languages::Russian);
    EXPECT_EQ(Localization::GetString("Common", "yes"), "Да");
    EXPECT_EQ(Localization::GetCommonString("no"), "Нет");
    play.expectError("attr= tapToContinue");
    EXPECT_EQ(Localization::GetCommonString("tapToContinue"), "");
}

}  // namespace
}  // namespace arkon
