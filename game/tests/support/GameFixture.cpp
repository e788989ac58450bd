/*
 * Builds and tears down a whole running program around a test. The constructor resets process-wide
 * state, starts the log capture, starts an application and registers the project template;
 * contexts are then made on demand, scene contexts below the project one. Ending a run keeps one
 * order: saves finished, scene contexts destroyed, application destroyed, and only then state
 * reset or a new application built. What must outlast a run (folders, project installers, log
 * capture) is held by the fixture, not by the application.
 */
#include "game/tests/support/GameFixture.h"

#include <fstream>
#include <utility>

#include "framework/context/ContextTemplates.h"
#include "framework/context/IInstaller.h"
#include "framework/context/MonoInstaller.h"
#include "framework/context/RootContextCreator.h"
#include "framework/events/EventBus.h"
#include "framework/facades/Analytics.h"
#include "framework/facades/BottomArea.h"
#include "framework/facades/Initializer.h"
#include "framework/facades/Log.h"
#include "framework/facades/NativeData.h"
#include "framework/facades/SuperUser.h"
#include "game/GameScenes.h"
#include "game/haptics/VibrationManager.h"
#include "game/haptics/pulsk/VibrationManager.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/presentation/AlternativeAssetBundleLoader.h"
#include "game/profile/RedeemCodeSettings.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/time/DateExtension.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "platform/engine/CultureInfo.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/AndroidPermission.h"
#include "platform/services/GalleryPlugin.h"
#include "platform/services/HapticsLibrary.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/VibrationPlugin.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/core/logging/Log.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/SocialMediaManager.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::Context;

// The project template's installer: runs the fixture's installers (a copy carries the function).
class ProjectInstaller final : public Platform::Engine::Cloneable<ProjectInstaller, Lanmere::Tandrel::MonoInstaller> {
public:
    void Install(Context& context) override {
        // A component without a function installs nothing; calling an empty std::function would
        // throw.
        if (install) install(context);
    }
    std::function<void(Context&)> install;
};

// The SDK tests' reset of every SDK static.
struct SdkReset : Lanmere::Corvane::Tests::CorvaneFixture {
    using CorvaneFixture::ResetSdk;
};

// A scene context's installer, kept by the fixture.
class LambdaInstaller final : public Lanmere::Tandrel::IInstaller {
public:
    explicit LambdaInstaller(std::function<void(Context&)> f) : install_(std::move(f)) {}
    void Install(Context& context) override { install_(context); }

private:
    std::function<void(Context&)> install_;
};

}  // namespace

// Called only while the fixture holds no application: before the first is built, or after the last
// is gone. Saves are waited for first, so that none is still running when the persistent data's
// state is cleared.
void GameFixture::ResetAll() {
    Lanmere::Corvane::Core::PersistentData::WaitForSaves();
    Lanmere::Corvane::Core::PersistentData::ResetForTests();
    SdkReset::ResetSdk();
    Lanmere::Tandrel::EventBus::ResetSending();
    // The registered template captures a fixture's `this`, so it must not outlive that fixture.
    // Whoever resets and goes on, as the constructor and NewProcess do, has to register it again.
    Lanmere::Tandrel::ContextTemplates::Clear();
    Lanmere::Tandrel::Corvane::Log::Unbind();
    Lanmere::Tandrel::Corvane::SuperUser::Unbind();
    Lanmere::Tandrel::Corvane::NativeData::Unbind();
    Lanmere::Tandrel::Corvane::BottomArea::Unbind();
    ::Lanmere::Tandrel::Runtime::WrappedCorvane::GameData::Analytics::Unbind();
    ::Initializer::Unbind();
    LevelInfo::SetGameMode(GameMode::Game);
    SceneController::ResetForTests();
    DateExtension::ResetForTests();
    Platform::Engine::CultureInfo::SetCurrent("en-US");
    RemoteConfigController::ResetForTests();
    AlternativeAssetBundleLoader::ResetForTests();
    RedeemCodeSettings::ResetForTests();
    MiniGameStageLayoutConfig::ResetForTests();
    // The haptics: the vibration bridge and the plug-in's state, and the plug-in made present again.
    Lanmere::Thrumlet::VibrationManager::ResetForTests();
    Lanmere::Vibrations::VibrationManager::SetInstanceForTests(nullptr);
    Platform::Services::VibrationPlugin::ResetForTests();
    Platform::Services::VibrationPlugin::Install();
    Platform::Services::HapticsLibrary::ResetForTests();
    // The pictures: the gallery plug-in and the share sheet, every permission granted.
    Platform::Services::GalleryPlugin::Uninstall();
    Platform::Services::ShareSheet::Uninstall();
    Platform::Engine::AndroidPermission::ResetForTests();
    Lanmere::Corvane::Tools::SocialMediaManager::ResetForTests();
    // The sound: the recording back end again, no mixers.
    Platform::Engine::AudioEngine::ResetForTests();
    Platform::Engine::AudioMixer::ResetForTests();
}

GameFixture::GameFixture() {
    ResetAll();
    // Capturing begins before the application exists, so its start-up messages are recorded too.
    log_.emplace(Platform::Engine::Tests::LogCapture::Echo::Off);
    Lanmere::Corvane::Core::Log::SetLogRate(Lanmere::Corvane::Core::LogLevel::Info);
    app_ = std::make_unique<Platform::Engine::Application>(TestSettings());
    // Installed after ResetAll, which uninstalls both plug-ins; their output goes to this test's
    // own folder.
    Platform::Services::GalleryPlugin::Install(dataFolder_.Path());
    Platform::Services::ShareSheet::Install(dataFolder_.Path());
    app_->Start();
    RegisterProjectTemplate();
}

// Scene contexts go while the application still lives. The statics are reset after it is gone,
// which also covers what its objects change while being destroyed, and the capture ends last.
GameFixture::~GameFixture() {
    DestroyScenes();
    app_.reset();
    ResetAll();
    log_.reset();
}

// Used for each application the fixture builds, so a restarted program begins at the same instant
// again, however far the clock was stepped before.
Platform::Engine::ApplicationSettings GameFixture::TestSettings() const {
    Platform::Engine::ApplicationSettings settings;
    settings.PlatformKind = Platform::Engine::RuntimePlatform::Android;
    settings.Language = Platform::Engine::SystemLanguage::English;
    settings.Clock = Platform::Engine::ClockMode::Manual;
    settings.StartUtc = Platform::DateTime(2026, 1, 5, 12, 0, 0, Platform::DateTimeKind::Utc);
    settings.DataPath = dataFolder_.Path();
    // Set only once UseOwnContent has made the folder; this is how own content carries over to
    // later applications.
    if (contentFolder_) settings.ContentPath = contentFolder_->Path();
    return settings;
}

void GameFixture::RegisterProjectTemplate() {
    Lanmere::Tandrel::ContextTemplates::Register("ProjectContext", [this]() -> Context& {
        auto& root = Platform::Engine::GameObject::CreateTemplate("ProjectContext");
        auto& installer = root.AddComponent<ProjectInstaller>();
        // Runs when a project context is installed, not when the template is registered. By then
        // the fixture is fully constructed, so the virtual InstallProject reaches the derived
        // override, and functions added since the registration are in the list.
        installer.install = [this](Context& context) {
            // App-wide from its installation on (the creator marks it so only after initialising).
            context.GetGameObject().SurviveSceneLoads();
            InstallProject(context);
            for (const auto& install : projectInstallers_) install(context);
        };
        auto& context = root.AddComponent<Context>();
        context.MonoInstallers().push_back(&installer);
        return context;
    });
}

// A late call fails the test but does not stop: the function is still stored and runs when the
// project context is next made.
void GameFixture::AddToProject(std::function<void(Context&)> install) {
    EXPECT_EQ(Lanmere::Tandrel::RootContextCreator::FindProjectContext(), nullptr)
        << "AddToProject after the project context was made";
    projectInstallers_.push_back(std::move(install));
}

// Repeated calls give the same context, since creation does nothing while one exists.
Context& GameFixture::Project() {
    Lanmere::Tandrel::RootContextCreator::TryCreateProjectContext();
    return *Lanmere::Tandrel::RootContextCreator::FindProjectContext();
}

Context& GameFixture::MakeScene(std::function<void(Context&)> install, const std::string& name) {
    Context& parent = Project();
    auto& object = Platform::Engine::GameObject::Create(name);
    Context& context = object.AddComponent<Context>();
    auto installer = std::make_shared<LambdaInstaller>(std::move(install));
    // The context's list gets a plain pointer, so the fixture keeps the installer alive until
    // after the scenes are destroyed.
    keep_.push_back(installer);
    context.MonoInstallers().push_back(installer.get());
    // The parent is linked before Initialize, so that services made during it can reach the
    // project's.
    context.Register(&parent);
    context.Initialize();
    scenes_.emplace_back(&context);
    return context;
}

// Scenes a test has destroyed itself read as null and are dropped from the end. With scenes A and
// B, destroying B makes A current again; with both gone it is the project context.
Context& GameFixture::Current() {
    while (!scenes_.empty() && scenes_.back() == nullptr) scenes_.pop_back();
    return scenes_.empty() ? Project() : *scenes_.back();
}

// Skips contexts already destroyed and does nothing on an empty list, so StartProgram may follow
// StopProgram. The project context is left to the application's end.
void GameFixture::DestroyScenes() {
    for (auto scene = scenes_.rbegin(); scene != scenes_.rend(); ++scene) {
        if (Context* context = scene->Get()) context->Destroy();
    }
    scenes_.clear();
}

// The project context is made before the frame runs, so its services take part from the first
// step.
void GameFixture::Step(double seconds) {
    Project();
    app_->Step(seconds);
}

// At the default step, 150 frames advance the clock by 2.5 seconds; zero frames do nothing.
void GameFixture::StepFrames(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

// No hooks are added, so the project context comes with the next Project() or Step, as after the
// constructor.
void GameFixture::Restart() { StartProgram([](Platform::Engine::Application&) {}, {}); }

void GameFixture::StartProgram(const std::function<void(Platform::Engine::Application&)>& addHooks,
                               std::string_view firstScene) {
    Lanmere::Corvane::Core::PersistentData::WaitForSaves();
    DestroyScenes();
    // Reset explicitly: assigning the new application directly would construct it while the old
    // one still lived.
    app_.reset();
    Lanmere::Tandrel::EventBus::ResetSending();
    app_ = std::make_unique<Platform::Engine::Application>(TestSettings());
    // Hooks must be in place before Start, which runs them.
    addHooks(*app_);
    app_->Start(firstScene);
}

void GameFixture::StartFromLoader(const std::function<void(Platform::Engine::Application&)>& moreHooks) {
    StartProgram(
        [&moreHooks](Platform::Engine::Application& app) {
            // The scenes are registered before the start, which looks up "Loader" among them.
            RegisterScenes(app.Scenes());
            Lanmere::Corvane::Core::Internal::Initializer::AddStartupHooks(app);
            Lanmere::Tandrel::RootContextCreator::AddStartupHook(app);
            if (moreHooks) moreHooks(app);
        },
        "Loader");
}

// The default limit of 600 frames is ten seconds of program time.
PlayButtonView* GameFixture::StepUntilMenu(int limit) {
    for (int i = 0; i < limit; ++i) {
        Step();
        if (App().Scenes().ActiveSceneName() != "Menu") continue;
        PlayButtonView* view = Platform::Engine::FindObjectOfType<PlayButtonView>();
        // The menu scene can be active before its button is filled in, so a non-empty text is
        // awaited as well.
        if (view != nullptr && view->text != nullptr && !view->text->GetText().empty()) return view;
    }
    return nullptr;
}

void GameFixture::StopProgram() {
    Lanmere::Corvane::Core::PersistentData::WaitForSaves();
    DestroyScenes();
    app_.reset();
    // Waits again for saves requested while the contexts and the application were going down.
    Lanmere::Corvane::Core::PersistentData::WaitForSaves();
}

// Leaves no application running. The log level and the template are set again because ResetAll
// clears them; project installers and captured log entries stay.
void GameFixture::NewProcess() {
    StopProgram();
    ResetAll();
    Lanmere::Corvane::Core::Log::SetLogRate(Lanmere::Corvane::Core::LogLevel::Info);
    RegisterProjectTemplate();
}

std::vector<Platform::Engine::LogEntry> GameFixture::CaptureLog() const { return log_->Entries(); }

std::vector<std::string> GameFixture::SdkLines(Platform::Engine::LogType type) const {
    std::vector<std::string> lines;
    for (const auto& entry : log_->Entries()) {
        // Matches the exact type, so warnings do not include errors; rfind at position 0 tests for
        // the prefix.
        if (entry.Type == type && entry.Message.rfind("CORVANE/", 0) == 0) {
            lines.push_back(Lanmere::Corvane::Tests::FirstLine(entry.Message));
        }
    }
    return lines;
}

void GameFixture::ClearLog() { log_->Clear(); }

// The folder is made once, so later calls keep the files already written. SetContentFolder
// switches the running application; TestSettings covers the next ones.
void GameFixture::UseOwnContent() {
    if (!contentFolder_) contentFolder_.emplace("sovi-game-content");
    app_->Content().SetContentFolder(contentFolder_->Path());
}

void GameFixture::WriteContent(std::string_view resourcePath, std::string_view json) {
    UseOwnContent();
    const std::filesystem::path file = contentFolder_->Path() / (std::string(resourcePath) + ".json");
    std::filesystem::create_directories(file.parent_path());
    // Opening truncates, so writing the same path again replaces the resource. Binary mode keeps
    // the bytes as given, and the file is closed on return.
    std::ofstream out(file, std::ios::binary);
    out << json;
}

}  // namespace Game::Tests
