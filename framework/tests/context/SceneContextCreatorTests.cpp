/*
 * Checks how a scene gets its context. Loading a scene copies a creator object, whose component
 * makes a context from the shared menu template and binds it to the project context, the bootstrap
 * context or none. The root contexts come from the startup hook, so whether a frame has been
 * stepped before the load decides if the project context is already there. The tests tell contexts
 * apart by their parent and by the services they can resolve.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/context/Context.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "framework/exceptions/SceneContextCreationException.h"
#include "framework/tests/support/FacadeCapture.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Lanmere::Tandrel::SceneSample {

struct ProjectClock {};
// The dismissed count is static because it is read after the service has gone with its context.
// The refreshed count belongs to one instance.
struct MenuService final : IDismissible, IRefreshable {
    void Dismiss() override { ++dismissed; }
    void Refresh() override { ++refreshed; }
    static inline int dismissed = 0;
    int refreshed = 0;
};

struct MenuInstaller final : Platform::Engine::Cloneable<MenuInstaller, MonoInstaller> {
    // NonLazy makes the service exist as soon as its context is initialised. The binding test
    // relies on this: it counts a dismissal without ever looking the service up.
    void Install(Context& context) override { context.Register<MenuService>().FromNew().NonLazy(); }
};

}  // namespace Lanmere::Tandrel::SceneSample

namespace Lanmere::Tandrel {
namespace {

using namespace SceneSample;
using Platform::Engine::GameObject;

class SceneContextCreatorTest : public Tests::FrameworkFixture {
protected:
    SceneContextCreatorTest() {
        // The static count would otherwise carry over from one test to the next.
        MenuService::dismissed = 0;
        RootContextCreator::AddStartupHook(App());
        GameObject& root = GameObject::CreateTemplate("MenuContext");
        auto& installer = root.AddComponent<MenuInstaller>();
        menuTemplate = &root.AddComponent<Context>();
        menuTemplate->MonoInstallers().push_back(&installer);
    }

    // A scene whose creator (copied from a configured template, as scene data would be) makes its
    // context from the menu template.
    void AddScene(const std::string& name, BoundContext bound) {
        // Each scene gets a creator template of its own, so its binding stays separate, while the
        // menu template is shared by all of them.
        GameObject& creatorTemplate = GameObject::CreateTemplate("SceneContextCreator");
        auto& creator = creatorTemplate.AddComponent<SceneContextCreator>();
        creator.contextPrefab = menuTemplate;
        creator.boundContext = bound;
        // The function runs when the scene is loaded, after AddScene has returned. It captures the
        // engine's object, not a local copy, and makes a fresh creator from it.
        App().Scenes().Register(name, [&creatorTemplate] { GameObject::Instantiate(creatorTemplate); });
    }
    Tests::FacadeCapture capture;
    Context* menuTemplate = nullptr;
};

TEST_F(SceneContextCreatorTest, SceneContextHangsBelowTheProjectContext) {
    AddScene("Menu", BoundContext::Project);
    App().Start();
    // This frame creates the project context before the scene asks for it, which is why the log is
    // still empty at the end.
    Step();
    App().Scenes().LoadScene("Menu");
    Context& scene = SceneContextCreator::SceneContext();
    EXPECT_EQ(scene.Parent(), RootContextCreator::FindProjectContext());
    MenuService* service = scene.Resolve<MenuService>();  // initialised: the eager service exists
    ASSERT_NE(service, nullptr);
    Step();
    Step();
    // One refresh for each of the two frames stepped since the load. The frame before the load
    // does not count.
    EXPECT_EQ(service->refreshed, 2);  // the engine's frame refreshes the context's services
    // The context's object is placed below the creator that made it, and so belongs to the loaded
    // scene.
    EXPECT_EQ(scene.GetGameObject().Parent()->Name(), "SceneContextCreator(Clone)");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SceneContextCreatorTest, WakingDuringTheHoldCreatesTheProjectContextEarly) {
    SetLoaderHold(true);
    AddScene("Menu", BoundContext::Project);
    // The scene is loaded as part of the start, while the hold is on. Its creator needs the
    // project context as a parent, which forces the early creation and its single warning.
    App().Start("Menu");
    EXPECT_NE(RootContextCreator::FindProjectContext(), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].tag, "CTX");
}

TEST_F(SceneContextCreatorTest, BindingDecidesWhatTheSceneSees) {
    AddScene("Alone", BoundContext::None);
    AddScene("Boot", BoundContext::Bootstrap);
    // The bootstrap context offers a clock through a packaged template.
    ContextTemplates::Register("BootstrapContext", []() -> Context& {
        GameObject& root = GameObject::CreateTemplate("BootstrapContext");
        struct ClockInstaller final : Platform::Engine::Cloneable<ClockInstaller, MonoInstaller> {
            // No other installer here registers ProjectClock, so a scene context that resolves it
            // must have reached the bootstrap context.
            void Install(Context& context) override { context.Register<ProjectClock>().FromNew(); }
        };
        auto& installer = root.AddComponent<ClockInstaller>();
        auto& context = root.AddComponent<Context>();
        context.MonoInstallers().push_back(&installer);
        return context;
    });
    // The bootstrap template has to be registered before this call, since the bootstrap context is
    // made during the start.
    App().Start();
    Step();
    App().Scenes().LoadScene("Boot");
    Context& boot = SceneContextCreator::SceneContext();
    EXPECT_EQ(boot.Parent(), RootContextCreator::FindBootstrapContext());
    EXPECT_NE(boot.Resolve<ProjectClock>(nullptr, ServiceType::DEFAULT_ID, false), nullptr);

    App().Scenes().LoadScene("Alone");
    Context& alone = SceneContextCreator::SceneContext();
    // The new scene's context replaces the old one (which is freed, so its address may come back:
    // tell them apart by what they see).
    EXPECT_EQ(alone.Parent(), nullptr);
    // With no parent there is nowhere else to search, so the same look-up that succeeded in the
    // first scene gives null.
    EXPECT_EQ(alone.Resolve<ProjectClock>(nullptr, ServiceType::DEFAULT_ID, false), nullptr);
    // Exactly 1: the first scene's service was dismissed, while that of the scene now loaded is
    // still alive.
    EXPECT_EQ(MenuService::dismissed, 1);  // the first scene's context went with its scene
    // Both root contexts outlive the change of scene.
    EXPECT_NE(RootContextCreator::FindBootstrapContext(), nullptr);
    EXPECT_NE(RootContextCreator::FindProjectContext(), nullptr);
}

TEST_F(SceneContextCreatorTest, TemplateMustNotBeASceneObject) {
    App().Start();
    Step();
    GameObject& sceneObject = GameObject::Create("Loose");
    Context& loose = sceneObject.AddComponent<Context>();
    GameObject& holder = GameObject::Create("Holder");
    // The holder is inactive while the component is added, so contextPrefab can be set first and
    // Initialize called by hand inside the try block.
    holder.SetActive(false);
    auto& creator = holder.AddComponent<SceneContextCreator>();
    // This context sits on an ordinary scene object, not on a template, and that is what the
    // creator must reject.
    creator.contextPrefab = &loose;
    try {
        creator.Initialize();
        FAIL();
    } catch (const SceneContextCreationException& e) {
        EXPECT_STREQ(e.what(), "SceneContextCreator can only be used with prefabs");
    }
}

}  // namespace
}  // namespace Lanmere::Tandrel
