#include "sdk/core/threading/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace Lanmere::Corvane::Tools::Misc::Internal {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::Clear(); }
    void TearDown() override { MainThreadDispatcher::Clear(); }
    std::string ran_;
};

TEST_F(MainThreadDispatcherTest, ActionsFromOtherThreadsRunInOrderAtTheDrain) {
    std::jthread worker([this] {
        for (char c : std::string("ABC")) MainThreadDispatcher::Enqueue([this, c] { ran_ += c; });
    });
    worker.join();
    EXPECT_EQ(ran_, "");
    MainThreadDispatcher::OnUpdate();
    EXPECT_EQ(ran_, "ABC");
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, ActionQueuedDuringTheDrainRunsInTheSameDrain) {
    MainThreadDispatcher::Enqueue([this] {
        ran_ += 'A';
        MainThreadDispatcher::Enqueue([this] { ran_ += 'D'; });
    });
    MainThreadDispatcher::Enqueue([this] { ran_ += 'B'; });
    MainThreadDispatcher::OnUpdate();
    EXPECT_EQ(ran_, "ABD");
}

TEST_F(MainThreadDispatcherTest, AThrowingActionEndsTheDrainAndTheRestWait) {
    MainThreadDispatcher::Enqueue([this] { ran_ += 'A'; });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("broken"); });
    MainThreadDispatcher::Enqueue([this] { ran_ += 'C'; });
    EXPECT_THROW(MainThreadDispatcher::OnUpdate(), std::runtime_error);
    EXPECT_EQ(ran_, "A");
    MainThreadDispatcher::OnUpdate();
    EXPECT_EQ(ran_, "AC");
}

TEST_F(MainThreadDispatcherTest, AnotherThreadQueuingDuringADrainWaitsForItsEnd) {
    std::jthread worker;
    MainThreadDispatcher::Enqueue([this, &worker] {
        ran_ += 'A';
        worker = std::jthread([this] { MainThreadDispatcher::Enqueue([this] { ran_ += 'W'; }); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ran_ += 'B';
    });
    MainThreadDispatcher::OnUpdate();
    worker.join();
    EXPECT_EQ(ran_, "AB");
    MainThreadDispatcher::OnUpdate();
    EXPECT_EQ(ran_, "ABW");
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools::Misc::Internal
