/*
 * Checks what loading a scene does to the objects of the old and new scenes, and in what order the
 * notices come. The fixture registers builders that create one recording object, and its scene
 * listeners write to the same journal as that object's hooks. One expected list therefore covers
 * teardown, building and notices together. The tests differ in where the load is asked from:
 * between frames, from an Update, or from a builder while another load is running.
 */
#include "platform/engine/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/HookRecorder.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using Tests::HookRecorder;

// Loads a scene from its Update, once.
class SceneSwitcher : public Cloneable<SceneSwitcher> {
public:
    explicit SceneSwitcher(std::string scene) : scene_(std::move(scene)) {}

protected:
    void Update() override {
        // The exchange empties the name before the load is asked, so a later Update finds nothing
        // left to request.
        if (!scene_.empty()) Application::Current().Scenes().LoadScene(std::exchange(scene_, {}));
    }

private:
    std::string scene_;
};

class SceneManagerTest : public Tests::EngineFixture {
protected:
    // The scenes are registered before a test calls Start, which takes the name of the first one
    // to build. Registering runs no builder; the objects appear when their scene is loaded.
    SceneManagerTest() {
        Scenes().Register("Loader", [this] {
            GameObject::Create("loader").AddComponent<HookRecorder>(journal_, "loader");
        });
        Scenes().Register("Menu", [this] {
            GameObject::Create("menu").AddComponent<HookRecorder>(journal_, "menu");
        });
        loaded_ = Scenes().OnSceneLoaded([this](const std::string& name) { journal_->Add("loaded " + name); });
        unloaded_ = Scenes().OnSceneUnloaded([this](const std::string& name) { journal_->Add("unloaded " + name); });
    }

    SceneManager& Scenes() { return App().Scenes(); }

    std::shared_ptr<Tests::Journal> journal_ = std::make_shared<Tests::Journal>();
    // The subscriptions are kept as members so that a test can cancel one of them partway through.
    Subscription loaded_;
    Subscription unloaded_;
};

TEST_F(SceneManagerTest, SingleLoadReplacesTheSceneAndKeepsSurvivors) {
    App().Start("Loader");
    // Created after Start has returned, which is why its lines follow the loader's focus and pause
    // lines.
    auto& survivor = GameObject::Create("survivor");
    survivor.SurviveSceneLoads();
    survivor.AddComponent<HookRecorder>(journal_, "survivor");
    EXPECT_EQ(Scenes().ActiveSceneName(), "Loader");
    EXPECT_THAT(journal_->Take(), ElementsAre("loader.Awake", "loader.OnEnable", "loaded Loader", "loader.Focus(1)",
                                              "loader.Pause(0)", "survivor.Awake", "survivor.OnEnable"));

    Scenes().LoadScene("Menu");  // between frames: at once
    EXPECT_EQ(Scenes().ActiveSceneName(), "Menu");
    // The old scene is torn down and reported as unloaded before the new builder runs, and the
    // loaded notice follows the new objects' OnEnable. The survivor writes nothing, as it is
    // neither disabled nor destroyed.
    EXPECT_THAT(journal_->Take(), ElementsAre("loader.OnDisable", "loader.OnDestroy", "unloaded Loader", "menu.Awake",
                                              "menu.OnEnable", "loaded Menu"));
    EXPECT_FALSE(survivor.IsDestroyed());
    // An object created after the load belongs to the scene that is active now.
    EXPECT_EQ(GameObject::Create("new").SceneName(), "Menu");
}

TEST_F(SceneManagerTest, LoadAskedDuringAFrameHappensAtItsEnd) {
    App().Start("Loader");
    GameObject::Create("switcher").AddComponent<SceneSwitcher>("Menu");
    journal_->Take();
    Step();
    // The request comes during Update, yet the loader still gets its LateUpdate before it is torn
    // down. The new scene is built in the same step, but its Start and Update wait for the next
    // one.
    EXPECT_THAT(journal_->Take(), ElementsAre("loader.Start", "loader.Update", "loader.LateUpdate", "loader.OnDisable",
                                              "loader.OnDestroy", "unloaded Loader", "menu.Awake", "menu.OnEnable",
                                              "loaded Menu"));
    Step();
    EXPECT_THAT(journal_->Take(), ElementsAre("menu.Start", "menu.Update", "menu.LateUpdate"));
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorAndChangesNothing) {
    CaptureLog();
    App().Start("Loader");
    journal_->Take();
    Scenes().LoadScene("Nowhere");
    EXPECT_EQ(Scenes().ActiveSceneName(), "Loader");
    EXPECT_TRUE(journal_->Take().empty());
    EXPECT_TRUE(Logged(LogType::Error, "Scene 'Nowhere' couldn't be loaded because it is not registered."));
    // A name that is already taken is refused with an exception, whereas loading an unknown name
    // is only logged.
    EXPECT_THROW(Scenes().Register("Menu", [] {}), std::logic_error);
}

TEST_F(SceneManagerTest, ReloadingASceneRebuildsItAndCancelledListenersHearNothing) {
    App().Start("Menu");
    // The reference compares equal to null once its object is destroyed, so it shows that the
    // reload built a new object instead of keeping the old one.
    ObjectRef<GameObject> first = FindObjectOfType<HookRecorder>()->GetGameObject();
    loaded_.Cancel();
    journal_->Take();
    Scenes().LoadScene("Menu");
    EXPECT_EQ(first, nullptr);
    EXPECT_NE(FindObjectOfType<HookRecorder>(), nullptr);
    // Only the loaded listener was cancelled: the unloaded notice still appears, and the list ends
    // at OnEnable without "loaded Menu".
    EXPECT_THAT(journal_->Take(), ElementsAre("menu.OnDisable", "menu.OnDestroy", "unloaded Menu", "menu.Awake", "menu.OnEnable"));
}

TEST_F(SceneManagerTest, LoadAskedByABuilderFollowsTheRunningLoad) {
    Scenes().Register("Splash", [this] {
        Scenes().LoadScene("Menu");
        Scenes().Register("Late", [] {});  // registering from a builder is harmless
        journal_->Add("splash built");
    });
    App().Start("Splash");
    EXPECT_EQ(Scenes().ActiveSceneName(), "Menu");
    // The request made inside the builder is held until Splash is built and reported as loaded;
    // then Menu replaces it. The focus and pause lines come after both loads, so the menu object
    // receives them.
    EXPECT_THAT(journal_->Take(), ElementsAre("splash built", "loaded Splash", "unloaded Splash", "menu.Awake",
                                              "menu.OnEnable", "loaded Menu", "menu.Focus(1)", "menu.Pause(0)"));
}

}  // namespace
}  // namespace Platform::Engine
