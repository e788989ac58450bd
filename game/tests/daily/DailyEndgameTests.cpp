/*
 * Tests the daily end screen from its config down to drawn pixels. The fixture puts a stage table
 * into the remote config, builds a scene with the daily service and the screen's controller,
 * completes stages and then announces the level's end, upon which the controller has a view to
 * show. The completed-stage count and the inventories are shared between service and screen, so
 * stages are completed before the event goes out. The tests read texts, buttons and reward cards
 * from the view, call the controller's click handlers and step frames until animations have run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/core/endgame/DailyEndgameView.h"
#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyEndgameViewController.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/RecordedAnalytics.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/buttons/BaseButtonController.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/RewardedButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/rewards/BaseRewardView.h"
#include "game/ui/rewards/RewardViewTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/engine/ui/Text.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Tools::Localization;

// Stage 1 pays 50 coins and 5 daily progress, stage 2 a hint (x2), stage 3 five multiple hints,
// stage 4 (weekends) 3 coins; the rewarded ad pays twice more.
constexpr const char* STAGES =
    R"({"isActive":1,"minLevel":0,"rewardedEnabled":true,"rewardedMultiplier":2,"dailyStageRewardConfig":[)"
    R"({"rewardType":[3,2],"rewards":[50,5]},{"rewardType":[0],"rewards":[2]},)"
    R"({"rewardType":[4],"rewards":[5]},{"rewardType":[3],"rewards":[3]}]})";

// The daily end screen in a scene of its own over the daily service, its reward cards and the
// text toasts; a stage is completed and then the level's end is announced.
class DailyEndgameTest : public PopupFixture {
protected:
    // The popup fixture's project without its ad probe (a test installs its own when an ad is to be
    // ready), with every app event.
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<SoundManager>().FromNew();
        context.Register<Tests::RecordingHapticProvider>().FromNew().To<BasePlatformHapticProvider>();
        RegisterColors(context);
        context.Register<CanvasOrderHelper>().FromNew().NonLazy();
        context.Register<BannerController>().FromNew().To<IBannerController>().ToSelf();
        context.Register<AnalyticsEventDispatcher>().FromNew();
        context.Register<AnimationConfig>().FromNew();
        context.Register<VFXConfig>().FromNew();
        context.Register<PlayerInventory>().FromNew();
        context.Register<AnimationInventory>().FromNew();
        context.Register<AchievementController>().FromNew();
        context.Register<DailyCardDataLoader>().FromNew();
        context.Register<DailyGameService>().FromNew();
        context.Register<AdController>().FromNew();
        // The templates are filled in before the config is registered. Registration takes the
        // config's address, which is why it is a member of the fixture and not a local of this
        // method.
        RewardViewTemplates::Fill(prefabs_);
        context.Register<RewardPrefabConfig>().FromInstance(&prefabs_);
    }

    // The config is set before the scene is built, so that the service and the controller already
    // find the stage table when they are created. A derived fixture passes its own table here.
    explicit DailyEndgameTest(const char* config = STAGES) {
        AdsProbe::Remote("meta_collection_config_v2", config);
        PopupScene([](Context& context) {
            InstallTextToasts(context, false);
            // One factory serves two lookups: the view source interface and the factory's own
            // type. It hands out the address of the shared template.
            context.RegisterFactory<DailyEndgameView, DailyEndgameFactory>([] { return &DailyEndgameView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IDailyEndgameView>>()
                .ToSelf();
            // Created with the scene because EndStages sends its event before a test has resolved
            // the controller. A controller created on first use would come too late to hear it.
            context.Register<DailyEndgameViewController>().FromNew().NonLazy();
        });
        LevelInfo::SetGameMode(GameMode::DailyMeta);
    }

    DailyGameService& Daily() { return Resolve<DailyGameService>(); }
    DailyEndgameViewController& Controller() { return Resolve<DailyEndgameViewController>(); }
    // Null until the controller has a view, and also if that view is of another type. Tests use
    // the result unchecked after EndStages, which asserts that it is there.
    DailyEndgameView* View() { return dynamic_cast<DailyEndgameView*>(Controller().view()); }
    // Completes `stages` stages and ends the level.
    void EndStages(int stages) {
        // The service has to know the stages before the event is sent, because the screen takes
        // its stage number, cards and button text from what was completed. The single frame
        // afterwards lets the view come up.
        for (int i = 0; i < stages; ++i) Daily().CompleteStage();
        Current().SendEvent(CompleteLevelEvent{}, nullptr);
        Step(1.0 / 60);
        // A fatal assertion needs a function returning void, so this helper cannot hand the view
        // back; tests fetch it through View().
        ASSERT_NE(View(), nullptr);
    }
    void StepFor(double seconds) {
        // The small tolerance keeps the rounding error of the summed frame times from adding a
        // frame: 0.6 seconds gives 36 steps and 2 seconds gives 120.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step(1.0 / 60);
    }
    // The texts come in the order of the view's cards, and a stage that pays nothing gives an
    // empty list. Call it after EndStages, as the view is used unchecked.
    std::vector<std::string> Amounts() {
        std::vector<std::string> amounts;
        for (BaseRewardView* view : View()->RewardViews()) amounts.push_back(view->RewardAmountText()->GetText());
        return amounts;
    }

    RewardPrefabConfig prefabs_;
    RecordedAnalytics analytics_;
};

// The key is built from the two arguments alone, without a view or a weekday. Counts 1 to 3 name
// their own stage, 0 is raised to stage 1, and 4 falls back to stage 3 with "Hard" before the
// variant number.
TEST_F(DailyEndgameTest, TheTitleKeyTakesTheStageClampedAndHardOnlyAfterAWeekendsFourthStage) {
    struct Case {
        int completed;
        int variant;
        const char* key;
    };
    for (const Case& c : {Case{1, 0, "DailyPuzzleStage1EndTitle0"}, Case{2, 2, "DailyPuzzleStage2EndTitle2"},
                          Case{3, 1, "DailyPuzzleStage3EndTitle1"}, Case{4, 1, "DailyPuzzleStage3EndTitleHard1"},
                          Case{0, 0, "DailyPuzzleStage1EndTitle0"}}) {
        EXPECT_EQ(DailyEndgameViewController::TitleKey(c.completed, c.variant), c.key) << c.completed;
        // A text equal to its key is taken to mean that the key has no translation, so this check
        // catches a key that is spelled right but missing from the texts.
        EXPECT_NE(Localization::GetText(DailyEndgameViewController::TitleKey(std::max(c.completed, 1), c.variant)),
                  DailyEndgameViewController::TitleKey(std::max(c.completed, 1), c.variant))
            << "the key has an English text";
    }
}

TEST_F(DailyEndgameTest, AStagesCardsShowCoinsAsTheirNumberAndOtherGoodsWithAnX) {
    EndStages(1);
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"50", "x5"}));
    EXPECT_EQ(View()->subtitleText->GetText(),
              DailyEndgameViewController::WithNumber(Localization::GetText("StageCompletedText"), 1));
    // After stage 1 the subtitle names the finished stage while the button already names the next
    // one, hence 1 above and 2 here.
    EXPECT_EQ(View()->playButtonView->text->GetText(),
              DailyEndgameViewController::WithNumber(Localization::GetText("StageButtonText"), 2));
    // The service has paid the 50 coins by now, but the label starts from the balance before the
    // stage. Reading the inventory directly when the view opens would show 50 here and leave
    // nothing to count up.
    EXPECT_EQ(View()->coinText->GetText(), "0") << "the coins before the stage";
    StepFor(2.0);
    EXPECT_EQ(View()->coinText->GetText(), "50") << "then the stage's coins are counted in";
}

TEST_F(DailyEndgameTest, AWatchedAdMultipliesTheCardsAndPaysTwiceMore) {
    AdsProbe ads;
    ads.Install();
    // The returned reference keeps filling as events arrive, so it is taken before the click that
    // sends the event.
    const auto& breaks = RecordEvents<AdBreakEvent>();
    EndStages(1);
    ASSERT_TRUE(View()->rewardedButtonView->GetGameObject().ActiveSelf());
    StepFor(2.0);
    Controller().OnRewardedClicked();
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].AdBreakType, AdBreakType::Rewarded);
    // Compares addresses, so the event must point at the shared screen name object and not at an
    // equal copy.
    EXPECT_EQ(breaks[0].Screen, &Lanmere::Corvane::GameData::ScreenName::DailyChallenge());
    // The test reports the ad's outcome itself through the event's callback. An aborted attempt
    // changes no card and leaves the callback usable, so the success that follows still pays.
    breaks[0].OnRewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult::Aborted);
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"50", "x5"})) << "nothing without success";
    breaks[0].OnRewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult::Success);
    // A multiplier of 2 comes on top of the stage's own reward: 50 + 2 × 50 = 150, and 5 + 2 × 5 =
    // 15. The inventory agrees, as it got 50 from the stage and 100 from the ad.
    EXPECT_EQ(Amounts(), (std::vector<std::string>{"150", "x15"}));
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 150);
    StepFor(3.0);
    EXPECT_FALSE(View()->rewardedButtonView->GetGameObject().ActiveSelf()) << "the ad button goes";
}

// No ad probe is installed here, so no ad is ready. The click must end in exactly one toast, and
// the button stays so that the player can try again.
TEST_F(DailyEndgameTest, WithoutAReadyAdTheToastSaysItIsLoading) {
    EndStages(1);
    Controller().OnRewardedClicked();
    Step(1.0 / 60);
    EXPECT_EQ(Resolve<RecordingTextToasts>().shown, std::vector<std::string>{Localization::GetText("RewardedLoadingText")});
    EXPECT_TRUE(View()->rewardedButtonView->GetGameObject().ActiveSelf());
}

// Switches the rewarded ad off and shortens the table to a single entry, a reward of two hints for
// stage 1.
class DailyEndgameWithoutAdsTest : public DailyEndgameTest {
protected:
    DailyEndgameWithoutAdsTest()
        : DailyEndgameTest(R"({"isActive":1,"minLevel":0,"rewardedEnabled":false,"rewardedMultiplier":2,)"
                           R"("dailyStageRewardConfig":[{"rewardType":[0],"rewards":[2]}]})") {}
};

TEST_F(DailyEndgameWithoutAdsTest, TheRewardedButtonIsHiddenAndAShortTableStillEndsTheStage) {
    EndStages(2);   // the second stage has no entry: it pays nothing
    EXPECT_FALSE(View()->rewardedButtonView->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Amounts().empty());
    // With the ad disabled the view has no rewarded controller at all, so code that asks for it
    // must expect null.
    EXPECT_EQ(View()->RewardedController(), nullptr);
}

TEST_F(DailyEndgameTest, PlayIsTakenOnceAndTheLastStageLeadsToTheMenuThroughTheBackRoutine) {
    EndStages(3);   // a weekday's last stage
    ASSERT_TRUE(Controller().IsDailyFinished());
    // After the last stage there is no next number to show, so button and subtitle change to texts
    // without one.
    EXPECT_EQ(View()->playButtonView->text->GetText(), Localization::GetText("GetYourRewardText"));
    EXPECT_EQ(View()->subtitleText->GetText(), Localization::GetText("AllStagesCompletedText"));
    StepFor(2.0);
    Controller().OnPlayClicked();
    Controller().OnPlayClicked();   // a second tap is ignored
    EXPECT_TRUE(Controller().PlayClicked());
    StepFor(0.6);
    EXPECT_TRUE(Controller().IsLeaving()) << "the back routine runs after the fade";
    // One recorded use of the back button shows that the second tap did not start the routine
    // again.
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().backButtonUseEvents, 1);
}

// What the player sees after a stage: the frame shows the stage's two reward cards on the screen's
// pattern, their icons standing out from it.
TEST_F(DailyEndgameTest, TheFrameAfterAStageShowsItsRewardCards) {
    // The resolution is set before the view opens, so that the layout and the sampled pixels
    // belong to the same screen size.
    Platform::Engine::Screen::SetResolution(390, 844);
    EndStages(1);
    StepFor(3.0);   // the cards have risen in
    const auto frame = Platform::Engine::Tests::RenderOffscreen();
    using Platform::Engine::Tests::ScreenPixel;
    // A point near the left edge, away from the cards, gives the background colour that the later
    // comparisons are measured against.
    const auto pattern = ScreenPixel(*frame, 10, 300);
    ASSERT_EQ(View()->RewardViews().size(), 2u);
    // Both cards rest on one line, in the middle of the holder, whichever appearance each plays.
    const auto first = View()->RewardViews()[0]->SelfRectTransform()->WorldRect();
    const auto second = View()->RewardViews()[1]->SelfRectTransform()->WorldRect();
    EXPECT_NEAR(first.y, second.y, 0.5f);
    const auto holder = View()->rewardHolder->WorldRect();
    EXPECT_NEAR(first.y + first.height / 2, holder.y + holder.height / 2, 0.5f);
    for (BaseRewardView* card : View()->RewardViews()) {
        const auto icon = card->RewardImage()->GetRectTransform()->WorldRect();
        ASSERT_GT(icon.width, 4.0f);
        int differing = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            const auto pixel = ScreenPixel(*frame, static_cast<int>(icon.x + icon.width / 2) + dx * 2, static_cast<int>(icon.y + icon.height / 2));
            // Seven pixels across the icon's centre are sampled, two apart. One counts when its
            // channel differences add up to more than 30: 10 in each channel is not enough, 11 is.
            // At least three have to count.
            differing += std::abs(pixel.r - pattern.r) + std::abs(pixel.g - pattern.g) + std::abs(pixel.b - pattern.b) > 30 ? 1 : 0;
        }
        EXPECT_GT(differing, 2) << "the card's icon is drawn over the pattern";
        // Its amount is written in the screen's ink, not in white on the pale pattern.
        Platform::Engine::Text* amount = card->RewardAmountText();
        ASSERT_NE(amount, nullptr);
        EXPECT_FALSE(amount->GetText().empty());
        EXPECT_TRUE(amount->GetGameObject().ActiveInHierarchy());
        EXPECT_GT(amount->GetColor().a, 0.9f) << amount->GetText();
        const auto box = amount->GetRectTransform()->WorldRect();
        int dark = 0;
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            const auto pixel = ScreenPixel(*frame, x, static_cast<int>(box.y + box.height / 2));
            // A pixel is dark when its channel sum lies more than 150 below the pattern's, so 50
            // less in each channel does not count and 51 does. Just a few are needed, since the
            // row crosses thin strokes with gaps between them.
            dark += pixel.r + pixel.g + pixel.b < pattern.r + pattern.g + pattern.b - 150 ? 1 : 0;
        }
        EXPECT_GT(dark, 3) << "the amount " << amount->GetText() << " is drawn dark across its line";
    }
    // The subtitle reads on the pattern as well.
    const auto line = View()->subtitleText->GetRectTransform()->WorldRect();
    int dark = 0;
    for (int x = static_cast<int>(line.x); x < static_cast<int>(line.x + line.width); ++x) {
        const auto pixel = ScreenPixel(*frame, x, static_cast<int>(line.y + line.height / 2));
        dark += pixel.r + pixel.g + pixel.b < pattern.r + pattern.g + pattern.b - 150 ? 1 : 0;
    }
    // The subtitle is a longer text than an amount, so more dark pixels are asked for along its
    // middle row.
    EXPECT_GT(dark, 10) << "the stage line stands out from the pattern";
}

TEST_F(DailyEndgameTest, TheCoinHolderOpensTheShopAsThePlayersChoice) {
    const auto& offers = RecordEvents<OfferPopupOpenEvent>();
    EndStages(1);
    // Presses the widget itself instead of calling a controller handler, so the link from button
    // to event is tested too.
    View()->coinButton->Press();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(offers[0].IsUserPrompted);
}

}  // namespace
}  // namespace Game::Tests
