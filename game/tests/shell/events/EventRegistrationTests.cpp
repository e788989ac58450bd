/*
 * Checks which event records each context scope lists and how those records travel once a context
 * has installed them. The tests of lists, enumerations and the plain record need no context. The
 * delivery tests build contexts whose installers call EventRegistration::Register, initialize
 * them, and then send records through services that follow the same records. Those services are
 * registered as non-lazy, so they are already following when a test sends. The sending state of
 * EventBus is reset on the class and not on one bus, so the delivery tests clear it both before
 * they start and when they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/ContextExtensions.h"
#include "framework/context/Hooks.h"
#include "framework/context/IInstaller.h"
#include "framework/events/EventBus.h"
#include "framework/exceptions/BusAlreadyRegisteredException.h"
#include "framework/exceptions/EventResolutionException.h"
#include "game/shell/events/AdBreakType.h"
#include "game/shell/events/ArenaTrigger.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ConsumableSource.h"
#include "game/shell/events/EventOrder.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/GameScreen.h"
#include "game/shell/events/HintUsageSource.h"
#include "game/shell/events/ItemType.h"
#include "game/shell/events/MultipleHintUsageSource.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;

// Compares descriptor addresses and not names, so it relies on Platform::TypeOf returning the very
// object that the scope's list points to.
bool Holds(EventScope scope, const Platform::TypeInfo& type) {
    const auto types = EventRegistration::Types(scope);
    return std::find(types.begin(), types.end(), &type) != types.end();
}

// The four lists hold 78 + 14 + 31 + 28 = 151 entries but only 120 distinct records, so 31 entries
// are repeats across scopes. Adding an existing record to a further scope changes that scope's
// count alone; adding a new record changes the total as well.
TEST(EventRegistration, EachScopeListsItsRecordsOnce) {
    struct ScopeCase {
        EventScope scope;
        std::size_t count;
    };
    std::set<const Platform::TypeInfo*> all;
    for (const ScopeCase c : {ScopeCase{EventScope::App, 78}, ScopeCase{EventScope::Menu, 14},
                              ScopeCase{EventScope::Game, 31}, ScopeCase{EventScope::TutorialLevel, 28}}) {
        const auto types = EventRegistration::Types(c.scope);
        EXPECT_EQ(types.size(), c.count);
        // A set drops repeated pointers, so equal sizes mean that no record is listed twice within
        // one scope. Repeats between scopes are allowed and are merged in the union.
        EXPECT_EQ(std::set(types.begin(), types.end()).size(), types.size());
        all.insert(types.begin(), types.end());
    }
    EXPECT_EQ(all.size(), 120u);
    for (const auto* type : all) EXPECT_EQ(type->Namespace(), "Game") << type->FullName();

    // Records of several scopes are in each of their lists and in no other.
    const auto& noAd = Platform::TypeOf<NoAdPopupOpenedEvent>();
    EXPECT_TRUE(Holds(EventScope::App, noAd) && Holds(EventScope::Game, noAd));
    EXPECT_FALSE(Holds(EventScope::Menu, noAd) || Holds(EventScope::TutorialLevel, noAd));
    const auto& fade = Platform::TypeOf<FadeUIEvent>();
    EXPECT_TRUE(Holds(EventScope::App, fade) && Holds(EventScope::TutorialLevel, fade));
    // The delivery tests build on this absence: they use the fade record as the one a game context
    // has no channel for.
    EXPECT_FALSE(Holds(EventScope::Game, fade));
    const auto& found = Platform::TypeOf<WordFoundEvent>();
    EXPECT_TRUE(Holds(EventScope::Game, found) && Holds(EventScope::TutorialLevel, found));
    EXPECT_FALSE(Holds(EventScope::App, found));
}

// Members numbered 0, 1, 2, … in order, as many as expected, with the last one's name.
template <class E>
void ExpectCounted(std::size_t count, std::string_view last) {
    const auto members = EnumMembers(E{});
    // A fatal assertion returns from this helper only, so the caller still goes on to the next
    // enumeration. It also keeps back() from running on a list that might be empty.
    ASSERT_EQ(members.size(), count);
    // With 8 members the numbers must run from 0 to 7, so a gap, a repeated number or a member
    // listed out of order fails at its own index.
    for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(members[i].first), i);
    EXPECT_EQ(members.back().second, last);
}

TEST(EventRegistration, TheRecordsEnumerationsCountFromZero) {
    ExpectCounted<ItemType>(8, "TempleStone");
    ExpectCounted<ConsumableSource>(23, "FirstAdReward");
    ExpectCounted<HintUsageSource>(4, "CellFound");
    ExpectCounted<MultipleHintUsageSource>(3, "ExtraWordReward");
    ExpectCounted<ArenaTrigger>(2, "ExitArena");
    ExpectCounted<GameScreen>(5, "Endgame");
    ExpectCounted<AdBreakType>(3, "RewardedInter");
}

TEST(EventRegistration, CompleteLevelEventWithoutArgumentsReadsZero) {
    const CompleteLevelEvent daily{};
    EXPECT_EQ(daily.setLastLevelIndex, 0);
    EXPECT_EQ(daily.setLevelCount, 0);
    EXPECT_EQ(daily.setLevelIndex, 0);
    EXPECT_EQ(daily.setProgress, 0.0f);
    EXPECT_EQ(daily.setProgressStep, 0.0f);
    // The inner braces fill the aggregate's first slot, so the level values start at the second
    // one: 3 must land in setLevelIndex and 0.0625 in setProgressStep. Reordering the record's
    // fields breaks these checks. Both fractions are exact in binary, which is why plain equality
    // works.
    const CompleteLevelEvent normal{{}, 15, 16, 3, 0.25f, 0.0625f};
    EXPECT_EQ(normal.setLevelIndex, 3);
    EXPECT_EQ(normal.setProgressStep, 0.0625f);
}

// A popup controller of one context: follows the no-ads record and sends it through its context.
struct NoAdPopup final : Lanmere::Tandrel::IInitializable {
    void Initialize() override {
        FollowEvent<NoAdPopupOpenedEvent>(this, TANDREL_LISTENER(this, &NoAdPopup::OnOpened));
    }
    void OnOpened(const NoAdPopupOpenedEvent& event) {
        ++opened;
        // A popup sent with nullptr carries an empty callback, and calling an empty std::function
        // throws std::bad_function_call.
        if (event.OnCloseCallback) event.OnCloseCallback();
    }
    void Send(std::function<void()> onClose) const {
        SendEvent(this, NoAdPopupOpenedEvent{{}, std::move(onClose), nullptr});
    }
    int opened = 0;
};

// Installs one scope's records plus a popup that follows one of them, and can attach a child
// context. The records go in first, so the popup's channel exists by the time the popup starts to
// follow.
struct ScopeInstaller final : Lanmere::Tandrel::IInstaller {
    ScopeInstaller(EventScope s, Context* c) : scope(s), child(c) {}
    void Install(Context& context) override {
        EventRegistration::Register(context, scope);
        context.Register<NoAdPopup>().FromNew().NonLazy();
        // The fixture never calls Register or Initialize on the child itself. Attaching it here is
        // what lets the parent carry it through both steps.
        if (child != nullptr) context.RegisterContext().FromInstance(*child);
    }
    EventScope scope;
    // Not owned; null stands for a context without a child.
    Context* child;
};

class EventChannelsTest : public ::testing::Test {
protected:
    EventChannelsTest() {
        Lanmere::Tandrel::EventBus::ResetSending();
        // The child's installer has to be in its list before the project context registers,
        // because that call also brings the child up.
        game_.MonoInstallers().push_back(&gameInstaller_);
        project_.MonoInstallers().push_back(&projectInstaller_);
        project_.Register(nullptr);
        project_.Initialize();
    }
    ~EventChannelsTest() override { Lanmere::Tandrel::EventBus::ResetSending(); }

    Context project_{"ProjectContext"};  // outlives its child
    Context game_{"Game"};
    ScopeInstaller gameInstaller_{EventScope::Game, nullptr};
    ScopeInstaller projectInstaller_{EventScope::App, &game_};
};

TEST_F(EventChannelsTest, EveryRecordOfTheScopeIsOnTheContextsOwnBus) {
    for (const auto* type : EventRegistration::Types(EventScope::App)) {
        EXPECT_TRUE(project_.Events().HasType(*type)) << type->FullName();
    }
    for (const auto* type : EventRegistration::Types(EventScope::Game)) {
        EXPECT_TRUE(game_.Events().HasType(*type)) << type->FullName();
    }
    // The project context does have the fade record, so this shows that HasType answers for the
    // child's own bus and does not look up to the parent.
    EXPECT_FALSE(game_.Events().HasType(Platform::TypeOf<FadeUIEvent>()));
    // A second registration of the same scope throws instead of being ignored, so a context must
    // install its scope exactly once.
    EXPECT_THROW(EventRegistration::Register(game_, EventScope::Game), Lanmere::Tandrel::BusAlreadyRegisteredException);
}

TEST_F(EventChannelsTest, ARecordOfTwoScopesIsTwoChannels) {
    auto& appPopup = *project_.Resolve<NoAdPopup>();
    auto& gamePopup = *game_.Resolve<NoAdPopup>();
    int closed = 0;
    // The callback captures a local by reference, which is fine because delivery happens inside
    // Send: the counters are already final when it returns.
    gamePopup.Send([&] { ++closed; });
    EXPECT_EQ(gamePopup.opened, 1);
    EXPECT_EQ(appPopup.opened, 0);
    appPopup.Send(nullptr);
    // The game popup's count stays at 1 and closed stays at 1, since this second record ran only
    // on the project's channel and had no callback.
    EXPECT_EQ(appPopup.opened, 1);
    EXPECT_EQ(gamePopup.opened, 1);
    EXPECT_EQ(closed, 1);
}

// The game scene's followers of the wheel record: one that followed early at order 0 and sends a
// button-status record while the wheel record is delivered, and one that followed later at the
// first order.
struct WheelFollowers final : Lanmere::Tandrel::IInitializable {
    // The order of these calls matters to the test: Early follows before Placement, so Placement
    // can only run first because of its EventOrder and not because of when it followed.
    void Initialize() override {
        FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &WheelFollowers::Early));
        FollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &WheelFollowers::OnStatus));
        FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &WheelFollowers::Placement), EventOrder::First);
        FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &WheelFollowers::Buttons), EventOrder::Last);
    }
    void Early(const WheelCreatedEvent&) {
        calls.push_back("early");
        // Sent from inside the delivery of the wheel record. OnStatus must not run until the
        // remaining wheel followers have finished, which puts "enabled" after "buttons".
        SendEvent(this, SetGameButtonStatusEvent{{}, true});
    }
    void Placement(const WheelCreatedEvent&) { calls.push_back("placement"); }
    void Buttons(const WheelCreatedEvent&) { calls.push_back("buttons"); }
    void OnStatus(const SetGameButtonStatusEvent& e) { calls.push_back(e.IsEnabled ? "enabled" : "disabled"); }
    // None of the followers reads the payload, so its numbers do not affect the result.
    void Send() const { SendEvent(this, WheelCreatedEvent{{}, 0.2f, {0.5f, 0.4f}}); }
    std::vector<std::string> calls;
};

TEST(EventRegistration, OrdersRunFirstAndLastAndSendsDuringDeliveryWait) {
    Lanmere::Tandrel::EventBus::ResetSending();
    Context game("Game");
    struct Installer final : Lanmere::Tandrel::IInstaller {
        void Install(Context& context) override {
            EventRegistration::Register(context, EventScope::Game);
            context.Register<WheelFollowers>().FromNew().NonLazy();
        }
    } installer;
    game.MonoInstallers().push_back(&installer);
    game.Register(nullptr);
    game.Initialize();

    auto& followers = *game.Resolve<WheelFollowers>();
    followers.Send();
    // Placement jumps ahead through First, Early keeps the middle with the default order, and
    // Buttons closes through Last. The status record that Early sent in between is delivered only
    // then.
    EXPECT_EQ(followers.calls, (std::vector<std::string>{"placement", "early", "buttons", "enabled"}));
    // The game scene registers no fade record: a service of it that sends one finds no bus.
    EXPECT_THROW(SendEvent(&followers, FadeUIEvent{}), Lanmere::Tandrel::EventResolutionException);
    Lanmere::Tandrel::EventBus::ResetSending();
}

// The tutorial level installs its records in the order its scene sets them up: the level's and the
// wheel's first, the intro's and the end screen's later.
TEST(EventRegistration, TheTutorialLevelInstallsItsRecordsInItsSetUpOrder) {
    std::vector<std::string> names;
    // The position in this list is the order of installation, so the names are collected as they
    // come, without sorting.
    for (const auto* type : EventRegistration::Types(EventScope::TutorialLevel)) names.push_back(type->Name());
    const std::vector<std::string> expected{
        "BoardCreatedEvent", "LevelBeginEvent", "WordFoundEvent", "InvalidInputEvent", "WordNotFoundEvent",
        "SameWordFoundEvent", "SwipeTutorialEvent", "FadeUIEvent", "SaveGameEvent", "LetterTouchEvent",
        "LetterUntouchEvent", "ExtraWordFoundAgainEvent", "ExtraWordFoundAnimationEvent", "HintButtonPressedEvent",
        "MultipleHintButtonPressedEvent", "WheelCreatedEvent", "ShuffleUsedEvent", "HintUsedEvent", "MultipleHintUsedEvent",
        "TutorialIntroAnimationFinishedEvent", "EarlyTutorialIntroAnimationFinishedEvent", "EndgameOrbAnimationEvent",
        "EndgamePlayButtonPressedEvent", "EndgameProgressAnimationEndEvent", "PortalCompletedAnimationSkippedEvent",
        "SetGameButtonStatusEvent", "ExtraWordPopupOpenEvent", "DailyGiftButtonPressedEvent"};
    // Vector equality compares length and position, so moving a record within the scope's list
    // fails here even though the 28 records stay the same.
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace Game
