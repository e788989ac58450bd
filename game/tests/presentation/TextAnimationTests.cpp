// The per-character text effect: the raw-text utilities, the reveal's timing and its untouched
// blanks, the fade-out preset, the paused reveal's shifted start times and its fallback, the stage
// pattern's pop, the vertical swap restarted midway, the fade-out during a reveal, and a reveal drawn
// off-screen with part of its line shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "game/presentation/TextAnimation.h"
#include "game/shell/MonoActionService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Tests::GameFixture;

// Gives each test a canvas, a small screen and the service the animations run on. A test makes a
// label, wraps it in a model and hands that to a TextAnimation, then steps frames and reads alpha
// or vertex positions from the label's mesh.
class TextAnimationTest : public GameFixture {
protected:
    TextAnimationTest() {
        Screen::SetResolution(400, 200);
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<Canvas>();
        hub_ = &GameObject::Create("Hub").AddComponent<MonoActionService>();
    }

    // The label covers x from 10 to 390 and y from 50 to 150 on the 400 by 200 screen. The
    // off-screen test scans exactly this area and adds the same left edge of 10, so the two must
    // change together.
    Text& Label(const std::string& content) {
        GameObject& object = Platform::Engine::Tests::MakeUiObject(*canvas_, {10, 50, 380, 100});
        auto& text = object.AddComponent<Text>();
        text.SetFontSize(40);
        text.SetColor({1, 1, 1, 1});
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetText(content);
        return text;
    }

    // The linear curve makes progress equal to the elapsed share of the duration, so alphas can be
    // predicted by hand: halfway through is about 127. The model holds a pointer to the label,
    // which has to stay alive while the animation runs.
    std::shared_ptr<TextAnimationModel> Model(Text& text, float delay, float duration, bool reveal = true) {
        auto model = std::make_shared<TextAnimationModel>();
        model->textComponent = &text;
        model->monoActionService = hub_;
        model->textAnimationPreset.animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
        model->textAnimationPreset.delayBetweenCharacters = delay;
        model->textAnimationPreset.characterAnimationDuration = duration;
        model->textAnimationPreset.targetAlpha = reveal;
        return model;
    }

    // The alpha the mesh gives character i (-1 when it has no quad).
    static int AlphaOf(const Text& text, std::size_t i) {
        const auto& info = text.GetTextInfo();
        const int vertex = info.characterInfo.at(i).vertexIndex;
        if (vertex < 0) return -1;
        return info.meshInfo.at(0).colors32.at(static_cast<std::size_t>(vertex)).a;
    }

    GameObject* canvas_ = nullptr;
    MonoActionService* hub_ = nullptr;
};

TEST_F(TextAnimationTest, TheTextUtilitiesReadTagsAndCountCodePoints) {
    // The result is the index of the closing bracket in the raw text, and the font name matches
    // whatever its case. In the second example the tag opens at 2, the name fills 9 to 30, the
    // quote is at 31 and the bracket at 32.
    EXPECT_EQ(TextAnimation::FindTargetFontTagEnd("", "X"), -1);
    EXPECT_EQ(TextAnimation::FindTargetFontTagEnd("ab<FONT='Brandon_Text_Black SDF'>c", "brandon_text_black sdf"), 32);
    EXPECT_EQ(TextAnimation::FindTargetFontTagEnd("<font=Other>a<font=\"Target\">b", "Target"), 27) << "the second tag";
    EXPECT_EQ(TextAnimation::FindTargetFontTagEnd("<font=Other>a", "Target"), -1);
    ClearLog();
    EXPECT_EQ(TextAnimation::FindTargetFontTagEnd("a<font=Target", "Target"), -1);
    EXPECT_EQ(SdkLines(LogType::Warning).size(), 1u) << "Font tag is wrong";

    // The index counts positions in the raw text and is included: in "a<b>cd" position 4 is the c,
    // so a and c make 2.
    EXPECT_EQ(TextAnimation::CountVisibleCharactersUpToIndex("a<b>cd", 4), 2);
    EXPECT_EQ(TextAnimation::CountVisibleCharactersUpToIndex("abc", -1), 0);
    // Here one end of the range is left out. In "ab<i>cd" the letters b, c and d sit at 1, 5 and
    // 6, so a range from 1 to 6 with both ends would give 3.
    EXPECT_EQ(TextAnimation::CountVisible("ab<i>cd", 1, 6), 2);
    EXPECT_EQ(TextAnimation::CountVisible("äöü", 0, 2), 2) << "code points, not bytes";

    Text& plain = Label("Press <font=\"Brandon_Text_Black SDF\">Go</font> now");
    EXPECT_EQ(TextAnimation::GetFirstBoldCharIndex(&plain), 6);
    EXPECT_EQ(TextAnimation::GetFirstBoldCharIndex(nullptr), -1);

    // Blanks count as positions, so the digits of "Level 12/30" are at 6 and 7. A blank may stand
    // between the digit and the slash, but a closing tag there gives no digits. The accented
    // letter takes one position, although it is more than one byte long.
    const struct {
        const char* text;
        std::set<int> pops;
    } cases[] = {{"Level 12/30", {6, 7}}, {"12/30", {0, 1}}, {"Stage 3 / 5", {6}}, {"Level 12", {}},
                 {"Level x/5", {}},       {"é 42/9", {2, 3}}, {"<b>42</b>/9", {}}, {"", {}}};
    for (const auto& c : cases) {
        plain.SetText(c.text);
        EXPECT_EQ(TextAnimation::GetVisibleDigitIndicesBeforeFirstSlash(&plain), c.pops) << c.text;
    }

    // The alpha comes from the progress and not from the colour's own 0, and it is cut to a whole
    // number: 0.5 x 255 = 127.5 gives 127, and hiding at 0.25 leaves 0.75 x 255 = 191.25, so 191.
    EXPECT_EQ(TextAnimation::LerpColor({10, 20, 30, 0}, 0.5f, true).a, 127);
    EXPECT_EQ(TextAnimation::LerpColor({10, 20, 30, 0}, 0.25f, false).a, 191);
    // Scales x and y away from the centre and keeps z: 1 + (2 - 1) x 2 = 3 and 1 + (4 - 1) x 2 =
    // 7, with z staying 7.
    const Vector3 scaled = TextAnimation::ScaleVertexAround({2, 4, 7}, {1, 1, 0}, 2);
    EXPECT_EQ(scaled, (Vector3{3, 7, 7}));
}

TEST_F(TextAnimationTest, ARevealStartsEachSlotAfterTheLastAndNeverWritesTheBlank) {
    Text& text = Label("A B");
    TextAnimation animation;
    animation.AnimateText(Model(text, 0.1f, 0.2f));
    EXPECT_EQ(text.GetColor().a, 0.0f) << "the label is hidden at the start";
    Step();  // the routine's first frame
    ASSERT_EQ(animation.CharacterInfos().size(), 3u);
    // A slot's start is its index times the delay. The blank takes a slot too, so B starts at 0.2
    // s and not at 0.1 s.
    EXPECT_EQ(animation.CharacterStartTimes(), (std::vector<float>{0.0f, 0.1f, 0.2f}));
    EXPECT_EQ(text.GetTextInfo().characterInfo[1].vertexIndex, -1) << "the blank has no quad";
    StepFrames(9, 0.025);  // t = 0.2 (the initial wait takes a frame)
    EXPECT_EQ(AlphaOf(text, 0), 255);
    EXPECT_EQ(AlphaOf(text, 2), 0) << "B starts at 2 x the delay";
    // Takes the time to about 0.3 s, halfway through B's fade from 0.2 to 0.4 s, hence an alpha
    // well inside the range.
    StepFrames(4, 0.025);
    EXPECT_GT(AlphaOf(text, 2), 100);
    EXPECT_LT(AlphaOf(text, 2), 255);
    // The whole run lasts (0.2 + 0.1) x 3 = 0.9 s, which these 30 frames of 0.025 s carry it past.
    StepFrames(30, 0.025);
    EXPECT_FALSE(animation.IsRunning()) << "ends after (duration + delay) x slots";
    EXPECT_EQ(AlphaOf(text, 2), 255);
    EXPECT_NE(text.PushedMesh(), nullptr) << "the mesh is drawn";

    Text& hiding = Label("AB");
    TextAnimation hide;
    hide.AnimateText(Model(hiding, 0.1f, 0.2f, false));
    Step();
    // The first character has begun to fade while the second, due at 0.1 s, must not have changed
    // yet.
    StepFrames(2, 0.05);
    EXPECT_EQ(AlphaOf(hiding, 1), 255) << "the second still at its start alpha";
    EXPECT_LT(AlphaOf(hiding, 0), 255);
    StepFrames(20, 0.05);
    EXPECT_EQ(AlphaOf(hiding, 0), 0);
    EXPECT_EQ(AlphaOf(hiding, 1), 0);
}

TEST_F(TextAnimationTest, APausedRevealShiftsTheCharactersAfterThePause) {
    Text& text = Label("abcdef");
    TextAnimation animation;
    animation.AnimateTextByTimeWithPause(Model(text, 0.05f, 0.3f), 2, 0.5f);
    Step();
    // Characters up to index 2 keep index times delay. Character 2 runs from 0.10 to 0.40 s, so
    // character 3 starts at 0.40 + 0.5 = 0.9 s. That moves it by 0.75 s, and the later ones move
    // by the same amount: 0.25 + 0.75 = 1.0 for the last.
    const auto& adjusted = animation.StartTimesAdjusted();
    ASSERT_EQ(adjusted.size(), 6u);
    EXPECT_FLOAT_EQ(adjusted[2], 0.10f);
    EXPECT_FLOAT_EQ(adjusted[3], 0.9f) << "0.15 + (0.40 - 0.15) + 0.5";
    EXPECT_FLOAT_EQ(adjusted[5], 1.0f);
    StepFrames(10, 0.05);  // t = 0.5: the pause character is complete, the next one waits
    EXPECT_EQ(AlphaOf(text, 2), 255);
    EXPECT_EQ(AlphaOf(text, 3), 0);
    StepFrames(30, 0.05);
    EXPECT_FALSE(animation.IsRunning());
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(AlphaOf(text, i), 255) << i;

    // Without the bold font's tag: a warning, and the pause comes after the first character.
    Text& plain = Label("xyz");
    TextAnimation byTime;
    // Clears earlier warnings so the one found must come from the next call. It is logged by the
    // call itself, before any frame has run.
    ClearLog();
    byTime.AnimateTextByTime(Model(plain, 0.1f, 0.2f), 1.0f);
    const auto warnings = SdkLines(LogType::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& line) { return line.find("Target font tag not found") != std::string::npos; }));
    Step();
    EXPECT_FLOAT_EQ(byTime.StartTimesAdjusted()[1], 1.2f) << "0.1 + (0.2 - 0.1) + 1";
}

TEST_F(TextAnimationTest, TheStagePatternPopsOnlyTheDigitsBeforeTheSlash) {
    Text& text = Label("Level 12/30");
    TextAnimation animation;
    // The curve is 2 at all times and the delay is 0, so the expected width does not depend on
    // which frame is measured.
    animation.AnimateTextStagePattern(Model(text, 0.0f, 1.0f), AnimationCurve::Constant(0, 1, 2.0f));
    Step();
    Step();
    const auto& info = text.GetTextInfo();
    // Vertices 0 and 2 of a quad are opposite corners, so the difference of their x is its width.
    // This needs a character with a quad, because a blank's index of -1 cannot be used as a
    // position.
    const auto width = [&](std::size_t i) {
        const auto& v = info.meshInfo[0].vertices;
        const std::size_t at = static_cast<std::size_t>(info.characterInfo[i].vertexIndex);
        return v[at + 2].x - v[at].x;
    };
    // A second label with the same text and no animation gives the widths to compare with.
    Text& reference = Label("Level 12/30");
    reference.ForceMeshUpdate();
    const auto referenceWidth = [&](std::size_t i) {
        const auto& v = reference.GetTextInfo().meshInfo[0].vertices;
        const std::size_t at = static_cast<std::size_t>(reference.GetTextInfo().characterInfo[i].vertexIndex);
        return v[at + 2].x - v[at].x;
    };
    // Index 5 is missing because it is the blank. The digits after the slash, 9 and 10, have to
    // keep their width just like the letters.
    for (std::size_t i : {0u, 4u, 8u, 9u, 10u}) EXPECT_FLOAT_EQ(width(i), referenceWidth(i)) << i;
    for (std::size_t i : {6u, 7u}) EXPECT_FLOAT_EQ(width(i), 2 * referenceWidth(i)) << i;
}

TEST_F(TextAnimationTest, ASecondVerticalSwapRestartsFromTheCurrentTextAndEndsOnItsText) {
    Text& text = Label("3");
    text.ForceMeshUpdate();
    // The resting height is taken before the animation starts to move the vertices.
    const float restY = text.GetTextInfo().meshInfo[0].vertices[0].y;
    TextAnimation animation;
    animation.AnimateVerticalSwap(Model(text, 0, 0), "2");
    // The model's delay and duration are both 0, yet the swap is still under way after these
    // frames, so its timing does not come from those two values.
    StepFrames(3, 0.05);  // the way out
    EXPECT_GT(text.GetTextInfo().meshInfo[0].vertices[0].y, restY) << "slides up";
    // Called while the old text is still sliding out. The text changes only after that part, so
    // the label still says "3" here and goes on to "1" without showing "2".
    animation.AnimateVerticalSwap(Model(text, 0, 0), "1");
    EXPECT_EQ(text.GetText(), "3") << "the first never swapped";
    StepFrames(20, 0.05);
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_EQ(text.GetText(), "1");
    const auto& mesh = text.GetTextInfo().meshInfo[0];
    text.ForceMeshUpdate();
    const float laidOut = text.GetTextInfo().meshInfo[0].vertices[0].y;
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, laidOut);
}

TEST_F(TextAnimationTest, TheVerticalSwapEndsAtRestAndOpaque) {
    Text& text = Label("5");
    TextAnimation animation;
    animation.AnimateVerticalSwap(Model(text, 0, 0), "4");
    StepFrames(20, 0.05);
    ASSERT_FALSE(animation.IsRunning());
    EXPECT_EQ(text.GetText(), "4");
    const auto pushed = text.PushedMesh();
    ASSERT_NE(pushed, nullptr);
    // A copy is kept because the layout is rebuilt below. The animated vertices can then be
    // compared with the fresh ones, and equality means no slide offset is left over.
    const std::vector<Vector3> written = pushed->vertices;
    EXPECT_EQ(pushed->colors32[0].a, 255);
    text.ForceMeshUpdate();
    EXPECT_EQ(written, text.GetTextInfo().meshInfo[0].vertices) << "offset 0";
}

TEST_F(TextAnimationTest, FadingDuringARevealShowsAllThenFadesOverItsDuration) {
    Text& text = Label("Hello");
    TextAnimation animation;
    animation.AnimateText(Model(text, 0.1f, 0.3f));
    StepFrames(3);
    int done = 0;
    // The call ends the reveal at once and drops its pushed mesh. The label's own alpha, hidden
    // during the reveal, goes back to 1 so that the fade starts from the full text.
    animation.FadeAnimatedText(BaseAnimation::Action(
        Lanmere::Tandrel::Listener<void()>::FromCallable([&done] { ++done; }, "Faded")));
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_EQ(text.GetColor().a, 1.0f);
    EXPECT_EQ(text.PushedMesh(), nullptr) << "every character at the label's alpha";
    StepFrames(15);  // 0.25 s
    EXPECT_GT(text.GetColor().a, 0.2f);
    EXPECT_LT(text.GetColor().a, 0.8f);
    // 35 frames have run since the fade began, enough to finish it. The callback count of 1 shows
    // that it fires once, even though frames go on after the end.
    StepFrames(20);
    EXPECT_EQ(text.GetColor().a, 0.0f);
    EXPECT_EQ(done, 1);

    TextAnimation unused;
    // An animation that was given no model has no label to fade, and an empty action must be
    // accepted too.
    unused.FadeAnimatedText({});  // no label: nothing
}

// Drawn off-screen halfway through the reveal, the line's start shows and its end does not yet.
TEST_F(TextAnimationTest, AFrameDuringTheRevealShowsPartOfTheLine) {
    // Ten equal letters without a blank give one quad each, so the vertices of character i start
    // at 4 x i, as the measurements below assume.
    Text& text = Label("WWWWWWWWWW");
    TextAnimation animation;
    animation.AnimateText(Model(text, 0.1f, 0.1f));
    Step();
    // Character 4 runs from 0.4 to 0.5 s and is just in, while character 7 does not start before
    // 0.7 s. The checks stay clear of the letters near the boundary.
    StepFrames(30);  // 0.5 s: the first five are in
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    // Counts bright pixels over the label's height. The right end x1 is not included, so
    // neighbouring ranges would not share a column.
    const auto ink = [&](int x0, int x1) {
        int lit = 0;
        for (int x = x0; x < x1; ++x) {
            for (int y = 50; y < 150; ++y) lit += Platform::Engine::Tests::ScreenPixel(*frame, x, y).r > 128 ? 1 : 0;
        }
        return lit;
    };
    // Comes after the frame is drawn, because it lays the text out again; here it serves only to
    // measure where the letters stand.
    text.ForceMeshUpdate();
    const auto& v = text.GetTextInfo().meshInfo[0].vertices;
    // Corner 2 of the third quad gives its right edge, and corner 0 of the eighth quad gives its
    // left edge. The mesh's x is relative to the label, so its left edge of 10 is added to reach
    // screen pixels.
    const int firstEnd = 10 + static_cast<int>(v[4 * 2 + 2].x);   // the first three characters
    const int lastStart = 10 + static_cast<int>(v[4 * 7].x);      // the last three
    EXPECT_GT(ink(10, firstEnd), 100) << "the start of the line is shown";
    EXPECT_EQ(ink(lastStart, 390), 0) << "its end is not yet";
}

}  // namespace
}  // namespace Game
