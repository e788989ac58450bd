/*
 * Drives the rewarded tile with simulated time, letter releases and spelled words, and counts the
 * ready events to see when its button is offered. A click runs a rewarded ad from the probe:
 * success marks the cell and then reveals it, and a failed attempt also uses up one of the scene's
 * shows. Each test begins with Start, which sets the remote parameters before the scene is built
 * and attaches the recorder that Ready() reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/board/BoardView.h"
#include "game/core/board/NormalBoardCreator.h"
#include "game/core/levels/Cell.h"
#include "game/core/words/BaseWordController.h"
#include "game/economy/TileRewardedController.h"
#include "game/economy/ads/AdController.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/LetterUntouchEvent.h"
#include "game/shell/events/TileRewardSuccessEvent.h"
#include "game/shell/events/TileRewardedReadyToShowEvent.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/AdsProbe.h"
#include "game/tests/support/BoardFixture.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Monetization::RewardedAttemptResult;

// The CAT/ACT board with the rewarded tile over the probe's rewarded ads: 30 idle seconds or three
// wrong words, at most `shows` ads in the scene; the button goes on (0, 0), a cell of CAT alone.
class TileRewardedTest : public BoardFixture {
protected:
    TileRewardedTest() {
        PlainRemote();
        ads.Install();
        // NonLazy has the controller created along with the scene, so it does not depend on a test
        // resolving it first.
        boardServices_ = [](Context& context) { context.Register<TileRewardedController>().FromNew().NonLazy(); };
    }

    void InstallProject(Context& context) override {
        BoardFixture::InstallProject(context);
        context.Register<AdController>().FromNew();
    }

    // The level number is fixed at 10, so a minLevel of 11 keeps the feature off. Recording starts
    // after the scene exists but before the new-game event, so no offer from the started game is
    // missed.
    TileRewardedController& Start(int shows = 2, int minLevel = 0) {
        Remote("tile_rewarded_parameters", R"({"isOpen":true,"activationWaitSeconds":30,"wordAttemptsCount":3,"minReqLevelCount":)" +
                                               std::to_string(minLevel) + R"(,"showCount":)" + std::to_string(shows) + "}");
        SetLevelNumber(10);
        MakeBoardScene<NormalBoardCreator>();
        ready_ = &RecordEvents<TileRewardedReadyToShowEvent>();
        SendNewGame(level_);
        return Resolve<TileRewardedController>();
    }
    // Steps frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest frame: 30.5 s gives
    // 305.5, cut to 305 frames.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    void Release() { Current().SendEvent(LetterUntouchEvent{}, nullptr); }
    void Spell(const char* text) { Resolve<BaseWordController>().CheckWord(text, false); }
    std::size_t Ready() const { return ready_->size(); }

    AdsProbe ads;
    Level level_ = CatAct();
    // Null until Start has run, so Ready() must not be called before it.
    const std::vector<TileRewardedReadyToShowEvent>* ready_ = nullptr;
};

TEST_F(TileRewardedTest, ThirtySecondsAfterTheLastReleaseTheButtonIsOfferedOnce) {
    TileRewardedController& tile = Start();
    Wait(10);
    Release();
    // Now 39.5 s into the game but only 29.5 s after the release, so a wait that ignored releases
    // would already have fired.
    Wait(29.5);
    EXPECT_EQ(Ready(), 0u) << "the release restarted the wait";
    Wait(1);
    ASSERT_EQ(Ready(), 1u);
    ASSERT_NE(tile.RewardedCell(), nullptr);
    EXPECT_EQ(tile.RewardedCell()->x, 0);
    Release();
    Wait(40);
    EXPECT_EQ(Ready(), 1u) << "once while the button shows";
}

// Four wrong words pass without an offer because the found word splits them two and two; the fifth
// is the third in a row.
TEST_F(TileRewardedTest, TheThirdWrongWordInARowOffersTheButtonAndAFoundWordResetsTheCount) {
    Start();
    Spell("TAC");
    Spell("TCA");
    Spell("ACT");   // found: the count starts again
    Spell("TAC");
    Spell("TCA");
    EXPECT_EQ(Ready(), 0u);
    Spell("CTA");
    EXPECT_EQ(Ready(), 1u);
}

TEST_F(TileRewardedTest, FindingTheButtonsWordLeavesExactlyOneTimerThatAReleaseRestarts) {
    TileRewardedController& tile = Start();
    Wait(30.5);
    ASSERT_EQ(Ready(), 1u);
    Spell("CAT");
    EXPECT_FALSE(tile.IsTileRewardedActive());
    EXPECT_TRUE(tile.TimerRunning());
    Wait(15);
    Release();
    // 35 s after the button's word was found, a timer left from that moment would have fired at
    // 30. The last wait brings the time since the release to 30.5 s.
    Wait(20);
    EXPECT_EQ(Ready(), 1u) << "no older timer fires";
    Wait(10.5);
    EXPECT_EQ(Ready(), 2u);
}

TEST_F(TileRewardedTest, AWatchedAdRevealsTheCellAndTheNextOfferComesAFullWaitAfterTheReveal) {
    TileRewardedController& tile = Start(2);
    const auto& success = RecordEvents<TileRewardSuccessEvent>();
    Spell("TAC");
    Spell("TCA");
    Spell("CTA");
    ASSERT_EQ(Ready(), 1u);
    // Kept in a local because the checks below still look at this cell after the button has gone.
    Cell* cell = tile.RewardedCell();
    ASSERT_NE(cell, nullptr);
    tile.OnButtonClicked();
    EXPECT_EQ(Resolve<AnalyticsEventDispatcher>().tileRewardedTaps, 1);
    EXPECT_EQ(tile.ShowCount(), 1);
    ASSERT_EQ(success.size(), 1u);
    EXPECT_TRUE(cell->preHinted);
    Wait(0.5);   // the board's reveal
    EXPECT_TRUE(cell->hinted);
    EXPECT_FALSE(tile.IsTileRewardedActive());
    // 29 s after the click there is still no offer; the next 1.5 s make it 30.5, a full wait
    // beyond the 0.5 s reveal.
    Wait(28.5);
    EXPECT_EQ(Ready(), 1u);
    Wait(1.5);
    EXPECT_EQ(Ready(), 2u);
}

// With a limit of one, the failed attempt already fills it. Afterwards both routes to an offer are
// tried, the idle wait and three wrong words, and neither may bring a second button.
TEST_F(TileRewardedTest, AFailedAdRevealsNothingButCountsAndOneShowStopsTheFlowForTheScene) {
    TileRewardedController& tile = Start(1);
    Wait(30.5);
    ASSERT_EQ(Ready(), 1u);
    ads.Rewarded().result = RewardedAttemptResult::NotReady;
    tile.OnButtonClicked();
    EXPECT_EQ(tile.ShowCount(), 1);
    EXPECT_FALSE(tile.RewardedCell()->preHinted);
    ads.Rewarded().result = RewardedAttemptResult::Success;
    tile.OnButtonClicked();   // still served while the button shows
    Wait(2);
    Release();
    Wait(40);
    Spell("TAC");
    Spell("TCA");
    Spell("CTA");
    EXPECT_EQ(Ready(), 1u) << "no further button in this scene";
}

TEST_F(TileRewardedTest, TheLevelsEndStopsTheTimerAndALowLevelKeepsTheFeatureOff) {
    TileRewardedController& tile = Start();
    Wait(10);
    Current().SendEvent(CompleteLevelEvent{}, nullptr);
    EXPECT_FALSE(tile.TimerRunning());
    // Together with the first 10 s this makes 50 s, well past the 30 s at which a running timer
    // would have offered the button.
    Wait(40);
    EXPECT_EQ(Ready(), 0u);
}

TEST_F(TileRewardedTest, BelowItsLevelTheFeatureStaysOff) {
    TileRewardedController& tile = Start(2, 11);
    EXPECT_FALSE(tile.IsOn());
    Wait(40);
    EXPECT_EQ(Ready(), 0u);
}

}  // namespace
}  // namespace Game::Tests
