/*
 * Runs the framework's facades against the real SDK classes and checks that both sides give the
 * same result. The fixture builds an application with a temporary data folder, captures the
 * engine's log, and resets the SDK's static state before and after each test. The tests then
 * change something on the SDK side and read it through a facade, or act through a facade and look
 * at the SDK. The last two drive start-up frame by frame to see when the project context appears.
 * The facades reach the SDK only if the bridge's types were registered before the tests run.
 */
#include "bridge/BridgeTypes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/facades/Analytics.h"
#include "framework/facades/BottomArea.h"
#include "framework/facades/Initializer.h"
#include "framework/facades/Log.h"
#include "framework/facades/NativeData.h"
#include "framework/facades/SuperUser.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/SceneManager.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/monetization/ads/BottomArea.h"
#include "sdk/monetization/privacy/PrivacyManager.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

using Platform::Engine::LogConsole;
using Platform::Engine::LogEntry;
namespace Sdk = Lanmere::Corvane;

// The framework running on the SDK through the bridge: an application on a manual clock, the SDK's
// state reset around each test, the engine's log captured.
class BridgeTest : public ::testing::Test {
protected:
    // The state is reset first, so that leftovers of earlier code in the process cannot reach the
    // new application.
    BridgeTest() {
        Reset();
        LogConsole::SetStderrEnabled(false);
        // The sink holds its own shared pointer to the capture, so the buffer lives as long as the
        // sink does. The lock covers entries logged from another thread.
        sink_ = LogConsole::AddSink([capture = capture_](const LogEntry& entry) {
            std::lock_guard lock(capture->mutex);
            capture->entries.push_back(entry.Message);
        });
        // mkdtemp overwrites the six X characters in place, so it needs a writable string and the
        // final path is read from the same variable afterwards.
        std::string folder = (std::filesystem::temp_directory_path() / "sovi-bridge-test-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("Cannot create a temporary folder");
        dataFolder_ = folder;
        Platform::Engine::ApplicationSettings settings;
        settings.DataPath = dataFolder_;
        app_ = std::make_unique<Platform::Engine::Application>(settings);
        Sdk::Core::Log::SetLogRate(Sdk::Core::LogLevel::Verbose);  // the logger is made (and announced)
        // Throws away what set-up has logged, so a test counts only its own lines.
        TakeLog();
    }
    // The application goes first, while the SDK state and the data folder it was given still
    // exist. The sink is removed near the end, so lines logged during the teardown are still
    // captured and stderr stays quiet.
    ~BridgeTest() override {
        app_.reset();
        Reset();
        std::error_code error;
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(dataFolder_, error);
        LogConsole::RemoveSink(sink_);
        LogConsole::SetStderrEnabled(true);
    }

    // The SDK's state that these tests touch; a full start-up also starts the persistent data store.
    static void Reset() {
        // Waiting for saves comes before any reset, and in the destructor also before the data
        // folder is deleted.
        Sdk::Core::PersistentData::WaitForSaves();
        Sdk::Core::PersistentData::ResetForTests();
        Sdk::Core::Internal::Initializer::ResetForTests();
        Sdk::Core::Internal::EntryPoints::Clear();
        Sdk::Admin::SuperUser::ResetForTests();
        Sdk::Core::Internal::ReflectionHelper::ResetForTests();
        Sdk::Core::Log::ResetForTests();
        Sdk::GameData::Analytics::ResetInstance();
        Sdk::Tools::NativeData::ResetInstance();
        Sdk::Tools::BottomArea::ResetForTests();
        // The tests' hold functions can capture a local variable by reference. The empty function
        // replaces them once the test body has returned, so no dangling reference is called later.
        Sdk::Privacy::PrivacyManager::SetLoaderHoldForTests({});
    }

    Platform::Engine::Application& App() { return *app_; }

    // Returns the messages since the previous call and leaves the buffer empty, so two calls in a
    // row separate the output of two actions.
    std::vector<std::string> TakeLog() {
        std::lock_guard lock(capture_->mutex);
        return std::exchange(capture_->entries, {});
    }

private:
    struct Capture {
        std::mutex mutex;
        std::vector<std::string> entries;
    };
    // Made by its initializer before the constructor body runs, which copies it into the sink.
    std::shared_ptr<Capture> capture_ = std::make_shared<Capture>();
    // The handle AddSink returned, needed to remove the sink again.
    int sink_ = 0;
    std::filesystem::path dataFolder_;
    std::unique_ptr<Platform::Engine::Application> app_;
};

// The same error is logged once directly and once through the facade; the captured messages must
// match in full.
TEST_F(BridgeTest, TheFrameworksLogLineIsTheSdksOwn) {
    Sdk::Core::Log::Error("CTX", "Initialize method is broken.");
    const auto sdkLine = TakeLog();
    Log::Error("CTX", "Initialize method is broken.");
    const auto frameworkLine = TakeLog();
    ASSERT_EQ(sdkLine.size(), 1u);
    EXPECT_EQ(frameworkLine, sdkLine);
    // A reverse search starting at position 0 can match only there, so this tests the beginning of
    // the message and leaves the text after the line break open.
    EXPECT_EQ(sdkLine[0].rfind("CORVANE/CTX: Initialize method is broken.\n", 0), 0u);

    Log::Exception("CTX", std::runtime_error("lost"));
    EXPECT_EQ(TakeLog().size(), 2u) << "the error line and the exception entry";
}

// The placeholder device is changed between reads, and a value cached on the way would show up as
// the old one.
TEST_F(BridgeTest, DeviceFactsAreAskedOfTheSdkOnEveryRead) {
    auto* device = Sdk::Tools::Internal::NativeDataPlaceholder::Current();
    device->SetSafeArea({0, 40, 1080, 1840});
    EXPECT_EQ(NativeData::SafeArea(), (Rect{0, 40, 1080, 1840}));
    device->SetSafeArea({0, 0, 1080, 1920});
    EXPECT_EQ(NativeData::SafeArea(), (Rect{0, 0, 1080, 1920})) << "the wrapper keeps nothing";
    device->SetScreenSize({720, 1280});
    EXPECT_EQ(NativeData::ScreenSize(), std::make_pair(720, 1280));
    // These two are compared with the SDK's current answer, so the test does not depend on a
    // particular version or address.
    EXPECT_EQ(NativeData::VersionCode(), Sdk::Tools::NativeData::VersionCode());
    EXPECT_EQ(NativeData::StoreURL(), Sdk::Tools::NativeData::StoreURL());
}

// The hold function reads the local variable by reference, so flipping it changes the next answer
// without setting a new function.
TEST_F(BridgeTest, TheLoaderHoldAndAdminModeAreTheSdksAnswersAtThatMoment) {
    bool consentPending = true;
    Sdk::Privacy::PrivacyManager::SetLoaderHoldForTests([&consentPending] { return consentPending; });
    EXPECT_TRUE(Initializer::LoaderHoldRequired());
    consentPending = false;
    EXPECT_FALSE(Initializer::LoaderHoldRequired());

    EXPECT_FALSE(SuperUser::IsActive());
    Sdk::Admin::SuperUser::SetActiveForTests(true);
    EXPECT_TRUE(SuperUser::IsActive());
}

TEST_F(BridgeTest, BottomAreaListenersAndCrashReportsReachTheSdk) {
    std::vector<std::pair<float, float>> heard;
    BottomArea::AddListener(Listener<void(float, float)>::FromCallable(
        [&heard](float safe, float banner) { heard.emplace_back(safe, banner); }));
    BottomArea::TriggerVisibilityChanged();
    // One trigger gives exactly one call, with both heights at zero.
    EXPECT_EQ(heard, (std::vector<std::pair<float, float>>{{0.0f, 0.0f}}));
    EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0.0f);

    ::Lanmere::Tandrel::Runtime::WrappedCorvane::GameData::Analytics::LogException(std::runtime_error("view failed"));
    // The placeholder keeps the exception's what() text, and only while call recording is on,
    // which the test main begins.
    EXPECT_EQ(Sdk::GameData::Internal::AnalyticsManagerPlaceholder::Current()->Exceptions(),
              (std::vector<std::string>{"view failed"}));
}

// The hold lasts for three frames without a project context; the first step after the release must
// create it, as a child of the bootstrap context.
TEST_F(BridgeTest, TheProjectContextAppearsInTheFirstFrameAfterTheSdkReleasesTheLoader) {
    bool consentPending = true;
    Sdk::Privacy::PrivacyManager::SetLoaderHoldForTests([&consentPending] { return consentPending; });
    App().Scenes().Register("Loader", [] {});
    // Both start-up hooks must be in place before Start, which launches the sequence they take
    // part in.
    Sdk::Core::Internal::Initializer::AddStartupHooks(App());
    RootContextCreator::AddStartupHook(App());
    App().Start("Loader");
    ASSERT_NE(RootContextCreator::FindBootstrapContext(), nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        App().Step(0.1);
        EXPECT_EQ(RootContextCreator::FindProjectContext(), nullptr);
    }
    consentPending = false;
    App().Step(0.1);
    ASSERT_NE(RootContextCreator::FindProjectContext(), nullptr);
    EXPECT_EQ(RootContextCreator::FindProjectContext()->Parent(), RootContextCreator::FindBootstrapContext());
    // The context must also have come by the regular path, without the log line about being
    // created too soon.
    for (const auto& line : TakeLog()) EXPECT_EQ(line.find("ProjectContext was created sooner"), std::string::npos);
}

// This hold function is true on every call, so only the timer can let the project context through.
TEST_F(BridgeTest, TheLoadTimerEndsAHoldThatNeverEnds) {
    Sdk::Privacy::PrivacyManager::SetLoaderHoldForTests([] { return true; });
    App().Scenes().Register("Loader", [] {});
    Sdk::Core::Internal::Initializer::AddStartupHooks(App());
    RootContextCreator::AddStartupHook(App());
    App().Start("Loader");  // the consent step starts the load timer
    // 50 steps of 0.1 s make about 5.0 s, which is not yet past the limit. The two further steps
    // bring the clock to about 5.2 s, clear of any rounding in the sum.
    for (int frame = 0; frame < 50; ++frame) App().Step(0.1);
    EXPECT_EQ(RootContextCreator::FindProjectContext(), nullptr);
    App().Step(0.1);
    App().Step(0.1);
    EXPECT_NE(RootContextCreator::FindProjectContext(), nullptr) << "more than 5 s of real time have passed";
}

}  // namespace
}  // namespace Lanmere::Tandrel::Corvane
