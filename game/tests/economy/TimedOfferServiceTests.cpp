/*
 * Checks the rules of the timed offer without a scene: when it is forced open, how long it lasts,
 * what buying grants and what survives a restart. Start prepares the remote record, the player's
 * level, the install's age and the tutorial, and then resolves the service. The tests drive it
 * with events, usually CompleteLevel followed by StartLevel, and read the outcome from recorded
 * events, the service's getters and the record stored in the preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/save/LevelSaveData.h"
#include "game/economy/TimedOfferRuntimeData.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/PublicRelationsService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/TimedOfferPopupOpenedEvent.h"
#include "game/shell/events/TimedOfferPurchasedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/monetization/purchases/PurchaseTypes.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Core::SessionTracker;

// The unknown kind 42 stands between the two known ones, so a grant loop that stopped at it, when
// it should skip it, would lose the hints.
constexpr const char* ACTIVE_OFFER =
    R"({"IsActive":true,"ProductID":"","MinLevel":20,"DurationOfDays":4,"Rewards":[{"Type":3,"Amount":500},{"Type":42,"Amount":9},{"Type":0,"Amount":3}]})";

// The timed offer over the player's inventory, the remaining-time texts and the app's events; the
// player installed three days ago, finished the multiple-hint tutorial and stands at level 20.
class TimedOfferServiceTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        // The events must be registered for the app scope, because the tests send and record them
        // on the project context.
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<ArenaService>().FromNew();
        context.Register<PublicRelationsService>().FromNew();
        context.Register<LevelInfo>().FromNew();
        context.Register<TimedOfferService>().FromNew();
    }

    // Sets the remote offer, the install's age and the player, then starts the service.
    TimedOfferService& Start(const char* config = ACTIVE_OFFER, int days = 3, int level = 20, bool tutorialDone = true) {
        // Null leaves the record out altogether, which is how the defaults are tested.
        if (config != nullptr) AdsProbe::Remote("timed_offer_config", config);
        SetLevel(level);   // the project context first: it starts the SDK's session afresh
        SetDays(days);
        if (tutorialDone) Player().Add<MultipleHintTutorialItem>(1, "test");
        // Resolved last, so the service starts with the config, level, age and tutorial already in
        // place.
        return Resolve<TimedOfferService>();
    }
    // A second session of an install `days` whole days old (a first start takes now as the first open).
    static void SetDays(int days) {
        // The first Init would take the present as the first open, so the wanted date is written
        // over it. The second reset and Init then read that date back as a returning install.
        SessionTracker::ResetForTests();
        SessionTracker::Init();
        // The extra half day keeps the count away from a day boundary: for 3 days the first open
        // lies 3.5 days back, which counts as 3 whole days however long the test takes.
        SessionTracker::SaveFirstOpen(Platform::DateTime::UtcNow().AddDays(-days - 0.5));
        SessionTracker::ResetForTests();
        SessionTracker::Init();
        // An ASSERT in a helper leaves the helper and not the test, so a wrong age is reported but
        // the caller goes on.
        ASSERT_EQ(SessionTracker::DaysSinceFirstOpen(), days);
    }
    PlayerInventory& Player() { return Resolve<PlayerInventory>(); }
    // The inventory adds amounts, so the difference is added. It may be negative: going from 21
    // back to 1 adds -20.
    void SetLevel(int level) { Player().Add<LevelNumberItem>(level - Player().Get<LevelNumberItem>(), "test"); }
    // The level is completed and the player's level moves on by one.
    void CompleteLevel() {
        // The level rises before the event is sent, so a listener already sees the next level. The
        // offer's count depends on this: finishing level 20 is judged at 21.
        SetLevel(Player().Get<LevelNumberItem>() + 1);
        Project().SendEvent(CompleteLevelEvent{}, nullptr);
    }
    void StartLevel(ISaveData* save = nullptr) {
        NewGameEvent start;
        start.saveData = save;
        Project().SendEvent(start, nullptr);
        // A step of zero seconds delivers queued events without moving the clock.
        Step(0.0);   // what the service sends meanwhile is delivered
    }
    std::string Stored() { return App().Preferences().GetString(TimedOfferService::TIMED_OFFER_RUNTIME_DATA_KEY, ""); }
};

TEST_F(TimedOfferServiceTest, TheRuntimeRecordIsJsonInItsFieldOrderAndIsWrittenAtTheFirstStart) {
    TimedOfferRuntimeData data;
    data.HasForcedShown = true;
    data.ForcedShownDate = "2026-01-05T12:00:00.0000000Z";
    data.LevelsCompletedToday = 2;
    data.LastLevelCompletedDate = "2026-01-05T00:00:00.0000000";
    const std::string text = Lanmere::Corvane::Tools::CorvaneJson::Serialize(data);
    // The whole text is compared, so a renamed, reordered or added field fails here. Note that the
    // booleans are written as True and False, with a capital.
    EXPECT_EQ(text,
              R"({"HasForcedShown":True,"ForcedShownDate":"2026-01-05T12:00:00.0000000Z","HasClickedButton":False,)"
              R"("HasPurchased":False,"LevelsCompletedToday":2,"LastLevelCompletedDate":"2026-01-05T00:00:00.0000000",)"
              R"("FirstLevelCompletedDate":""})");
    const auto back = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<TimedOfferRuntimeData>(text);
    // Comparing the texts after a round trip covers all the fields without needing an equality
    // operator on the record.
    EXPECT_EQ(Lanmere::Corvane::Tools::CorvaneJson::Serialize(back), text);

    // No level is played in this part: starting the service is enough to write the record.
    Start();
    const auto stored = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<TimedOfferRuntimeData>(Stored());
    EXPECT_FALSE(stored.HasForcedShown);
    EXPECT_EQ(stored.LevelsCompletedToday, 0);
    EXPECT_EQ(DateExtension::DeserializeDateTime(stored.LastLevelCompletedDate), DateExtension::Today())
        << "the day's counter starts today";
}

TEST_F(TimedOfferServiceTest, WithoutARemoteRecordTheOfferIsInactiveAtItsDefaults) {
    auto& offer = Start(nullptr);
    EXPECT_EQ(offer.GetMinLevel(), 20);
    EXPECT_EQ(offer.GetDurationDays(), 4);
    EXPECT_TRUE(offer.GetRewards().empty());
    EXPECT_FALSE(offer.IsOfferActiveAndUnpurchased());
    // Until the offer has been shown its countdown has not begun, so the full duration is
    // reported.
    EXPECT_EQ(offer.GetRemainingDays(), 4);
    const StoreProduct product = offer.GetTimedOfferProduct();
    EXPECT_EQ(product.ProductId, "serenity_bundle");
    EXPECT_FLOAT_EQ(product.Price, 4.99f);
    EXPECT_EQ(product.ProductAmount, 1);
    EXPECT_EQ(product.ProductType, Lanmere::Corvane::IAP::ProductType::NonConsumable);
    EXPECT_TRUE(product.PromotionalText.empty());
    // With an active offer this same pair of steps would force the popup, so the inactive state
    // alone holds it back here.
    CompleteLevel();
    StartLevel();
    EXPECT_FALSE(offer.RuntimeData().HasForcedShown);
}

TEST_F(TimedOfferServiceTest, ALevel21StartAfterAQualifyingCompletionForcesTheOfferOnceAndFixesItsDate) {
    auto& offer = Start();
    const auto& opened = RecordEvents<TimedOfferPopupOpenedEvent>();
    // The button follows the first forced opening, so it is hidden although the offer is already
    // active.
    EXPECT_FALSE(offer.ShouldShowTimedOfferButton());
    CompleteLevel();   // level 20 done: the player is at 21, above the first level
    EXPECT_EQ(offer.TodayLevelsCompleted(), 1);
    StartLevel();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].IsFromGame);
    EXPECT_FALSE(static_cast<bool>(opened[0].OnCloseCallback));
    EXPECT_TRUE(offer.RuntimeData().HasForcedShown);
    // The stored date is compared with a tolerance of one second, as the clock may move between
    // the forced opening and this line.
    const auto shown = DateExtension::DeserializeDateTime(offer.RuntimeData().ForcedShownDate);
    EXPECT_LT((DateExtension::Now() - shown).TotalSeconds(), 1.0);
    EXPECT_TRUE(offer.ShouldShowTimedOfferButton());
    EXPECT_NE(Stored().find(R"("HasForcedShown":True)"), std::string::npos) << "saved at once";

    // A second qualifying round at level 22 in the same session: the stored flag has to block it.
    CompleteLevel();
    StartLevel();
    EXPECT_EQ(opened.size(), 1u) << "never forced twice";
    // Copied by value before the restart, so it can be compared with what the newly resolved
    // service loads.
    const std::string date = offer.RuntimeData().ForcedShownDate;
    Restart();
    SetDays(3);
    auto& again = Resolve<TimedOfferService>();
    // Events have to be recorded anew after a restart; the earlier list belongs to the previous
    // context.
    const auto& reopened = RecordEvents<TimedOfferPopupOpenedEvent>();
    CompleteLevel();
    StartLevel();
    EXPECT_TRUE(reopened.empty());
    EXPECT_EQ(again.RuntimeData().ForcedShownDate, date) << "the date stays fixed";
    EXPECT_TRUE(again.ShouldShowTimedOfferButton());
}

TEST_F(TimedOfferServiceTest, TheOfferWaitsWhereATutorialMayRunAndForNewPlayersAndIdleDays) {
    // Each case breaks one condition of an otherwise qualifying start, so a failure names the rule
    // that was lost.
    struct Case {
        const char* name;
        int days;
        int levelBefore;   // completed once, then the level after it starts
        bool tutorialDone;
        const char* config;
        bool complete = true;
        GameMode mode = GameMode::Game;
    };
    // With the minimum at 1, the starts of levels 2 and 6 are high enough for the offer, so they
    // are held back for another reason than the level.
    const char* lowOffer = R"({"IsActive":true,"MinLevel":1,"DurationOfDays":4})";
    const char* inactive = R"({"IsActive":false,"MinLevel":20,"DurationOfDays":4})";
    const std::vector<Case> cases = {
        {"first day after install", 0, 20, true, ACTIVE_OFFER},
        {"level 2 starts", 3, 1, true, lowOffer},
        {"level 6 starts", 3, 5, true, lowOffer},
        {"no level completed today", 3, 20, true, ACTIVE_OFFER, false},
        {"a completion at the first level only", 3, 19, true, ACTIVE_OFFER},
        {"a daily level", 3, 20, true, ACTIVE_OFFER, true, GameMode::DailyMeta},
        {"an inactive offer", 3, 20, true, inactive},
        {"the multiple hint's unlock level", 3, 20, false,
         R"({"IsActive":true,"MinLevel":20,"DurationOfDays":4})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the records of the previous case. The tutorial record is then set again, as the
        // reset removes it too.
        RemoteConfigController::ResetForTests();
        AdsProbe::Remote("multiple_hint_parameters", R"({"UnlockLevel":21})");
        auto& offer = Start(c.config, c.days, c.levelBefore, c.tutorialDone);
        const auto& opened = RecordEvents<TimedOfferPopupOpenedEvent>();
        // The case without a completion still moves the player to level 21, so the missing
        // completion is the one difference from a qualifying start.
        if (c.complete) CompleteLevel(); else SetLevel(c.levelBefore + 1);
        LevelInfo::SetGameMode(c.mode);
        StartLevel();
        EXPECT_TRUE(opened.empty());
        EXPECT_FALSE(offer.RuntimeData().HasForcedShown);
        // The game mode is static and would leak into the next case.
        LevelInfo::SetGameMode(GameMode::Game);
        // What is stored must go before the restart, or the next case would load it. The last
        // case, for example, needs the tutorial undone, while the cases before it had marked it as
        // done.
        App().Preferences().DeleteKey(TimedOfferService::TIMED_OFFER_RUNTIME_DATA_KEY);
        App().Preferences().DeleteKey("SoviPlayer.MultipleHintTutorial");
        Restart();
    }
}

TEST_F(TimedOfferServiceTest, BeyondTheUnlockLevelAnUntouchedLevelWaitsForTheMultipleHintTutorial) {
    // The player starts level 21, well past the unlock at 15, so the tutorial could still come up
    // on a board without found words.
    AdsProbe::Remote("multiple_hint_parameters", R"({"UnlockLevel":15})");
    auto& offer = Start(ACTIVE_OFFER, 3, 20, false);
    const auto& opened = RecordEvents<TimedOfferPopupOpenedEvent>();
    CompleteLevel();
    LevelSaveData untouched;
    StartLevel(&untouched);
    EXPECT_TRUE(opened.empty()) << "no word found yet: the tutorial may run";
    LevelSaveData started;
    // One found word marks the level as already begun. The completion from before still counts, so
    // this start opens the offer without another one.
    started.GetFoundWords().push_back("LOTUS");
    StartLevel(&started);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(offer.RuntimeData().HasForcedShown);
}

TEST_F(TimedOfferServiceTest, TheOfferEndsExactlyItsDaysAfterTheForcedOpening) {
    auto& offer = Start();
    CompleteLevel();
    StartLevel();
    ASSERT_TRUE(offer.RuntimeData().HasForcedShown);
    const auto shown = DateExtension::DeserializeDateTime(offer.RuntimeData().ForcedShownDate);
    EXPECT_EQ(offer.ExpirationDate(), shown.AddDays(4));
    EXPECT_EQ(offer.GetRemainingDays(), 4);

    // 19 h 12 min are 0.8 of a day, leaving 3 days, 4 hours and 48 minutes. The day count rounds
    // up to 4, while the text cuts off the minutes.
    DateExtension::TimeTravel(0, 0, 19, 12);   // 3.2 days left
    EXPECT_EQ(offer.GetRemainingDays(), 4);
    EXPECT_EQ(offer.GetRemainingTimeText(), "3d 4h ");
    // Time travel adds up: 19:12 and 3 days 4:47 make 3 days 23:59. Below one day the text drops
    // the days, keeps the space before the hours and adds the minutes.
    DateExtension::TimeTravel(3, 0, 4, 47);    // 1 minute left
    EXPECT_FALSE(offer.IsTimedOfferExpired());
    EXPECT_EQ(offer.GetRemainingDays(), 1);
    EXPECT_EQ(offer.GetRemainingTimeText(), " 0h 1min");
    // The end is inclusive: with exactly four days gone the offer has expired, and 0 days remain.
    DateExtension::TimeTravel(0, 0, 0, 1);     // exactly 4 days
    EXPECT_TRUE(offer.IsTimedOfferExpired());
    EXPECT_EQ(offer.GetRemainingDays(), 0);
    EXPECT_EQ(offer.GetRemainingTimeText(), "Expired");
    EXPECT_FALSE(offer.ShouldShowTimedOfferButton());
}

TEST_F(TimedOfferServiceTest, TheBadgeGoesAtTheFirstTapForGood) {
    auto& offer = Start();
    EXPECT_TRUE(offer.ShouldShowBadge());
    offer.OnButtonClicked();
    // The second tap shows that the click sets a flag and does not toggle it.
    offer.OnButtonClicked();
    EXPECT_FALSE(offer.ShouldShowBadge());
    Restart();
    EXPECT_FALSE(Resolve<TimedOfferService>().ShouldShowBadge());
}

TEST_F(TimedOfferServiceTest, BuyingGrantsTheKnownRewardsStraightToThePlayerAndShowsThemInTheClaim) {
    auto& offer = Start();
    const auto& purchased = RecordEvents<TimedOfferPurchasedEvent>();
    const auto& claims = RecordEvents<ClaimPopupOpenEvent>();
    const auto& fades = RecordEvents<FadeUIEvent>();
    const int coins = Player().Get<CoinItem>();
    // Runs the product's purchase callback directly, so granting is tested without a store.
    offer.GetTimedOfferProduct().OnPurchase();

    EXPECT_EQ(purchased.size(), 1u);
    EXPECT_EQ(Player().Get<CoinItem>(), coins + 500);
    EXPECT_EQ(Player().Get<HintItem>(), 3);
    ASSERT_EQ(claims.size(), 1u);
    const ClaimPopupOpenEvent& claim = claims[0];
    // The claim lists the goods in the order of the config, with the unknown kind dropped.
    const std::vector<std::pair<ItemType, std::int32_t>> shown = {{ItemType::Coin, 500}, {ItemType::Hint, 3}};
    EXPECT_EQ(claim.ItemList, shown) << "the unknown kind 42 is left out";
    // The title is one of four texts, so any of them is accepted.
    EXPECT_TRUE(claim.TitleTextKey == "PurchaseCompleteText1" || claim.TitleTextKey == "PurchaseCompleteText2" ||
                claim.TitleTextKey == "PurchaseCompleteText3" || claim.TitleTextKey == "PurchaseCompleteText4")
        << claim.TitleTextKey;
    EXPECT_EQ(claim.ClaimReasonId, "timed_offer");
    EXPECT_EQ(claim.Screen, "TimedOffer");
    EXPECT_EQ(claim.ConsumableSource, ConsumableSource::IAP);
    EXPECT_TRUE(claim.HasFade);
    EXPECT_TRUE(claim.FadeGame);
    EXPECT_TRUE(claim.OnTop);
    EXPECT_EQ(claim.Order, 105);
    EXPECT_EQ(claim.FadeColor.a, 0.0f);
    EXPECT_FALSE(static_cast<bool>(claim.OnClose));
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].fade, 0.0f);
    EXPECT_FLOAT_EQ(fades[0].duration, 0.25f);
    EXPECT_EQ(fades[0].from, 1.0f);
    bool logged = false;
    // Skipping the unknown kind must leave a trace in the log that names its number.
    for (const auto& entry : CaptureLog()) logged = logged || entry.Message.find("type 42") != std::string::npos;
    EXPECT_TRUE(logged);

    EXPECT_FALSE(offer.IsOfferActiveAndUnpurchased());
    Restart();
    SetDays(3);
    auto& again = Resolve<TimedOfferService>();
    const auto& opened = RecordEvents<TimedOfferPopupOpenedEvent>();
    CompleteLevel();
    StartLevel();
    EXPECT_TRUE(opened.empty()) << "a bought offer follows nothing";
    // The player went from 20 to 21, which would count as 1 for an unbought offer. The 0 shows
    // that the purchase was stored and that counting has stopped.
    EXPECT_EQ(again.TodayLevelsCompleted(), 0);
}

}  // namespace
}  // namespace Game::Tests
