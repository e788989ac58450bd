// The level-end screens' motion: the normal screen's timeline with the set going on or finished,
// the level button's appear and pulse, the daily screen's timeline and re-show after an ad, the
// reward orb's flight factor and the arena screen's completion.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/ui/Button.h"
#include "game/presentation/EndgameAnimation.h"
#include "game/presentation/EndgameAnimationModel.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/tests/presentation/EndScreenAnimationScene.h"
#include "game/tests/support/GameFixture.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// Each test gets new screen parts, a new animation and a clock at zero. The tests mostly check
// just before and just after a moment of the timeline, so a shifted start or delay fails one of
// the two checks.
class EndgameAnimationTest : public Tests::GameFixture {
protected:
    EndgameAnimationTest() : config_(VFXConfig::Load(App().Content())) { VFXController::ResetForTests(); }

    // Builds a complete model from newly created parts, so two models in one test share no images
    // or texts. The fields for the daily and arena screens are not filled here; the tests of those
    // screens add them.
    std::shared_ptr<EndgameAnimationModel> Model(bool setFinished) {
        auto model = std::make_shared<EndgameAnimationModel>();
        model->titleText = &scene_.Text("Title");
        model->subTitleText = &scene_.Text("Subtitle");
        model->tapToSkipText = &scene_.Text("TapToSkip");
        model->levelButtonImage = &scene_.Image("LevelButton", {220, 56});
        model->levelButtonRt = model->levelButtonImage->GetRectTransform();
        model->levelButtonMaskImage = &scene_.Image("LevelButtonMask");
        model->levelButtonText = &scene_.Text("LevelButtonText");
        model->buttonPulseImage = &scene_.Image("Pulse", {220, 56});
        model->buttonPulseRt = model->buttonPulseImage->GetRectTransform();
        model->levelButton = &model->levelButtonImage->GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();
        // Starts off, so a later Interactable() of true has to come from the animation.
        model->levelButton->SetInteractable(false);
        model->backButtonImage = &scene_.Image("BackButton");
        model->coinHolderCanvasGroup = &scene_.Group("CoinHolder");
        model->levelButtonScaleInPreset = {Platform::Tween::Ease::OutQuad, 0.45f};
        model->levelButtonFadeInPreset = {Platform::Tween::Ease::OutQuad, 0.3f};
        model->isSetFinished = setFinished;
        model->tapPulseVFX = config_.TapPulseVFX();
        // Counts the calls instead of setting a flag, so a second call would show.
        model->SetFinishedAction = [this] { ++setFinishedActions_; };
        return model;
    }

    // Takes a time since the test's start, not a length, and runs 10 ms frames until it is
    // reached; an earlier time does nothing. The small margin absorbs the rounding of repeatedly
    // adding 0.01, which could otherwise cost an extra frame. A direct Step() is not counted in
    // elapsed_.
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }

    VFXConfig config_;
    Tests::EndScreenAnimationScene scene_;
    EndgameAnimation animation_;
    double elapsed_ = 0;
    int setFinishedActions_ = 0;
};

TEST_F(EndgameAnimationTest, ASetGoingOnShowsTapTextTitleAndSideButtonsInTurnAndKeepsTheLevelButtonHidden) {
    auto model = Model(false);
    VFXController* pulse = animation_.AnimateEndgameUI(model);
    ASSERT_NE(pulse, nullptr);
    EXPECT_FALSE(pulse->GetGameObject().ActiveSelf());
    // Checked before any frame: the parts were created at full alpha, so the call itself has to
    // hide them.
    EXPECT_EQ(model->titleText->GetColor().a, 0.0f);
    EXPECT_EQ(model->levelButtonImage->GetColor().a, 0.0f);
    // The pulse is still inactive at 0.94 s and active at 0.99 s, so it is switched on between the
    // two.
    StepTo(0.94);
    EXPECT_FALSE(pulse->GetGameObject().ActiveSelf());
    StepTo(0.99);
    EXPECT_TRUE(pulse->GetGameObject().ActiveSelf());
    EXPECT_EQ(model->tapToSkipText->GetColor().a, 0.0f);
    StepTo(1.25);
    // A quarter second into a half-second linear fade gives 0.5. One 10 ms frame moves the alpha
    // by 0.02, so the tolerance allows for one frame either way.
    EXPECT_NEAR(model->tapToSkipText->GetColor().a, 0.5f, 0.03f);   // 1.0 to 1.5 s, linear
    EXPECT_EQ(model->titleText->GetColor().a, 0.0f);
    StepTo(1.49);
    EXPECT_EQ(model->backButtonImage->GetColor().a, 1.0f);            // still its authored alpha…
    StepTo(1.52);
    EXPECT_FLOAT_EQ(model->tapToSkipText->GetColor().a, 1.0f);
    EXPECT_GT(model->titleText->GetColor().a, 0.0f);                   // from 1.45 s
    StepTo(1.75);
    EXPECT_NEAR(model->backButtonImage->GetColor().a, 1.0f, 1e-3);     // …faded to 1 from 1.5 s
    StepTo(2.25);
    EXPECT_FLOAT_EQ(model->titleText->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(model->coinHolderCanvasGroup->Alpha(), 1.0f);
    // The screen's other parts are fully shown by now, so this is the final state of the level
    // button and not a moment before its fade.
    EXPECT_EQ(model->levelButtonImage->GetColor().a, 0.0f);
    EXPECT_EQ(setFinishedActions_, 0);
}

TEST_F(EndgameAnimationTest, AFinishedSetUnloadsAtOnceShowsTheTapTextEarlierAndWaitsWithTheTitle) {
    auto model = Model(true);
    // The group starts at full alpha, so it is set to 0 first; the same 0 at the end then shows
    // that the animation never raised it.
    model->coinHolderCanvasGroup->SetAlpha(0);
    animation_.AnimateEndgameUI(model);
    StepTo(0.02);
    EXPECT_EQ(setFinishedActions_, 1);
    StepTo(0.64);
    EXPECT_EQ(model->tapToSkipText->GetColor().a, 0.0f);
    StepTo(0.7);
    EXPECT_GT(model->tapToSkipText->GetColor().a, 0.0f);
    StepTo(3);
    EXPECT_EQ(model->titleText->GetColor().a, 0.0f);
    EXPECT_EQ(model->coinHolderCanvasGroup->Alpha(), 0.0f);
    // Still one call after 3 s, so the action is not repeated later in the timeline.
    EXPECT_EQ(setFinishedActions_, 1);
}

TEST_F(EndgameAnimationTest, TheLevelButtonScalesInFromHalfWithItsPulseAndTakesTouchesAtHalfASecond) {
    auto model = Model(true);
    // Read before the animation starts, because the ring grows and its final size is checked
    // relative to this one.
    const Vector2 pulseSize = model->buttonPulseRt->SizeDelta();
    animation_.AnimateButtonAppear(model, true, false, 0);
    StepTo(0.02);
    // An OutQuad from 0.5 to 1 over 0.45 s is at about 0.54 after 0.02 s, inside the tolerance of
    // 0.05.
    EXPECT_NEAR(model->levelButtonRt->LocalScale().x, 0.5f, 0.05f);
    StepTo(0.48);
    EXPECT_FALSE(model->levelButton->Interactable());
    StepTo(0.52);
    EXPECT_TRUE(model->levelButton->Interactable());
    StepTo(1.5);
    EXPECT_FLOAT_EQ(model->levelButtonRt->LocalScale().x, 1.0f);
    // The mask ends at the lowest alpha above zero that 8 bits can hold, not at 0.
    EXPECT_FLOAT_EQ(model->levelButtonMaskImage->GetColor().a, 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(model->buttonPulseRt->SizeDelta().x, pulseSize.x + 40);
    EXPECT_FLOAT_EQ(model->buttonPulseImage->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(model->buttonPulseImage->PixelsPerUnitMultiplier(), 1.1f);

    // In hidden-button mode a set going on keeps the button small and hidden.
    EndgameAnimation other;
    auto going = Model(false);
    other.AnimateButtonAppear(going, true, false, 0);
    // The clock already stood at 1.5 s when this second animation started, so it has run for one
    // second here. Its model has its own parts, and the values checked are the ones they were
    // created with.
    StepTo(2.5);
    EXPECT_FLOAT_EQ(going->levelButtonImage->GetColor().a, 1.0f);   // untouched
    EXPECT_FLOAT_EQ(going->levelButtonRt->LocalScale().x, 1.0f);
}

TEST_F(EndgameAnimationTest, TheDailyScreenRaisesRewardsThenButtonsThenTheOrbsIdle) {
    auto model = Model(false);
    model->secondaryButtonImage = &scene_.Image("WatchAd");
    model->secondaryButtonRt = model->secondaryButtonImage->GetRectTransform();
    GameObject& rewardObject = scene_.Part("Reward");
    EndgameRewardViewParts reward;
    reward.selfRectTransform = rewardObject.GetRectTransform();
    reward.rewardImage = &rewardObject.AddComponent<Image>();
    reward.isDailyProgressReward = true;
    model->rewardViews = {reward};
    model->dailyClaimOrb = config_.DailyPuzzleRewardOrbVFXController();
    // The animation moves the reward below its place before raising it, so the resting height is
    // saved first.
    const float rewardY = reward.selfRectTransform->AnchoredPosition().y;

    animation_.AnimateDailyEndgameUI(model);
    StepTo(0.72);
    EXPECT_FLOAT_EQ(reward.selfRectTransform->LocalScale().x, 0.0f);
    StepTo(0.76);
    EXPECT_GT(reward.selfRectTransform->LocalScale().x, 0.0f);   // rising from 0.73 s
    EXPECT_LT(reward.selfRectTransform->AnchoredPosition().y, rewardY);
    StepTo(1.12);
    EXPECT_FLOAT_EQ(model->levelButtonImage->GetColor().a, 0.0f);
    StepTo(1.16);
    EXPECT_GT(model->levelButtonImage->GetColor().a, 0.0f);      // the level button from 1.13 s
    // The second button waits at half scale while the level button is already fading in, and grows
    // only from its own later start.
    EXPECT_FLOAT_EQ(model->secondaryButtonRt->LocalScale().x, 0.5f);
    StepTo(1.51);
    EXPECT_GT(model->secondaryButtonRt->LocalScale().x, 0.5f);   // the watch-ad button from 1.48 s
    ASSERT_NE(animation_.DailyRewardOrb(), nullptr);
    StepTo(2.28);
    // The idle sequence stays empty until the idle begins, so IsEmpty() tells whether it has
    // started.
    EXPECT_TRUE(animation_.RewardIdleSequence().IsEmpty());
    StepTo(2.32);
    EXPECT_FALSE(animation_.RewardIdleSequence().IsEmpty());      // the idle from 2.3 s
    // The idle starts at 2.3 s, so this is 1.52 s into it, just past its lowest point; the check
    // at 5.3 s is 3 s into it, on the way up.
    StepTo(3.82);   // 2 below its place after 1.5 s, then on towards 4 above
    EXPECT_NEAR(animation_.DailyRewardOrb()->orbRt->LocalPosition().y, -2.0f, 0.1f);
    StepTo(5.3);
    EXPECT_GT(animation_.DailyRewardOrb()->orbRt->LocalPosition().y, 0.0f);
}

TEST_F(EndgameAnimationTest, AfterARewardedAdThePulseRingRestartsFromItsSavedSize) {
    auto model = Model(false);
    const Vector2 size = model->buttonPulseRt->SizeDelta();
    animation_.AnimateDailyEndgameUI(model);
    StepTo(3);
    EXPECT_FLOAT_EQ(model->buttonPulseRt->SizeDelta().x, size.x + 40);   // grown by the first appear
    bool done = false;
    // The callback refers to the local flag, which has to live until the callback has run.
    animation_.AnimateDailyRewardedWatched(model, [&done] { done = true; });
    // No frame has been stepped since the call, so the ring's size and alpha are reset by the call
    // itself and not by a tween.
    EXPECT_FLOAT_EQ(model->buttonPulseRt->SizeDelta().x, size.x);
    EXPECT_FLOAT_EQ(model->buttonPulseImage->GetColor().a, 0.0f);
    StepTo(6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(model->buttonPulseRt->SizeDelta().x, size.x + 40);   // not size + 80
}

struct FlightCase {
    float worldX;
    float factor;
};
class RewardOrbFlightTest : public testing::TestWithParam<FlightCase> {};

// The factor falls in a straight line from 1 at x = 0 to 0.5 at x = 80 and is held at those values
// outside: x = 40 gives 1 - 40 / 160 = 0.75, while -30 gives 1 and 300 gives 0.5.
TEST_P(RewardOrbFlightTest, OrbsFurtherRightFlyFaster) {
    EXPECT_FLOAT_EQ(EndgameAnimation::RewardOrbFlightFactor(GetParam().worldX), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Places, RewardOrbFlightTest,
                         testing::Values(FlightCase{-30, 1.0f}, FlightCase{0, 1.0f}, FlightCase{40, 0.75f},
                                         FlightCase{80, 0.5f}, FlightCase{300, 0.5f}));

// No daily screen was animated first, so there is no reward orb. Both calls have to cope with
// that: the returned sequence is not active after a frame, and the idle sequence stays empty.
TEST_F(EndgameAnimationTest, WithoutARewardOrbTheOrbOutIsEmpty) {
    auto out = animation_.AnimateRewardOrbOutAnimation(true, {});
    Step();
    EXPECT_FALSE(out.IsActive());
    animation_.AnimateRewardIdle();
    EXPECT_TRUE(animation_.RewardIdleSequence().IsEmpty());
}

TEST_F(EndgameAnimationTest, TheArenaScreenCompletesAtThreePointTwoSeconds) {
    auto model = Model(false);
    model->leftGlowImage = &scene_.Image("LeftGlow");
    model->rightGlowImage = &scene_.Image("RightGlow");
    int completions = 0;
    // Add's result is assigned back to the model, and this has to happen before the animation
    // starts.
    model->onMidCallback = model->onMidCallback.Add(
        Lanmere::Tandrel::Listener<void()>::FromCallable([&completions] { ++completions; }, "ArenaDone"));
    animation_.AnimateArenaEndgameUI(model);
    StepTo(2.58);
    // The glow was created at full alpha, so the 0 here is set by the animation, which starts
    // raising it between 2.58 s and 3.18 s.
    EXPECT_FLOAT_EQ(model->leftGlowImage->GetColor().a, 0.0f);
    StepTo(3.18);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(model->leftGlowImage->GetColor().a, 0.0f);
    StepTo(3.22);
    EXPECT_EQ(completions, 1);
    StepTo(4.7);
    // The glow settles at 0.7, not at full alpha.
    EXPECT_FLOAT_EQ(model->rightGlowImage->GetColor().a, 0.7f);
}

}  // namespace
}  // namespace Game
