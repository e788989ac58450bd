/*
 * Runs the example scene from installation to key presses and checks it mainly through the info
 * lines the examples write to the engine console. The fixture builds templates, hands them to the
 * installer component, then registers and initialises the context; a console sink collects the
 * lines. Tests press keys, move time on with Step and call Take, which empties the collected
 * lines, so each check sees just what happened since the one before. Services are resolved from
 * the context when a test needs their state as well as their output.
 */
#include "framework/tests/support/examples/ExampleMonoInstaller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "framework/core/ServiceType.h"
#include "framework/tests/support/examples/ExampleInitializableClass.h"
#include "framework/tests/support/examples/ExampleMonoClass.h"
#include "framework/tests/support/examples/ExampleMonoInitializableClass.h"
#include "framework/tests/support/examples/ExampleMonoPoolableClass.h"
#include "framework/tests/support/examples/ExampleStreamerClass.h"
#include "framework/tests/support/examples/ExampleView.h"
#include "framework/tests/support/examples/ExampleViewController.h"
#include "framework/tests/support/examples/GameExampleMonoInstaller.h"
#include "framework/tests/support/examples/IExampleInterface.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "framework/views/ViewerSetup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogConsole.h"

namespace Lanmere::Tandrel::Example {
namespace {

using ::testing::ElementsAre;
using Platform::Engine::GameObject;
using Platform::Engine::Input;
using Platform::Engine::KeyCode;
using Platform::Engine::LogConsole;

// The example scene: a context on "SceneContext" with the example installer component and a viewer,
// its templates, a main camera, and the engine's info lines as they are written.
class ExampleSceneTest : public Tests::FrameworkFixture {
protected:
    ExampleSceneTest() {
        App().Start();
        // The sink holds its own share of the vector, so its target stays alive for as long as the
        // console keeps the sink. Tests must therefore empty the vector and not replace it.
        lines_ = std::make_shared<std::vector<std::string>>();
        sink_ = LogConsole::AddSink([lines = lines_](const Platform::Engine::LogEntry& entry) {
            if (entry.Type == Platform::Engine::LogType::Info) lines->push_back(entry.Message);
        });
        GameObject::Create("Main Camera").AddComponent<Platform::Engine::Camera>();

        GameObject& mono = GameObject::CreateTemplate("ExampleMono");
        mono.AddComponent<ExampleMonoClass>();
        GameObject& poolable = GameObject::CreateTemplate("Poolable");
        const auto& poolableComponent = poolable.AddComponent<ExampleMonoPoolableClass>();
        GameObject& subcontext = GameObject::CreateTemplate("Subcontext");
        Context& subcontextTemplate = subcontext.AddComponent<Context>();
        // This installer is given by its dotted type name and not as an object, unlike the
        // component added to MonoInstallers further down.
        subcontextTemplate.Installers().push_back("Lanmere.Tandrel.Example.ExampleInstaller");
        GameObject& inner = GameObject::CreateTemplate("Inner");
        // Parenting it to the template makes it part of what is copied when the subcontext is
        // created.
        inner.SetParent(&subcontext);
        inner.AddComponent<ExampleMonoInitializableClass>();
        GameObject& view = GameObject::CreateTemplate("ExampleView");
        const auto& viewComponent = view.AddComponent<ExampleView>();

        GameObject& scene = GameObject::Create("SceneContext");
        context_ = &scene.AddComponent<Context>();
        auto& installer = scene.AddComponent<ExampleMonoInstaller>();
        installer._prefab = &mono;
        installer._poolableObjectPrefab = &poolableComponent;
        installer._subcontext = &subcontextTemplate;
        installer._viewPrefab = &viewComponent;
        // The fields of the installer are filled in before this point because Register runs the
        // installers, and they need their templates by then. Initialize comes last, once the
        // services are registered.
        context_->MonoInstallers().push_back(&installer);
        context_->ViewerSetup() = std::make_shared<View::ViewerSetup>();
        context_->Register(nullptr);
        context_->Initialize();
    }
    // Removing the sink keeps later tests from writing into this fixture's lines.
    ~ExampleSceneTest() override { LogConsole::RemoveSink(sink_); }

    std::vector<std::string> Take() { return std::exchange(*lines_, {}); }
    static long Count(const std::vector<std::string>& lines, const std::string& line) {
        return std::count(lines.begin(), lines.end(), line);
    }
    // A key pressed and released before one frame (it counts as both in that frame).
    void Tap(KeyCode key, double seconds = 0.1) {
        Input::PressKey(key);
        Input::ReleaseKey(key);
        Step(seconds);
    }
    // The stream example's lines among those written since the last look.
    std::vector<std::string> StreamLines() {
        std::vector<std::string> lines;
        for (std::string& line : Take()) {
            // Leaving off the first letter matches both "Stream started: 1" and "Paused stream".
            // Lines that don't match are thrown away, since Take has already emptied the
            // collection.
            if (line.find("tream") != std::string::npos) lines.push_back(std::move(line));
        }
        return lines;
    }

    Context* context_ = nullptr;
    std::shared_ptr<std::vector<std::string>> lines_;
    int sink_ = 0;
};

TEST_F(ExampleSceneTest, InstallingLogsTheExamplesTexts) {
    // Counts are compared instead of the sequence, so the order in which the services are created
    // is left open.
    const auto lines = Take();
    EXPECT_EQ(Count(lines, "new class initialized"), 1);
    EXPECT_EQ(Count(lines, "new class initialized with arguments: example 12000"), 1);
    EXPECT_EQ(Count(lines, "new class initialized with arguments: example 12122"), 1);
    EXPECT_EQ(Count(lines, "new class initialized with arguments: example 12211"), 1);
    EXPECT_EQ(Count(lines, "created poolable mono object"), 20);
    EXPECT_EQ(Count(lines, "poolable object value set to 5"), 10);
    EXPECT_EQ(Count(lines, "created poolable object"), 10);
    EXPECT_EQ(Count(lines, "Stream started: 0"), 1);
    EXPECT_EQ(Count(lines, "spawned poolable mono object"), 0);  // prespawned objects hear no spawn
    // rfind with position 0 can only match at the start, which makes it a prefix test.
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("Failed to resolve", 0), std::string::npos) << line;
}

TEST_F(ExampleSceneTest, TheAliasRegistrationsResolveToTheirOwnInstances) {
    auto built = [this](ServiceType::IdType id) {
        auto* found = dynamic_cast<ExampleInitializableClass*>(context_->Resolve<IExampleInterface>(nullptr, id));
        // -1 marks a service that is missing or of another class, so a failed lookup shows as a
        // wrong number instead of a null access.
        return found != nullptr ? found->B() : -1;
    };
    EXPECT_EQ(built(ServiceType::DEFAULT_ID), 12000);
    EXPECT_EQ(built("bar"), 12122);
    EXPECT_EQ(built("foo"), 12211);
    EXPECT_EQ(context_->Resolve<ExampleInitializableClass>(nullptr, "bar")->B(), 12122);  // the same alias for ToSelf
    EXPECT_EQ(context_->Resolve<ExampleInitializableClass>()->B(), 12000);
}

TEST_F(ExampleSceneTest, ReleasingEscapeRunsAllFiveEventHandlers) {
    Take();
    Tap(KeyCode::Escape);
    EXPECT_THAT(Take(), ElementsAre("event received first", "event received first dead end", "event received second",
                                    "event received second dead end", "event received third dead end"));
}

TEST_F(ExampleSceneTest, StreamStepsLastThreeSecondsAndSpaceAddsSteps) {
    auto* streamer = context_->Resolve<ExampleStreamerClass>();
    // The counter holds the number of the last step added: steps 0 and 1 exist from the start, so
    // the next one is 2.
    EXPECT_EQ(streamer->AddedCounter(), 1);
    Take();
    auto advance = [this](int halfSeconds) {
        for (int i = 0; i < halfSeconds; ++i) Step(0.5);
    };
    Input::PressKey(KeyCode::Space);
    advance(1);
    Input::ReleaseKey(KeyCode::Space);
    advance(1);
    // Step 3 is added on this press. The key then stays down through the following checks and adds
    // nothing more, so only a new press counts.
    Input::PressKey(KeyCode::Space);
    advance(1);
    EXPECT_THAT(StreamLines(), ElementsAre("Added stream: 2", "Added stream: 3"));
    advance(3);  // 3 s since the first step began
    EXPECT_THAT(StreamLines(), ElementsAre("Stream finished: 0", "Stream started: 1"));
    // 12 half seconds take the clock from 3 s to 9 s. Step 1 ends at 6 s and step 2 at 9 s, which
    // leaves step 3 running.
    advance(12);
    EXPECT_THAT(StreamLines(),
                ElementsAre("Stream finished: 1", "Stream started: 2", "Stream finished: 2", "Stream started: 3"));

    Input::ReleaseKey(KeyCode::Space);
    Tap(KeyCode::P, 0.5);
    EXPECT_TRUE(streamer->Paused());
    // The tap took the clock to 9.5 s, and this moves it to 12 s, just when step 3 ends. Pausing
    // does not cut a running step short. Step 3 was also the last one added, so no new start
    // follows the unpause.
    advance(5);  // the running step ends, and the stream waits
    Tap(KeyCode::P, 0.5);
    EXPECT_FALSE(streamer->Paused());
    EXPECT_THAT(StreamLines(), ElementsAre("Paused stream", "Stream finished: 3", "Unpaused stream"));
}

TEST_F(ExampleSceneTest, KeysSpawnAndDespawnPooledObjects) {
    auto* mono = context_->Resolve<ExampleMonoClass>();
    Take();
    // With nothing spawned, the despawn keys have to be harmless and silent.
    Tap(KeyCode::D);  // nothing to despawn yet
    Tap(KeyCode::C);
    EXPECT_TRUE(Take().empty());

    Tap(KeyCode::S);
    EXPECT_THAT(Take(), ElementsAre("spawned poolable mono object", "example log: 1.2323  lazy"));
    ASSERT_EQ(mono->PoolInstances().size(), 1u);
    // Spawned objects are placed under the object that spawned them.
    EXPECT_EQ(mono->PoolInstances()[0]->GetGameObject().Parent(), &mono->GetGameObject());
    Tap(KeyCode::D);
    EXPECT_THAT(Take(), ElementsAre("despawned poolable mono object"));
    EXPECT_TRUE(mono->PoolInstances().empty());

    Tap(KeyCode::X);
    auto lines = Take();
    ASSERT_EQ(lines.size(), 2u);
    // Only the start of the line is checked because the value that follows is not fixed here. No
    // "created" line comes before it, which shows that the pool did not have to build a new
    // object.
    EXPECT_EQ(lines[0].rfind("changed poolable object model value to: ", 0), 0u);  // a prespawned one, reused
    EXPECT_EQ(lines[1], "spawned poolable object");
    Tap(KeyCode::C);
    EXPECT_THAT(Take(), ElementsAre("despawned poolable object"));

    // Return raises the same event chain as releasing Escape, and adds a line from the mono
    // initializable at the end.
    Tap(KeyCode::Return);
    EXPECT_THAT(Take(), ElementsAre("event received first", "event received first dead end", "event received second",
                                    "event received second dead end", "event received third dead end",
                                    "example log: 1.2323  by mono initializable"));
}

TEST_F(ExampleSceneTest, TheExampleViewOpensTenSecondsLaterInsideItsSafeArea) {
    auto* controller = context_->Resolve<ExampleViewController>();
    // 99 steps of 0.1 s stop at about 9.9 s, and the next step of 0.2 s goes to about 10.1 s.
    // Neither lands on 10 s itself, where the rounding of the added steps could tip the result
    // either way.
    for (int i = 0; i < 99; ++i) Step(0.1);
    EXPECT_FALSE(controller->isOpen());
    Take();
    Step(0.2);
    EXPECT_THAT(Take(), testing::Contains("Open example view"));
    ASSERT_TRUE(controller->isOpen());
    EXPECT_EQ(controller->view()->GetGameObject().Parent()->Name(), "SafeAreaAdjuster");
}

TEST_F(ExampleSceneTest, TheGameInstallerPlacesItsChildContextUnderItself) {
    GameObject& settings = GameObject::CreateTemplate("Settings");
    const Context& settingsTemplate = settings.AddComponent<Context>();
    GameObject& object = GameObject::Create("Game");
    Context& game = object.AddComponent<Context>();
    auto& installer = object.AddComponent<GameExampleMonoInstaller>();
    installer._settingsContext = &settingsTemplate;
    game.MonoInstallers().push_back(&installer);
    // Register alone is enough here: the child context is created while installing, before any
    // Initialize.
    game.Register(nullptr);
    ASSERT_EQ(game.ChildContexts().size(), 1u);
    EXPECT_EQ(game.ChildContexts()[0]->GetGameObject().Parent(), &object);
}

}  // namespace
}  // namespace Lanmere::Tandrel::Example
