/*
 * Checks when the bootstrap and project contexts come into being and what they are made from. The
 * startup hook makes the bootstrap context when the application starts, and the project context
 * follows in the first stepped frame in which the loader hold is off. Asking for the project
 * context sooner creates it on the spot and logs a warning line. The tests move time with Start
 * and Step and watch through the Find functions, which return null instead of creating anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/context/Context.h"
#include "framework/context/ContextTemplates.h"
#include "framework/context/MonoInstaller.h"
#include "framework/context/RootContextCreator.h"
#include "framework/tests/support/FacadeCapture.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/engine/GameObject.h"

namespace Lanmere::Tandrel::RootSample {

struct Settings {};

struct SettingsInstaller final : Platform::Engine::Cloneable<SettingsInstaller, MonoInstaller> {
    void Install(Context& context) override { context.Register<Settings>().FromNew(); }
};

}  // namespace Lanmere::Tandrel::RootSample

namespace Lanmere::Tandrel {
namespace {

using Platform::Engine::GameObject;

// Compared with the whole logged message, so any change to the wording there must be repeated
// here.
const std::string kEarlyLine =
    "ProjectContext was created sooner than expected. This could mean a dangerous violation in production "
    "environment. Please wait until LoaderHoldRequired is false.";

class RootContextCreatorTest : public Tests::FrameworkFixture {
protected:
    // The hook is added before the application starts. Each test calls Start itself, which leaves
    // room to set the loader hold or register a template first.
    RootContextCreatorTest() { RootContextCreator::AddStartupHook(App()); }
    int EarlyLines() const {
        int count = 0;
        // The conditional operator binds last, so a line adds 1 only when both its tag and its
        // message match.
        for (const auto& line : capture.Lines()) count += line.tag == "CTX" && line.message == kEarlyLine ? 1 : 0;
        return count;
    }
    Tests::FacadeCapture capture;
};

TEST_F(RootContextCreatorTest, ProjectContextFollowsInTheFirstFrameWithoutHold) {
    App().Start();
    Context* bootstrap = RootContextCreator::FindBootstrapContext();
    ASSERT_NE(bootstrap, nullptr);
    EXPECT_EQ(bootstrap->ObjectName(), "BootstrapContext");
    // Start alone makes just the bootstrap context: the project context needs a frame.
    EXPECT_EQ(RootContextCreator::FindProjectContext(), nullptr);

    Step();
    Context* project = RootContextCreator::FindProjectContext();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ObjectName(), "ProjectContext");  // a bare context: no template packaged
    EXPECT_EQ(project->Parent(), bootstrap);
    EXPECT_TRUE(project->GetGameObject().SurvivesSceneLoads());
    EXPECT_EQ(EarlyLines(), 0);
}

TEST_F(RootContextCreatorTest, ProjectContextWaitsForTheLoaderHold) {
    SetLoaderHold(true);
    App().Start();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(RootContextCreator::FindProjectContext(), nullptr);
    }
    SetLoaderHold(false);
    Step();
    EXPECT_NE(RootContextCreator::FindProjectContext(), nullptr);
    EXPECT_EQ(EarlyLines(), 0);
}

TEST_F(RootContextCreatorTest, AskingEarlyCreatesAtOnceAndLogsOnce) {
    SetLoaderHold(true);
    App().Start();
    Context& early = RootContextCreator::ProjectContext();
    // The second request returns the existing context and adds no second warning.
    EXPECT_EQ(&RootContextCreator::ProjectContext(), &early);
    EXPECT_EQ(EarlyLines(), 1);
    SetLoaderHold(false);
    // Two frames with the hold off give the startup routine its chance to create a duplicate.
    Step();
    Step();
    EXPECT_EQ(RootContextCreator::FindProjectContext(), &early);  // the routine made nothing more
    EXPECT_EQ(EarlyLines(), 1);
}

TEST_F(RootContextCreatorTest, PackagedTemplateIsCopied) {
    // Registered before Start, so the template is in place when the project context is created.
    // The name is the key under which it is found.
    ContextTemplates::Register("ProjectContext", [] () -> Context& {
        GameObject& root = GameObject::CreateTemplate("ProjectContext");
        auto& installer = root.AddComponent<RootSample::SettingsInstaller>();
        auto& context = root.AddComponent<Context>();
        context.MonoInstallers().push_back(&installer);
        return context;
    });
    App().Start();
    Step();
    Context* project = RootContextCreator::FindProjectContext();
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(project->GetGameObject().IsTemplate() == false);
    // Settings is registered only by the template's installer, so finding it shows that the
    // installer ran for the copy.
    EXPECT_NE(project->Resolve<RootSample::Settings>(nullptr, ServiceType::DEFAULT_ID, false), nullptr);
}

}  // namespace
}  // namespace Lanmere::Tandrel
