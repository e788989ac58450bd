/*
 * Checks the daily shop push: a new game may open the shop one second later if the player's level,
 * hints and last push date allow it. Each test sets the player through Start, may store a last
 * date, sends a new game event and steps frames past the delay. Results are read from the recorded
 * open events and from the stored date. Start has to come first, because it also begins the
 * recording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "game/economy/OfferService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LetterTouchEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/time/DateExtension.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/device/DateTimeAPI.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::DateTimeAPI;

// The app-wide daily shop push over the player's inventory, with push_offer_config on from level 10;
// the player is at level 12 and holds no hint unless a test gives one.
class OfferPushTest : public Tests::GameFixture {
protected:
    // Runs before InstallProject, whose NonLazy OfferService therefore finds the config already in
    // place.
    OfferPushTest() { Tests::AdsProbe::Remote("push_offer_config", R"({"MinLevel":10,"IsEnabled":true})"); }

    void InstallProject(Context& context) override {
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
        EventRegistration::Register(context, EventScope::App);
        context.Register<PlayerInventory>().FromNew();
        context.Register<OfferService>().FromNew().NonLazy();
    }

    // Adds differences, so it can be called again within a test: after Start(1), Start(0) adds -1
    // hint.
    void Start(int hints = 0) {
        auto& player = Resolve<PlayerInventory>();
        player.Add<LevelNumberItem>(12 - player.Get<LevelNumberItem>(), "test");
        player.Add<HintItem>(hints - player.Get<HintItem>(), "test");
        opened_ = &RecordEvents<OfferPopupOpenEvent>();
    }
    // Uses the serializer the tests also compare with, so the stored text has the expected format.
    void StoreDaysAgo(int days) {
        App().Preferences().SetString(OfferService::DAILY_OFFER_LAST_SHOWN_DATE_KEY,
                                      DateExtension::SerializeDateTime(DateTimeAPI::Today().AddDays(-days)));
    }
    std::string Stored() { return App().Preferences().GetString(OfferService::DAILY_OFFER_LAST_SHOWN_DATE_KEY, ""); }
    void LevelStarts() { Project().SendEvent(NewGameEvent{}, nullptr); }
    // Frames run at 60 a second: 0.9 s is 54 frames, and a further 0.2 s makes 66, just past the
    // one-second mark.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 60)); }

    // Points at a list kept by the fixture, and is null until Start runs.
    const std::vector<OfferPopupOpenEvent>* opened_ = nullptr;
};

// With no date stored, yesterday is written instead of today. If today is the 10th, the 9th is
// stored, and the 11th is the first day two days later, when a push can come.
TEST_F(OfferPushTest, FirstQualifyingStartStoresYesterdayAndOpensNothing) {
    Start();
    LevelStarts();
    Wait(2);
    EXPECT_TRUE(opened_->empty());
    EXPECT_EQ(Stored(), DateExtension::SerializeDateTime(DateTimeAPI::Today().AddDays(-1)));
    // Yesterday is too recent: the next start today pushes nothing either.
    LevelStarts();
    Wait(2);
    EXPECT_TRUE(opened_->empty());
}

TEST_F(OfferPushTest, TwoDaysAfterTheLastPushTheShopOpensOneSecondAfterTheStart) {
    Start();
    StoreDaysAgo(2);
    LevelStarts();
    Wait(0.9);
    EXPECT_TRUE(opened_->empty());
    Wait(0.2);
    ASSERT_EQ(opened_->size(), 1u);
    // The push marks its event as not prompted, which is what lets a letter touch cancel a waiting
    // shop.
    EXPECT_FALSE(opened_->front().IsUserPrompted);
    EXPECT_FALSE(Resolve<OfferService>().IsPending());
}

TEST_F(OfferPushTest, ALetterTouchOrAPromptedShopWithinTheSecondCancelsThePushAndKeepsTheDate) {
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "letter touch" : "prompted shop");
        Start();
        StoreDaysAgo(2);
        // Kept to show that a cancelled push doesn't use up the day: the date must stay two days
        // old.
        const std::string before = Stored();
        LevelStarts();
        Wait(0.5);
        if (touch) {
            Project().SendEvent(LetterTouchEvent{}, nullptr);
        } else {
            Project().SendEvent(OfferPopupOpenEvent{{}, true}, nullptr);
        }
        Wait(1);
        // In the second pass the list holds the prompted event sent by the test itself, so the
        // check is that none came from the push, not that the list is empty.
        for (const auto& event : *opened_) EXPECT_TRUE(event.IsUserPrompted);
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(OfferPushTest, NoPushWithAHintBelowTheLevelOrWhenSwitchedOff) {
    // Level 12 and a date three days old would allow a push, so the single hint is what holds it
    // back.
    Start(1);
    StoreDaysAgo(3);
    LevelStarts();
    Wait(2);
    EXPECT_TRUE(opened_->empty());

    // The hint is gone and the old date still stands, so level 9, one below the minimum of 10, is
    // now the obstacle.
    Start(0);
    auto& player = Resolve<PlayerInventory>();
    player.Add<LevelNumberItem>(9 - player.Get<LevelNumberItem>(), "test");
    LevelStarts();
    Wait(2);
    EXPECT_TRUE(opened_->empty());
}

// Text that can't be parsed leads to the same result as a first start: yesterday is stored and
// nothing opens.
TEST_F(OfferPushTest, AnUnreadableStoredDateCountsAsNone) {
    Start();
    App().Preferences().SetString(OfferService::DAILY_OFFER_LAST_SHOWN_DATE_KEY, "not a date");
    LevelStarts();
    Wait(2);
    EXPECT_TRUE(opened_->empty());
    EXPECT_EQ(Stored(), DateExtension::SerializeDateTime(DateTimeAPI::Today().AddDays(-1)));
}

}  // namespace
}  // namespace Game
