/*
 * Plays the gameplay animations on real tweens and checks the scene just before and just after the
 * moments that matter. The fixture builds a wheel under a canvas and fills a model with pointers
 * to its own letters and scaler; a test adds what its animation needs, starts it and moves time on
 * in frames of 10 ms. The wheel, daily letter and tile tests read their start values straight
 * after the call, before any frame has passed. Time adds up over the steps of a test, so changing
 * one step shifts all the checks after it. The last test needs no scene and compares a static
 * function with a table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/BaseGameplayAnimation.h"
#include "game/presentation/BaseGameplayAnimationModel.h"
#include "game/presentation/IWheelLetter.h"
#include "game/presentation/IWheelScaler.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Action = BaseAnimationModel::Action;

// The counter is held by reference and must outlive the animation that may call it.
Action CountCalls(int& counter) {
    return Action(Lanmere::Tandrel::Listener<void()>::FromCallable([&counter] { ++counter; }, "CountCalls"));
}

// A wheel letter of the test: a rectangle with a text, counting its direction rebuilds.
class TestLetter final : public IWheelLetter {
public:
    Text* LetterText() const override { return text; }
    RectTransform* LetterRectTransform() const override { return rect; }
    void CalculateAngleVectors() override { ++angleUpdates; }

    Text* text = nullptr;
    RectTransform* rect = nullptr;
    int angleUpdates = 0;
};

// A constant size keeps the letters' circle independent of any real wheel layout.
class FixedScaler final : public IWheelScaler {
public:
    float GetWheelSize() const override { return 300; }
};

// Owns what the models point to. The letters and the scaler are plain members, so a model is
// usable only while the fixture lives and until Wheel is called again, which clears the letters.
class BaseGameplayAnimationTest : public Tests::GameFixture {
protected:
    BaseGameplayAnimationTest() : effects_(VFXConfig::Load(App().Content())) {
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
        wheel_ = &Rect("Wheel", canvas_);
    }

    RectTransform& Rect(const char* name, GameObject* parent) {
        GameObject& object = GameObject::Create(name);
        object.SetParent(parent, false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({40, 40});
        return rect;
    }

    // Letters on the wheel, each with a text of alpha `alpha`.
    std::shared_ptr<BaseGameplayAnimationModel> Wheel(int count, float alpha = 1) {
        auto model = std::make_shared<BaseGameplayAnimationModel>();
        letters_.clear();
        letters_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            RectTransform& rect = Rect("Letter", &wheel_->GetGameObject());
            auto& text = rect.GetGameObject().AddComponent<Text>();
            text.SetColor({1, 0.5f, 0.25f, alpha});
            letters_.push_back({});
            letters_.back().rect = &rect;
            letters_.back().text = &text;
        }
        // The addresses are taken only once the vector is full. Taken inside the loop above, they
        // would depend on the vector never moving its elements.
        for (TestLetter& letter : letters_) model->letters.push_back(&letter);
        model->letterCount = count;
        model->wheelScaler = &scaler_;
        model->letterRippleVFX = effects_.ButtonRippleVFX();
        return model;
    }

    // Steps frames of 10 ms until `seconds` have passed since the last call.
    void Run(double seconds) {
        // Rounded, not cut off, because dividing by 0.01 can come out just under a whole number
        // and would then lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / 0.01));
        StepFrames(frames, 0.01);
    }

    float TextAlpha(int i) const { return letters_[static_cast<std::size_t>(i)].text->GetColor().a; }

    VFXConfig effects_;
    GameObject* canvas_ = nullptr;
    RectTransform* wheel_ = nullptr;
    std::vector<TestLetter> letters_;
    FixedScaler scaler_;
    BaseGameplayAnimation animation_;
};

// The wheel becomes usable before it has finished: picking is allowed between 0.88 s and 0.92 s,
// while the completion arrives between 1.88 s and 1.92 s. Each pair of steps closes in on one of
// these moments from both sides.
TEST_F(BaseGameplayAnimationTest, WheelAppearLetsLettersBePickedWhenTheBackgroundHasFadedIn) {
    auto model = Wheel(3);
    model->appearAnimationPreset = AnimationPreset(Platform::Tween::Ease::Linear, 0.4f);
    Image& bg = wheel_->GetGameObject().AddComponent<Image>();
    model->wheelBg = &bg;
    model->wheelRt = wheel_;
    RectTransform& button = Rect("Shuffle", &wheel_->GetGameObject());
    model->shuffleButtonRt = &button;
    model->shuffleButtonImage = &button.GetGameObject().AddComponent<Image>();
    int clicks = 0;
    int done = 0;
    model->letterClickEnable = CountCalls(clicks);
    animation_.AnimateWheelAppear(model, false, CountCalls(done));
    // The call itself must set the start state. If that waited for the first frame, the finished
    // wheel would flash up before its animation.
    EXPECT_FLOAT_EQ(bg.GetColor().a, 0);
    EXPECT_FLOAT_EQ(wheel_->LocalScale().x, 0.7f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0);
    Run(0.88);
    EXPECT_EQ(clicks, 0);
    Run(0.04);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(bg.GetColor().a, 1);
    Run(0.96);
    EXPECT_EQ(done, 0);
    Run(0.04);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(wheel_->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

TEST_F(BaseGameplayAnimationTest, WheelDisappearRunsTheCompletionSetAfterTheCall) {
    auto model = Wheel(2);
    model->wheelRt = wheel_;
    animation_.AnimateWheelDisappear(model);
    int done = 0;
    // Set only after the animation was started, so it runs only if the animation looks the
    // callback up in the model at the end instead of taking it at the start.
    model->onCompleteCallback = CountCalls(done);
    Run(0.32);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(wheel_->LocalScale().x, 0.9f, 1e-5);
}

// One case of the daily wheel: which letter is the extra one, and whether the others already fade
// in during the first half second.
struct DailyCase {
    int extraLetter;
    bool othersFadeFromTheStart;
};

class DailyLettersTest : public BaseGameplayAnimationTest, public ::testing::WithParamInterface<DailyCase> {};

// Follows one timeline by running totals of 0.5, 0.8, 1.02, 1.27 and 3.77 s. The letters start
// with alpha 0.8 so that the final checks show a return to their own alpha and not to 1.
TEST_P(DailyLettersTest, TheExtraLetterPopsInAt1_25WhileTheOthersFadeInBeforeOrWithIt) {
    auto model = Wheel(4, 0.8f);
    model->extraLetterIndex = GetParam().extraLetter;
    int sounds = 0;
    model->letterAppearSound = CountCalls(sounds);
    TestLetter& extra = letters_[static_cast<std::size_t>(GetParam().extraLetter)];
    // The extra letter starts switched off. The animation has to switch it on by itself, after 0.8
    // s and no later than 1.02 s.
    extra.rect->GetGameObject().SetActive(false);
    // Picks some letter that is not the extra one: letter 1 when the extra is letter 0, otherwise
    // letter 0.
    const int other = GetParam().extraLetter == 0 ? 1 : 0;
    animation_.AnimateDailyLettersAppear(model);
    EXPECT_FLOAT_EQ(TextAlpha(other), 0);
    const Vector3 before = letters_[static_cast<std::size_t>(other)].rect->LocalPosition();

    Run(0.5);
    EXPECT_EQ(TextAlpha(other) > 0, GetParam().othersFadeFromTheStart);
    Run(0.3);   // 0.8: on the way to the circle
    EXPECT_NE(letters_[static_cast<std::size_t>(other)].rect->LocalPosition().y, before.y);
    EXPECT_FALSE(extra.rect->GetGameObject().ActiveSelf());
    Run(0.22);  // 1.02: shown, every letter's directions rebuilt
    EXPECT_TRUE(extra.rect->GetGameObject().ActiveSelf());
    // Exactly one rebuild per letter, the extra one included, since its arrival changes the
    // positions of them all.
    for (const TestLetter& letter : letters_) EXPECT_EQ(letter.angleUpdates, 1);
    EXPECT_EQ(sounds, 0);
    Run(0.25);  // 1.27: the extra letter pops in with its ripple and sound
    EXPECT_EQ(sounds, 1);
    EXPECT_GT(TextAlpha(other), 0);
    // The front child is the one at the back of the wheel. A name without "Letter" in it means
    // that something other than a letter was put there.
    EXPECT_EQ(wheel_->GetGameObject().Children().front()->Name().find("Letter"), std::string::npos)
        << "the ripple sits behind the letters";
    Run(2.5);
    EXPECT_NEAR(TextAlpha(GetParam().extraLetter), 0.8f, 1e-4);
    EXPECT_NEAR(TextAlpha(other), 0.8f, 1e-4);
    EXPECT_EQ(wheel_->GetGameObject().Children().front()->Name().find("Letter"), 0u) << "the ripple is gone";
}

// Covers both ends of a wheel of four. With the first letter as the extra the others are still
// invisible at 0.5 s; with the last one they are already fading.
INSTANTIATE_TEST_SUITE_P(ExtraLetter, DailyLettersTest,
                         ::testing::Values(DailyCase{0, false}, DailyCase{3, true}));

TEST_F(BaseGameplayAnimationTest, LettersOnTheCircleStartAtTheTopAndRunClockwise) {
    auto model = Wheel(4);
    model->extraLetterIndex = 0;
    // Four letters a quarter turn apart on a radius of 100. Letter 0 lands at (0, 98) and letter
    // 1, a quarter turn clockwise, at (98, 0), so the letters sit 2 units inside the given radius.
    BaseGameplayAnimation::PositionLettersInCircle(*model, 4, 2 * 3.14159265f / 4, 100);
    const Vector3 top = letters_[0].rect->LocalPosition();   // the extra letter jumps there
    EXPECT_NEAR(top.x, 0, 1e-3);
    EXPECT_NEAR(top.y, 98, 1e-3);
    // Only the extra letter is placed at once. The others travel to their places, so letter 1 can
    // be checked only after this time.
    Run(1.5);
    const Vector3 right = letters_[1].rect->LocalPosition();
    EXPECT_NEAR(right.x, 98, 1e-3);
    EXPECT_NEAR(right.y, 0, 1e-3);
}

// A tile with or without its letter shown, and the alphas its background and text must end on.
struct TileCase {
    bool letterShown;
    float bgAlpha;
    float textAlpha;
};

class TileAppearTest : public BaseGameplayAnimationTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileAppearTest, ATileWaitsForItsColumnThenFadesToItsAlphaAndRises) {
    RectTransform& tile = Rect("Tile", canvas_);
    auto model = std::make_shared<BaseGameplayAnimationModel>();
    model->tileBg = &tile.GetGameObject().AddComponent<Image>();
    RectTransform& label = Rect("Label", &tile.GetGameObject());
    model->tileText = &label.GetGameObject().AddComponent<Text>();
    model->tileRt = &tile;
    model->filledCellAlpha = 0.9f;
    model->emptyCellAlpha = 0.3f;
    // The delay is worked out during the call from the last frame's length, so this step must come
    // directly before it. After a frame of 10 ms the delay would be 0.16 s and the check at 0.2 s
    // would fail.
    Step(0.02);  // the frame's delta time staggers the columns: 2 x 0.02 x 3 + 0.1 = 0.22 s
    animation_.AnimateTileAppear(model, 3, GetParam().letterShown, false);
    // The tile starts 30 units below its place and must be back at 0 when the fade is over.
    EXPECT_FLOAT_EQ(tile.AnchoredPosition().y, -30);
    Run(0.2);
    EXPECT_FLOAT_EQ(model->tileBg->GetColor().a, 0);
    Run(0.05);
    EXPECT_GT(model->tileBg->GetColor().a, 0);
    Run(1);
    EXPECT_NEAR(model->tileBg->GetColor().a, GetParam().bgAlpha, 1e-5);
    EXPECT_NEAR(model->tileText->GetColor().a, GetParam().textAlpha, 1e-5);
    EXPECT_NEAR(tile.AnchoredPosition().y, 0, 1e-4);
}

// The background values repeat the filled and empty alphas set in the test body, so the two places
// have to be changed together.
INSTANTIATE_TEST_SUITE_P(Letter, TileAppearTest,
                         ::testing::Values(TileCase{true, 0.9f, 1}, TileCase{false, 0.3f, 0}));

// The expected order is the distance to the nearer end of the word, so letters appear from both
// ends towards the middle: in a word of 5, letter 3 has order min(3, 1) = 1. The suite name
// differs from the fixture's because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(BaseGameplayAnimation, LetterAppearOrderTakesTheFirstRuleThatMatches) {
    const std::vector<std::vector<int>> byLength{
        {0},
        {0, 0},
        {0, 1, 0},
        {0, 1, 1, 0},
        {0, 1, 2, 1, 0},
        {0, 1, 2, 2, 1, 0},
        {0, 1, 2, 3, 2, 1, 0},
        {0, 1, 2, 3, 3, 2, 1, 0},
    };
    // Row n - 1 holds the word of n letters, so the count starts at 1 and an empty word is not
    // covered.
    for (std::size_t n = 1; n <= byLength.size(); ++n) {
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(BaseGameplayAnimation::GetLetterAppearOrder(static_cast<int>(i), static_cast<int>(n)), byLength[n - 1][i])
                << i << " of " << n;
        }
    }
}

}  // namespace
}  // namespace Game
