/*
 * Drives a MonoActionService through a stepped application and checks what reaches its listeners
 * and routines. The fixture puts the hub on a project context and has the container build one
 * Relayed, which logs callbacks as strings. Tests register Relayed's methods, trigger frames,
 * pauses, scene loads or a quit, then compare the log, so its order is the order of relaying.
 * Routines are judged by counters and handles instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/Hooks.h"
#include "framework/tests/support/ContextFixture.h"
#include "framework/tests/support/FacadeCapture.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::Routine;

// An app-wide service that records what the frame hub relays to it.
struct Relayed final : Lanmere::Tandrel::IInitializable {
    void Inject(Lanmere::Tandrel::Injector& in) { in(hub); }
    // Needs hub to be injected already. Subscribing here puts a scene line in calls after a load
    // even where the test adds no such listener.
    void Initialize() override { hub->AddSceneChangedListener(TANDREL_LISTENER(this, &Relayed::SceneChanged)); }
    void Frame() { calls.push_back("frame"); }
    void Late() { calls.push_back("late"); }
    void Pause(bool paused) { calls.push_back(paused ? "pause" : "resume"); }
    void Quit() { calls.push_back("quit"); }
    void SceneChanged() { calls.push_back("scene " + Platform::Engine::Application::Current().Scenes().ActiveSceneName()); }
    void Broken() { throw std::runtime_error("frame failed"); }
    void RemoveFrame() {
        // Builds a fresh listener value, so removal has to match by object and method. With Frame
        // registered twice, one call takes out one entry.
        calls.push_back("remove");
        hub->RemoveUpdateListener(TANDREL_LISTENER(this, &Relayed::Frame));
    }
    Routine Count(int* ticks) {
        for (;;) {
            // The wait comes before the count, so starting the routine adds nothing and each later
            // frame adds one. The loop has no exit; it ends when its handle is stopped.
            co_await Platform::Engine::NextFrame{};
            ++*ticks;
        }
    }
    Routine Once() { co_return; }

    MonoActionService* hub = nullptr;
    std::vector<std::string> calls;
};

class MonoActionServiceTest : public Lanmere::Tandrel::Tests::ContextFixture {
protected:
    MonoActionServiceTest() {
        SceneController::ResetForTests();
        for (const char* name : {"Loader", "Menu", "Game"}) App().Scenes().Register(name, [] {});
        Lanmere::Tandrel::Tools::SafeListenerExtensions::SetDebugBuildSource([] { return false; });
        Context& project = MakeContext(
            [](Context& c) {
                // The tests load scenes and keep using hub_ afterwards, so the object that carries
                // it has to outlive a load.
                c.GetGameObject().SurviveSceneLoads();
                auto& hub = c.GetGameObject().AddComponent<MonoActionService>();
                c.Register<MonoActionService>().FromInstance(&hub).NonLazy();
                c.Register<Relayed>().FromNew().NonLazy();
            },
            nullptr, "ProjectContext");
        hub_ = project.Resolve<MonoActionService>();
        relayed_ = project.Resolve<Relayed>();
    }
    ~MonoActionServiceTest() override {
        Lanmere::Tandrel::Tools::SafeListenerExtensions::SetDebugBuildSource(nullptr);
        SceneController::ResetForTests();
    }

    MonoActionService* hub_ = nullptr;
    Relayed* relayed_ = nullptr;
};

TEST_F(MonoActionServiceTest, RelaysFramePauseQuitAndSceneChanges) {
    EXPECT_EQ(MonoActionService::Instance(), hub_);
    hub_->AddUpdateListener(TANDREL_LISTENER(relayed_, &Relayed::Frame));
    hub_->AddLateUpdateListener(TANDREL_LISTENER(relayed_, &Relayed::Late));
    hub_->AddApplicationPauseListener(TANDREL_LISTENER(relayed_, &Relayed::Pause));
    hub_->AddApplicationQuitListener(TANDREL_LISTENER(relayed_, &Relayed::Quit));
    Step();
    App().SetPaused(true);
    App().SetPaused(false);
    // No Step separates this from Quit, so the expected order holds only if the scene listener has
    // run by the time quit is relayed.
    SceneController::LoadMenu();
    App().Quit();
    EXPECT_EQ(relayed_->calls,
              (std::vector<std::string>{"frame", "late", "pause", "resume", "scene Menu", "quit"}));
}

TEST_F(MonoActionServiceTest, ListsActLikeMulticastCallbacksOverASnapshot) {
    hub_->AddUpdateListener(TANDREL_LISTENER(relayed_, &Relayed::RemoveFrame));
    hub_->AddUpdateListener(TANDREL_LISTENER(relayed_, &Relayed::Frame));
    hub_->AddUpdateListener(TANDREL_LISTENER(relayed_, &Relayed::Frame));
    Step();  // RemoveFrame takes out one registration; both still run in this frame
    EXPECT_EQ(relayed_->calls, (std::vector<std::string>{"remove", "frame", "frame"}));
    relayed_->calls.clear();
    // Two entries remain here, RemoveFrame and one Frame. Dropping RemoveFrame leaves a single
    // call, which shows that the earlier removal took one duplicate and not both.
    hub_->RemoveUpdateListener(TANDREL_LISTENER(relayed_, &Relayed::RemoveFrame));
    Step();
    EXPECT_EQ(relayed_->calls, (std::vector<std::string>{"frame"}));
}

TEST_F(MonoActionServiceTest, AFailingFrameListenerIsReportedEveryFrameAndTheOthersRun) {
    Lanmere::Tandrel::Tests::FacadeCapture capture;
    hub_->AddUpdateListener(TANDREL_LISTENER(relayed_, &Relayed::Broken));
    hub_->AddUpdateListener(TANDREL_LISTENER(relayed_, &Relayed::Frame));
    Step();
    Step();
    EXPECT_EQ(relayed_->calls, (std::vector<std::string>{"frame", "frame"}));
    // Asserted, not expected, because the next check indexes the second line. Two frames give two
    // failures, and the listener stays registered after throwing.
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[1].message, "Broken method is broken.");
    EXPECT_EQ(capture.Reports().size(), 2u);
}

TEST_F(MonoActionServiceTest, SceneLocalRoutinesStopAtTheLoadRequestAndTheOthersRunOn) {
    // Loaded first, since a load request stops local routines and would end one added earlier.
    SceneController::LoadGame();
    int local = 0;
    int global = 0;
    const auto localHandle = hub_->AddCoroutine(relayed_->Count(&local), true);
    const auto globalHandle = hub_->AddCoroutine(relayed_->Count(&global), false);
    Step();
    EXPECT_EQ(local, 1);
    ASSERT_EQ(hub_->LocalCoroutines().size(), 1u);

    SceneController::LoadMenu();
    EXPECT_FALSE(localHandle.IsRunning());  // stopped by the request, before the load
    EXPECT_TRUE(hub_->LocalCoroutines().empty());
    Step();
    Step();
    EXPECT_EQ(local, 1);
    // One frame before the load plus two after it; the load itself adds no tick.
    EXPECT_EQ(global, 3);
    hub_->RemoveCoroutine(globalHandle);
    EXPECT_FALSE(globalHandle.IsRunning());
}

TEST_F(MonoActionServiceTest, RemovingANullOrFinishedRoutineOnlyForgetsItsHandle) {
    hub_->RemoveCoroutine({});
    const auto finished = hub_->AddCoroutine(relayed_->Once(), true);
    EXPECT_FALSE(finished.IsRunning());
    // A finished routine keeps its entry until it is removed, so the list can hold handles that no
    // longer run.
    ASSERT_EQ(hub_->LocalCoroutines().size(), 1u);
    hub_->RemoveCoroutine(finished);
    EXPECT_TRUE(hub_->LocalCoroutines().empty());
}

}  // namespace
}  // namespace Game
