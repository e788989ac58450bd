/*
 * Checks how the SDK builds its on-screen objects from templates and where they sit in the scene.
 * CanvasTransform makes the shared top-level canvas on first use, and the other accessors create
 * their object under it on demand. A game can replace the loading blocker by registering a
 * template and naming it in DeveloperData, in which case the template's own content decides the
 * parent.
 */
#include "sdk/core/ui/UIElements.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/ui/CorvaneTemplates.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using Platform::Engine::Canvas;
using Platform::Engine::GameObject;
using Platform::Engine::TemplateCatalog;

class UIElementsTest : public Tests::CorvaneFixture {
protected:
    // A running scene is needed before objects can be made, and the name Menu is used again to
    // test a scene load.
    UIElementsTest() {
        App().Scenes().Register("Menu", [] {});
        App().Start("Menu");
    }
    // The template catalog is static and outlives the test, so both names are removed here even if
    // a test has registered just one or none.
    ~UIElementsTest() override {
        TemplateCatalog::Unregister("Game/Blocker");
        TemplateCatalog::Unregister("Game/BlockerWithCanvas");
    }

    // Set this before the first LoadingBlocker call, because the template is chosen when the
    // object is made.
    static void UseCustomLoadingBlocker(std::string name) {
        auto developer = std::make_unique<DeveloperData>();
        developer->CustomLoadingBlocker = std::move(name);
        DeveloperData::SetInstanceForTests(std::move(developer));
    }
};

TEST_F(UIElementsTest, TheCanvasIsMadeOnceAtTheTopSurvivesSceneLoadsAndComesBackWhenDestroyed) {
    auto& first = UIElements::CanvasTransform();
    GameObject& canvas = first.GetGameObject();
    EXPECT_EQ(canvas.Parent(), nullptr);
    EXPECT_TRUE(canvas.SurvivesSceneLoads());
    ASSERT_NE(canvas.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(canvas.GetComponent<Canvas>()->SortingOrder(), CorvaneTemplates::CanvasSortingOrder);
    // A second call must hand back the same transform and not build another canvas.
    EXPECT_EQ(&UIElements::CanvasTransform(), &first);

    App().Scenes().LoadScene("Menu");
    EXPECT_EQ(&UIElements::CanvasTransform(), &first);

    // The cached canvas is now gone, so the next call has to notice that and build a new one
    // instead of returning a dead object.
    GameObject::DestroyImmediate(canvas);
    auto& again = UIElements::CanvasTransform();
    EXPECT_FALSE(again.IsDestroyed());
    EXPECT_NE(&again.GetGameObject(), nullptr);
}

TEST_F(UIElementsTest, ScreenObjectsSitUnderTheCanvasAndTheAdminPanelStartsHidden) {
    GameObject& canvas = UIElements::CanvasTransform().GetGameObject();
    // Taking the addresses creates all five objects before the first check runs, each of them
    // through its accessor.
    for (GameObject* object : {&UIElements::LoadingBlocker(), &UIElements::AdminPanelButton(), &UIElements::AdminPanel(),
                               &UIElements::ScreenShotButton(), &UIElements::HeaderArea()}) {
        EXPECT_EQ(object->Parent(), &canvas) << object->Name();
    }
    // The panel exists from the first call but is inactive, while the button beside it is active
    // from the start.
    EXPECT_FALSE(UIElements::AdminPanel().ActiveSelf());
    EXPECT_TRUE(UIElements::AdminPanelButton().ActiveSelf());
    EXPECT_EQ(&UIElements::HeaderArea(), &UIElements::HeaderArea());
}

// A root that has a Canvas draws on its own, so it gets no parent. The same template without that
// component is placed under the SDK canvas, as the next test shows.
TEST_F(UIElementsTest, AGamesLoadingBlockerWithItsOwnCanvasGoesToTheTop) {
    TemplateCatalog::Register("Game/BlockerWithCanvas", []() -> GameObject& {
        auto& root = GameObject::CreateTemplate("Blocker");
        root.AddComponent<Canvas>();
        return root;
    });
    UseCustomLoadingBlocker("Game/BlockerWithCanvas");
    EXPECT_EQ(UIElements::LoadingBlocker().Parent(), nullptr);
}

TEST_F(UIElementsTest, AGamesLoadingBlockerWithoutACanvasGoesUnderTheSdkCanvas) {
    TemplateCatalog::Register("Game/Blocker", []() -> GameObject& { return GameObject::CreateTemplate("Blocker"); });
    UseCustomLoadingBlocker("Game/Blocker");
    EXPECT_EQ(UIElements::LoadingBlocker().Parent(), &UIElements::CanvasTransform().GetGameObject());
}

TEST_F(UIElementsTest, ATemplateTheSettingsDoNotNameIsAClearFailure) {
    // A default ResourceData names no canvas template, so the first access throws instead of
    // returning an unusable object.
    ResourceData::SetInstanceForTests(std::make_unique<ResourceData>());
    EXPECT_THROW(UIElements::CanvasTransform(), std::runtime_error);
}

}  // namespace
}  // namespace Lanmere::Corvane::Core::Internal
