/*
 * Checks the hub that relays the engine's update, pause, focus and quit events to listeners. The
 * add calls are static and create the hub object when there is none, while the listener lists
 * outlive that object, so a new hub can take over from a destroyed one. Each test adds Recorder
 * methods as listeners, drives the application with calls such as Step or SetPaused, and reads the
 * relayed events back from one string.
 */
#include "sdk/core/engine/BaseMonoManager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "sdk/core/engine/MonoManagerPlaceholder.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

// Every event adds one letter, with P and R for pause and resume and F and f for focus gained and
// lost. A single comparison then checks order and number together.
struct Recorder {
    std::string calls;
    void OnUpdate() { calls += 'U'; }
    void OnPause(bool paused) { calls += paused ? 'P' : 'R'; }
    void OnFocus(bool focused) { calls += focused ? 'F' : 'f'; }
    void OnQuit() { calls += 'Q'; }
};

class BaseMonoManagerTest : public Tests::CorvaneFixture {
protected:
    // Listeners are built from its address, so it belongs to the fixture and lives through all the
    // frames of a test.
    Recorder recorder;
};

TEST_F(BaseMonoManagerTest, RemovingBeforeAnyAddCreatesNoHub) {
    BaseMonoManager::RemoveUpdateListener(CORVANE_LISTENER(&recorder, &Recorder::OnUpdate));
    Step();
    EXPECT_EQ(BaseMonoManager::Instance(), nullptr);
    EXPECT_TRUE(Platform::Engine::FindObjectsOfType<BaseMonoManager>().empty());
}

TEST_F(BaseMonoManagerTest, TheFirstAddCreatesOnePlaceholderHubThatSurvivesSceneLoads) {
    App().Scenes().Register("Menu", [] {});
    BaseMonoManager::AddUpdateListener(CORVANE_LISTENER(&recorder, &Recorder::OnUpdate));
    BaseMonoManager::AddQuitListener(CORVANE_LISTENER(&recorder, &Recorder::OnQuit));
    auto* hub = BaseMonoManager::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(dynamic_cast<MonoManagerPlaceholder*>(hub), nullptr);
    EXPECT_EQ(hub->Name(), "Lanmere.Corvane.Core.BaseMonoManager");
    Step();
    App().Scenes().LoadScene("Menu");
    Step();
    // The same pointer after the scene change shows that the object itself survived and was not
    // replaced by a second one.
    EXPECT_EQ(BaseMonoManager::Instance(), hub);
    EXPECT_EQ(Platform::Engine::FindObjectsOfType<BaseMonoManager>().size(), 1u);
    // One U for each of the two steps; a second hub made by the quit listener's add would have
    // doubled them.
    EXPECT_EQ(recorder.calls, "UU");
}

TEST_F(BaseMonoManagerTest, AListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    const auto listener = CORVANE_LISTENER(&recorder, &Recorder::OnUpdate);
    BaseMonoManager::AddUpdateListener(listener);
    BaseMonoManager::AddUpdateListener(listener);
    Step();
    EXPECT_EQ(recorder.calls, "UU");
    BaseMonoManager::RemoveUpdateListener(listener);
    Step();
    // Two calls came from the first step and one from the second, so the removal took away a
    // single entry.
    EXPECT_EQ(recorder.calls, "UUU");
}

TEST_F(BaseMonoManagerTest, ResumesBeforeTheFirstRealPauseAreSwallowed) {
    BaseMonoManager::AddPauseListener(CORVANE_LISTENER(&recorder, &Recorder::OnPause));
    Step();  // start-up reports "not paused"
    EXPECT_EQ(recorder.calls, "");
    App().SetPaused(true);
    App().SetPaused(false);
    App().SetPaused(true);
    App().SetPaused(false);
    // The resume reported at start-up left no R. From the first pause on, each resume is passed
    // through.
    EXPECT_EQ(recorder.calls, "PRPR");
}

TEST_F(BaseMonoManagerTest, FocusAndQuitAreRelayed) {
    BaseMonoManager::AddFocusListener(CORVANE_LISTENER(&recorder, &Recorder::OnFocus));
    BaseMonoManager::AddQuitListener(CORVANE_LISTENER(&recorder, &Recorder::OnQuit));
    Step();  // start-up reports focus
    App().SetFocused(false);
    App().Quit();
    // The leading F is the start-up focus: unlike the start-up resume, it is not held back.
    EXPECT_EQ(recorder.calls, "FfQ");
}

TEST_F(BaseMonoManagerTest, ADestroyedHubIsMadeAgainByTheNextAddWithItsListsKept) {
    BaseMonoManager::AddUpdateListener(CORVANE_LISTENER(&recorder, &Recorder::OnUpdate));
    Step();
    Platform::Engine::GameObject::Destroy(BaseMonoManager::Instance()->GetGameObject());
    // Destroying takes effect by the end of this step, and the step adds no U, so the kept list is
    // not run without a hub.
    Step();
    EXPECT_EQ(BaseMonoManager::Instance(), nullptr);
    EXPECT_EQ(recorder.calls, "U");
    // A focus listener is enough to bring the hub back. The update listener is not added again,
    // yet the next step calls it, which gives the second U.
    BaseMonoManager::AddFocusListener(CORVANE_LISTENER(&recorder, &Recorder::OnFocus));
    EXPECT_NE(BaseMonoManager::Instance(), nullptr);
    Step();
    EXPECT_EQ(recorder.calls, "UU");
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
