/*
 * Checks three session services: one refreshes its registered objects from the last to the first,
 * one counts completed levels until a new SDK session starts, and one picks a font size by the
 * number of digits in the coin balance. The first is tested on its own. The other two live in a
 * project context, to which the events are added before the services.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/economy/items/CoinItem.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/EventScope.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/shell/session/SessionTrackingService.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/tests/support/GameFixture.h"
#include "framework/context/ContextExtensions.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {
namespace {

// Notes its refreshes, by name, in a shared list.
struct Refreshable final : ISessionRefreshable {
    // Keeps a pointer to the caller's list, so the list has to outlive the object; the test
    // declares it first for that reason.
    Refreshable(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(&calls) {}
    void RefreshSession() override { calls->push_back(name); }
    std::string name;
    std::vector<std::string>* calls;
};

TEST(SessionRefreshServiceTest, RefreshesLastRegisteredFirstOncePerRegistration) {
    std::vector<std::string> calls;
    Refreshable a("A", calls), b("B", calls), c("C", calls);
    SessionRefreshService service;
    service.Register(&a);
    service.Register(&b);
    service.Register(&c);
    // A second registration of the same object is kept as an entry of its own, so A is refreshed
    // twice.
    service.Register(&a);
    service.RefreshAll();
    EXPECT_THAT(calls, testing::ElementsAre("A", "C", "B", "A"));
    calls.clear();
    service.Unregister(&a);  // the first registration goes, the later one stays
    service.Unregister(&b);
    service.Unregister(&b);  // not registered any more: nothing
    service.RefreshAll();
    // The entries left are C and then A, refreshed in reverse as A, C. Had the later A been
    // removed instead, the order would be C, A.
    EXPECT_THAT(calls, testing::ElementsAre("A", "C"));
}

// Sends level completions through the project context.
struct LevelCompleter final {
    void Complete() const { SendEvent(this, CompleteLevelEvent{}); }
};

class SessionServicesTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<LevelCompleter>().FromNew().NonLazy();
        context.Register<PlayerInventory>().FromNew();
        context.Register<SessionTrackingService>().FromNew().NonLazy();
        context.Register<UpperFontSizeConfig>().FromNew().NonLazy();
    }
};

TEST_F(SessionServicesTest, CompletedLevelCountStartsOverWithANewSdkSession) {
    using Lanmere::Corvane::Core::AppPauseTracker;
    using Lanmere::Corvane::Core::PauseReason;
    // Started before the first Resolve makes the project context, so the tracking service is built
    // with the SDK's tracker already running.
    Lanmere::Corvane::Core::SessionTracker::Init();
    auto& tracking = Resolve<SessionTrackingService>();
    Resolve<LevelCompleter>().Complete();
    Resolve<LevelCompleter>().Complete();
    EXPECT_EQ(tracking.CompletedLevelCount(), 2);
    AppPauseTracker::NotifyPause(PauseReason::Unknown);
    // The clock moves on between pause and resume, far enough for the resume to start a new
    // session.
    App().AdvanceClock(1801);
    AppPauseTracker::NotifyResume(PauseReason::Unknown);
    EXPECT_EQ(tracking.CompletedLevelCount(), 0);
    Resolve<LevelCompleter>().Complete();
    // Counting goes on after the reset, so the service is still listening for completions.
    EXPECT_EQ(tracking.CompletedLevelCount(), 1);
}

TEST_F(SessionServicesTest, FontSizeFollowsTheCoinBalanceLength) {
    struct Case {
        int coins;
        int digits;
        float size;
    };
    // The cases stand on both sides of the limit: eight digits still get 16, nine get 14. A
    // balance of 0 counts as one digit, where dividing by ten until nothing is left would count
    // none.
    const Case cases[] = {{0, 1, 16}, {99999999, 8, 16}, {100000000, 9, 14}, {1999999999, 10, 14}};
    auto& inventory = Resolve<PlayerInventory>();
    auto& config = Resolve<UpperFontSizeConfig>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        // Adds the difference to the present balance, for example 1 to go from 99999999 to
        // 100000000. The largest case, 1999999999, still fits a 32-bit int.
        inventory.Add<CoinItem>(c.coins - inventory.Get<CoinItem>(), "test");
        EXPECT_EQ(config.GetDecidingDigitCount(), c.digits);
        EXPECT_EQ(config.GetFontSize(), c.size);
    }
}

}  // namespace
}  // namespace Game
