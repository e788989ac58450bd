/*
 * Drives two popups through events and reads back what they show, send and grant. Each fixture
 * sets its remote configuration first, then builds a scene whose controller is created along with
 * it, and then starts recording events. The tests send an opening event, step frames while the
 * popup opens, and call the controller or an event's callback in place of the player and the ad.
 * Results are read from the recorded events, the inventories and the view's laid-out text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/ExtraWordPopupView.h"
#include "game/economy/ExtraWordPopupViewController.h"
#include "game/economy/RewardedPopupViewController.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/shell/items/InGameRewardedFirstShowItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/tests/support/RecordingBackgroundAnimationService.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/RewardedAdPopupOpenedEvent.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/parameters/InGameRewardedParameters.h"
#include "game/tests/support/SheetFixture.h"
#include "game/ui/popups/PopupFactories.h"
#include "game/ui/sheets/SlidePopupContentViews.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Monetization::RewardedAttemptResult;

// The in-game rewarded sheet over the UI kit's sheets, the project's inventories and an ad control
// whose breaks the test answers: rewards 70/20/10 of hints, coins and multiple hints, the first
// watch 5 coins when `first` is on.
class RewardedSheetTest : public SheetFixture {
protected:
    void InstallProject(Context& context) override {
        SheetFixture::InstallProject(context);
        context.RegisterEvent<RewardedAdPopupOpenedEvent>();
        context.RegisterEvent<AdBreakEvent>();
        context.RegisterEvent<ClaimPopupOpenEvent>();
        context.RegisterEvent<FadeUIEvent>();
        context.RegisterEvent<RewardedRequestedEvent>();
        context.Register<PlayerInventory>().FromNew();
        context.Register<LootChestInventory>().FromNew();
        context.Register<AdController>().FromNew();
    }
    // The remote value must be in place before the scene is made, because the NonLazy controller
    // is created with it. Recording starts after that, and the kept pointers see later events
    // without being fetched again.
    RewardedPopupViewController& Start(bool first) {
        AdsProbe::Remote("ingame_rewarded_parameters_V4",
                         std::string(R"({"isActive":1,"rewardList":[{"type":0,"amount":2,"weight":70},{"type":3,"amount":50,"weight":20},{"type":4,"amount":1,"weight":10}],"firstRewardEnabled":)") +
                             (first ? "true" : "false") + R"(,"firstReward":{"type":3,"amount":5,"weight":0}})");
        MakeSheetScene([](Context& context) { context.Register<RewardedPopupViewController>().FromNew().NonLazy(); });
        breaks_ = &RecordEvents<AdBreakEvent>();
        claims_ = &RecordEvents<ClaimPopupOpenEvent>();
        return Resolve<RewardedPopupViewController>();
    }
    void Ask() { Current().SendEvent(RewardedAdPopupOpenedEvent{}, nullptr); }

    const std::vector<AdBreakEvent>* breaks_ = nullptr;
    const std::vector<ClaimPopupOpenEvent>* claims_ = nullptr;
};

TEST_F(RewardedSheetTest, TwoQuickRequestsOpenOneSheetOf415AndAFailedAdOpensItAgain) {
    RewardedPopupViewController& popup = Start(false);
    // No frame passes between the two requests, so the second arrives before the first sheet has
    // had a frame to open in; the count must still be 1.
    Ask();
    Ask();
    StepFrames(30);
    EXPECT_EQ(controller_->OpenCount(), 1u);
    auto* content = controller_->CurrentInstance()->GetGameObject().GetComponentInChildren<RewardedPopupSlideContentView>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->title->GetText(), "A little help");
    popup.WatchRewardedAd();
    StepFrames(60);
    EXPECT_FALSE(popup.IsOpen());
    ASSERT_EQ(breaks_->size(), 1u);
    EXPECT_EQ(breaks_->front().AdBreakType, AdBreakType::Rewarded);
    // The test plays the ad's part: watching closes the sheet and sends one AdBreakEvent, and its
    // callback is called here by hand. NotReady brings the sheet back and grants nothing, so no
    // claim is recorded.
    breaks_->front().OnRewardedResult(RewardedAttemptResult::NotReady);
    StepFrames(30);
    EXPECT_TRUE(popup.IsOpen()) << "a skipped ad comes back to the sheet";
    EXPECT_TRUE(claims_->empty());
}

TEST_F(RewardedSheetTest, TheWeightsDrawTheirShareOfTheRange) {
    const std::vector<InGameRewardedRewards> rewards{{0, 2, 70}, {3, 50, 20}, {4, 1, 10}};
    std::vector<int> counts(3);
    // The result is used directly as an index, so it must lie between 0 and 2. The weights add up
    // to 100, so 3000 draws should give about 2100, 600 and 300; the margins below are five to six
    // standard deviations wide, enough that chance alone practically never fails them.
    for (int i = 0; i < 3000; ++i) ++counts[static_cast<std::size_t>(RewardedPopupViewController::DrawIndex(rewards))];
    EXPECT_NEAR(counts[0], 2100, 150);
    EXPECT_NEAR(counts[1], 600, 120);
    EXPECT_NEAR(counts[2], 300, 90);
    EXPECT_EQ(InGameRewardedRewards::GetItemType(7), ItemType::Hint) << "an unknown type grants hints";
}

TEST_F(RewardedSheetTest, TheFirstWatchGrantsTheFirstRewardOnceThenTheDrawDecides) {
    RewardedPopupViewController& popup = Start(true);
    // Called directly, as if an ad had been watched to its end. The first call takes the
    // firstReward entry whatever its weight (0 here): 5 coins go to the loot chest inventory,
    // while the mark that the first reward is spent goes to the player inventory.
    popup.OnInGameRewardedSuccess();
    ASSERT_EQ(claims_->size(), 1u);
    EXPECT_EQ(claims_->back().ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 5}}));
    EXPECT_EQ(claims_->back().ConsumableSource, ConsumableSource::InGameRewarded);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<InGameRewardedFirstShowItem>(), 1);
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 5);
    popup.OnInGameRewardedSuccess();
    ASSERT_EQ(claims_->size(), 2u);
    // The random draw cannot make this fail: the list offers 2 hints, 50 coins or 1 multiple hint,
    // and none of them equals the first reward of 5 coins.
    EXPECT_NE(claims_->back().ItemList, claims_->front().ItemList) << "later watches draw by weight";
}

// The extra-words popup over the background stand-in, with extra_words_config_v2 on and 25 coins.
class ExtraWordsPopupTest : public PopupFixture {
protected:
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.RegisterEvent<ExtraWordPopupOpenEvent>();
        context.RegisterEvent<FadeUIEvent>();
        // Bound under both types: the code under test gets the recorder as the ordinary service,
        // and the test resolves it as itself to read its calls.
        context.Register<Tests::RecordingBackgroundAnimationService>().FromNew().ToSelf().To<BackgroundAnimationService>();
    }
    void Start(bool enabled) {
        AdsProbe::Remote("extra_words_config_v2", std::string(R"({"IsEnabled":)") + (enabled ? "true" : "false") +
                                                      R"(,"ExtraWordCount":5,"rewards":{"typeIndex":3,"RewardCount":25}})");
        PopupScene([](Context& context) {
            context.RegisterFactory<ExtraWordPopupView, ExtraWordPopupFactory>([] { return &ExtraWordPopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IExtraWordPopupView>>()
                .ToSelf();
            context.Register<ExtraWordPopupViewController>().FromNew().NonLazy();
        });
        fades_ = &RecordEvents<FadeUIEvent>();
    }
    // Null while no popup is open, since a dynamic_cast of a null pointer gives null.
    ExtraWordPopupView* View() { return dynamic_cast<ExtraWordPopupView*>(Resolve<ExtraWordPopupViewController>().view()); }

    const std::vector<FadeUIEvent>* fades_ = nullptr;
};

TEST_F(ExtraWordsPopupTest, ListsTheWordsFadesTheGameAndCalmsTheBackgroundUntilItCloses) {
    Start(true);
    Current().SendEvent(ExtraWordPopupOpenEvent{{}, {"TEA", "ATE"}}, nullptr);
    StepFrames(60);
    ExtraWordPopupView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Displays().size(), 2u);
    EXPECT_EQ(view->Displays()[1]->WordText->GetText(), "ATE");
    EXPECT_EQ(view->titleText->GetText(), "Extra words");
    const std::string subtitle = view->subtitleText->GetText();
    EXPECT_NE(subtitle.find("Find 0 more"), std::string::npos) << subtitle;   // no progress service: none left
    EXPECT_NE(subtitle.find("<sprite name=\"CoinFlat\""), std::string::npos);
    EXPECT_NE(subtitle.find(">25</b></color>"), std::string::npos);
    EXPECT_EQ(subtitle.find('@'), std::string::npos);
    // Laid out, the markup is gone: the coin stands as a picture after the amount, in its colour.
    const auto& laid = view->subtitleText->Layout();
    std::u32string shown;
    for (const auto& character : laid.characters) shown += character.c;
    EXPECT_EQ(shown.find(U'<'), std::u32string::npos);
    EXPECT_NE(shown.find(U"25"), std::u32string::npos);
    int coins = 0;
    float amountRight = 0;
    // The first pass finds where the bold text ends, and must finish before the second pass
    // measures the pictures against it. A negative sprite number marks an ordinary letter.
    for (const auto& glyph : laid.glyphs) {
        if (glyph.sprite < 0 && glyph.bold) amountRight = std::max(amountRight, glyph.box.x + glyph.box.width);
    }
    for (const auto& glyph : laid.glyphs) {
        if (glyph.sprite < 0) continue;
        ++coins;
        // One unit of slack lets the picture touch the amount. A coin 20 units high has to start
        // less than 40 units after the amount.
        EXPECT_GT(glyph.box.x, amountRight - 1) << "after the amount";
        EXPECT_LT(glyph.box.x, amountRight + 2 * glyph.box.height) << "within two ems of it";
    }
    EXPECT_EQ(coins, 1);
    ASSERT_FALSE(fades_->empty());
    // Only the latest fade is looked at: opening sends 0 over 0.25, and closing sends 1 over 1,
    // the way back being slower.
    EXPECT_EQ(fades_->back().fade, 0.0f);
    EXPECT_EQ(fades_->back().duration, 0.25f);
    Resolve<ExtraWordPopupViewController>().Close();
    StepFrames(60);
    EXPECT_EQ(fades_->back().fade, 1.0f);
    EXPECT_EQ(fades_->back().duration, 1.0f);
    EXPECT_EQ(Resolve<Tests::RecordingBackgroundAnimationService>().calls,
              (std::vector<std::string>{"slow down", "resume", "speed up"}));
}

TEST_F(ExtraWordsPopupTest, SwitchedOffTheSubtitleIsThePlainTextWithItsPrice) {
    Start(false);
    Current().SendEvent(ExtraWordPopupOpenEvent{{}, {}}, nullptr);
    StepFrames(60);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->Displays().empty());
    // With position 0, rfind can match only at the very start, so this checks how the text begins.
    EXPECT_EQ(View()->subtitleText->GetText().rfind("Words you found beyond the board", 0), 0u);
    EXPECT_NE(View()->subtitleText->GetText().find(">25</b></color>"), std::string::npos);
}

}  // namespace
}  // namespace Game::Tests
