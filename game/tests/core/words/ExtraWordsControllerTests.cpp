/*
 * Checks how found extra words add up in the player's inventory, how reaching the configured
 * threshold takes that many off again, and what progress is announced. A test sets the threshold
 * and the starting count through Start, then sends found-word events that the controller hears
 * app-wide. The running count and the lifetime total are read from the inventory, the progress
 * from the recorded events. Start has to come before any use of progress_, which is null until
 * then.
 */
#include "game/core/words/ExtraWordsController.h"

#include <gtest/gtest.h>

#include <string>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/FoundExtraWordsNumberItem.h"
#include "game/economy/items/TotalFoundExtraWordsNumberItem.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordProgressUpdatedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/tests/support/GameFixture.h"
#include "platform/services/RemoteConfigService.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;

// The controller app-wide with the player's inventory and the app-wide events; the remote record
// comes from the last-fetch cache.
class ExtraWordsControllerTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        // NonLazy creates the controller without anyone resolving it. Start and FindExtraWord
        // never ask for it, so a lazy one would not be there to hear the event.
        context.Register<ExtraWordsController>().FromNew().NonLazy();
        EventRegistration::Register(context, EventScope::App);
    }

    static void SetThreshold(int count) {
        BaseRemoteConfigManager::SetLastFetchedForTests(
            "extra_words_config_v2", R"({"IsEnabled":true,"ExtraWordCount":)" + std::to_string(count) + "}");
    }

    void Start(int threshold, int found) {
        SetThreshold(threshold);
        Resolve<PlayerInventory>().Add<FoundExtraWordsNumberItem>(found, "test");
        progress_ = &RecordEvents<ExtraWordProgressUpdatedEvent>();
    }

    // Goes through the event, not a call on the controller. The step of zero seconds runs a frame
    // without letting time pass, before the test looks at the results.
    void FindExtraWord() {
        Project().SendEvent(ExtraWordFoundEvent{{}, "WORD"}, nullptr);
        Step(0.0);
    }

    int Found() { return Resolve<PlayerInventory>().Get<FoundExtraWordsNumberItem>(); }
    int Total() { return Resolve<PlayerInventory>().Get<TotalFoundExtraWordsNumberItem>(); }

    const std::vector<ExtraWordProgressUpdatedEvent>* progress_ = nullptr;
};

TEST_F(ExtraWordsControllerTest, FullProgressTakesTheThresholdOff) {
    Start(10, 8);
    FindExtraWord();
    EXPECT_EQ(Found(), 9);
    ASSERT_EQ(progress_->size(), 1u);
    EXPECT_FLOAT_EQ(progress_->back().Progress, 0.9f);
    FindExtraWord();
    EXPECT_EQ(Found(), 0);
    EXPECT_FLOAT_EQ(progress_->back().Progress, 1.0f);
    EXPECT_EQ(Total(), 2);
    EXPECT_FLOAT_EQ(Resolve<ExtraWordsController>().ExtraWordProgress(), 0.0f);
    EXPECT_EQ(Resolve<ExtraWordsController>().RemainingExtraWords(), 10);
}

// With 7 words and a threshold lowered to 5, 5 - 7 leaves -2 remaining, and nothing is paid yet.
// The next word makes 8, announced as 8 / 5 = 1.6, and one threshold comes off: 8 - 5 = 3.
TEST_F(ExtraWordsControllerTest, ALoweredThresholdPaysAtTheNextExtraWord) {
    Start(10, 7);
    SetThreshold(5);
    RemoteConfigController::OnFetchUpdated();   // the controller reads the record again
    EXPECT_EQ(Resolve<ExtraWordsController>().RemainingExtraWords(), -2);
    FindExtraWord();
    EXPECT_EQ(Found(), 3);
    EXPECT_FLOAT_EQ(progress_->back().Progress, 1.6f);
    EXPECT_EQ(Total(), 1);
}

class ExtraWordsThresholdTest : public ExtraWordsControllerTest, public ::testing::WithParamInterface<int> {};

// The count still grows from 4 to 5 and an event is still sent, but its progress is 0 where a
// plain division would have 0 or -3 below the line.
TEST_P(ExtraWordsThresholdTest, AThresholdOfZeroOrLessPaysNothing) {
    Start(GetParam(), 4);
    FindExtraWord();
    EXPECT_EQ(Found(), 5);
    EXPECT_EQ(Total(), 1);
    ASSERT_EQ(progress_->size(), 1u);
    EXPECT_FLOAT_EQ(progress_->back().Progress, 0.0f);
    EXPECT_FLOAT_EQ(Resolve<ExtraWordsController>().ExtraWordProgress(), 0.0f);
}
INSTANTIATE_TEST_SUITE_P(Thresholds, ExtraWordsThresholdTest, ::testing::Values(0, -3));

// Pays without a new word: 5 of 5 is announced as 1.0 and 5 - 5 leaves 0.
TEST_F(ExtraWordsControllerTest, CheckHintRewardPaysACountAlreadyAtTheThreshold) {
    Start(5, 5);
    Resolve<ExtraWordsController>().CheckHintReward();
    Step(0.0);
    EXPECT_EQ(Found(), 0);
    EXPECT_FLOAT_EQ(progress_->back().Progress, 1.0f);
    EXPECT_EQ(Total(), 0);   // only found words count in the lifetime total
}

TEST_F(ExtraWordsControllerTest, AFetchedThresholdHoldsFromTheFirstFetchOn) {
    RemoteConfigController::Init();   // as the composition root does, before any service
    Start(10, 3);
    auto& service = Platform::Services::RemoteConfigService::DefaultInstance();
    service.SetServerValues({{"extra_words_config_v2", R"({"IsEnabled":true,"ExtraWordCount":4})"}});
    service.SetFetchOutcome(Platform::Services::LastFetchStatus::Success,
                            Platform::Services::FetchFailureReason::Error);
    Step();
    Lanmere::Corvane::Tools::Misc::Internal::MainThreadDispatcher::Init();
    Lanmere::Corvane::GameData::RemoteConfigManager::Init();
    // Waiting for the service takes turns with frames, so that work passed between its side and
    // the main thread can finish before the fetch status is checked.
    for (int i = 0; i < 3; ++i) {
        service.WaitForIdle();
        Step();
    }
    ASSERT_EQ(Lanmere::Corvane::GameData::RemoteConfigManager::FetchStatus(), true);
    // The fetched threshold of 4 has replaced the cached 10: 4 - 3 leaves 1, where the cached one
    // would leave 7.
    EXPECT_EQ(Resolve<ExtraWordsController>().RemainingExtraWords(), 1);
    FindExtraWord();
    EXPECT_EQ(Found(), 0);
    EXPECT_FLOAT_EQ(progress_->back().Progress, 1.0f);
}

}  // namespace
}  // namespace Game
