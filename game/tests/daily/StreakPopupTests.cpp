#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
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
#include "platform/engine/Animator.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tests/support/RecordedCalls.h"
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
    Platform::Tests::RecordedCalls recordedCalls_;  // the flame's states are kept from the start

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
    StepFrames(50, 0.02);   // the revive panel fades out from 0.5 s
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

// The openings' timelines, stepped from the moment the popup shows (StartOpen) in steps of 0.01 s.
class StreakTimelineTest : public StreakPopupTest {
protected:
    void StartOpen() {
        StreakPopupOpenedEvent open;
        Current().SendEvent(open, nullptr);
        Step(0);
        elapsed_ = 0;
    }
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }
    // A streak of `count` reached by today's level (yesterday it was count - 1).
    void ReachAfterALevel(int count) {
        Scene(false);
        if (count > 1) Streak().SetStreakCountAtDate(count - 1, DateExtension::Today().AddDays(-1));
        Current().SendEvent(LastWordFoundEvent{}, nullptr);
        ASSERT_EQ(Streak().CurrentStreak(), count);
    }
    static bool Differs(Platform::Engine::Color32 a, Platform::Engine::Color32 b, int tolerance) {
        return std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance;
    }
    DailyStreakIndicator& Day(std::size_t i) { return *Shown()->progressView->DailyStreakIndicators().at(i); }
    float Alpha(const Platform::Engine::Graphic* graphic) { return graphic->GetColor().a; }

    double elapsed_ = 0;
};

// The third day after a level: the first three days start one slot right and slide back when the
// mark ends at 2.55 s, the fourth and fifth rise by a third of a slot and fade in (the fifth from
// 2.7 s, the fourth from 2.85 s); the tap-to-continue line waits until 3.6 s. Seen off-screen: the
// mark drawn in at 2 s, and the fourth day only after its fade-in.
class StreakThirdDayTest : public StreakTimelineTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StreakThirdDayTest, TheThirdDayShiftsTheRowBackAndRaisesTheLastTwoDays) {
    const int width = GetParam().first;
    const int height = GetParam().second;
    Platform::Engine::Screen::SetResolution(width, height);
    const std::string size = "-" + std::to_string(width) + "x" + std::to_string(height);
    ReachAfterALevel(3);
    StartOpen();
    ASSERT_NE(Shown(), nullptr);
    ASSERT_GE(Shown()->progressView->DailyStreakIndicators().size(), 5u);
    const float slot = 56;
    EXPECT_FLOAT_EQ(Day(2).ParentRectTransform->LocalPosition().x, Day(3).ParentRectTransform->LocalPosition().x)
        << "day 2 stands where day 3 is";
    EXPECT_FLOAT_EQ(Day(3).CanvasGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(Day(4).CanvasGroup->Alpha(), 0);
    const float fourthY = Day(3).ParentRectTransform->LocalPosition().y;
    StepTo(1.7);
    const auto unmarked = Picture::Render("streak-third-day-unmarked" + size);
    StepTo(2.0);
    const auto marked = Picture::Render("streak-third-day-check" + size);
    const Platform::Engine::Rect mark = Picture::AreaOf(Day(2).CheckImage);
    EXPECT_GT(Alpha(Day(2).CheckImage), 0.2f) << "today's mark is being drawn in";
    const Platform::Engine::Vector2 markCentre{mark.x + mark.width / 2, mark.y + mark.height / 2};
    EXPECT_TRUE(Differs(Picture::Pixel(*unmarked, markCentre), Picture::Pixel(*marked, markCentre), 8)) << "the mark shows";
    StepTo(2.6);
    EXPECT_NEAR(Day(3).ParentRectTransform->LocalPosition().y, fourthY - slot / 3, 3) << "the fourth day starts low";
    EXPECT_FLOAT_EQ(Day(3).CanvasGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(Day(4).CanvasGroup->Alpha(), 0);
    const auto before = Picture::Render("streak-third-day-before" + size);
    StepTo(2.8);
    EXPECT_GT(Day(4).CanvasGroup->Alpha(), 0);
    EXPECT_FLOAT_EQ(Day(3).CanvasGroup->Alpha(), 0);
    StepTo(2.95);
    EXPECT_GT(Day(3).CanvasGroup->Alpha(), 0);
    StepTo(3.55);
    EXPECT_FLOAT_EQ(Alpha(Shown()->tapToContinueText), 0) << "the line waits until 3.6 s";
    StepTo(4.2);
    EXPECT_GT(Alpha(Shown()->tapToContinueText), 0.5f);
    EXPECT_NEAR(Day(1).ParentRectTransform->LocalPosition().x - Day(0).ParentRectTransform->LocalPosition().x, slot, 0.01f);
    EXPECT_NEAR(Day(3).ParentRectTransform->LocalPosition().y, fourthY, 0.01f);
    EXPECT_FLOAT_EQ(Day(3).CanvasGroup->Alpha(), 1);
    const auto after = Picture::Render("streak-third-day-after" + size);
    // Where the fourth and fifth days' circles end: drawn only after their fade-in (before it the
    // third day stood in the fourth day's slot with its light check, and the fifth slot was empty).
    for (std::size_t i : {std::size_t{3}, std::size_t{4}}) {
        const Platform::Engine::Rect circle = Picture::AreaOf(Day(i).OuterCircle);
        const Platform::Engine::Vector2 probe{circle.x + circle.width / 2, circle.y + circle.height * 0.3f};
        const Platform::Engine::Color32 was = Picture::Pixel(*before, probe);
        const Platform::Engine::Color32 is = Picture::Pixel(*after, probe);
        EXPECT_TRUE(Differs(was, is, 12)) << "day " << i << ": " << int(was.r) << "," << int(was.g) << "," << int(was.b) << " then "
                                          << int(is.r) << "," << int(is.g) << "," << int(is.b);
    }
    EXPECT_EQ(Shown()->flameAnimator->Played().front(), "FlameOpening");
    EXPECT_EQ(Shown()->streakText->GetText(), "3");
    EXPECT_NEAR(Alpha(Shown()->streakText), 1, 1e-3f) << "the count has rolled in";
    EXPECT_NEAR(Alpha(Shown()->previousStreakText), 0, 1e-3f) << "the previous count has rolled away";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, StreakThirdDayTest,
                         ::testing::Values(std::pair<int, int>{390, 844}, std::pair<int, int>{1280, 800}));

// Counts 1, 2 and 4 after a level: no shift, the tap-to-continue line from 2 s; the header reaches a
// quarter at 0.7 s and full alpha through the count's roll from 0.85 s.
TEST_F(StreakTimelineTest, OtherCountsShowTheLineAtTwoSecondsAndTheHeaderInTwoSteps) {
    for (int count : {1, 2, 4}) {
        SCOPED_TRACE(count);
        ReachAfterALevel(count);
        StartOpen();
        ASSERT_NE(Shown(), nullptr);
        StepTo(0.7);
        EXPECT_NEAR(Alpha(Shown()->headerText), 0.25f, 0.02f);
        StepTo(0.84);
        EXPECT_NEAR(Alpha(Shown()->headerText), 0.25f, 0.02f);
        StepTo(1.05);
        EXPECT_NEAR(Alpha(Shown()->headerText), 1, 0.02f);
        StepTo(1.95);
        EXPECT_FLOAT_EQ(Alpha(Shown()->tapToContinueText), 0);
        StepTo(2.3);
        EXPECT_GT(Alpha(Shown()->tapToContinueText), 0.3f);
        Controller().Close();
        StepFrames(60, 0.05);
    }
}

// Counts from 5: m = (n - 1) mod 4 sets the row at once to -56 x (4 - m); a count with m = 0 keeps
// the row and slides it to -224 once the mark has ended.
TEST_F(StreakTimelineTest, LongStreaksOffsetTheRowAtOnceOrSlideItAfterTheMark) {
    const struct {
        int count;
        float atOnce;
    } cases[] = {{6, -168}, {7, -112}, {8, -56}, {5, 0}, {9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ReachAfterALevel(c.count);
        StartOpen();
        ASSERT_NE(Shown(), nullptr);
        Platform::Engine::RectTransform* row = Shown()->progressView->IndicatorParentRectTransform();
        const float start = row->AnchoredPosition().x;
        if (c.atOnce != 0) {
            EXPECT_FLOAT_EQ(start, c.atOnce);
        }
        StepTo(2.5);
        EXPECT_FLOAT_EQ(row->AnchoredPosition().x, start) << "nothing before the mark ends";
        StepTo(3.4);
        EXPECT_FLOAT_EQ(row->LocalPosition().x, c.atOnce != 0 ? start : -224.0f);
        Controller().Close();
        StepFrames(60, 0.05);
    }
}

// The save offer after a level: the count still rolls, the third day pulses to 1.2 and back between
// 1.35 and 2.2 s, the two buttons arrive from 1.75 and 2.0 s, and there is no tap-to-continue line.
// Starting over: the flame shuts and the count rolls down to "1" after a level.
TEST_F(StreakTimelineTest, TheSaveOfferPulsesTheThirdDayAndBringsItsButtonsIn) {
    Scene(false);
    LoseByOneDay(5);
    Coins(500);
    Current().SendEvent(LastWordFoundEvent{}, nullptr);
    StartOpen();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(Shown()->reviveWithCoinsButton->buttonText), 0);
    StepTo(1.7);
    EXPECT_NEAR(Day(2).ParentRectTransform->LocalScale().x, 1.2f, 0.01f);
    StepTo(1.8);
    EXPECT_GT(Alpha(Shown()->reviveWithCoinsButton->buttonText), 0);
    EXPECT_FLOAT_EQ(Alpha(Shown()->startOverButton->buttonText), 0);
    StepTo(2.05);
    EXPECT_GT(Alpha(Shown()->startOverButton->buttonText), 0);
    StepTo(2.3);
    EXPECT_NEAR(Day(2).ParentRectTransform->LocalScale().x, 1, 0.01f);
    StepTo(4);
    EXPECT_FALSE(Shown()->tapToContinueText->GetGameObject().ActiveSelf() && Alpha(Shown()->tapToContinueText) > 0);
    EXPECT_FALSE(Shown()->flameAnimator->Played().empty());

    Controller().OnStartOverClicked();
    StepTo(4.5);
    EXPECT_EQ(Shown()->previousStreakText->GetText(), "1");
    EXPECT_EQ(Shown()->flameAnimator->CurrentState() == "FlameShut" || Shown()->flameAnimator->CurrentState() == "ShutIdle", true);
    StepTo(5.2);
    EXPECT_FLOAT_EQ(Shown()->reviveSection->Alpha(), 0);
    EXPECT_TRUE(Shown()->FullScreenCloseInteractable());
}

// Saving from the menu with a count of 2 restores the second day (index 1); the menu opening plays
// the shut flame while the save is offered.
TEST_F(StreakTimelineTest, SavingInTheMenuRestoresTheDayTheCountChooses) {
    Scene(true);
    LoseByOneDay(1);
    Coins(500);
    StartOpen();
    ASSERT_NE(Shown(), nullptr);
    StepTo(0.1);
    EXPECT_EQ(Shown()->flameAnimator->CurrentState(), "ShutIdle");
    StepTo(1.5);
    const int count = std::stoi(Shown()->streakText->GetText());
    Controller().OnReviveWithCoinsClicked();
    StepTo(2.5);
    const std::size_t restored = count == 2 ? 1 : 2;
    EXPECT_NEAR(Alpha(Day(restored).CheckImage), 1, 1e-3f) << "count " << count;
    EXPECT_TRUE(Day(restored).CheckImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown()->flameAnimator->Played().back() == "FlameOpening" || Shown()->flameAnimator->Played().back() == "FlameIdle", true);
}

}  // namespace
}  // namespace Game::Tests
