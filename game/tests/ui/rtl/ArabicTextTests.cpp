/*
 * Tests how Arabic text is shaped, wrapped, put into display order and fixed again when its layout
 * may have changed. Source strings are in reading order while the text element receives display
 * order, so a line's words are compared in reverse. Make builds an element with an Arabic
 * component and steps one frame, after which the shown text can be read from the element. Later
 * fixes are deferred: a request is followed by a step, and the component's counter and Old fields
 * tell whether the fix ran and what it recorded. The last test draws a frame off-screen and finds
 * the words by their ink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/tests/support/GameFixture.h"
#include "game/ui/rtl/ArabicPlainText.h"
#include "game/ui/rtl/ArabicRichText.h"
#include "platform/display/ArabicShaping.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Utf.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// Arabic words of different lengths (logical order).
const std::vector<std::string> WORDS = {"مرحبا", "بكم", "في", "المدينة", "الجميلة", "كثيرا"};

// The separator goes only between words, so none is added at either end; an empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& words, const std::string& separator = " ") {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) text += (i > 0 ? separator : "") + words[i];
    return text;
}

// Empty pieces are kept: "a b " split at the space gives "a", "b" and an empty piece, and an empty
// text gives one empty piece. The wrapping test relies on this to notice a space left at either
// end of a line.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A text element `width` wide on a canvas with an Arabic component of the kind beside it.
class ArabicTextTest : public GameFixture {
protected:
    ArabicTextTest() {
        // A screen of 400 by 300 holds the default element, which spans 10 to 390 across and 100
        // to 280 in height. The pixel scan of the last test uses the same bounds.
        Platform::Engine::Screen::SetResolution(400, 300);
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<Platform::Engine::Canvas>();
    }

    // Font size and width are settled before the step, since wrapping depends on them. The source
    // text is assigned after the component is added, so it is the step that puts it on the
    // element.
    template <class TKind = ArabicRichText>
    TKind& Make(const std::string& text, float width = 380, GameObject* parent = nullptr) {
        GameObject& object = Platform::Engine::Tests::MakeUiObject(parent != nullptr ? *parent : *canvas_, {10, 100, width, 180});
        auto& element = object.AddComponent<Platform::Engine::Text>();
        element.SetFontSize(24);
        element.SetColor({1, 1, 1, 1});
        element.SetVerticalOverflow(Platform::Engine::VerticalWrapMode::Overflow);
        auto& arabic = object.AddComponent<TKind>();
        arabic.Text = text;
        Step();   // started; its first frame fixes the text
        return arabic;
    }
    // What one word shows as on its own: its shaped letters in display order.
    static std::string Shown(const std::string& word) { return Platform::Display::ArabicShaping::Fix(word, false, false); }

    GameObject* canvas_ = nullptr;
};

TEST_F(ArabicTextTest, EmptyTextShowsNothing) {
    auto& arabic = Make("");
    arabic.txt->SetText("left over");
    // Make's own frame is already over and no fix is asked for, so it is an ordinary later frame
    // that clears the element.
    Step();
    EXPECT_EQ(arabic.txt->GetText(), "");
}

// Line breaks have to be chosen in reading order and each line turned round afterwards. Turning
// the whole paragraph first would put its last words on the top line.
TEST_F(ArabicTextTest, AParagraphWrappedOntoThreeLinesKeepsItsFirstWordsFirstEachLineRightToLeft) {
    auto& arabic = Make(Joined(WORDS), 150);
    const std::vector<std::string> lines = Split(arabic.txt->GetText(), '\n');
    ASSERT_EQ(lines.size(), 3u) << arabic.txt->GetText();
    // Read right to left, line after line, the words come in the source's order.
    std::vector<std::string> read;
    for (const std::string& line : lines) {
        std::vector<std::string> words = Split(line, ' ');
        EXPECT_FALSE(words.empty() || words.front().empty() || words.back().empty()) << "trimmed: '" << line << "'";
        std::reverse(words.begin(), words.end());
        read.insert(read.end(), words.begin(), words.end());
    }
    std::vector<std::string> expected;
    // Letters join only inside a word, so a word shaped alone matches the same word within a line.
    for (const std::string& word : WORDS) expected.push_back(Shown(word));
    EXPECT_EQ(read, expected);
    EXPECT_EQ(Split(lines[0], ' ').back(), Shown(WORDS[0])) << "the first word at the right of the first line";
}

TEST_F(ArabicTextTest, ParagraphsFollowEachOtherOnSingleLineBreaksWhateverTheLineEnds) {
    const std::string unix = WORDS[0] + " " + WORDS[1] + "\n" + WORDS[2];
    const std::string windows = WORDS[0] + " " + WORDS[1] + "\r\n" + WORDS[2];
    // At the default width these short paragraphs are not wrapped, so the line break in the result
    // comes from the source.
    auto& first = Make(unix);
    auto& second = Make(windows);
    // The two words of the first paragraph change places, while the paragraphs keep their order
    // from top to bottom.
    EXPECT_EQ(first.txt->GetText(), Shown(WORDS[1]) + " " + Shown(WORDS[0]) + "\n" + Shown(WORDS[2]));
    EXPECT_EQ(second.txt->GetText(), first.txt->GetText());
    auto& trailing = Make(unix + "\n");
    EXPECT_EQ(trailing.txt->GetText(), first.txt->GetText()) << "no line break at the end";
}

TEST_F(ArabicTextTest, ShapingJoinsLettersAndWritesHinduDigitsWhenAsked) {
    // Beh twice: initial and final forms, shown final first (right to left); lam-alef is one glyph.
    EXPECT_EQ(Platform::Utf::ToUtf32(Shown("بب")), (std::u32string{0xFE90, 0xFE91}));
    EXPECT_EQ(Platform::Utf::ToUtf32(Shown("لا")), (std::u32string{0xFEFB}));
    // Reports on the Fix call just above, so no other call may come between the two.
    EXPECT_TRUE(Platform::Display::ArabicShaping::ShapedLastCall());
    // Vowel marks only when kept; digits keep their order, in Arabic-Indic form when asked.
    EXPECT_EQ(Platform::Utf::ToUtf32(Shown("بَ")), (std::u32string{0xFE8F}));
    // The second argument keeps vowel marks: letter and fatha make two code points, where the line
    // above has one.
    EXPECT_EQ(Platform::Utf::ToUtf32(Platform::Display::ArabicShaping::Fix("بَ", true, false)).size(), 2u) << "the fatha kept";
    // The letter comes first in the source and so stands at the right. The number moves to its
    // left, but its digits are not reversed.
    EXPECT_EQ(Shown("ب 123"), "123 " + Platform::Utf::ToUtf8(std::u32string{0xFE8F}));
    EXPECT_EQ(Platform::Display::ArabicShaping::Fix("ب 123", false, true),
              Platform::Utf::ToUtf8(std::u32string{0x0661, 0x0662, 0x0663, U' ', 0xFE8F}));
    EXPECT_EQ(Shown("Word Two"), "Word Two");
}

TEST_F(ArabicTextTest, TheDeferredFixRunsAFrameLaterAndForceFixOnlyWhenTheLayoutCouldChange) {
    auto& arabic = Make(WORDS[0]);
    // Only asks for a fix. The counter stays at 0 until the next frame, which also shows that the
    // fix in Make's first frame is not counted.
    arabic.FixArabicText();
    EXPECT_EQ(arabic.deferredFixes, 0);
    Step();
    EXPECT_EQ(arabic.deferredFixes, 1);
    // The fix records the state it was made for. ForceFix leads to another fix only when the
    // present state differs from this record.
    EXPECT_EQ(arabic.OldText, WORDS[0]);
    EXPECT_EQ(arabic.OldFontSize, 24);
    EXPECT_TRUE(arabic.OldEnabled);
    EXPECT_EQ(arabic.OldRectTransformParents.size(), 1u) << "the canvas";

    arabic.ForceFix();
    // Two frames, so that a fix coming one frame late would be noticed as well.
    Step(), Step();
    EXPECT_EQ(arabic.deferredFixes, 1) << "nothing changed";

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    GameObject& holder = Platform::Engine::Tests::MakeUiObject(*canvas_, {0, 0, 400, 300}, "Holder");
    // The changes add up and are not undone. After "enabled" the element stays disabled, so the
    // screen and ancestor changes must be noticed on a disabled element too.
    const std::vector<Change> changes = {
        {"text", [&] { arabic.Text = WORDS[1]; }},
        {"font size", [&] { arabic.txt->SetFontSize(30); }},
        {"rectangle", [&] {
             const Platform::Engine::Vector2 size = arabic.rectTransform->SizeDelta();
             arabic.rectTransform->SetSizeDelta({size.x + 5, size.y});
         }},
        {"enabled", [&] { arabic.txt->SetEnabled(false); }},
        {"screen", [&] { Platform::Engine::Screen::SetResolution(410, 300); }},
        {"ancestors", [&] { arabic.GetGameObject().SetParent(&holder); }},
    };
    int fixes = arabic.deferredFixes;
    for (const Change& change : changes) {
        change.apply();
        arabic.ForceFix();
        Step();
        EXPECT_EQ(arabic.deferredFixes, ++fixes) << change.what;
        // A second request without a new change must add nothing, which proves that the changed
        // value went into the record.
        arabic.ForceFix();
        Step();
        EXPECT_EQ(arabic.deferredFixes, fixes) << change.what << " recorded";
    }
}

TEST_F(ArabicTextTest, TheClassWideSignalReachesEveryLiveComponentOfItsKindAFrameLater) {
    auto& rich = Make<ArabicRichText>(WORDS[0]);
    auto& gone = Make<ArabicRichText>(WORDS[1]);
    auto& plain = Make<ArabicPlainText>(WORDS[2]);
    // Destroyed before the signal is raised, so the signal has to pass over a component that has
    // ended. The reference must not be used from here on.
    GameObject::DestroyImmediate(gone.GetGameObject());
    ArabicRichText::fixAllNextFrame();
    Step();   // the signal is raised
    Step();   // the deferred fixes run
    EXPECT_EQ(rich.deferredFixes, 1);
    EXPECT_EQ(plain.deferredFixes, 0) << "another kind";
    ArabicPlainText::fixAllNextFrame();
    Step(), Step();
    EXPECT_EQ(plain.deferredFixes, 1);
    EXPECT_EQ(rich.deferredFixes, 1);
}

// An Arabic line drawn off-screen with the packaged font: the first word, the long one, stands at
// the right, the short second word at the left.
TEST_F(ArabicTextTest, AnArabicLineShowsItsFirstWordAtTheRight) {
    auto& arabic = Make(WORDS[3] + " " + WORDS[2]);   // long, then short
    arabic.txt->SetAlignment(Platform::Engine::TextAnchor::MiddleLeft);
    Step();
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    // The picture is written only when the environment variable is set; the checks below do not
    // depend on it.
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/arabic-line.png");

    // Columns with ink (the text is white on black) across the element's rectangle.
    std::vector<bool> ink;
    // One entry per column, true when a pixel in it is brighter than about half. Index 0 stands
    // for screen column 10.
    for (int x = 10; x < 390; ++x) {
        bool any = false;
        for (int y = 100; y < 280 && !any; ++y) any = Platform::Engine::Tests::ScreenPixel(*frame, x, y).r > 128;
        ink.push_back(any);
    }
    const auto first = std::find(ink.begin(), ink.end(), true);
    // base() of the reverse search is one past the last inked column, so first and last bound a
    // half-open range.
    const auto last = std::find(ink.rbegin(), ink.rend(), true).base();
    ASSERT_NE(first, ink.end()) << "the line is drawn";
    // The widest gap inside the inked span is the space between the words.
    auto gapStart = first, gapEnd = first;
    // Jumps from gap to gap. The column just before last has ink, so each gap ends at an inked
    // column; of equally wide gaps the leftmost is kept.
    for (auto it = first; it < last;) {
        if (*it) {
            ++it;
            continue;
        }
        auto end = std::find(it, last, true);
        if (end - it > gapEnd - gapStart) gapStart = it, gapEnd = end;
        it = end;
    }
    // Letters that do not join can leave gaps too, so the widest one is taken and must exceed 3
    // columns.
    ASSERT_GT(gapEnd - gapStart, 3) << "two words";
    // If the left word spans 30 columns, the right one must span more than 60. With the words in
    // the wrong order the short one would stand at the right and this would fail.
    EXPECT_GT(last - gapEnd, (gapStart - first) * 2) << "the long first word on the right";
    // Every glyph came from the font: no replacement boxes for the presentation forms.
    EXPECT_EQ(arabic.txt->GetText().find("\xEF\xBF\xBD"), std::string::npos);
}

}  // namespace
}  // namespace Game::Tests
