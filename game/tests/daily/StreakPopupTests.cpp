#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/animations/StreakAnimation.h"
#include "game/daily/DailyStreakProgressView.h"
#include "game/daily/StreakPopupView.h"
#include "game/daily/StreakPopupViewController.h"
#include "game/daily/StreakService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/events/StreakPopupOpenedEvent.h"
#include "game/shell/events/StreakUpdatedEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using State = DailyStreakIndicatorState;

void StreakPopupRemote(const std::string& key, const std::string& value) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, value);
}

// The streak popup in a scene of its own, after a level or in the menu, on the fixture's clock
// (Monday 2026-01-05 12:00, local = UTC), the streak on from level 0 with a save price of 200 coins.
class StreakPopupTest : public PopupFixture {
protected:
    StreakPopupTest() {
        DateTime::SetLocalOffsetForTests(TimeSpan::Zero);
        CanvasOrderHelper::AddEngineSortingLayers();
        Platform::Engine::Screen::SetResolution(390, 844);
        StreakPopupRemote("streak_config", R"({"IsActive":1,"DayOffset":0,"MinLevel":0})");
        StreakPopupRemote("streak_revive_coin", "200");
    }
    ~StreakPopupTest() override { DateTime::SetLocalOffsetForTests(std::nullopt); }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<AdController>().FromNew();
        context.RegisterEvent<StreakPopupOpenedEvent>();
        context.RegisterEvent<FadeUIEvent>();
        context.RegisterEvent<AdBreakEvent>();
        context.RegisterEvent<RewardedRequestedEvent>();
        context.Register<StreakService>().FromNew().NonLazy();
    }

    void Scene(bool menu) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<LevelNumberItem>(20 - player.Get<LevelNumberItem>(), "test");
        Streak().UpdateActiveState();
        if (menu) {
            App().Scenes().Register("Menu", [] {});
            SceneController::LoadMenu();
            StepFrames(2);
        }
        PopupScene([](Context& context) {
            context.RegisterEvent<StreakUpdatedEvent>();
            context.RegisterFactory<StreakPopupView, StreakPopupFactory>(&StreakPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IStreakPopupView>>();
            context.Register<StreakPopupViewController>().FromNew().NonLazy();
        });
        updates_ = &RecordEvents<StreakUpdatedEvent>();
    }
    StreakService& Streak() { return Resolve<StreakService>(); }
    StreakPopupViewController& Controller() { return Resolve<StreakPopupViewController>(); }
    StreakPopupView* Shown() { return dynamic_cast<StreakPopupView*>(Controller().view()); }
    void Open() {
        StreakPopupOpenedEvent open;
        open.OnCloseCallback = [this] { ++closedCallbacks_; };
        Current().SendEvent(open, nullptr);
        StepFrames(100, 0.02);
    }
    std::vector<State> States() {
        std::vector<State> states;
        for (const DailyStreakIndicator* indicator : Shown()->progressView->DailyStreakIndicators()) states.push_back(indicator->State());
        return states;
    }
    // A streak of `lost` whose last day was two days ago: lost today after one missed day.
    void LoseByOneDay(int lost) {
        Streak().SetStreakCountAtDate(lost, DateExtension::Today().AddDays(-2));
        Streak().CheckCurrentStreak();
        ASSERT_TRUE(Streak().IsStreakLostByOneDay());
    }
    void Coins(int coins) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<CoinItem>(coins - player.Get<CoinItem>(), "test");
    }

    const std::vector<StreakUpdatedEvent>* updates_ = nullptr;
    int closedCallbacks_ = 0;
};

// After the first level of a first streak: three indicators, the leftmost one completed today, no
// longest-streak line, the introduction text; the popup request is reset.
TEST_F(StreakPopupTest, AfterTheFirstLevelThreeIndicatorsShowTodayCompleted) {
    Scene(false);
    Current().SendEvent(LastWordFoundEvent{}, nullptr);
    ASSERT_EQ(Streak().CurrentStreak(), 1);
    ASSERT_EQ(Streak().HighestStreak(), 0);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<ShowStreakPopupItem>(), 1);
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(States(), (std::vector<State>{State::Complete, State::Incomplete, State::Incomplete}));
    EXPECT_FALSE(Shown()->highScoreView->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown()->streakText->GetText(), "1");
    EXPECT_EQ(Shown()->descriptionText->GetText(), "Finish a level every day to grow your streak.");
    EXPECT_FALSE(Streak().FirstEverStreak());
    EXPECT_EQ(Shown()->progressView->DailyStreakIndicators()[0]->DayText->GetText(), "Mo");
    EXPECT_EQ(Resolve<PlayerInventory>().Get<ShowStreakPopupItem>(), 0);
    EXPECT_FALSE(Shown()->reviveSection->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown()->FullScreenCloseInteractable()) << "a tap anywhere closes";
    Controller().Close();
    StepFrames(60, 0.05);
    EXPECT_EQ(closedCallbacks_, 1);
}

// A streak of 7 in the menu: nine indicators, the fifth the last streak day (yesterday, not yet
// extended), the row shifted left by (4 - 2) x 56; the longest streak shows.
TEST_F(StreakPopupTest, ASevenDayStreakInTheMenuShowsNineIndicatorsShiftedBy112) {
    Scene(true);
    Streak().SetStreakCountAtDate(7, DateExtension::Today().AddDays(-1));
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(States(), (std::vector<State>{State::CompletedPreviously, State::CompletedPreviously, State::CompletedPreviously,
                                            State::CompletedPreviously, State::CompletedPreviously, State::Incomplete,
                                            State::Incomplete, State::Incomplete, State::Incomplete}));
    EXPECT_EQ(Shown()->progressView->IndicatorParentRectTransform()->AnchoredPosition().x, -112);
    EXPECT_EQ(Shown()->progressView->DailyStreakIndicators()[4]->DayText->GetText(), "Su") << "yesterday";
    EXPECT_TRUE(Shown()->highScoreView->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown()->highScoreView->dayCountText->GetText(), "7 days");
    EXPECT_EQ(Shown()->FocusedIndicator(), 4);
}

TEST(StreakPopupRows, OffsetsAndDescriptionKeysFollowTheCount) {
    EXPECT_EQ(StreakPopupViewController::IndicatorOffsets(3), (std::vector<float>{-56, 0, 56}));
    EXPECT_EQ(StreakPopupViewController::IndicatorOffsets(5), (std::vector<float>{-112, -56, 0, 56, 112}));
    EXPECT_EQ(StreakPopupViewController::IndicatorOffsets(9), (std::vector<float>{-112, -56, 0, 56, 112, 168, 224, 280, 336}));
    struct Case {
        int count;
        int variant;
        const char* key;
    };
    for (const Case& c : {Case{0, 1, "0StreakDesc1"}, Case{7, 0, "7StreakDesc0"}, Case{8, 1, "6StreakDesc1"}, Case{13, 0, "7StreakDesc0"}}) {
        EXPECT_EQ(StreakPopupViewController::DescriptionKey(c.count, c.variant), c.key) << c.count;
    }
    EXPECT_EQ(StreakPopupViewController::GetLocalizedDayIndex(0), 6) << "Sunday";
    EXPECT_EQ(StreakPopupViewController::GetLocalizedDayIndex(1), 0) << "Monday";
}

// The save offer with a lost streak of 2 (potential 4): today in column 3 after a missed day; the
// coins button for a player who has the price.
TEST_F(StreakPopupTest, ALostStreakOfTwoPutsTodayInColumnThreeAndOffersCoinsWhenAffordable) {
    Scene(false);
    LoseByOneDay(2);
    Coins(500);
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(States(), (std::vector<State>{State::CompletedPreviously, State::CompletedPreviously, State::Missed, State::Incomplete,
                                            State::Incomplete}));
    EXPECT_EQ(Shown()->FocusedIndicator(), 3);
    EXPECT_EQ(Shown()->progressView->DailyStreakIndicators()[3]->DayText->GetText(), "Mo") << "today";
    EXPECT_TRUE(Shown()->reviveSection->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown()->reviveWithCoinsButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown()->reviveWithAdsButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown()->FullScreenCloseInteractable()) << "a choice first";
    EXPECT_NE(Shown()->reviveWithCoinsButton->buttonText->GetText().find("200"), std::string::npos);
    EXPECT_EQ(analytics_.retentionEvents, (std::vector<std::string>{"streak_save_popup_opened"}));
}

// Saving for coins after a level: lost + missed + 1, the price taken once; the three buttons take
// no more taps, so a second tap takes nothing more.
TEST_F(StreakPopupTest, SavingForCoinsAfterALevelTakesThePriceOnceAndLocksTheChoice) {
    Scene(false);
    LoseByOneDay(5);
    Coins(500);
    Current().SendEvent(LastWordFoundEvent{}, nullptr);   // today's level: the streak restarted at 1
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->streakText->GetText(), "7") << "the potential after a level";
    Controller().OnReviveWithCoinsClicked();
    EXPECT_EQ(Streak().CurrentStreak(), 7);
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 300);
    EXPECT_EQ(updates_->size(), 1u);
    EXPECT_EQ(Shown()->streakText->GetText(), "7");
    EXPECT_EQ(Shown()->descriptionText->GetText(), "Streak saved! Finish a level today to keep it going.");
    EXPECT_FALSE(Shown()->reviveWithCoinsButton->ButtonInteractable());
    EXPECT_FALSE(Shown()->startOverButton->ButtonInteractable());
    EXPECT_FLOAT_EQ(Shown()->reviveSection->Alpha(), 0.0f);
    EXPECT_TRUE(Shown()->FullScreenCloseInteractable()) << "the popup closes again";

    Controller().OnReviveWithCoinsClicked();
    Controller().OnStartOverClicked();
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 300) << "a second tap takes nothing";
    EXPECT_EQ(Streak().CurrentStreak(), 7);
    EXPECT_EQ(updates_->size(), 1u);
    EXPECT_EQ(analytics_.retentionEvents.back(), "streak_saved reason=coin");
}

// From the menu before a level: the display value as of yesterday, so today's level extends it;
// too few coins changes nothing and the ad is offered instead, whose completion saves.
TEST_F(StreakPopupTest, FromTheMenuTheAdSavesLostPlusMissedAsOfYesterday) {
    Scene(true);
    LoseByOneDay(5);
    Coins(50);
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->streakText->GetText(), "6");
    EXPECT_TRUE(Shown()->reviveWithAdsButton->GetGameObject().ActiveSelf());
    ClearLog();
    Controller().OnReviveWithCoinsClicked();
    EXPECT_EQ(Resolve<PlayerInventory>().Get<CoinItem>(), 50);
    EXPECT_TRUE(Streak().IsStreakLostByOneDay());
    bool warned = false;
    for (const auto& entry : CaptureLog()) {
        if (entry.Message.find("Not enough coins to revive streak. Required: 200, Available: 50") != std::string::npos) warned = true;
    }
    EXPECT_TRUE(warned);

    Controller().OnReviveWithAdsClicked();
    EXPECT_EQ(ads.Rewarded().screens, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(Streak().CurrentStreak(), 6);
    EXPECT_EQ(Streak().LastStreakDate(), DateExtension::Today().AddDays(-1));
    EXPECT_EQ(analytics_.retentionEvents.back(), "streak_saved reason=rewarded");
    Current().SendEvent(LastWordFoundEvent{}, nullptr);
    EXPECT_EQ(Streak().CurrentStreak(), 7);
}

// Starting over: 0 in the menu (the day's first level makes it 1), 1 after a level.
TEST_F(StreakPopupTest, StartingOverLeavesZeroInTheMenu) {
    Scene(true);
    LoseByOneDay(4);
    Open();
    Controller().OnStartOverClicked();
    EXPECT_EQ(Streak().CurrentStreak(), 0);
    EXPECT_FALSE(Streak().IsStreakLostByOneDay());
    EXPECT_EQ(updates_->size(), 1u);
    EXPECT_EQ(Shown()->descriptionText->GetText(), "A fresh start. Finish a level every day to grow your streak.");
    Current().SendEvent(LastWordFoundEvent{}, nullptr);
    EXPECT_EQ(Streak().CurrentStreak(), 1);
}

// Seen: after the first level, the popup drawn off-screen with three indicators, the first filled.
TEST_F(StreakPopupTest, AFrameAfterTheFirstLevelShowsThreeIndicatorsTheFirstFilled) {
    Scene(false);
    Current().SendEvent(LastWordFoundEvent{}, nullptr);
    Open();
    StepFrames(60, 0.05);
    ASSERT_NE(Shown(), nullptr);
    const auto frame = Picture::Render("streak-popup-390x844");
    const auto& indicators = Shown()->progressView->DailyStreakIndicators();
    ASSERT_EQ(indicators.size(), 3u);
    const Platform::Engine::Color filled = Resolve<ColorProvider>().GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    auto ringPixel = [&](const DailyStreakIndicator* indicator) {
        const Platform::Engine::Rect inner = Picture::AreaOf(indicator->InnerCircle);
        // Between the check mark and the circle's edge.
        return Picture::Pixel(*frame, {inner.x + inner.width * 0.2f, inner.y + inner.height / 2});
    };
    const Platform::Engine::Color32 first = ringPixel(indicators[0]);
    EXPECT_TRUE(Picture::Near(first, filled, 24)) << int(first.r) << "," << int(first.g) << "," << int(first.b);
    for (std::size_t i = 1; i < indicators.size(); ++i) {
        EXPECT_FALSE(Picture::Near(ringPixel(indicators[i]), filled, 24)) << i;
        EXPECT_LT(Picture::AreaOf(indicators[i - 1]->OuterCircle).x, Picture::AreaOf(indicators[i]->OuterCircle).x);
    }
}

}  // namespace
}  // namespace Game::Tests
