/*
 * Checks text from bytes to measured layout: decoding and rich text tags first, then how labels
 * wrap, shrink, align and share a size, and finally the glyph atlas. Label tests avoid fixed font
 * metrics by measuring one text and using its width as the box or the expected value for another.
 * Labels are changed through plain fields, and the next call of layout() must reflect the change.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextMesh.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/resources/Resources.h"
#include "support/Harness.h"

namespace engine {
namespace {

std::u32string codesOf(const std::vector<StyledCharacter>& characters) {
    std::u32string codes;
    for (const StyledCharacter& character : characters) codes += character.code;
    return codes;
}

TEST(RichText, TagsStyleWhatFollowsAndNest) {
    // The second argument is the base size, so a size of 20 gives 20 / 40 = 0.5. That replaces the
    // open 70% rather than multiplying it, and closing a colour returns to the one around it.
    const auto text = parseRichText("a<color=#FF000080>b<color #00FF00>c</color><size=70%>d</color><size=20>я", 40);
    ASSERT_EQ(codesOf(text), U"abcdя");
    EXPECT_FALSE(text[0].color);
    EXPECT_EQ(text[1].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(text[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(text[3].color, text[1].color);
    EXPECT_FLOAT_EQ(text[3].scale, 0.7f);
    EXPECT_FALSE(text[4].color);
    EXPECT_FLOAT_EQ(text[4].scale, 0.5f);
}

TEST(RichText, WhatIsNoTagStaysText) {
    for (const char* text : {"1 < 2 > 0", "<b>", "<color=#12>", "<color=#GGGGGG>", "<size=>", "<size=-5>", "<size=9"}) {
        EXPECT_EQ(codesOf(parseRichText(text, 40)), decodeUtf8(text));
    }
    // A lead byte without its continuation, a byte that UTF-8 never uses and a sequence cut off at
    // the end give one replacement character each; the hyphen between them survives.
    EXPECT_EQ(decodeUtf8("\xD0-\xFF\xE2\x82"), U"\uFFFD-\uFFFD\uFFFD");
}

class Text : public testing::Test {
protected:
    Label& addLabel(std::string text, glm::vec2 box) {
        auto& label = CanvasRect::addChild(canvas, "Label", {.size = box}).object().add<Label>();
        label.text = std::move(text);
        return label;
    }

    harness::Harness play;
    SceneObject& canvas = Canvas::addTo(createObject("Canvas"), 0).object();
};

TEST_F(Text, WrapsAtSpacesBeforeItShrinks) {
    const float twoWords = addLabel("один два", {1000, 200}).layout().size.x;
    // One unit of slack admits two words but not three, so without wrapping the font has to
    // shrink.
    Label& label = addLabel("один два три", {twoWords + 1, 200});
    EXPECT_EQ(label.layout().lineCount, 1);
    EXPECT_LT(label.layout().fontSize, label.style.size);

    label.wraps = true;
    EXPECT_EQ(label.layout().lineCount, 2);
    EXPECT_EQ(label.layout().fontSize, label.style.size);
    // The space at the line break adds no width, so the widest line measures just the two words.
    EXPECT_NEAR(label.layout().size.x, twoWords, 0.01f);
}

TEST_F(Text, ANoBreakSpaceKeepsItsWordsOnOneLineAndTakesASpacesRoom) {
    const float twoWords = addLabel("один два", {1000, 200}).layout().size.x;
    Label& glued = addLabel("один\u00A0два", {1000, 200});
    EXPECT_NEAR(glued.layout().size.x, twoWords, 0.01f);
    EXPECT_EQ(glued.layout().glyphs.size(), 7) << "the space shows nothing";

    // Only the plain space may break, which leaves "один" alone on the first line.
    Label& label = addLabel("один два\u00A0три", {twoWords + 1, 200});
    label.wraps = true;
    EXPECT_EQ(label.layout().lineCount, 2);
    EXPECT_LT(label.layout().size.x, twoWords) << "\"два три\" moved down together";
}

TEST_F(Text, NeverLeavesItsRectangleAndShrinksNoMoreThanNeeded) {
    // One word too wide, too many lines and mixed sizes each force shrinking in a different way.
    // Only the tighter axis has to be nearly full, hence the larger of the two ratios.
    for (const char* text : {"Электромагнитный", "a\nb\nc\nd", "<size=300%>Big</size> small words to wrap round"}) {
        Label& label = addLabel(text, {200, 90});
        label.wraps = true;
        const glm::vec2 filled = label.layout().size / glm::vec2(200, 90);
        EXPECT_LE(std::max(filled.x, filled.y), 1.001f) << text;
        EXPECT_GT(std::max(filled.x, filled.y), 0.8f) << text;
    }
}

TEST_F(Text, LabelsThatShareOneSizeTakeTheLongestOnesAndGiveItUpWhenItGoes) {
    Label& shortName = addLabel("Щит", {200, 90});
    Label& longName = addLabel("Ядовитая бомба", {200, 90});
    Label& empty = addLabel("", {200, 90});
    const std::array<Label*, 3> row{&shortName, &longName, &empty};
    const float fitted = longName.layout().fontSize;
    ASSERT_LT(fitted, longName.style.size);

    shareOneSize(row);
    // The empty label must not affect the shared size, which is that of the label that needed to
    // shrink most.
    EXPECT_EQ(shortName.layout().fontSize, fitted);
    EXPECT_EQ(longName.layout().fontSize, fitted);

    longName.text = "Мины";
    // The shared size does not follow a text change by itself; the row has to be fitted again.
    shareOneSize(row);
    EXPECT_EQ(shortName.layout().fontSize, shortName.style.size);
    EXPECT_EQ(longName.layout().fontSize, longName.style.size);
}

TEST_F(Text, AnchorPlacesTheBlockAndAlignsItsLines) {
    Label& label = addLabel("HHHH\nH", {400, 200});
    label.style.anchor = Anchor::TopRight;
    const Rect block = label.textRect();
    EXPECT_FLOAT_EQ(block.x + block.width, 200);
    EXPECT_FLOAT_EQ(block.y + block.height, 100);
    // A line break makes no glyph, so glyph 4 is the lone H of the second line, right under the
    // last H of the first.
    EXPECT_NEAR(label.layout().glyphs[4].pen.x, label.layout().glyphs[3].pen.x, 0.01f);
}

TEST_F(Text, TagsShowAsTypedWhenRichTextIsOff) {
    Label& label = addLabel("<size=70%>A", {1000, 100});
    EXPECT_EQ(label.layout().glyphs.size(), 1U);
    label.richText = false;
    // The tag's ten characters and the A.
    EXPECT_EQ(label.layout().glyphs.size(), 11U);
}

TEST_F(Text, AMeshMeasuresItsWidestLineInWorldUnits) {
    auto& mesh = createObject("Mesh").add<TextMesh>();
    mesh.text = "wide line";
    const glm::vec2 oneLine = mesh.worldSize();
    ASSERT_GT(oneLine.x, 0);

    mesh.text = "a\nwide line ";
    mesh.characterSize = 0.5f;
    mesh.object().setLocalScale(-3);
    // Half the character size times a scale of 3 gives 1.5; the sign of the scale and the trailing
    // space do not count. The height doubles again for the second line.
    EXPECT_FLOAT_EQ(mesh.worldSize().x, oneLine.x * 1.5f);
    EXPECT_FLOAT_EQ(mesh.worldSize().y, oneLine.y * 3);
}

TEST_F(Text, AFullAtlasStartsAfresh) {
    GlyphAtlas atlas;
    const auto font = load<Font>(Font::kBold);
    // Each new size is a new glyph, so the atlas fills up until find() answers with an empty area.
    // The same request must fit once room is made.
    GlyphRequest request{.code = U'Ж', .size = 600};
    while (atlas.find(font, request).area.width > 0) request.size += 1;
    EXPECT_GT(request.size, 605);

    atlas.makeRoom();
    EXPECT_GT(atlas.find(font, request).area.width, 0);
}

}  // namespace
}  // namespace engine
