/*
 * Drives a quest row through its public calls in simulated time and checks what it shows and what
 * it reports back. The fixture builds one row under a canvas. Its Initialize helper hands the row
 * callbacks that append to vectors, so a test can check both that a report came and that it came
 * just once. A test initializes the row, starts an animation, advances the clock with StepFor,
 * then reads the widgets and the vectors. The checkpoints sit on either side of the moments when
 * the animations change state, so changing a duration or delay in the view can move a result
 * across a checkpoint.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/quest/DailyQuestProgressView.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using View = DailyQuestProgressView;
template <class S>
using L = Lanmere::Tandrel::Listener<S>;

// A quest row (the template's copy) on a canvas, placed second in the popup, with callbacks that
// note what they are asked and sounds that note their names.
class DailyQuestProgressViewTest : public Tests::GameFixture {
protected:
    Tests::PlayedFeedback played_;          // every sound and haptic asked for, from the start

    DailyQuestProgressViewTest() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::RectTransform>();
        canvas.AddComponent<Platform::Engine::Canvas>();
        row_ = &GameObject::Instantiate(View::MakeTemplate(), &canvas);
    }

    // The row starts out showing previous and animates to progress. A positive tokens value also
    // makes Initialize add the koi token reward, so that one number decides whether the row gets
    // two or three rewards.
    static DailyQuestProgressData Quest(int previous, int progress, int max, int tokens = 0) {
        DailyQuestProgressData quest;
        quest.DescriptionText = "Find " + std::to_string(max) + " words";
        quest.PreviousProgress = previous;
        quest.Progress = progress;
        quest.MaxProgress = max;
        quest.Tokens = tokens;
        return quest;
    }
    // Order matters here: the tests expect the coin holder at index 0 and the token holder at
    // index 2. The token entry goes last, so leaving it out shifts neither of the others.
    static std::vector<RewardHolderData> Rewards(bool withTokens) {
        std::vector<RewardHolderData> rewards{{nullptr, "25", false, true, {1, 1, 1, 1}, ItemType::Coin},
                                              {nullptr, "1", false, false, {1, 1, 1, 1}, ItemType::Hint}};
        if (withTokens) rewards.push_back({nullptr, "3", true, false, {1, 1, 1, 1}, ItemType::KoiToken});
        return rewards;
    }

    // Can be called again on the same row, as the first test does. Without withMainProgress the
    // updateMainProgressAction stays empty, and a completed quest then goes straight on to its
    // next-quest request.
    void Initialize(const DailyQuestProgressData& quest, bool withMainProgress = false) {
        MenuDailyQuestProgressViewData data;
        data.ProgressData = quest;
        data.PlacementIndex = 1;
        data.RewardDataList = Rewards(quest.Tokens > 0);
        data.hapticProvider = &haptics_;
        data.animationCompleteAction = L<void(int)>::FromCallable([this](int placement) { completed_.push_back(placement); });
        // The pair is recorded before onRequest_ runs, so a test's answer can call back into the
        // row from inside the request and the request is still on record.
        data.NextQuestRequest = L<void(int, int)>::FromCallable([this](int placement, int index) {
            requests_.emplace_back(placement, index);
            if (onRequest_) onRequest_(index);
        });
        if (withMainProgress) {
            // Runs proceed at once, so the main progress adds no time to the row's own animations.
            data.updateMainProgressAction = L<void(int, View::Action)>::FromCallable([this](int tokens, View::Action proceed) {
                tokens_.push_back(tokens);
                proceed();
            });
        }
        data.playProgressSound = L<void()>::FromCallable([this] { sounds_.push_back("progress"); });
        data.playRewardSound = L<void()>::FromCallable([this] { sounds_.push_back("reward"); });
        data.playTickSound = L<void()>::FromCallable([this] { sounds_.push_back("tick"); });
        row_->Initialize(data);
    }

    // Reads the fill from the image's width as a share of the bar's full width, so 0.25 means a
    // quarter full whatever the bar's size.
    float Fill() const {
        const RectProgressBarView& bar = *row_->progressBarView;
        return bar.ProgressBarImage()->GetRectTransform()->SizeDelta().x / bar.ProgressBarWidth();
    }
    std::string Counter() const { return row_->progressText->GetText(); }
    // Uses the view's own formatter, so comparisons through it check the numbers but not the
    // markup. The literal string in the first test is what pins the markup.
    static std::string Shown(int progress, int max) { return View::ProgressText(View::PROGRESS_COLOR_HEX, progress, max); }
    // Advances in frames of 0.02 s. The 1e-9 slack keeps rounding in the summed t from adding a
    // frame: 0.3 gives 15 steps. A duration between frames rounds up, so 0.45 gives 23 steps, or
    // 0.46 s.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }

    View* row_ = nullptr;
    // Only handed to the view as its provider; the tests check haptics through played_.
    Tests::RecordingHapticProvider haptics_;
    std::vector<int> completed_;
    std::vector<std::pair<int, int>> requests_;
    std::vector<int> tokens_;
    std::vector<std::string> sounds_;
    // Optional answer to a next-quest request, given the quest index. It stays empty unless a test
    // sets it, and then the row gets no next quest.
    std::function<void(int)> onRequest_;
};

TEST_F(DailyQuestProgressViewTest, InitializeShowsThePreviousProgressRewardsAndTheirRoles) {
    Initialize(Quest(2, 4, 8, 3));
    EXPECT_EQ(row_->descriptionText->GetText(), "Find 8 words");
    // The previous progress, 2, is shown rather than the current 4, and the fill agrees: 2/8 =
    // 0.25.
    EXPECT_EQ(Counter(), "<cspace=-0.05em><b><color=#006876>2/8</color></b></cspace>");
    EXPECT_NEAR(Fill(), 0.25f, 1e-4f);
    EXPECT_FALSE(row_->checkIcon->GetGameObject().ActiveSelf());
    ASSERT_EQ(row_->RewardHolderCount(), 3);
    EXPECT_EQ(row_->GetRewardHolderForCoin(), row_->RewardHolders(0));
    EXPECT_EQ(row_->GetRewardHolderForToken(), row_->RewardHolders(2));
    EXPECT_EQ(row_->RewardHolders(0)->rewardText->GetText(), "25");
    EXPECT_EQ(row_->RewardHolders(1)->rewardText->GetText(), "x1");
    // An index past the last holder gives null instead of failing.
    EXPECT_EQ(row_->RewardHolders(3), nullptr);

    // Fewer rewards hide the spare holder; a quest already at its maximum shows only the check.
    Initialize(Quest(5, 5, 5));
    EXPECT_FALSE(row_->RewardHolders(2)->GetGameObject().ActiveSelf());
    EXPECT_EQ(row_->GetRewardHolderForToken(), nullptr);
    EXPECT_TRUE(row_->checkIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(row_->checkIcon->GetColor().a, 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(row_->RewardHolders(i)->GetGameObject().ActiveSelf()) << i;
}

TEST_F(DailyQuestProgressViewTest, TheCounterShowsTheValuePlusAHalfTruncated) {
    // 2.5 + 0.5 = 3.0 gives 3, while 2.49 + 0.5 = 2.99 is cut to 2.
    EXPECT_EQ(View::ShownProgress(2.5f), 3);
    EXPECT_EQ(View::ShownProgress(2.49f), 2);
    EXPECT_EQ(View::ShownProgress(0.0f), 0);
}

TEST_F(DailyQuestProgressViewTest, AnUnchangedProgressReportsCompletionAtOnceAndPlaysNothing) {
    Initialize(Quest(3, 3, 5));
    row_->StartInitialAnimations(0.5f);
    // Reported inside the call, before any frame and without waiting for the 0.5 s delay. The
    // steps that follow show that no second report comes later.
    EXPECT_EQ(completed_, std::vector<int>{1});
    StepFor(1.5);
    EXPECT_EQ(completed_, std::vector<int>{1});
    EXPECT_TRUE(sounds_.empty());
    EXPECT_EQ(Counter(), Shown(3, 5));
    EXPECT_NEAR(Fill(), 0.6f, 1e-4f);
}

TEST_F(DailyQuestProgressViewTest, TheInitialAnimationWaitsThenCountsAndFillsTogether) {
    Initialize(Quest(1, 4, 8));
    row_->StartInitialAnimations(0.3f);
    // Still inside the 0.3 s delay, so the bar rests at 1/8 = 0.125.
    StepFor(0.2);
    EXPECT_TRUE(sounds_.empty());
    EXPECT_NEAR(Fill(), 0.125f, 1e-4f);
    // At 0.7 s the count is under way and its sound has played once; completion must wait for the
    // end, which falls before 1.2 s.
    StepFor(0.5);
    EXPECT_EQ(sounds_, std::vector<std::string>{"progress"});
    EXPECT_GT(Fill(), 0.125f);
    EXPECT_TRUE(completed_.empty());
    StepFor(0.5);
    EXPECT_EQ(completed_, std::vector<int>{1});
    EXPECT_EQ(Counter(), Shown(4, 8));
    EXPECT_NEAR(Fill(), 0.5f, 1e-3f);
}

TEST_F(DailyQuestProgressViewTest, ACompletedNextQuestCountsFromZeroAndCompletesAgain) {
    Initialize(Quest(2, 5, 5, 3), /*withMainProgress=*/true);
    const DailyQuestProgressData next = Quest(0, 4, 4, 2);
    // Answers only the first request. The second, for index 1, gets no next quest, which ends the
    // chain and keeps requests_ at two entries.
    onRequest_ = [this, next](int index) {
        if (index == 0) row_->CompleteNext(next, Rewards(true));
    };
    row_->StartCompleteAnimations(1, 0);
    StepFor(0.9);
    EXPECT_NEAR(Fill(), 1.0f, 1e-3f);
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0], (std::pair<int, int>{1, 0}));
    EXPECT_EQ(tokens_, std::vector<int>{3}) << "the koi bar moves with the quest's tokens before the row goes on";
    EXPECT_FALSE(row_->IsInitialAnimation());
    EXPECT_EQ(row_->QuestIndex(), 1);

    StepFor(0.4);   // faded out: the row shows the next quest, empty
    EXPECT_EQ(row_->descriptionText->GetText(), "Find 4 words");
    EXPECT_EQ(Counter(), Shown(0, 4));
    EXPECT_NEAR(Fill(), 0.0f, 1e-3f);
    StepFor(0.6);   // faded in, counting
    EXPECT_NEAR(row_->SelfCanvasGroup()->Alpha(), 1.0f, 1e-3f);
    StepFor(0.9);
    EXPECT_EQ(Counter(), Shown(4, 4));
    EXPECT_NEAR(Fill(), 1.0f, 1e-3f);
    ASSERT_EQ(requests_.size(), 2u);
    EXPECT_EQ(requests_[1], (std::pair<int, int>{1, 1}));
    EXPECT_EQ(tokens_, (std::vector<int>{3, 2}));
    // The index reaches 2 though CompleteNext ran only once, so it moves on with the request and
    // not with the answer.
    EXPECT_EQ(row_->QuestIndex(), 2);
}

TEST_F(DailyQuestProgressViewTest, AQuestCompletedListenerHoldsTheRowUntilItContinues) {
    Initialize(Quest(4, 5, 5));
    View::Action held;
    // Keeps the continuation instead of running it. The row then waits however long the clock
    // runs, and calling held() sends the request at once, with no further frame.
    row_->OnQuestCompleted = L<void(View*, View::Action)>::FromCallable([&held](View*, View::Action proceed) { held = proceed; });
    row_->StartCompleteAnimations(1, 0.2f);
    StepFor(1.2);
    EXPECT_TRUE(requests_.empty());
    ASSERT_TRUE(held);
    held();
    EXPECT_EQ(requests_, (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(DailyQuestProgressViewTest, AFinalStateAtZeroShowsTheNextQuestEmptyAndReportsAsItFadesIn) {
    Initialize(Quest(2, 5, 5));
    row_->SetFinalState(Quest(0, 0, 6), Rewards(false));
    StepFor(0.3);
    EXPECT_TRUE(completed_.empty());
    // With nothing to count, the report comes at the turn between the fades, while the row is
    // still mostly transparent, and not when the fade-in ends.
    StepFor(0.1);   // the fade-out ended and the fade-in started
    EXPECT_EQ(completed_, std::vector<int>{1});
    EXPECT_EQ(Counter(), Shown(0, 6));
    EXPECT_LT(row_->SelfCanvasGroup()->Alpha(), 0.5f);
    StepFor(1.0);
    EXPECT_EQ(completed_, std::vector<int>{1});
    EXPECT_TRUE(sounds_.empty());
}

TEST_F(DailyQuestProgressViewTest, AFinalStateWithProgressCountsToItAndReportsAtTheEnd) {
    Initialize(Quest(2, 5, 5));
    row_->SetFinalState(Quest(0, 3, 6), Rewards(false));
    // Unlike the zero case, which has reported by 0.4 s, a quest with progress is still silent at
    // 1.0 s because the report waits for the count to 3/6.
    StepFor(1.0);
    EXPECT_TRUE(completed_.empty());
    StepFor(1.0);
    EXPECT_EQ(completed_, std::vector<int>{1});
    EXPECT_EQ(Counter(), Shown(3, 6));
    EXPECT_NEAR(Fill(), 0.5f, 1e-3f);
}

TEST_F(DailyQuestProgressViewTest, DisablingTheRowStopsItsCompletion) {
    Initialize(Quest(4, 5, 5));
    row_->StartCompleteAnimations(1, 0);
    StepFor(0.3);
    // Disabled in mid-animation. An undisturbed row with no delay sends its request within 0.9 s,
    // so the 1.5 s that follow would reveal a completion that had survived.
    row_->GetGameObject().SetActive(false);
    StepFor(1.5);
    EXPECT_TRUE(requests_.empty());
}

TEST_F(DailyQuestProgressViewTest, TheRewardCheckPopsWithAHapticAndTheTick) {
    Initialize(Quest(4, 5, 5));
    row_->AnimateRewardCheckIcon(1.35f);
    // Stops just short of the 1.35 s delay. The haptic comes by 1.4 s and the tick only after
    // that, by 1.5 s, so the two are checked in separate steps.
    StepFor(1.3);
    EXPECT_TRUE(played_.haptics.empty());
    StepFor(0.1);
    EXPECT_EQ(played_.haptics, std::vector<VibrationType>{VibrationType::Light});
    EXPECT_TRUE(sounds_.empty());
    StepFor(0.1);
    EXPECT_EQ(sounds_, std::vector<std::string>{"tick"});
    EXPECT_TRUE(row_->checkIcon->GetGameObject().ActiveSelf());
    StepFor(0.45);
    EXPECT_NEAR(row_->checkIcon->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(row_->checkIcon->GetRectTransform()->LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(DailyQuestProgressViewTest, TheAllCompletedBackgroundAnimatesOnceAndTheDefaultNeedsIt) {
    Initialize(Quest(1, 2, 5));
    // Does nothing here, since the all-completed background was never set.
    row_->SetDefaultBackground(true);
    EXPECT_FALSE(row_->allCompletedBackground->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row_->IsAllCompleted());

    row_->SetAllCompletedBackground(true);
    EXPECT_TRUE(row_->allCompletedBackground->GetGameObject().ActiveSelf());
    // The object is activated at once but starts transparent, so the fade begins from 0 on the
    // following frames.
    EXPECT_EQ(row_->allCompletedBackground->GetColor().a, 0.0f);
    StepFor(0.14);
    const float halfway = row_->allCompletedBackground->GetColor().a;
    EXPECT_GT(halfway, 0.2f);
    row_->SetAllCompletedBackground(true);   // no second animation from 0
    // Exact equality is intended: the repeated call must leave the running fade untouched, neither
    // restarting it nor jumping to its end.
    EXPECT_EQ(row_->allCompletedBackground->GetColor().a, halfway);
    StepFor(0.2);
    EXPECT_NEAR(row_->allCompletedBackground->GetColor().a, 1.0f, 1e-3f);

    row_->SetDefaultBackground(true);
    StepFor(0.3);
    EXPECT_FALSE(row_->allCompletedBackground->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row_->allCompletedGradient->GetGameObject().ActiveSelf());
}

TEST_F(DailyQuestProgressViewTest, AnExhaustedRowShowsBadgeAndRefreshAtOnceAndARefreshBringsTheBarBack) {
    Initialize(Quest(2, 5, 5, 3));
    int refreshes = 0;
    // With animated false the whole end state must be in place when the call returns, so the
    // checks below run without a single step.
    row_->SetRowExhausted(L<void()>::FromCallable([&refreshes] { ++refreshes; }), /*animated=*/false);
    EXPECT_TRUE(row_->IsRowExhausted());
    EXPECT_TRUE(row_->doneBadge->ActiveSelf());
    EXPECT_TRUE(row_->refreshButtonHolder->ActiveSelf());
    EXPECT_FALSE(row_->progressBarView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row_->progressText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row_->allCompletedBackground->GetGameObject().ActiveSelf());
    EXPECT_EQ(row_->doneBadgeBackground->GetColor().a, 1.0f);
    EXPECT_EQ(row_->refreshButtonText->GetColor().a, 1.0f);
    EXPECT_FALSE(row_->RewardHolders(0)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row_->checkIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(row_->doneBadgeText->GetText(), "Done");
    EXPECT_EQ(row_->refreshButtonText->GetText(), "Refresh");

    row_->refreshButtonBackground->GetGameObject().GetComponent<Lanmere::Tandrel::View::Button>()->Press();
    EXPECT_EQ(refreshes, 1);

    // The refresh action only counts presses, so the test resets the row itself. The new quest's
    // text is set immediately while bar and rewards start at alpha 0 and fade in over the next
    // frames.
    row_->ResetAfterRefresh(Quest(0, 0, 7, 2), Rewards(true));
    EXPECT_FALSE(row_->IsRowExhausted());
    EXPECT_EQ(row_->QuestIndex(), 0);
    EXPECT_TRUE(row_->progressBarView->GetGameObject().ActiveSelf());
    EXPECT_EQ(row_->progressBarView->ProgressBarImage()->GetColor().a, 0.0f);
    EXPECT_EQ(row_->GetRewardHolderForCoin()->rewardImage->GetColor().a, 0.0f);
    EXPECT_EQ(Counter(), Shown(0, 7));
    StepFor(1.5);
    EXPECT_FALSE(row_->doneBadge->ActiveSelf());
    EXPECT_FALSE(row_->refreshButtonHolder->ActiveSelf());
    EXPECT_NEAR(row_->progressBarView->ProgressBarImage()->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(row_->progressText->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(row_->GetRewardHolderForToken()->rewardText->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(row_->descriptionText->GetColor().a, 1.0f, 1e-3f);
    EXPECT_FALSE(row_->allCompletedBackground->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row_->cardRevealVFX->ActiveSelf());
    row_->OnRefreshButtonClicked();
    EXPECT_EQ(refreshes, 1) << "the refresh action goes with the exhausted state";
}

TEST_F(DailyQuestProgressViewTest, AnAnimatedExhaustionFadesTheBarOutThenShowsTheBadge) {
    Initialize(Quest(2, 5, 5));
    // An empty refresh action is accepted; the button is still shown.
    row_->SetRowExhausted({}, /*animated=*/true);
    EXPECT_TRUE(row_->doneBadge->ActiveSelf());
    EXPECT_EQ(row_->doneBadgeText->GetColor().a, 0.0f);
    // Starting pose of the check icon: tilted by 30 degrees, turning back to 0 as the badge
    // appears.
    EXPECT_EQ(row_->doneBadgeCheckIcon->GetRectTransform()->LocalRotationZ(), 30.0f);
    StepFor(0.3);
    EXPECT_FALSE(row_->progressBarView->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row_->allCompletedBackground->GetGameObject().ActiveSelf());
    StepFor(1.4);
    EXPECT_NEAR(row_->doneBadgeText->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(row_->refreshButtonBackground->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(row_->doneBadgeCheckIcon->GetRectTransform()->LocalRotationZ(), 0.0f, 1e-3f);
    EXPECT_NEAR(row_->doneBadgeCheckIcon->GetRectTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(row_->refreshButtonIcon->GetRectTransform()->LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(DailyQuestProgressViewTest, BadgeAndButtonAreFittedToTheirLabels) {
    const View::TextFit badge = View::DoneBadgeFit(100, 20);
    // 100 + 2 + 20 = 122 for label, gap and icon, plus 12 of padding. Positions are centres
    // measured from the middle of the background: the group spans -61 to 61, so the label sits at
    // -61 + 50 = -11 and the icon at 61 - 10 = 51.
    EXPECT_EQ(badge.backgroundWidth, 134.0f);
    EXPECT_EQ(badge.labelX, -11.0f);   // label, 2, icon: 122 wide
    EXPECT_EQ(badge.iconX, 51.0f);
    const View::TextFit refresh = View::RefreshButtonFit(100, 20);
    // Here the icon comes first: 20 + 5 + 100 = 125, plus 24 of padding. The group spans -62.5 to
    // 62.5, which puts the icon at -62.5 + 10 = -52.5 and the label at 62.5 - 50 = 12.5.
    EXPECT_EQ(refresh.backgroundWidth, 149.0f);
    EXPECT_EQ(refresh.iconX, -52.5f);   // icon, 5, label: 125 wide
    EXPECT_EQ(refresh.labelX, 12.5f);

    Initialize(Quest(2, 5, 5));
    row_->SetRowExhausted({}, false);
    const float label = row_->doneBadgeText->PreferredWidth();
    const float icon = row_->doneBadgeCheckIcon->GetRectTransform()->SizeDelta().x;
    // Guards the comparisons below, which would also hold for a label measured as zero wide.
    EXPECT_GT(label, 0.0f);
    EXPECT_FLOAT_EQ(row_->doneBadgeBackground->GetRectTransform()->SizeDelta().x, label + 2 + icon + 12);
    EXPECT_FLOAT_EQ(row_->doneBadgeText->GetRectTransform()->SizeDelta().x, label);
    EXPECT_FLOAT_EQ(row_->refreshButtonBackground->GetRectTransform()->SizeDelta().x,
                    row_->refreshButtonText->PreferredWidth() + 18 + 5 + 24);
}

TEST_F(DailyQuestProgressViewTest, FastForwardJumpsToTheLatestState) {
    Initialize(Quest(1, 3, 6));
    row_->StartCompleteAnimations(1, 0);
    StepFor(0.2);
    // Interrupts the running completion. The row takes the new quest's progress, 6, and not its
    // previous 0, and the dropped animation must send no request during the 1.5 s that follow.
    row_->FastForwardToLatestState(Quest(0, 6, 6), Rewards(false));
    StepFor(1.5);
    EXPECT_TRUE(requests_.empty());
    EXPECT_EQ(Counter(), Shown(6, 6));
    EXPECT_NEAR(Fill(), 1.0f, 1e-4f);
    EXPECT_TRUE(row_->checkIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(row_->SelfCanvasGroup()->Alpha(), 1.0f);
}

}  // namespace
}  // namespace Game
