/*
 * Checks that SceneContextStarter makes a scene's context from a named template only once a
 * project context is there to be its parent. The tests differ in whether Project() is called
 * before or after Start, or in the template name they give.
 */
#include <gtest/gtest.h>

#include "framework/context/Context.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/shell/scenes/SceneContextStarter.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Lanmere::Tandrel::RootContextCreator;

// A scene service, to see the scene's context made.
struct SceneService {};

class SceneInstaller final : public Platform::Engine::Cloneable<SceneInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Context& context) override { context.Register<SceneService>().FromNew().NonLazy(); }
};

class SceneContextStarterTest : public Tests::GameFixture {
protected:
    SceneContextStarterTest() {
        Lanmere::Tandrel::ContextTemplates::Register("SceneUnderTest", []() -> Context& {
            auto& root = Platform::Engine::GameObject::CreateTemplate("SceneUnderTest");
            auto& installer = root.AddComponent<SceneInstaller>();
            auto& context = root.AddComponent<Context>();
            // The context finds its installer through this list, which is filled before the
            // template is handed back.
            context.MonoInstallers().push_back(&installer);
            return context;
        });
    }
};

TEST_F(SceneContextStarterTest, TheSceneContextWaitsForTheProjectContext) {
    SceneContextStarter::Start("SceneUnderTest");
    // Two frames pass without a project context, to show that the starter goes on waiting and does
    // not make the missing parent itself.
    App().Step(1.0 / 60);
    App().Step(1.0 / 60);
    EXPECT_EQ(RootContextCreator::FindProjectContext(), nullptr);   // not made early
    EXPECT_EQ(Platform::Engine::FindObjectOfType<Lanmere::Tandrel::SceneContextCreator>(), nullptr);
    Context& project = Project();
    // One frame is enough for the waiting starter to notice the new project context and make the
    // scene's.
    App().Step(1.0 / 60);
    Context& scene = Lanmere::Tandrel::SceneContextCreator::SceneContext();
    EXPECT_EQ(scene.Parent(), &project);
    EXPECT_NE(scene.Resolve<SceneService>(), nullptr);
    EXPECT_EQ(Platform::Engine::FindObjectOfType<SceneContextStarter>(), nullptr);   // the waiting object is gone
}

TEST_F(SceneContextStarterTest, WithTheProjectContextTheSceneContextIsMadeAtOnce) {
    Context& project = Project();
    SceneContextStarter::Start("SceneUnderTest");
    // No frame is stepped after Start, so the context must exist by the time Start returns.
    EXPECT_EQ(Lanmere::Tandrel::SceneContextCreator::SceneContext().Parent(), &project);
}

TEST_F(SceneContextStarterTest, AnUnknownTemplateIsAnErrorAndNoContext) {
    // With the project context in place there is nothing to wait for, so a missing scene context
    // can only be due to the name.
    Project();
    SceneContextStarter::Start("NoSuchTemplate");
    EXPECT_EQ(Platform::Engine::FindObjectOfType<Lanmere::Tandrel::SceneContextCreator>(), nullptr);
    bool logged = false;
    // The |= keeps a match once it is found, so other log entries around it do no harm.
    for (const auto& entry : CaptureLog()) logged |= entry.Message == "No context template named 'NoSuchTemplate'.";
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Game
