#include "platform/engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Font.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class TextLayoutTest : public Tests::EngineFixture {
protected:
    TextLayoutTest() : font_(Font::Default()) {}

    TextSettings Settings(float width = 300, float height = 200) const {
        TextSettings settings;
        settings.font = font_.get();
        settings.fontSize = 20;
        settings.extents = {width, height};
        return settings;
    }

    std::shared_ptr<Font> font_;
};

TEST_F(TextLayoutTest, ThePackagedFontHasRealMetrics) {
    ASSERT_NE(font_, nullptr);
    const auto metrics = font_->Metrics(20);
    EXPECT_GT(metrics.ascent, 14);
    EXPECT_GT(metrics.lineHeight, 20);
    // Proportional: a W is wider than an i; bold is wider still.
    EXPECT_GT(font_->GetGlyph(U'W', 20).advance, font_->GetGlyph(U'i', 20).advance * 2);
    EXPECT_GT(font_->GetGlyph(U'W', 20, true).advance, font_->GetGlyph(U'W', 20).advance);
}

TEST_F(TextLayoutTest, RichTextTagsColourSizeAndBoldTheirCharacters) {
    const auto plain = LayoutText("ab", Settings());
    const auto tagged = LayoutText("<color=#00FF0080>a</color><size=40>b</size>", Settings());
    ASSERT_EQ(tagged.glyphs.size(), 2u);
    EXPECT_EQ(tagged.glyphs[0].color, (Color{0, 1, 0, 128.0f / 255}));
    EXPECT_EQ(tagged.glyphs[1].size, 40);
    EXPECT_GT(tagged.glyphs[1].box.height, plain.glyphs[1].box.height * 1.5f);
    const auto bold = LayoutText("<b>W</b>W", Settings());
    ASSERT_EQ(bold.glyphs.size(), 2u);
    EXPECT_TRUE(bold.glyphs[0].bold);
    EXPECT_FALSE(bold.glyphs[1].bold);
}

struct TextCase {
    const char* name;
    const char* text;
    std::size_t glyphs;  // glyphs with pixels
};

class TextLayoutCaseTest : public TextLayoutTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextLayoutCaseTest, DrawsTheCharactersItCan) {
    EXPECT_EQ(LayoutText(GetParam().text, Settings()).glyphs.size(), GetParam().glyphs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextLayoutCaseTest,
    ::testing::Values(TextCase{"Plain", "Word", 4}, TextCase{"UnclosedTagRunsToTheEnd", "<b>Wo", 2},
                      TextCase{"UnknownTagIsText", "<i>", 3}, TextCase{"MalformedColourIsText", "<color=#12>a", 12},
                      TextCase{"MalformedUtf8ShowsAReplacement", "a\xC3(b", 4}, TextCase{"StrayClosingTagIsDropped", "</b>ab", 2},
                      TextCase{"SpacesHaveNoPixels", "a b", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, WrapsAtSpacesTruncatesBelowTheRectangleAndOverflowsWhenAsked) {
    auto settings = Settings(100, 1000);
    const auto wrapped = LayoutText("one two three four five", settings);
    EXPECT_GT(wrapped.lineCount, 1);
    for (const auto& glyph : wrapped.glyphs) EXPECT_LE(glyph.box.x + glyph.box.width, 100.5f);
    EXPECT_GT(wrapped.preferredWidth, 100);  // the unwrapped width
    EXPECT_NEAR(wrapped.preferredHeight, wrapped.lineCount * font_->Metrics(20).lineHeight, 0.01f);

    settings.extents.y = font_->Metrics(20).lineHeight * 2;
    EXPECT_EQ(LayoutText("one two three four five", settings).lineCount, 2);
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("one two three four five", settings).lineCount, wrapped.lineCount);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("one two three four five", settings).lineCount, 1);
    EXPECT_EQ(LayoutText("one\ntwo", settings).lineCount, 2);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    auto settings = Settings(120, 30);
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 60;
    const auto fitted = LayoutText("A long line of words", settings);
    EXPECT_LT(fitted.fontSize, 20);
    EXPECT_GE(fitted.fontSize, 8);
    EXPECT_LE(fitted.preferredWidth, 120);
    settings.extents = {2000, 2000};
    EXPECT_EQ(LayoutText("Short", settings).fontSize, 60);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheRectangle) {
    auto settings = Settings(300, 100);
    settings.alignment = TextAnchor::MiddleCenter;
    const auto centred = LayoutText("Mid", settings);
    const float left = centred.glyphs.front().box.x;
    const float right = centred.glyphs.back().box.x + centred.glyphs.back().box.width;
    EXPECT_NEAR(left, 300 - right, 3);
    settings.alignment = TextAnchor::LowerRight;
    const auto lower = LayoutText("Mid", settings);
    EXPECT_LT(lower.glyphs.front().box.y, 10);
    EXPECT_GT(lower.glyphs.front().box.x, 250);
}

// Where each kept line starts, in code points of the text as given: tags, "\r" and multi-byte
// letters count as what they are in the text, a wrapped line starts after its space.
TEST_F(TextLayoutTest, EachLineReportsItsFirstCharactersIndexInCodePoints) {
    const float oneWord = LayoutText("<b>abcd</b>", Settings()).preferredWidth + 4;
    struct Case {
        const char* text;
        std::vector<int> starts;
    };
    for (const Case& c : {Case{"abcd efgh", {0, 5}}, Case{"<b>abcd</b> efgh", {0, 12}}, Case{"ab\r\ncd", {0, 4}},
                          Case{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 abcd", {0, 5}}, Case{"ab\n", {0, 3}}, Case{"", {0}}}) {
        EXPECT_EQ(LayoutText(c.text, Settings(oneWord)).lineStarts, c.starts) << c.text;
    }
    auto truncated = Settings(oneWord, 30);
    EXPECT_EQ(LayoutText("abcd efgh ijkl", truncated).lineStarts, std::vector<int>{0}) << "only the lines kept";
}

}  // namespace
}  // namespace Platform::Engine
