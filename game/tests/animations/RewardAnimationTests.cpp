// The reward items' appearances and the coin holder's count: when each part moves, what the
// variants without text leave hidden, the idles that outlive their sequence, and the count's
// multipliers, rounding and final text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/animations/CoinHolderAnimation.h"
#include "game/animations/CoinRewardAnimation.h"
#include "game/animations/HintRewardAnimation.h"
#include "game/animations/MultipleHintRewardAnimation.h"
#include "game/animations/NoAdsRewardAnimation.h"
#include "game/animations/NoAdsV2RewardAnimation.h"
#include "game/animations/RewardAnimationModels.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// CoinText puts this thin space between groups of three digits, so an ordinary space in the shown
// text would fail the comparisons.
constexpr const char* THIN = "\u2009";

class RewardAnimationTest : public Tests::GameFixture {
protected:
    RewardAnimationTest() { Platform::Engine::Screen::SetResolution(390, 844); }
    // The RectTransform goes on before T, because Rect() dereferences it unchecked. Without a
    // parent the object stays at the top of the scene.
    template <class T>
    T& Part(const char* name, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<RectTransform>();
        if (parent != nullptr) object.SetParent(parent, false);
        return object.AddComponent<T>();
    }
    RectTransform& Rect(const Component& part) { return *part.GetGameObject().GetComponent<RectTransform>(); }
    // Sets the fields the reward models have in common. Fields of a single model, such as rewardCg
    // or haloImage, keep their defaults until a test assigns them.
    void Fill(BaseRewardAnimationModel& model) {
        GameObject& root = GameObject::Create("Reward");
        model.rewardRt = &root.AddComponent<RectTransform>();
        model.rewardImage = &Part<Image>("Icon", &root);
        model.rewardCountText = &Part<Text>("Amount", &root);
        model.overlayGlowImage = &Part<Image>("Glow", &root);
        model.rewardMoveInPreset = AnimationPreset(Platform::Tween::Ease::OutCubic, 0.6f);
    }
    // Takes an absolute time on the test's clock, not a duration: after StepTo(1.2), StepTo(1.36)
    // runs 16 more steps, and an earlier time runs none. The 1e-9 margin keeps the rounding of
    // summed 0.01 steps from adding a step, which matters for checks placed 0.01 s from a
    // boundary.
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }
    double elapsed_ = 0;
};

// Reads the graphic's own alpha and leaves out a CanvasGroup on the same object: a coin whose
// group is at 0 can still read 1 here.
float AlphaOf(const Graphic* graphic) { return graphic->GetColor().a; }

TEST_F(RewardAnimationTest, TheCoinsAmountRisesFrom1Point1AndShowsFullyAt1Point35WhileTheCoinSettles) {
    CoinRewardAnimationModel model;
    Fill(model);
    model.rewardImageRt = &Rect(*model.rewardImage);
    model.rewardCg = &model.rewardImage->GetGameObject().AddComponent<CanvasGroup>();
    model.rewardImage->SetMaterial(std::make_shared<Material>("Coin"));
    Step(0);
    const float textY = Rect(*model.rewardCountText).AnchoredPosition().y;
    const Platform::Tween::Sequence sequence = CoinRewardAnimation().AnimateCoinReward(model);
    EXPECT_EQ(model.rewardRt->AnchoredPosition().y, -8.0f) << "the on-start runs at the call";
    EXPECT_EQ(model.rewardCg->Alpha(), 0.0f);
    EXPECT_EQ(AlphaOf(model.rewardImage), 1.0f);
    StepTo(1.08);
    EXPECT_EQ(AlphaOf(model.rewardCountText), 0.0f);
    EXPECT_GT(model.rewardCg->Alpha(), 0.0f) << "the coin fades in from 0.45 s";
    // 0.85 s on the clock. A value strictly between -1.5 and 1.5 catches the shine in mid-sweep;
    // at 2.0 s it is back at -1.5, so the final check alone could not tell a sweep from none.
    StepTo(0.45 + 0.35 + 0.05);
    const float shine = model.rewardImage->GetMaterial()->GetFloat(CoinRewardAnimation::SHINE_PROPERTY);
    EXPECT_LT(shine, 1.5f);
    EXPECT_GT(shine, -1.5f);
    StepTo(1.2);
    EXPECT_GT(AlphaOf(model.rewardCountText), 0.0f);
    EXPECT_LT(Rect(*model.rewardCountText).AnchoredPosition().y, textY) << "still rising";
    StepTo(1.36);
    EXPECT_NEAR(AlphaOf(model.rewardCountText), 1.0f, 1e-4f);
    EXPECT_LT(model.rewardCg->Alpha(), 1.0f) << "the coin still settles";
    StepTo(2.0);
    EXPECT_NEAR(Rect(*model.rewardCountText).AnchoredPosition().y, textY, 1e-3f);
    EXPECT_FLOAT_EQ(model.rewardImage->GetMaterial()->GetFloat(CoinRewardAnimation::SHINE_PROPERTY), -1.5f);
}

TEST_F(RewardAnimationTest, TheNoTextDelayVariantsStartTheCountAt0Point1) {
    HintRewardAnimationModel hint;
    Fill(hint);
    MultipleHintRewardAnimationModel multiple;
    Fill(multiple);
    multiple.rewardRectTransform = &Rect(*multiple.rewardImage);
    multiple.rewardCanvasGroup = &multiple.rewardImage->GetGameObject().AddComponent<CanvasGroup>();
    CoinRewardAnimationModel coin;
    Fill(coin);
    Step(0);
    const auto a = HintRewardAnimation().AnimateHintRewardNoTextDelay(hint);
    const auto b = MultipleHintRewardAnimation().AnimateHintRewardNoTextDelay(multiple);
    const auto c = CoinRewardAnimation().AnimateCoinRewardNoTextDelay(coin);
    StepTo(0.09);
    for (const Text* text : {hint.rewardCountText, multiple.rewardCountText, coin.rewardCountText}) EXPECT_EQ(AlphaOf(text), 0.0f);
    StepTo(0.2);
    for (const Text* text : {hint.rewardCountText, multiple.rewardCountText, coin.rewardCountText}) EXPECT_GT(AlphaOf(text), 0.0f);
    // Without the delay the order turns round: the count is already visible while the hint's icon
    // is under half its alpha.
    EXPECT_LT(AlphaOf(hint.rewardImage), 0.5f) << "before the reward itself has appeared";
    StepTo(0.4);
    for (const Text* text : {hint.rewardCountText, multiple.rewardCountText, coin.rewardCountText}) {
        EXPECT_NEAR(AlphaOf(text), 1.0f, 1e-4f);
    }
}

TEST_F(RewardAnimationTest, TheNoAdsRewardsWithoutTextKeepTheirTextHidden) {
    NoAdsRewardAnimationModel noAds;
    Fill(noAds);
    noAds.backgroundImage = &Part<Image>("Background");
    noAds.haloImage = &Part<Image>("Halo");
    NoAdsV2RewardAnimationModel second;
    Fill(second);
    second.canvasGroup = &Part<CanvasGroup>("Group");
    second.descriptionText = &Part<Text>("Description");
    Step(0);
    const auto a = NoAdsRewardAnimation().AnimateNoAdsRewardAppear(noAds);
    const auto b = NoAdsV2RewardAnimation().AnimateNoAdsV2RewardAppear(second);
    // Two kinds of start are told apart: the halo is at 0 right after the call, while the
    // description keeps its alpha of 1 until the sequence gets its first steps.
    EXPECT_EQ(AlphaOf(noAds.haloImage), 0.0f) << "from 0 to its own alpha";
    EXPECT_EQ(AlphaOf(second.descriptionText), 1.0f) << "the on-start runs as the sequence starts";
    StepTo(0.05);
    EXPECT_EQ(AlphaOf(second.descriptionText), 0.0f) << "the on-start still hides the description";
    StepTo(4.0);
    EXPECT_EQ(AlphaOf(noAds.rewardCountText), 0.0f);
    EXPECT_EQ(AlphaOf(second.descriptionText), 0.0f);
    EXPECT_NEAR(AlphaOf(noAds.haloImage), 1.0f, 1e-4f);
    EXPECT_NEAR(AlphaOf(noAds.rewardImage), 1.0f, 1e-4f);
    EXPECT_NEAR(second.canvasGroup->Alpha(), 1.0f, 1e-4f);

    // This animation starts when the clock stands at 4.0 s, so 4.0 is added to its times. The
    // description block begins at 1.1 + 0.55 = 1.65 s, or 5.65 on the clock: hidden at 5.6, fully
    // shown at 6.7.
    NoAdsV2RewardAnimationModel timed;
    Fill(timed);
    timed.canvasGroup = &Part<CanvasGroup>("Group");
    timed.descriptionText = &Part<Text>("Description");
    timed.hasText = true;
    const auto c = NoAdsV2RewardAnimation().AnimateNoAdsV2RewardAppear(timed);
    StepTo(4.0 + 1.1 + 0.5);
    EXPECT_EQ(AlphaOf(timed.descriptionText), 0.0f) << "the description block waits 0.55 s after 1.1 s";
    StepTo(4.0 + 1.1 + 0.55 + 1.05);
    EXPECT_NEAR(AlphaOf(timed.descriptionText), 1.0f, 1e-4f);
}

// Both sequences are killed at the same moment and the scene runs on for a second. Positions and
// rotation are read after Kill, so a later change can come from nothing but tweens outside the
// sequences.
TEST_F(RewardAnimationTest, TheEndlessIdlesOutsideTheSequenceGoOnAfterItIsStoppedAndThoseInsideStop) {
    CoinRewardAnimationModel coin;
    Fill(coin);
    coin.rewardImageRt = &Rect(*coin.rewardImage);
    coin.animatedGlowRt = &Rect(*coin.overlayGlowImage);
    coin.animatedGlowImage = coin.overlayGlowImage;
    HintRewardAnimationModel hint;
    Fill(hint);
    Step(0);
    Platform::Tween::Sequence coinSequence = CoinRewardAnimation().AnimateCoinReward(coin);
    Platform::Tween::Sequence hintSequence = HintRewardAnimation().AnimateHintReward(hint);
    StepTo(3.5);
    coinSequence.Kill();
    hintSequence.Kill();
    const float coinY = coin.rewardImageRt->LocalPosition().y;
    const float glowTurn = coin.animatedGlowRt->LocalRotationZ();
    const float hintY = Rect(*hint.rewardImage).AnchoredPosition().y;
    StepTo(4.5);
    EXPECT_NE(coin.rewardImageRt->LocalPosition().y, coinY);
    EXPECT_LT(coin.animatedGlowRt->LocalRotationZ(), glowTurn);
    EXPECT_EQ(Rect(*hint.rewardImage).AnchoredPosition().y, hintY) << "the hint's idle is inside its sequence";
    // Destroys the icon while its endless tween still runs. No expectation follows: the further
    // steps just have to pass with the target gone. coin.rewardImageRt must not be read from here
    // on.
    GameObject::Destroy(coin.rewardImage->GetGameObject());
    StepTo(5.0);   // the free tweens end with their objects
}

// The coin holder's count.

class CoinHolderCountTest : public RewardAnimationTest {
protected:
    // coinIncrease is false for a loss and also for equal values. The rest colour is dark, so a
    // flash towards a light colour, and the return from it, shows in a single channel.
    CoinHolderAnimationModel Model(std::int32_t from, std::int32_t to) {
        CoinHolderAnimationModel model;
        model.coinAmountText = &Part<Text>("Coins");
        model.coinIcon = &Part<Image>("Coin");
        model.textCountAnimationPreset = AnimationPreset(Platform::Tween::Ease::OutQuad, 0.5f);
        model.currentValue = from;
        model.targetValue = to;
        model.coinIncrease = from < to;
        model.holderOriginalColor = {0.2f, 0.3f, 0.4f, 1};
        model.coinAmountText->SetColor(model.holderOriginalColor);
        model.coinIcon->SetColor(model.holderOriginalColor);
        // Captures the fixture, so the callbacks of all models made in a test land in one list and
        // a test with two counts has to expect their sum.
        model.onTextSizeChange = [this](const std::string& text) { sizeChanges_.push_back(text); };
        return model;
    }
    std::vector<std::string> sizeChanges_;
};

TEST_F(CoinHolderCountTest, TheMultiplierFollowsTheSizeOfTheChange) {
    // Both sides of each boundary, with the sign ignored: 999 keeps 1 and 1000 starts 1.2; 9999
    // keeps 1.2 and 10000 starts 2.
    const struct {
        std::int64_t diff;
        float multiplier;
    } cases[] = {{0, 1}, {999, 1}, {-999, 1}, {1000, 1.2f}, {-1000, 1.2f}, {9999, 1.2f}, {10000, 2}, {99005, 2}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CoinHolderAnimation::DurationMultiplier(c.diff), c.multiplier) << c.diff;
    // Exact halves go to the even ten: 995 is 99.5 tens and becomes 100, so 1000; 1005 is 100.5
    // tens and becomes 100 as well; 1015 is 101.5 and becomes 102, so 1020. 994.9 lies below the
    // half and gives 990.
    const struct {
        double value;
        std::int64_t shown;
    } rounding[] = {{995, 1000}, {1005, 1000}, {1015, 1020}, {985, 980}, {994.9, 990}, {4, 0}};
    for (const auto& r : rounding) EXPECT_EQ(CoinHolderAnimation::RoundToTens(r.value), r.shown) << r.value;
    EXPECT_EQ(CoinHolderAnimation::CoinText(1234567), std::string("1") + THIN + "234" + THIN + "567");
    EXPECT_EQ(CoinHolderAnimation::CoinText(-5), "0");
}

// Rounding to tens gives 1000 for both ends and for all values between. The count therefore shows
// one text from its first step on, and 1005 can come from the final text alone.
TEST_F(CoinHolderCountTest, Counting995To1005ShowsOneThousandAtEveryStepAndEndsOnTheTarget) {
    CoinHolderAnimationModel model = Model(995, 1005);
    Step(0);
    const Platform::Tween::Sequence sequence = CoinHolderAnimation().AnimateCoinIncrease(model);
    const std::string thousand = std::string("1") + THIN + "000";
    StepTo(0.01);
    EXPECT_EQ(model.coinAmountText->GetText(), thousand);
    EXPECT_EQ(sizeChanges_, (std::vector<std::string>{thousand})) << "three digits to four at the first step";
    // Adding up 0.1 in double ends a little under 1.0, so a tenth pass runs at about 1.0 s. That
    // is still before the count ends at 1.02 s.
    for (double t = 0.1; t < 1.0; t += 0.1) {
        StepTo(t);
        EXPECT_EQ(model.coinAmountText->GetText(), thousand) << t;
    }
    StepTo(1.1);
    EXPECT_EQ(model.coinAmountText->GetText(), std::string("1") + THIN + "005");
    EXPECT_EQ(sizeChanges_.size(), 1u);
    EXPECT_TRUE(sequence.IsActive()) << "the icon's flash returns until 1.95 s";
    StepTo(2.0);
    EXPECT_FALSE(sequence.IsActive());
}

// The gain of 99005 gets multiplier 2 and ends at 2.04 s; the loss of 1300 gets 1.2 and ends at
// 1.224 s. The checks at 2.1 and 1.25 s lie just past these ends.
TEST_F(CoinHolderCountTest, ALargeGainCountsLongerAndFlashesWhileALossOnlyCounts) {
    CoinHolderAnimationModel gain = Model(995, 100000);
    CoinHolderAnimationModel loss = Model(2500, 1200);
    Step(0);
    const auto a = CoinHolderAnimation().AnimateCoinIncrease(gain);
    const auto b = CoinHolderAnimation().AnimateCoinIncrease(loss);
    StepTo(0.3);
    EXPECT_GT(gain.coinIcon->GetColor().b, 0.6f) << "the icon heads for the warm white";
    EXPECT_GT(gain.coinAmountText->GetColor().r, 0.5f);
    EXPECT_EQ(loss.coinIcon->GetColor(), loss.holderOriginalColor);
    EXPECT_EQ(loss.coinAmountText->GetColor(), loss.holderOriginalColor);
    StepTo(1.25);
    EXPECT_EQ(loss.coinAmountText->GetText(), std::string("1") + THIN + "200") << "1.2 x 1.02 s";
    EXPECT_NE(gain.coinAmountText->GetText(), std::string("100") + THIN + "000") << "2 x 1.02 s";
    StepTo(2.1);
    EXPECT_EQ(gain.coinAmountText->GetText(), std::string("100") + THIN + "000");
    EXPECT_NEAR(gain.coinIcon->GetColor().b, 0.4f, 1e-3f) << "back to the rest colour";
    EXPECT_NEAR(gain.coinAmountText->GetColor().r, 0.2f, 1e-3f);
    EXPECT_EQ(sizeChanges_.size(), 3u) << "three digits to four, five and six; the loss keeps four";
}

// 1234 would round to 1230, so the expected text shows that the end writes the target itself. That
// write reports no size change, although the text grows from one digit to four: the reports come
// from the counting steps.
TEST_F(CoinHolderCountTest, TheFinalTextIsTheExactTargetNotAMultipleOfTen) {
    CoinHolderAnimationModel model = Model(0, 1234);
    model.textCountAnimationPreset.duration = 0;   // a single step
    Step(0);
    const auto sequence = CoinHolderAnimation().AnimateCoinIncrease(model);
    StepTo(1.5);
    EXPECT_EQ(model.coinAmountText->GetText(), std::string("1") + THIN + "234");
    EXPECT_EQ(sizeChanges_.size(), 0u) << "the single step shows 0, whose count stays that of 0";
}

// The coin holder's text at the end of a count, drawn at the window's size.
class CoinHolderPictureTest : public CoinHolderCountTest {
protected:
    void ExpectCountEndFrame(const std::string& size) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        CoinHolderAnimationModel model = Model(995, 1005);
        GameObject& label = model.coinAmountText->GetGameObject();
        label.SetParent(&canvas, false);
        label.GetComponent<RectTransform>()->SetSizeDelta({200, 60});
        model.coinAmountText->SetFontSize(40);
        model.coinAmountText->SetAlignment(TextAnchor::MiddleCenter);
        // The text and the model's rest colour both turn white, since the flash returns to
        // holderOriginalColor. Model's dark colour adds up to about 230 of 765, under the ink
        // limit of 480, so no ink would be counted.
        model.holderOriginalColor = {1, 1, 1, 1};
        model.coinAmountText->SetColor(model.holderOriginalColor);
        Step(0);
        const auto sequence = CoinHolderAnimation().AnimateCoinIncrease(model);
        // Past the count's end at 1.02 s, as a change of 10 keeps the multiplier at 1. A wrong
        // text stops the helper before anything is drawn.
        StepTo(1.2);
        ASSERT_EQ(model.coinAmountText->GetText(), std::string("1") + THIN + "005");
        const auto frame = Platform::Engine::Tests::RenderOffscreen();
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/coin-count-end-" + size + ".png");
        const auto area = label.GetComponent<RectTransform>()->WorldRect();
        // The ink of the text: from the "1" left of the middle to the "005" right of it, with the
        // group's thin gap after the first digit.
        int left = -1, right = -1, inked = 0;
        // The label's world rectangle serves directly as pixel coordinates. If nothing is drawn,
        // left and right stay at -1 and the ink count is 0.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const auto p = Platform::Engine::Tests::ScreenPixel(*frame, x, y);
                if (p.r + p.g + p.b <= 3 * 160) continue;
                ++inked;
                if (left < 0 || x < left) left = x;
                if (x > right) right = x;
            }
        }
        const float middle = area.x + area.width / 2;
        EXPECT_GT(inked, 100);
        EXPECT_LT(static_cast<float>(left), middle - 20) << "the 1";
        EXPECT_GT(static_cast<float>(right), middle + 20) << "the 005";
        EXPECT_GT(right - left, 60) << "five characters wide";
        const auto outside = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(area.x) - 20, static_cast<int>(area.y + area.height / 2));
        EXPECT_LT(outside.r + outside.g + outside.b, 30) << "nothing drawn beside the label";
    }
};

TEST_F(CoinHolderPictureTest, AFrameAtTheEndOfACountShowsTheTargetsDigits) { ExpectCountEndFrame("390x844"); }

TEST_F(CoinHolderPictureTest, OnAWideWindowAFrameAtTheEndOfACountShowsTheTargetsDigits) {
    // Replaces the fixture's 390 x 844 before the canvas is created; the size passed on next goes
    // into the picture's file name alone.
    Platform::Engine::Screen::SetResolution(1280, 800);
    ExpectCountEndFrame("1280x800");
}

}  // namespace
}  // namespace Game
