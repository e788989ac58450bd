/*
 * Drives the daily gift popup from the menu button's event to the paid claim, with the service,
 * controller and view working together in a test scene. The fixture's tests first call Scene,
 * which fetches the remote parameters and rebuilds the gift record, then Open, which sends the
 * button event and runs frames. Cards are pressed through the controller, not through their
 * buttons. A claim puts its items in the loot chest and sends a ClaimPopupOpenEvent; the recorded
 * event's OnClose stands in for the player's return and lets cards and counters catch up. Ad
 * results are handed in the same way, through the callback of a recorded AdBreakEvent. Two plain
 * tests check static text helpers without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/animations/DailyGiftStateChangeAnimation.h"
#include "game/daily/DailyGiftPopupView.h"
#include "game/daily/DailyGiftPopupViewController.h"
#include "game/daily/DailyGiftService.h"
#include "game/daily/DailyGiftView.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/DailyGiftButtonPressedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/HourlyFreeGiftClaimedEvent.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Network.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/monetization/ads/AdCallbacks.h"

namespace Game::Tests {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Claim = DailyGiftClaimState;
using Lock = DailyGiftLockState;

// Replaces the last fetched text under the key. The service takes it up at its next FetchRC, so a
// test that wants other values sets them before it calls Scene.
void GiftPopupRemote(const std::string& key, const std::string& value) {
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(key, value);
}

// Coins 25 (the mini-game's 2 stones), a hint, coins 50, a multiple hint.
constexpr const char* POPUP_GIFTS =
    R"({"isActive":true,"minLevel":0,"rewards":[{"type":3,"amount":25,"alternativeType":7,"alternativeAmount":2},)"
    R"({"type":0,"amount":1},{"type":3,"amount":50},{"type":4,"amount":1}]})";

// The gift popup in a scene of its own on the fixture's clock (Monday 12:00, local = UTC), at
// 390 x 844, over the probe's ads; the claim popup is the test's (it records the claims, and the
// test returns from them).
class DailyGiftPopupTest : public PopupFixture {
protected:
    // A zero offset keeps the local day and hour the same on every machine. The gift list is set
    // here and not in Scene, so a test can still replace it between the two.
    DailyGiftPopupTest() {
        DateTime::SetLocalOffsetForTests(TimeSpan::Zero);
        CanvasOrderHelper::AddEngineSortingLayers();
        Platform::Engine::Screen::SetResolution(390, 844);
        GiftPopupRemote("daily_gift_parameters_v3", POPUP_GIFTS);
    }
    // Both settings are made through static calls and would outlive the fixture. Passing nullopt
    // drops the override, so the next test does not inherit this one's offset or a lost
    // connection.
    ~DailyGiftPopupTest() override {
        DateTime::SetLocalOffsetForTests(std::nullopt);
        Platform::Engine::Network::SetInternetReachability(std::nullopt);
    }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        // The hub is a component, so it has to be added to a game object first; the context then
        // hands out that very instance instead of making its own.
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<LootChestInventory>().FromNew();
        context.Register<AnimationInventory>().FromNew();
        context.Register<UpperFontSizeConfig>().FromNew();
        context.Register<AdController>().FromNew();
        context.Register<DailyGiftService>().FromNew().NonLazy();
        context.RegisterEvent<ClaimPopupOpenEvent>();
        context.RegisterEvent<ConsumableItemVisuallyUpdatedEvent>();
        context.RegisterEvent<UpdateConsumableItemVisuallyEvent>();
        context.RegisterEvent<HourlyFreeGiftClaimedEvent>();
        context.RegisterEvent<FadeUIEvent>();
        context.RegisterEvent<AdBreakEvent>();
        context.RegisterEvent<RewardedRequestedEvent>();
        context.RegisterEvent<GameSceneInitializedEvent>();
    }

    // Builds the scene for a day with or without the hourly gift. With it, slot 0 comes back 240
    // minutes after its claim.
    void Scene(bool hourly = false) {
        GiftPopupRemote("daily_gift_hourly_parameters",
                        std::string(R"({"HourlyActive":)") + (hourly ? "true" : "false") + R"(,"RefreshTimeInMinutes":240})");
        // The order matters: the reset fills the reward list from the parameters fetched last, so
        // resetting first would keep the gifts of an earlier list.
        Gift().FetchRC();
        Gift().ResetGiftData();
        PopupScene([](Context& context) {
            context.RegisterEvent<DailyGiftButtonPressedEvent>();
            context.RegisterEvent<TextToastMessageEvent>();
            InstallTextToasts(context, false);
            context.RegisterFactory<DailyGiftPopupView, DailyGiftPopupFactory>(&DailyGiftPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IDailyGiftPopupView>>();
            // Made together with the scene, because Open sends its event before anything in a test
            // has asked for the controller; one made on first use would not be there to hear it.
            context.Register<DailyGiftPopupViewController>().FromNew().NonLazy();
        });
        claims_ = &RecordEvents<ClaimPopupOpenEvent>();
    }
    DailyGiftService& Gift() { return Resolve<DailyGiftService>(); }
    DailyGiftPopupViewController& Controller() { return Resolve<DailyGiftPopupViewController>(); }
    // Null while no popup is open, which the tests use to see that a close has finished. Card
    // dereferences the result unchecked, so it may be called only while the popup is shown.
    DailyGiftPopupView* Shown() { return dynamic_cast<DailyGiftPopupView*>(Controller().view()); }
    DailyGiftView& Card(int i) { return *Shown()->Card(static_cast<std::size_t>(i)); }
    std::string ButtonText(int i) { return Card(i).button->buttonText->GetText(); }
    void Open() {
        Current().SendEvent(DailyGiftButtonPressedEvent{}, nullptr);
        // 100 frames of 0.02 give the opening two seconds before the first check.
        StepFrames(100, 0.02);
    }
    // The claim popup closes and the gift popup comes back.
    void ReturnFromClaim() {
        // A failed ASSERT leaves only this helper, not the calling test; here it keeps back() from
        // being called on an empty vector.
        ASSERT_FALSE(claims_->empty());
        // The newest claim is the one returned from, so a test with two claims can call this after
        // each of them.
        claims_->back().OnClose();
        Step();
    }

    // Points at the recorder's own vector, which keeps growing as events arrive; null until Scene
    // has run.
    const std::vector<ClaimPopupOpenEvent>* claims_ = nullptr;
};

// A first opening: four cards at -34, -143, -223 and -303 under the holder's top, the free one to
// claim, the three others locked behind their ads, and a no-claim description.
TEST_F(DailyGiftPopupTest, TheFirstOpeningShowsTheFreeCardAndThreeLockedOnes) {
    Scene();
    Open();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->headerText->GetText(), "Daily Gifts");
    EXPECT_EQ(Shown()->descriptionText->GetText().empty(), false);
    // The first gap is 109 and the next two are 80, so the first card takes more room than the
    // others. Whole numbers of this size are exact in a float, so plain equality is enough.
    const float ys[] = {-34, -143, -223, -303};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Card(i).selfRect->AnchoredPosition().y, ys[i]);
        EXPECT_EQ(Card(i).Index(), i);
    }
    EXPECT_EQ(ButtonText(0), "Claim");
    EXPECT_TRUE(Card(0).button->ButtonInteractable());
    EXPECT_TRUE(Card(0).BackgroundBorder()->GetGameObject().ActiveSelf()) << "the claimable card is outlined";
    // Coins show the bare number, a hint its count with an x. The gift's main amount of 25 is
    // shown, not its alternative amount of 2.
    EXPECT_EQ(Card(0).amountText->GetText(), "25");
    EXPECT_EQ(Card(1).amountText->GetText(), "x1");
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The label does not tell a locked ad card from an unlocked one; the lock icon, the
        // missing outline, the dimming to 0.8 and the dead button do.
        EXPECT_EQ(ButtonText(i), "Free");
        EXPECT_FALSE(Card(i).button->ButtonInteractable());
        EXPECT_TRUE(Card(i).lockIcon->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Card(i).BackgroundBorder()->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(Card(i).CanvasGroup()->Alpha(), 0.8f);
    }
    EXPECT_TRUE(Gift().Data().PopupSeenToday) << "opening marks the popup seen";
}

// With no ad loaded the locked cards spin their loading mark until one loads; closing stops every
// card's listening, so a later load touches nothing.
TEST_F(DailyGiftPopupTest, WithoutALoadedAdTheCardsSpinUntilOneLoadsAndCloseStopsListening) {
    Scene();
    // Set before the opening, so that the cards find no ad when they are first shown.
    ads.Rewarded().ready = false;
    Open();
    ASSERT_NE(Shown(), nullptr);
    // This reference belongs to the first opening and is not used after the close below; the
    // reopened popup's card is looked up again.
    DailyGiftView& card = Card(2);
    EXPECT_TRUE(card.IsLoading());
    EXPECT_TRUE(card.IsFollowingLoads());
    EXPECT_TRUE(card.loadingIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.lockIcon->GetGameObject().ActiveSelf());
    // Frame by frame the mark turns on towards -360 and starts again from 0.
    float previous = card.loadingIcon->GetRectTransform()->LocalRotationZ();
    int onward = 0;
    // A turn of about 15 frames is some 24 degrees a frame. Thirty frames hold about two wraps,
    // where the angle jumps back up and is not counted, so roughly 28 onward steps are expected
    // and 25 leaves some slack.
    for (int frame = 0; frame < 30; ++frame) {
        Step(0.05);
        const float now = card.loadingIcon->GetRectTransform()->LocalRotationZ();
        EXPECT_LE(now, 0.0f);
        EXPECT_GE(now, -360.0f);
        if (now < previous) ++onward;
        previous = now;
    }
    EXPECT_GE(onward, 25) << "it turns clockwise, wrapping about every 15 frames";
    EXPECT_TRUE(card.IsLoading()) << "without end";
    EXPECT_FALSE(Card(0).IsFollowingLoads()) << "the free card waits for no ad";

    // The flag goes first and the notice second: a listener that asks for the ad during the
    // callback must find it ready.
    ads.Rewarded().ready = true;
    Lanmere::Corvane::Monetization::AdCallbacks::NotifyRewardedAdLoaded(0);
    EXPECT_FALSE(card.IsLoading());
    EXPECT_FALSE(card.IsFollowingLoads());
    EXPECT_TRUE(card.lockIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card.loadingIcon->GetGameObject().ActiveSelf());

    Controller().Close();
    StepFrames(60, 0.05);
    // The first close came after the load had already ended the listening. This second round
    // closes while the cards still wait, which is the case where a forgotten listener would be
    // called.
    ads.Rewarded().ready = false;
    Controller().OpenView(true, 0);
    StepFrames(30, 0.05);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Card(1).IsFollowingLoads());
    Controller().Close();
    StepFrames(60, 0.05);
    EXPECT_EQ(Shown(), nullptr);
    // A load after the close reaches no card that is gone (the sanitizer would see it).
    Lanmere::Corvane::Monetization::AdCallbacks::NotifyRewardedAdLoaded(0);
    Step();
}

// The free claim: the gift into the loot chest and the claim popup over the faded gift popup; on
// its return the card shows its claim, the next its unlock, and the counters are told once.
TEST_F(DailyGiftPopupTest, TheFreeClaimOpensTheClaimPopupAndItsReturnUnlocksTheNextCard) {
    Scene();
    Open();
    const auto& visual = RecordEvents<ConsumableItemVisuallyUpdatedEvent>();
    const auto& fades = RecordEvents<FadeUIEvent>();
    const auto& hourly = RecordEvents<HourlyFreeGiftClaimedEvent>();
    // The count is static and may already be above zero from earlier tests, so only its growth is
    // compared.
    const int unlocks = DailyGiftStateChangeAnimation::Plays(2);
    Controller().OnButtonClicked(0);
    ASSERT_EQ(claims_->size(), 1u);
    // A reference into the recorder's vector, which may move when another event is added; it is
    // read only before the next click.
    const ClaimPopupOpenEvent& claim = claims_->at(0);
    EXPECT_EQ(claim.ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Coin, 25}}));
    EXPECT_NE(std::string(claim.TitleTextKey).find("DailyGiftClaimTitle"), std::string::npos);
    EXPECT_EQ(claim.ConsumableSource, ConsumableSource::DailyGift);
    EXPECT_EQ(claim.ClaimReasonId, "0");
    EXPECT_EQ(claim.Screen, "DailyGift");
    EXPECT_TRUE(claim.OnTop);
    EXPECT_TRUE(claim.HasFade);
    EXPECT_FALSE(claim.FadeGame);
    EXPECT_EQ(claim.Order, 105);
    // The chest is paid at the click, before OnClose has run.
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 25);
    EXPECT_TRUE(visual.empty()) << "the counters wait for the claim popup's return";
    Controller().OnButtonClicked(0);
    EXPECT_EQ(claims_->size(), 1u) << "a claimed slot claims nothing";

    ReturnFromClaim();
    EXPECT_EQ(visual.size(), 1u);
    EXPECT_EQ(DailyGiftStateChangeAnimation::Plays(2), unlocks + 1) << "card 1 unlocks";
    EXPECT_EQ(ButtonText(0), "Claimed");
    EXPECT_TRUE(Card(1).button->ButtonInteractable());
    EXPECT_EQ(Gift().CurrentClaimableGiftIndex(), 1);

    // The hourly event belongs to the close, not to the claim, so its absence means something only
    // after closing.
    Controller().Close();
    StepFrames(60, 0.05);
    EXPECT_TRUE(hourly.empty()) << "no hourly gift today";
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades.back().fade, 1.0f);
    EXPECT_EQ(fades.back().duration, 1.0f);
}

// An unlocked slot's ad: without a connection a toast; with no ad loaded another; a completed ad
// claims the slot (Shop screen), a failed one changes nothing.
TEST_F(DailyGiftPopupTest, TheAdSlotNeedsAConnectionALoadedAdAndACompletedAd) {
    Scene();
    // Claiming through the service unlocks slot 1 without a claim popup, so claims_ stays empty
    // and later holds only the claim earned by the ad.
    Gift().ClaimGift(0);
    Open();
    const auto& breaks = RecordEvents<AdBreakEvent>();
    auto& toasts = Resolve<RecordingTextToasts>();

    // The ad is still loaded at this click, so the missing connection alone stops it. The
    // connection is then restored before the ad is taken away, so that each click meets one
    // obstacle.
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    Controller().OnButtonClicked(1);
    StepFrames(5);
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ads.Rewarded().ready = false;
    Controller().OnButtonClicked(1);
    StepFrames(5);
    ads.Rewarded().ready = true;
    EXPECT_TRUE(breaks.empty());
    EXPECT_TRUE(claims_->empty());
    ASSERT_FALSE(toasts.shown.empty());
    EXPECT_EQ(toasts.shown.front(), "No internet connection");

    Controller().OnButtonClicked(1);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].AdBreakType, AdBreakType::Rewarded);
    // Screen is a pointer, so this compares addresses: the event must carry the very object that
    // Shop() returns, not one with the same text.
    EXPECT_EQ(breaks[0].Screen, &Lanmere::Corvane::GameData::ScreenName::Shop());
    // The same callback is run twice. The aborted attempt must leave the slot unlocked and
    // unclaimed, so that the success after it can still claim the slot.
    breaks[0].OnRewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult::Aborted);
    EXPECT_TRUE(claims_->empty());
    EXPECT_EQ(Gift().DayDataArray()[1], (DailyGiftDayData{Claim::NotClaimed, Lock::Unlocked}));
    breaks[0].OnRewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult::Success);
    ASSERT_EQ(claims_->size(), 1u);
    EXPECT_EQ(claims_->at(0).ItemList, (std::vector<std::pair<ItemType, std::int32_t>>{{ItemType::Hint, 1}}));
    EXPECT_EQ(claims_->at(0).ClaimReasonId, "1");
    EXPECT_EQ(Gift().DayDataArray()[1].ClaimState, Claim::Claimed);
    EXPECT_EQ(Resolve<LootChestInventory>().Get<HintItem>(), 1);
}

// The hourly gift: its claim starts the card's countdown and, at the close, the menu's; a claim
// after the refresh does not play slot 1's unlock again; a countdown ending while the popup is open
// makes slot 0 claimable and forgets the claim.
TEST_F(DailyGiftPopupTest, TheHourlyGiftCountsDownAndItsSecondClaimDoesNotReplayTheUnlock) {
    Scene(true);
    Open();
    const auto& hourly = RecordEvents<HourlyFreeGiftClaimedEvent>();
    const int unlocks = DailyGiftStateChangeAnimation::Plays(2);
    Controller().OnButtonClicked(0);
    EXPECT_TRUE(Controller().HourlyFreeClaimed());
    ReturnFromClaim();
    EXPECT_EQ(DailyGiftStateChangeAnimation::Plays(2), unlocks + 1);
    EXPECT_TRUE(Card(0).IsCountingDown());
    Step();
    // The first five characters are hours and minutes, which leaves the seconds out of the check.
    // At exactly four hours the text would begin with 04:00, so some time must pass after the
    // claim.
    EXPECT_EQ(Card(0).timerText->GetText().substr(0, 5), "03:59") << "four hours, less the frames since";

    // The clock moves in seconds: 240 * 60 is 14400, the full four hours. The frame after it lets
    // the open card notice that its time is up.
    App().AdvanceClock(240 * 60);
    Step();
    EXPECT_FALSE(Card(0).IsCountingDown());
    EXPECT_FALSE(Controller().HourlyFreeClaimed()) << "the countdown's end forgets the claim";
    EXPECT_EQ(Gift().DayDataArray()[0].ClaimState, Claim::NotClaimed);

    Controller().OnButtonClicked(0);
    ReturnFromClaim();
    EXPECT_EQ(DailyGiftStateChangeAnimation::Plays(2), unlocks + 1) << "no second unlock of slot 1";
    Controller().Close();
    StepFrames(60, 0.05);
    // Two claims but one event: the end of the countdown cleared the first claim, so the close has
    // only the second to report.
    EXPECT_EQ(hourly.size(), 1u);
}

// Part seconds are cut off and whole days dropped: one millisecond under four hours reads
// 03:59:59, and 25 hours and 61 seconds, a day plus 1:01:01, reads 01:01:01.
TEST(DailyGiftCountdown, TheTextShowsTheHoursWithinTheDay) {
    struct Case {
        std::int64_t milliseconds;
        const char* text;
    };
    for (const Case& c : {Case{1000, "00:00:01"}, Case{4 * 3600000 - 1, "03:59:59"}, Case{25 * 3600000LL + 61000, "01:01:01"},
                          Case{0, "00:00:00"}}) {
        EXPECT_EQ(DailyGiftView::CountdownText(c.milliseconds), c.text) << c.milliseconds;
    }
}

// The first argument picks the state, with 0 for nothing claimed and 4 for all four slots; the
// second is appended unchanged as the number of the text.
TEST(DailyGiftDescription, EachStateHasItsKey) {
    EXPECT_EQ(DailyGiftPopupViewController::DescriptionKey(0, 3), "DailyGiftNoClaimedText3");
    EXPECT_EQ(DailyGiftPopupViewController::DescriptionKey(2, 1), "DailyGiftFreeClaimedText1");
    EXPECT_EQ(DailyGiftPopupViewController::DescriptionKey(4, 0), "DailyGiftAllClaimedText0");
}

// A remote list of two gifts: the two later cards show locked and claim nothing, even once the
// slot before them is claimed.
TEST_F(DailyGiftPopupTest, CardsWithoutAGiftStayLockedAndClaimNothing) {
    GiftPopupRemote("daily_gift_parameters_v3", R"({"isActive":true,"minLevel":0,"rewards":[{"type":3,"amount":5},{"type":0,"amount":1}]})");
    Scene();
    Gift().ClaimGift(0);
    // Slot 1 is now claimed as well. With a list of four gifts this would unlock slot 2, so its
    // lock below comes from the missing reward and not from its turn.
    Gift().SetDayClaimed();
    Gift().ClaimGift(1);
    Open();
    ASSERT_NE(Shown(), nullptr);
    for (int i = 2; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ButtonText(i), "Free");
        EXPECT_FALSE(Card(i).button->ButtonInteractable());
        EXPECT_FALSE(Card(i).BackgroundBorder()->GetGameObject().ActiveSelf());
        // Goes past the disabled button straight to the controller, which must refuse a slot
        // without a gift by itself.
        Controller().OnButtonClicked(i);
    }
    EXPECT_TRUE(claims_->empty());
    // The service's ClaimGift marks slots without paying them, so the coin gift claimed above
    // leaves the chest at zero too.
    EXPECT_EQ(Resolve<LootChestInventory>().Get<CoinItem>(), 0);
}

// Seen: the first opening drawn off-screen; each card's button is in its state's colour at its
// place (the free one in the claimable colour, the three others in the locked one).
TEST_F(DailyGiftPopupTest, AFrameOfTheFirstOpeningShowsTheFourCardsInPlace) {
    Scene();
    Open();
    // Three more seconds on top of Open's two, so that the picture is taken of a popup at rest.
    StepFrames(60, 0.05);
    ASSERT_NE(Shown(), nullptr);
    const auto frame = Picture::Render("daily-gift-popup-390x844");
    auto& colors = Resolve<ColorProvider>();
    const Platform::Engine::Color claimable = colors.GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    // Higher than any card can lie, so the first comparison passes. In these areas y grows
    // upwards, and each lower card has the smaller value.
    float previousY = 1e9f;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Platform::Engine::Rect button = Picture::AreaOf(Card(i).button);
        const Platform::Engine::Rect card = Picture::AreaOf(Card(i).backgroundImage);
        EXPECT_LT(card.y, previousY) << "the cards run down the panel";
        previousY = card.y;
        // Left of the label, inside the pill.
        const Platform::Engine::Color32 pixel = Picture::Pixel(*frame, {button.x + 10, button.y + button.height / 2});
        // Six units in from the card's left edge at half height, the card's own colour, against
        // which a locked pill is compared below.
        const Platform::Engine::Color32 background = Picture::Pixel(*frame, {card.x + 6, card.y + card.height / 2});
        if (i == 0) {
            EXPECT_TRUE(Picture::Near(pixel, claimable, 24)) << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
        } else {
            EXPECT_FALSE(Picture::Near(pixel, claimable, 12)) << "locked, not claimable";
            // The check before it would also pass if no pill were drawn at all; this one asks that
            // the button's spot differ from the card behind it.
            EXPECT_FALSE(Picture::Near(pixel, Picture::Of(background), 4)) << "the pill shows on its card";
        }
    }
}

}  // namespace
}  // namespace Game::Tests
