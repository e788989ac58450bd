/*
 * Checks what happens around a scene change: the load request listeners run first, and after them
 * the last and previous scene fields and the engine's active scene change. SceneController keeps
 * its state in statics, so the fixture resets it both before and after a test. ResetService adds
 * its listeners in Initialize and notes what it sees during a request, which the tests compare
 * with the state after the load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/Hooks.h"
#include "framework/tests/support/ContextFixture.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "framework/tests/support/FacadeCapture.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;

// What each reset handler saw when it ran: the scene fields and the engine's loaded scene.
struct Seen {
    // The values are copied while the request runs, so an entry still tells the state of that
    // moment after later loads.
    SceneType last;
    SceneType previous;
    std::string activeScene;
};

// An app-wide service with reset handlers, one of which can be made to fail.
struct ResetService final : Lanmere::Tandrel::IInitializable {
    void Initialize() override {
        // Broken is added ahead of Reset on purpose: with listeners run in the order they were
        // added, a failure that ended the run would keep Reset from noting the load.
        SceneController::OnSceneLoadRequest().Add(TANDREL_LISTENER(this, &ResetService::Broken));
        SceneController::OnSceneLoadRequest().Add(TANDREL_LISTENER(this, &ResetService::Reset));
    }
    void Broken() {
        if (fail) throw std::runtime_error("reset failed");
    }
    void Reset() {
        seen.push_back({SceneController::lastLoadedScene(), SceneController::previousScene(),
                        Platform::Engine::Application::Current().Scenes().ActiveSceneName()});
    }
    // Off at the start, so a test can make an ordinary load first and have only a later one fail.
    bool fail = false;
    std::vector<Seen> seen;
};

class SceneControllerTest : public Lanmere::Tandrel::Tests::ContextFixture {
protected:
    SceneControllerTest() {
        SceneController::ResetForTests();
        // The scenes get empty builders, since the tests look only at the name of the active
        // scene.
        for (const char* name : {"Loader", "Menu", "Game", "TutorialLevel"}) App().Scenes().Register(name, [] {});
        // With this answer the throwing listener is expected to be logged and passed over, not to
        // end the load.
        Lanmere::Tandrel::Tools::SafeListenerExtensions::SetDebugBuildSource([] { return false; });
    }
    ~SceneControllerTest() override {
        // The source is set for the whole process, so it is taken back before tests of other
        // fixtures run.
        Lanmere::Tandrel::Tools::SafeListenerExtensions::SetDebugBuildSource(nullptr);
        SceneController::ResetForTests();
    }

    // The project context on an object that survives scene loads, with the reset service.
    ResetService& MakeAppWideService() {
        Context& project = MakeContext(
            [](Context& c) {
                // Has to be set before the service is built, because in debug builds a listener is
                // refused when its owner's object does not survive scene loads.
                c.GetGameObject().SurviveSceneLoads();
                // NonLazy has the service built, and its listeners added, while the context is
                // being made.
                c.Register<ResetService>().FromNew().NonLazy();
            },
            nullptr, "ProjectContext");
        return *project.Resolve<ResetService>();
    }
    static std::string Active() { return Platform::Engine::Application::Current().Scenes().ActiveSceneName(); }
};

TEST_F(SceneControllerTest, StartsAtLoaderAndRecordsEachLoad) {
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::LOADER);
    EXPECT_EQ(SceneController::previousScene(), SceneType::LOADER);
    EXPECT_FALSE(SceneController::IsMenuScene() || SceneController::IsGameScene() ||
                 SceneController::IsTutorialLevelScene());

    SceneController::LoadMenu();
    EXPECT_EQ(Active(), "Menu");
    EXPECT_TRUE(SceneController::IsMenuScene());
    SceneController::LoadGame();
    // Loading the scene that is already current is recorded too: the previous scene is MENU after
    // the first call and GAME after the second.
    SceneController::LoadGame();
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::GAME);
    EXPECT_EQ(SceneController::previousScene(), SceneType::GAME);
    EXPECT_TRUE(SceneController::IsGameScene());
    SceneController::LoadLoader();
    EXPECT_EQ(Active(), "Loader");
    EXPECT_EQ(SceneController::previousScene(), SceneType::GAME);
}

// The load and the later call each record the scene, and only the first one loads it. The previous
// scene goes from LOADER to TUTORIAL_LEVEL, so code that runs after the scene's installer can no
// longer tell from it where the player came from.
TEST_F(SceneControllerTest, TutorialLevelFromTheLoaderReadsTutorialLevelTwice) {
    SceneController::LoadTutorialLevel();
    EXPECT_EQ(Active(), "TutorialLevel");
    EXPECT_EQ(SceneController::previousScene(), SceneType::LOADER);
    SceneController::SetTutorialLevel();  // the scene's installer, after the load
    EXPECT_EQ(SceneController::lastLoadedScene(), SceneType::TUTORIAL_LEVEL);
    EXPECT_EQ(SceneController::previousScene(), SceneType::TUTORIAL_LEVEL);
    EXPECT_TRUE(SceneController::IsTutorialLevelScene());
    EXPECT_EQ(Active(), "TutorialLevel");
}

TEST_F(SceneControllerTest, ResetHandlersRunBeforeTheFieldsChangeAndAFailureStopsNothing) {
    ResetService& service = MakeAppWideService();
    SceneController::LoadMenu();
    service.fail = true;
    Lanmere::Tandrel::Tests::FacadeCapture log;
    SceneController::LoadGame();

    // Two loads give two entries, so the failing one still reached Reset. The first entry holds
    // the starting LOADER; the second holds MENU and LOADER, the state that LoadMenu left behind.
    ASSERT_EQ(service.seen.size(), 2u);
    EXPECT_EQ(service.seen[0].last, SceneType::LOADER);
    EXPECT_EQ(service.seen[1].last, SceneType::MENU);
    EXPECT_EQ(service.seen[1].previous, SceneType::LOADER);
    EXPECT_EQ(service.seen[1].activeScene, "Menu");  // the old scene is still loaded
    EXPECT_EQ(Active(), "Game");
    // The capture starts after LoadMenu, so it holds only what the failing load wrote: one line
    // naming the method, and the exception's text as a report.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].tag, "CTX");
    EXPECT_EQ(log.Lines()[0].message, "Broken method is broken.");
    EXPECT_EQ(log.Reports(), std::vector<std::string>{"reset failed"});
}

#ifndef NDEBUG
TEST_F(SceneControllerTest, OnlyAppWideServicesMayFollowInDebugBuilds) {
    // A bare lambda has no owning service whose lifetime could be checked, so adding it is
    // refused.
    auto lambda = Lanmere::Tandrel::Listener<void()>::FromCallable([] {});
    EXPECT_THROW(SceneController::OnSceneLoadRequest().Add(lambda), std::logic_error);

    // A service of a scene context (its object does not survive scene loads) is refused.
    EXPECT_THROW(MakeContext([](Context& c) { c.Register<ResetService>().FromNew().NonLazy(); }, nullptr, "Game"),
                 std::logic_error);
}
#endif

TEST_F(SceneControllerTest, AListenerWhoseOwnerWasDestroyedIsNeverCalled) {
    ResetService& service = MakeAppWideService();
    // These are Broken and Reset, both added by Initialize.
    ASSERT_EQ(SceneController::OnSceneLoadRequest().Count(), 2u);
    // Points into the service, so it may be read only while the service lives. After the
    // destruction below the test relies on the listener count instead.
    std::vector<Seen>* seen = &service.seen;
    SceneController::LoadMenu();
    EXPECT_EQ(seen->size(), 1u);

    // The project context and its services go; its handlers are dropped, not called.
    Platform::Engine::GameObject::DestroyImmediate(Context::GetContextForObject(&service).GetGameObject());
    SceneController::LoadGame();
    // The load itself went through, and the two listeners of the destroyed service are no longer
    // in the list.
    EXPECT_EQ(SceneController::OnSceneLoadRequest().Count(), 0u);
    EXPECT_EQ(Active(), "Game");
}

}  // namespace
}  // namespace Game
