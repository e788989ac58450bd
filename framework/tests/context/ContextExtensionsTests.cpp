/*
 * Tests the free functions that take the calling object instead of a context: Resolve and the
 * calls that follow, send, play, start and stop. Each finds the context the caller belongs to, or
 * the one currently injecting it, and searches from there up through the parents. The first
 * fixture builds a project and a scene below it for service lookups and proxies. The second group
 * covers events, streams and timers, and resets the shared sending state of EventBus around its
 * tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include <memory>
#include <optional>
#include <unordered_set>
#include <stdexcept>

#include "framework/context/Context.h"
#include "framework/context/ContextExtensions.h"
#include "framework/context/IInstaller.h"
#include "framework/context/ContextProxy.h"
#include "framework/exceptions/EventResolutionException.h"
#include "framework/exceptions/StreamResolutionException.h"
#include "framework/exceptions/TimerResolutionException.h"
#include "framework/streams/Stream.h"
#include "framework/timers/Timer.h"
#include "platform/runtime/DateTime.h"
#include "framework/exceptions/ServiceNotExposedException.h"
#include "framework/exceptions/ServiceNotFoundException.h"
#include "framework/exceptions/ServiceResolutionException.h"

namespace Lanmere::Tandrel::ExtensionSample {

struct Clock {};
struct Hints {};

struct ScoreEvent : Event {
    int Score = 0;  // the new score
};
struct SharedEvent : Event {
    int From = 0;  // 1 from the project, 2 from the scene
};
struct UnknownEvent : Event {};

// Follows and sends through its own context.
struct Player final : IInitializable, IDismissible {
    void Initialize() override {
        FollowEvent<ScoreEvent>(this, TANDREL_LISTENER(this, &Player::OnScore));
        FollowEvent<SharedEvent>(this, TANDREL_LISTENER(this, &Player::OnShared));
    }
    // No handle is kept from the follow: the same object and method are named again to unfollow.
    void Dismiss() override { UnfollowEvent<ScoreEvent>(this, TANDREL_LISTENER(this, &Player::OnScore)); }
    void OnScore(const ScoreEvent& e) { scores.push_back(e.Score); }
    void OnShared(const SharedEvent& e) { shared.push_back(e.From); }
    // The empty braces initialise the Event base of the aggregate; from then lands in From.
    void Send(int from) const { SendEvent(this, SharedEvent{{}, from}); }
    void SendUnknown() const { SendEvent(this, UnknownEvent{}); }
    std::vector<int> scores;
    std::vector<int> shared;
};

struct Announcer final : IInitializable {
    // Sends while contexts are still initialising, which is the case the queueing test needs.
    void Initialize() override { SendEvent(this, ScoreEvent{{}, 7}); }
    void Send(int from) const { SendEvent(this, SharedEvent{{}, from}); }
};

struct IntroStream : Stream {};
struct UnknownStream : Stream {};
struct BonusTimer : Timer {};
struct UnknownTimer : Timer {};

// Plays a stream and starts a timer through its own context.
struct Opener final : IInitializable {
    void Initialize() override {
        FollowStream<IntroStream>(this, TANDREL_LISTENER(this, &Opener::OnIntro));
        FollowTimer<BonusTimer>(this, TANDREL_LISTENER(this, &Opener::OnBonus));
    }
    // End() is not const but followers get a const reference. The cast is well defined because
    // make_shared created a non-const stream. Ending inside the step lets the whole run finish
    // before Play returns.
    void OnIntro(const IntroStream& stream) {
        ++steps;
        const_cast<IntroStream&>(stream).End();
    }
    void OnBonus() { ++fired; }
    void Play() const { PlayStream(this, std::make_shared<IntroStream>()); }
    void PlayUnknown() const { PlayStream(this, std::make_shared<UnknownStream>()); }
    void Start() const {
        auto timer = std::make_shared<BonusTimer>();
        // A due time one second in the past makes the timer fire on the first refresh of the bus
        // that holds it, with no waiting.
        timer->Setup(Platform::DateTime::Now().AddSeconds(-1));
        StartTimer(this, timer);
    }
    void StopUnknown() const { StopTimer<UnknownTimer>(this); }
    int steps = 0;
    int fired = 0;
};

// A pooled object: no service of any store.
struct Spawn final : IInitializable {
    void Initialize() override { Follow(); }
    void Follow() { FollowEvent<ScoreEvent>(this, TANDREL_LISTENER(this, &Spawn::OnScore)); }
    void OnScore() { ++heard; }
    int heard = 0;
};

// Looks services up through its own context from its methods.
struct Asker final : IInitializable {
    // Resolves during Initialize, so the caller's context must already be known at this point and
    // not only once creation is complete.
    void Initialize() override { clockAtStart = Resolve<Clock>(this); }
    Clock* Ask() const { return Resolve<Clock>(this); }
    Hints* AskHints(bool throwIfNotFound) const { return Resolve<Hints>(this, throwIfNotFound); }
    Hints* AskKeyed() const { return Resolve<Hints>(this, "keyed"); }
    Clock* clockAtStart = nullptr;
};

namespace {

class ContextExtensionsTest : public ::testing::Test {
protected:
    // The parent is registered and initialised before the scene that links to it. Clock exists
    // only in the project and Hints only in the scene under "keyed", so a result shows which level
    // and which key answered.
    void SetUp() override {
        project.Register(nullptr);
        project.Register<Clock>().FromNew();
        project.Store().ProcessInstalls();
        project.Initialize();
        scene.Register(&project);
        scene.Register<Asker>().FromNew();
        scene.Register<Hints>("keyed").FromNew();
        scene.Store().ProcessInstalls();
        scene.Initialize();
    }
    // Declared before scene, so it is destroyed after it and the scene never outlives its parent.
    Context project{"ProjectContext"};
    Context scene{"Scene"};
};

TEST_F(ContextExtensionsTest, ResolveWalksUpFromTheCallersContext) {
    Asker* asker = scene.Resolve<Asker>();
    EXPECT_EQ(asker->clockAtStart, project.Resolve<Clock>());
    EXPECT_EQ(asker->Ask(), project.Resolve<Clock>());
    EXPECT_EQ(asker->AskKeyed(), scene.Resolve<Hints>(nullptr, "keyed"));
    // Hints is registered only under "keyed"; a lookup with the default id does not fall back to
    // it.
    EXPECT_EQ(asker->AskHints(false), nullptr);
    try {
        asker->AskHints(true);
        FAIL();
    } catch (const ServiceResolutionException& e) {
        // The error names the context where the search began, not the project where it ended.
        EXPECT_EQ(*e.GetData<std::string>("ContextName"), "Scene");
        EXPECT_EQ(*e.GetData<const Platform::TypeInfo*>("ResolverType"), &Platform::TypeOf<Asker>());
    }
}

// The stray Asker is on the stack and in no store. The failure is about the caller, so the message
// names Asker and not the requested Clock.
TEST_F(ContextExtensionsTest, AnObjectOfNoContextIsNotFound) {
    Asker stray;
    try {
        stray.Ask();
        FAIL();
    } catch (const ServiceNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "Service '" + Platform::TypeOf<Asker>().FullName() +
                                             "' can not be found in any of the active contexts.");
    }
    // While its Initialize() runs under an injecting context it finds that context.
    scene.FulfillDependencies(&stray);
    EXPECT_EQ(stray.clockAtStart, project.Resolve<Clock>());
}

TEST_F(ContextExtensionsTest, ProxyHandsOutExposedKeysOnly) {
    // Exposure is checked by type and id together. Hints exists in the scene under "keyed" but is
    // not listed, and Asker is listed only with its default id, so asking for it as "x" is refused
    // as well.
    ContextProxy proxy(scene, {ServiceType::Of<Asker>(), ServiceType::Of<Clock>()}, &Platform::TypeOf<Hints>());
    EXPECT_EQ(proxy.Resolve<Asker>(), scene.Resolve<Asker>());
    EXPECT_EQ(proxy.Resolve<Clock>(), project.Resolve<Clock>());  // walks up from the spawned context
    EXPECT_THROW(proxy.Resolve<Hints>("keyed"), ServiceNotExposedException);
    EXPECT_THROW(proxy.Resolve<Asker>("x"), ServiceNotExposedException);
}

// The inner block destroys the context while the proxy lives on. The proxy notices this instead of
// following a dangling pointer, and can still put the name 'Spawned' into its error.
TEST_F(ContextExtensionsTest, AProxyOutlivingItsContextFindsNothing) {
    std::optional<ContextProxy> proxy;
    {
        Context spawned("Spawned");
        spawned.Register(&scene);
        spawned.Initialize();
        proxy.emplace(spawned, std::unordered_set<ServiceType>{ServiceType::Of<Clock>()}, &Platform::TypeOf<Hints>());
        EXPECT_EQ(proxy->Resolve<Clock>(), project.Resolve<Clock>());
    }
    EXPECT_FALSE(proxy->IsContextAlive());
    EXPECT_EQ(proxy->Resolve<Clock>(false), nullptr);
    try {
        proxy->Resolve<Clock>();
        FAIL();
    } catch (const ServiceResolutionException& e) {
        EXPECT_EQ(std::string(e.what()), "Service '" + Platform::TypeOf<Clock>().FullName() +
                                             "' can not be resolved by service '" +
                                             Platform::TypeOf<Hints>().FullName() +
                                             "' located in context 'Spawned'.");
    }
    // The exposure check comes before the check for a living context, so an unlisted type gives
    // this exception even now.
    EXPECT_THROW(proxy->Resolve<Hints>(), ServiceNotExposedException);
}

class ContextEventsTest : public ::testing::Test {
protected:
    // Pausing and queueing are shared by all buses, so a leftover from one test would hold back
    // the events of the next.
    void SetUp() override { EventBus::ResetSending(); }
    void TearDown() override { EventBus::ResetSending(); }
};

TEST_F(ContextEventsTest, NearestRegistrationWinsAndSendsDuringInitializationWaitForTheTree) {
    Context project("ProjectContext");  // outlives its child
    Context scene("Scene");
    struct SceneInstaller final : IInstaller {
        void Install(Context& context) override {
            context.RegisterEvent<SharedEvent>();
            context.Register<Player>().FromNew().NonLazy();
        }
    } sceneInstaller;
    scene.MonoInstallers().push_back(&sceneInstaller);

    // The scene is the project's child, so one Initialize() spans both; the project's announcer
    // sends before the scene's player follows.
    struct ProjectInstaller final : IInstaller {
        explicit ProjectInstaller(Context& c) : child(c) {}
        void Install(Context& context) override {
            context.RegisterEvent<ScoreEvent>();
            context.RegisterEvent<SharedEvent>();
            context.Register<Announcer>().FromNew().NonLazy();
            // Makes the scene a child of the project, which is why the scene is neither registered
            // nor initialised by the test itself.
            context.RegisterContext().FromInstance(child);
        }
        Context& child;
    } projectInstaller(scene);
    project.MonoInstallers().push_back(&projectInstaller);
    project.Register(nullptr);
    project.Initialize();

    Player* player = scene.Resolve<Player>();
    // The announcer sent 7 before the player followed. The event waited until both contexts were
    // initialised, so the player still got it once.
    EXPECT_EQ(player->scores, std::vector<int>{7});  // queued while the tree initialised
    EXPECT_FALSE(EventBus::IsSendingPaused());

    // SharedEvent is registered on both levels: the scene's player and its sends use the scene bus.
    player->Send(2);
    // This goes to the project's bus, which the player does not follow because its own context
    // offers a nearer one. Only the 2 sent from the scene arrives.
    project.Resolve<Announcer>()->Send(1);
    EXPECT_EQ(player->shared, std::vector<int>{2});

    try {
        player->SendUnknown();
        FAIL();
    } catch (const EventResolutionException& e) {
        EXPECT_EQ(*e.GetData<const Platform::TypeInfo*>("EventType"), &Platform::TypeOf<UnknownEvent>());
        EXPECT_EQ(*e.GetData<const Platform::TypeInfo*>("ResolverType"), &Platform::TypeOf<Player>());
        EXPECT_EQ(*e.GetData<std::string>("ContextName"), "Scene");
    }
}

// The follow made inside Initialize stays active after FulfillDependencies returns, so the event
// is heard. A new follow fails, because the object belongs to no store and is no longer being
// injected.
TEST_F(ContextEventsTest, SpawnedObjectFollowsOnlyDuringItsInitialize) {
    Context context("Scene");
    context.Register(nullptr);
    context.RegisterEvent<ScoreEvent>();
    context.Initialize();
    Spawn spawn;
    context.FulfillDependencies(&spawn);
    context.SendEvent(ScoreEvent{{}, 1}, nullptr);
    EXPECT_EQ(spawn.heard, 1);
    EXPECT_THROW(spawn.Follow(), ServiceNotFoundException);
}

// The stream and timer types are registered only in the project while the opener lives in the
// scene, so each call has to climb one level.
TEST_F(ContextEventsTest, StreamsAndTimersGoThroughTheChain) {
    Context project("ProjectContext");
    project.Register(nullptr);
    project.RegisterStream<IntroStream>();
    project.RegisterTimer<BonusTimer>();
    project.Initialize();
    Context scene("Scene");
    scene.Register(&project);
    scene.Register<Opener>().FromNew().NonLazy();
    scene.Store().ProcessInstalls();
    scene.Initialize();

    Opener* opener = scene.Resolve<Opener>();
    opener->Play();
    // The single follower ends its own step, so the run is already over when Play returns.
    EXPECT_EQ(opener->steps, 1);
    opener->Start();
    EXPECT_EQ(opener->fired, 0);
    scene.Refresh();  // the scene's own timer bus knows no timer
    EXPECT_EQ(opener->fired, 0);
    project.Refresh();  // the project's per-frame refresh runs its timer bus
    EXPECT_EQ(opener->fired, 1);

    try {
        opener->PlayUnknown();
        FAIL();
    } catch (const StreamResolutionException& e) {
        EXPECT_EQ(*e.GetData<std::string>("ContextName"), "Scene");
    }
    EXPECT_THROW(opener->StopUnknown(), TimerResolutionException);
}

struct Broken final : IInitializable {
    void Initialize() override { throw std::runtime_error("broken"); }
};

// The exception leaves Initialize halfway. Sending must resume on that path too, or later events
// would stay queued.
TEST_F(ContextEventsTest, FailedInitializationLeavesNoPauseBehind) {
    Context context("Scene");
    context.Register(nullptr);
    context.Register<Broken>().FromNew().NonLazy();
    context.Store().ProcessInstalls();
    EXPECT_THROW(context.Initialize(), std::runtime_error);
    EXPECT_FALSE(EventBus::IsSendingPaused());
}

}  // namespace
}  // namespace Lanmere::Tandrel::ExtensionSample
