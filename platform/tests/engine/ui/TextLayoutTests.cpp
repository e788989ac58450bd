/*
 * Runs LayoutText on short tagged strings and checks the glyphs, lines and sizes it returns, then
 * checks which tags the parser accepts. Tests start from the fixture's Settings, change a copy,
 * and mostly compare the result with a second layout or with the font's own metrics, so few pixel
 * widths are fixed here. Two numbers recur in the arithmetic: the font size of 20, which makes one
 * em 20 units, and the two sprites, at index 0 and 1.
 */
#include "platform/engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Font.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/TextSpriteAsset.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class TextLayoutTest : public Tests::EngineFixture {
protected:
    TextLayoutTest() : font_(Font::Default()) {}

    // The settings hold plain pointers to the fixture's font and sprites, so they must not outlive
    // the test.
    TextSettings Settings(float width = 300, float height = 200) const {
        TextSettings settings;
        settings.font = font_.get();
        settings.fontSize = 20;
        settings.extents = {width, height};
        settings.sprites = &sprites_;
        return settings;
    }
    // Measures the unwrapped width at size 20. The rectangle's width does not limit it, so
    // differences between two calls show just what a tag adds.
    float Width(const char* text) const { return LayoutText(text, Settings()).preferredWidth; }

    std::shared_ptr<Font> font_;
    // A square coin and a picture twice as wide as high.
    TextSpriteAsset sprites_{{"Coin", Sprite::Create(Texture2D::Solid(8, 8, {1, 1, 0, 1}))},
                             {"Wide", Sprite::Create(Texture2D::Solid(16, 8, {0, 0, 1, 1}))}};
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
    // Tags take no place in glyphs, so index 1 is the b. The alpha byte 80 is 128 of 255.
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

// The glyph count tells whether a tag was understood: an accepted tag adds no glyphs, or one for a
// sprite the asset has, while a rejected tag is laid out letter by letter.
struct TextCase {
    const char* name;
    const char* text;
    std::size_t glyphs;  // glyphs with pixels
};

// Joins the fixture with the parameter interface, so one test body can use both Settings() and
// GetParam().
class TextLayoutCaseTest : public TextLayoutTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextLayoutCaseTest, DrawsTheCharactersItCan) {
    EXPECT_EQ(LayoutText(GetParam().text, Settings()).glyphs.size(), GetParam().glyphs);
}

// Two counts traced: "<color=#12>a" is 11 characters of rejected tag plus the a, so 12;
// "<voffset=5><sprite=0 tint><voffset=0><space=-3>12" is one sprite plus two digits, so 3. The
// lambda turns each name into part of the test's name, so names must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextLayoutCaseTest,
    ::testing::Values(TextCase{"Plain", "Word", 4}, TextCase{"UnclosedTagRunsToTheEnd", "<b>Wo", 2},
                      TextCase{"UnknownTagIsText", "<i>", 3}, TextCase{"MalformedColourIsText", "<color=#12>a", 12},
                      TextCase{"Counter", "<cspace=-0.05em><b><color=#006876>2/8</color></b></cspace>", 3},
                      TextCase{"RaisedColour", "<voffset=-6><color=#FF8000CC>Tap</color></voffset>", 3},
                      TextCase{"QuotedFontAndShareOfSize", "<font=\"Brandon-Text-Medium SDF\"><size=80%>ab</size></font>", 2},
                      TextCase{"SpaceAndResets", "<voffset=5><sprite=0 tint><voffset=0><space=-3>12", 3},
                      TextCase{"SpriteByNameWithColour", "<cspace=-4.1em><sprite name=\"Coin\" color=#FFFFFFFF><cspace=0em>", 1},
                      TextCase{"SpriteTheAssetLacksTakesNoPlace", "<sprite index=7 tint>a", 1},
                      TextCase{"MalformedLengthIsText", "<cspace=wide>", 13}, TextCase{"SpriteWithoutIndexIsText", "<sprite>", 8},
                      TextCase{"MalformedUtf8ShowsAReplacement", "a\xC3(b", 4}, TextCase{"StrayClosingTagIsDropped", "</b>ab", 2},
                      TextCase{"SpacesHaveNoPixels", "a b", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayoutTest, WrapsAtSpacesTruncatesBelowTheRectangleAndOverflowsWhenAsked) {
    // The height of 1000 leaves room for all lines, so this first layout gives the full line count
    // that the later checks compare with.
    auto settings = Settings(100, 1000);
    const auto wrapped = LayoutText("one two three four five", settings);
    EXPECT_GT(wrapped.lineCount, 1);
    for (const auto& glyph : wrapped.glyphs) EXPECT_LE(glyph.box.x + glyph.box.width, 100.5f);
    EXPECT_GT(wrapped.preferredWidth, 100);  // the unwrapped width
    EXPECT_NEAR(wrapped.preferredHeight, wrapped.lineCount * font_->Metrics(20).lineHeight, 0.01f);

    // Room for exactly two lines: the rest is dropped. The changes below build on each other, so
    // vertical overflow is still on when horizontal overflow is tried.
    settings.extents.y = font_->Metrics(20).lineHeight * 2;
    EXPECT_EQ(LayoutText("one two three four five", settings).lineCount, 2);
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("one two three four five", settings).lineCount, wrapped.lineCount);
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("one two three four five", settings).lineCount, 1);
    // Horizontal overflow turns off wrapping at spaces, but a line break in the text still starts
    // a line.
    EXPECT_EQ(LayoutText("one\ntwo", settings).lineCount, 2);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    auto settings = Settings(120, 30);
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 60;
    const auto fitted = LayoutText("A long line of words", settings);
    // Best fit replaces the fontSize of 20 from Settings. As preferredWidth is the unwrapped
    // width, the check against 120 means that the whole text fits on one line.
    EXPECT_LT(fitted.fontSize, 20);
    EXPECT_GE(fitted.fontSize, 8);
    EXPECT_LE(fitted.preferredWidth, 120);
    // With far more room than the text needs, the size stops at maxSize.
    settings.extents = {2000, 2000};
    EXPECT_EQ(LayoutText("Short", settings).fontSize, 60);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheRectangle) {
    auto settings = Settings(300, 100);
    settings.alignment = TextAnchor::MiddleCenter;
    const auto centred = LayoutText("Mid", settings);
    const float left = centred.glyphs.front().box.x;
    const float right = centred.glyphs.back().box.x + centred.glyphs.back().box.width;
    // The gaps on both sides should match. The tolerance of 3 allows for a glyph's box not filling
    // its whole advance.
    EXPECT_NEAR(left, 300 - right, 3);
    settings.alignment = TextAnchor::LowerRight;
    const auto lower = LayoutText("Mid", settings);
    // Box coordinates start at the rectangle's lower-left corner and y grows upwards, so a low
    // line has a small y.
    EXPECT_LT(lower.glyphs.front().box.y, 10);
    EXPECT_GT(lower.glyphs.front().box.x, 250);
}

// Where each kept line starts, in code points of the text as given: tags, "\r" and multi-byte
// letters count as what they are in the text, a wrapped line starts after its space.
TEST_F(TextLayoutTest, EachLineReportsItsFirstCharactersIndexInCodePoints) {
    // Wide enough for one four-letter word but not for two. It is measured in bold, the wider
    // style, so that the bold case fits as well.
    const float oneWord = LayoutText("<b>abcd</b>", Settings()).preferredWidth + 4;
    struct Case {
        const char* text;
        std::vector<int> starts;
    };
    // In "<b>abcd</b> efgh" the tags and letters take 3 + 4 + 4 = 11 places and the space is
    // number 11, so the second line starts at 12. A final "\n" opens an empty line that starts at
    // the end of the text, and an empty text still has one line, at 0.
    for (const Case& c : {Case{"abcd efgh", {0, 5}}, Case{"<b>abcd</b> efgh", {0, 12}}, Case{"ab\r\ncd", {0, 4}},
                          Case{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 abcd", {0, 5}}, Case{"ab\n", {0, 3}}, Case{"", {0}}}) {
        EXPECT_EQ(LayoutText(c.text, Settings(oneWord)).lineStarts, c.starts) << c.text;
    }
    // A height of 30 holds one line, as each is more than 20 high.
    auto truncated = Settings(oneWord, 30);
    EXPECT_EQ(LayoutText("abcd efgh ijkl", truncated).lineStarts, std::vector<int>{0}) << "only the lines kept";
}

// Spacing tags move the pen and the baseline by units or by em of the size in force; a size tag
// takes units or a share of the text's size.
TEST_F(TextLayoutTest, SpacingOffsetAndSizeTagsPlaceTheirCharacters) {
    const float ab = Width("ab");
    // The spacing follows the last character too: two characters at 10 each add 20.
    EXPECT_NEAR(Width("<cspace=10>ab</cspace>"), ab + 20, 0.01f) << "each character's advance";
    EXPECT_NEAR(Width("<cspace=0.5em>ab<cspace=0em>"), ab + 20, 0.01f) << "half an em of size 20";
    EXPECT_NEAR(Width("<cspace=-4>a</cspace>b"), ab - 4, 0.01f) << "closed after the first";
    EXPECT_NEAR(Width("a<space=12>b"), ab + 12, 0.01f);
    EXPECT_NEAR(Width("a<space=-0.4em>b"), ab - 8, 0.01f);

    const auto plain = LayoutText("ab", Settings());
    const auto raised = LayoutText("a<voffset=0.3em>b</voffset>", Settings());
    ASSERT_EQ(raised.glyphs.size(), 2u);
    // Raising the b leaves the a where it was: the offset moves single characters, not the line.
    // For the b, 0.3 em of 20 is 6.
    EXPECT_FLOAT_EQ(raised.glyphs[0].box.y, plain.glyphs[0].box.y);
    EXPECT_NEAR(raised.glyphs[1].box.y, plain.glyphs[1].box.y + 6, 0.01f);
    EXPECT_NEAR(LayoutText("<voffset=-6>b", Settings()).glyphs[0].box.y, plain.glyphs[1].box.y - 6, 0.01f);

    struct Case {
        const char* text;
        int size;
    };
    // In the nested case 75% is taken of the text's 20, giving 15, and not of the 40 in force,
    // which would give 30.
    for (const Case& c : {Case{"<size=80%>a", 16}, Case{"<size=1.5em>a", 30}, Case{"<size=16>a", 16},
                          Case{"<size=40><size=75%>a", 15}, Case{"<size=50%>a</size>", 10}}) {
        const auto sized = LayoutText(c.text, Settings());
        ASSERT_EQ(sized.glyphs.size(), 1u) << c.text;
        EXPECT_EQ(sized.glyphs[0].size, c.size) << c.text;
    }
    auto fitted = Settings();
    fitted.fontSize = 30;
    EXPECT_EQ(LayoutText("<size=50%>a", fitted).glyphs[0].size, 15) << "a share of the text's own size";
}

// An inline sprite stands on the baseline one em high at its aspect, takes its place in the line and
// in the characters, and is drawn white at the text's alpha, in the text's colour or in its own.
TEST_F(TextLayoutTest, SpriteTagsPlaceTheAssetsPicturesInTheLine) {
    auto settings = Settings();
    // Red at half alpha keeps the three ways of colouring apart: an untinted sprite comes out
    // white at 0.5, a tinted one exactly this colour, and one with its own colour ignores both the
    // red and the 0.5.
    settings.color = {1, 0, 0, 0.5f};
    const auto laid = LayoutText("a<sprite=1>b<sprite index=0 tint><sprite name=\"Coin\" color=#00FF00FF>", settings);
    ASSERT_EQ(laid.glyphs.size(), 5u);
    const PlacedGlyph& wide = laid.glyphs[1];
    EXPECT_EQ(wide.sprite, 1);
    // The picture is 16 by 8, so at one em (20) high it is 40 wide. The square coin takes 20 by
    // 20.
    EXPECT_FLOAT_EQ(wide.box.height, 20);
    EXPECT_FLOAT_EQ(wide.box.width, 40);
    EXPECT_EQ(wide.color, (Color{1, 1, 1, 0.5f})) << "white at the text's alpha";
    EXPECT_GE(laid.glyphs[2].box.x, wide.box.x + 40) << "the b after it";
    EXPECT_EQ(laid.glyphs[3].sprite, 0);
    EXPECT_EQ(laid.glyphs[3].color, settings.color) << "tinted";
    EXPECT_EQ(laid.glyphs[4].color, (Color{0, 1, 0, 1}));
    // The atlas rectangle is measured in the picture's pixels, not in the 20 units it is drawn at.
    EXPECT_EQ(laid.glyphs[4].atlas.width, 8) << "the sprite's own rectangle";
    // Its baseline is the letters': the sprite's foot a tenth of an em below it.
    const float baseline = laid.glyphs[0].box.y - font_->GetGlyph(U'a', 20).top + laid.glyphs[0].box.height;
    // A letter's box.y is its lower edge, baseline + top - height, which the line above solves for
    // the baseline. A tenth of 20 is 2.
    EXPECT_NEAR(wide.box.y, baseline - 2, 0.01f);
    // Sprites count as characters, under the object replacement character, and each entry's glyph
    // is its index in glyphs.
    ASSERT_EQ(laid.characters.size(), 5u);
    EXPECT_EQ(laid.characters[1].c, U'\uFFFC');
    EXPECT_EQ(laid.characters[1].glyph, 1);
    EXPECT_NEAR(laid.preferredWidth, Width("ab") + 40 + 20 + 20, 0.01f);

    // Without an asset the tag is still recognised and swallowed. Shown as text, it would give 11
    // glyphs instead of 1.
    auto without = Settings();
    without.sprites = nullptr;
    EXPECT_EQ(LayoutText("<sprite=0>a", without).glyphs.size(), 1u) << "no asset: the tag takes no place";
    EXPECT_NEAR(LayoutText("<sprite=0>a", without).preferredWidth, Width("a"), 0.01f);
}

// The tags the layout reads, and what it shows as text.
TEST_F(TextLayoutTest, KnowsTheTagsOurTextsUse) {
    // Tags are passed without their angle brackets. Only the syntax counts: "CoinFlat" is accepted
    // although no asset is given to look it up in.
    for (const char* tag : {"b", "/b", "color=#FF8000", "color=\"#FF8000CC\"", "/color", "size=16", "size=80%", "/size",
                            "font=\"Brandon_Text_Regular SDF\"", "font=Bold", "/font", "cspace=-0.05em", "/cspace", "voffset=5",
                            "voffset=0.36em", "/voffset", "space=-3", "space=25", "sprite=0 tint", "sprite index=0 tint",
                            "sprite index=0", "sprite name=\"CoinFlat\" color=#FFFFFFFF"}) {
        EXPECT_TRUE(IsKnownTextTag(tag)) << tag;
    }
    // Names must match as a whole ("bold", "spritely=0"), sizes must be above zero, and a number
    // may carry no stray suffix ("1x"). A tag that needs a value is rejected without one.
    for (const char* tag : {"", "i", "bold", "color=red", "color=#12", "size=0", "size=-3", "size=big", "cspace=", "voffset=1x",
                            "space", "sprite", "sprite index=x", "sprite=0 flip", "font=", "spritely=0"}) {
        EXPECT_FALSE(IsKnownTextTag(tag)) << tag;
    }
}

}  // namespace
}  // namespace Platform::Engine
