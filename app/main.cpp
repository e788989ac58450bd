// The game executable: reads its options, registers every layer's types, adds the SDK's start-up
// phases and the framework's root contexts as the engine's start-up hooks, starts the engine on the
// "Loader" scene and runs the frame loop until it is told to stop (--frames, --seconds, a quit, or
// SIGINT/SIGTERM, which quit cleanly at the next frame). On the way out the SDK's data domains are
// saved. The game shows itself in a window (390x844 logical pixels unless --window says otherwise)
// unless --headless; --screenshot saves the last frame drawn off-screen. A window that cannot be
// opened is exit code 1 with the cause on stderr. With --automate the game runs on the manual clock and
// takes its frames, taps and keys from the commands on stdin (Automation.h), answering on stdout;
// --seed N starts the engine's random sequence from N; --remote KEY=VALUE gives the remote
// configuration's stand-in a value its fetch answers, as a remote parameter set on the server would. A build without its content folder, with a
// configuration asset that does not read, without its English texts, its font or its user-data
// settings, or a data folder that cannot be used (the cause named: read-only, no space …), does not
// start (exit code 1, the cause on stderr); a bad argument is exit code 2. A level file that cannot
// be read is named on stderr and the next readable level is played in its place; when no level is
// left to start, the game stops with exit code 1 (Application::Quit's code, which Run returns). A
// run that ends with changes that could not be written (a full disk) says so on stderr and is exit
// code 3. Each start, and each end with everything written, keeps a copy of the preference store,
// which a damaged store goes on from. The SDK's services end before main returns, in their own order.

#include <atomic>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/BridgeTypes.h"
#include "app/Automation.h"
#include "app/StartupScreen.h"
#include "app/Usage.h"
#include "framework/TandrelTypes.h"
#include "framework/context/RootContextCreator.h"
#include "game/GameScenes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Files.h"
#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SdlMixerAudioBackend.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/window/Window.h"
#include "sdk/CorvaneTypes.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/startup/ConfigurationCheck.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/GeoLocation.h"

namespace {

using namespace Platform::Engine;

struct Options {
    std::string dataDir;
    bool headless = false;
    int windowWidth = 390;
    int windowHeight = 844;
    bool windowSize = false;
    std::string screenshot;
    long long frames = 0;
    double seconds = 0;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string logFile;
    std::string country;  // the location look-up's answer, "CODE" or "CODE-REGION"; empty: none
    // Remote parameters the remote-configuration stand-in holds as its server's, which a fetch
    // then activates (without any, every fetch fails and the packaged defaults hold).
    std::vector<std::pair<std::string, std::string>> remote;
    bool automate = false;
    std::optional<std::int32_t> seed;
    bool help = false;
};

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested.store(true); }

// Quits the application at the first frame after SIGINT or SIGTERM.
class SignalWatcher : public Cloneable<SignalWatcher> {
protected:
    void Update() override {
        if (stopRequested.load()) Application::Current().Quit();
    }
};

bool Fail(const std::string& message) {
    std::fprintf(stderr, "sovi: %s\n\n%s", message.c_str(), Sovi::kUsage);
    return false;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return Fail(std::string(arg) + " needs a value");
            out = argv[++i];
            return true;
        };
        std::string_view text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--automate") {
            options.automate = true;
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            const auto seed = ParseNumber<std::int32_t>(text);
            if (!seed) return Fail("--seed needs a whole number");
            options.seed = *seed;
        } else if (arg == "--window") {
            if (!value(text)) return false;
            const auto x = text.find('x');
            const auto width = x == std::string_view::npos ? std::nullopt : ParseNumber<int>(text.substr(0, x));
            const auto height = x == std::string_view::npos ? std::nullopt : ParseNumber<int>(text.substr(x + 1));
            if (!width || !height || *width <= 0 || *height <= 0 || *width > 16384 || *height > 16384) {
                return Fail("--window needs a size WIDTHxHEIGHT, such as 390x844");
            }
            options.windowWidth = *width;
            options.windowHeight = *height;
            options.windowSize = true;
        } else if (arg == "--screenshot") {
            if (!value(text)) return false;
            if (text.empty()) return Fail("--screenshot needs a file");
            options.screenshot = text;
        } else if (arg == "--data-dir") {
            if (!value(text)) return false;
            if (text.empty()) return Fail("--data-dir needs a folder");
            options.dataDir = text;
        } else if (arg == "--log-file") {
            if (!value(text)) return false;
            if (text.empty()) return Fail("--log-file needs a file");
            options.logFile = text;
        } else if (arg == "--frames") {
            if (!value(text)) return false;
            const auto frames = ParseNumber<long long>(text);
            if (!frames || *frames <= 0) return Fail("--frames needs a positive whole number");
            options.frames = *frames;
        } else if (arg == "--seconds") {
            if (!value(text)) return false;
            const auto seconds = ParseNumber<double>(text);
            if (!seconds || !(*seconds > 0) || !std::isfinite(*seconds)) return Fail("--seconds needs a positive number");
            options.seconds = *seconds;
        } else if (arg == "--country") {
            if (!value(text)) return false;
            const auto dash = text.find('-');
            const auto code = text.substr(0, dash);
            if (code.size() != 2) return Fail("--country needs a two-letter country code, optionally with -REGION (US-CA)");
            options.country = text;
        } else if (arg == "--remote") {
            if (!value(text)) return false;
            const auto equals = text.find('=');
            if (equals == std::string_view::npos || equals == 0) return Fail("--remote needs KEY=VALUE");
            options.remote.emplace_back(text.substr(0, equals), text.substr(equals + 1));
        } else if (arg == "--platform") {
            if (!value(text)) return false;
            const auto platform = ParseRuntimePlatform(text);
            if (!platform) return Fail("unknown platform '" + std::string(text) + "'");
            options.platform = *platform;
        } else {
            return Fail("unknown option '" + std::string(arg) + "'");
        }
    }
    return true;
}

// Says on stderr what the run could not write; true when everything is written.
bool ReportUnsaved(const std::vector<std::string>& domains, const PreferenceStore& preferences) {
    std::string lost;
    for (const std::string& domain : domains) lost += (lost.empty() ? "" : ", ") + ("data domain " + domain);
    if (preferences.HasUnsavedChanges()) lost += (lost.empty() ? "" : ", ") + std::string("preferences");
    if (lost.empty()) return true;
    LogConsole::Error("The run ends with changes that could not be saved (" + lost +
                      "; the errors above say why): they are lost.");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    if (options.help) {
        std::fputs(Sovi::kUsage, stdout);
        return 0;
    }
    if (!options.logFile.empty() && !LogConsole::OpenLogFile(options.logFile)) {
        Fail("cannot open the log file '" + options.logFile + "'");
        return 2;
    }

    auto& registry = Platform::TypeRegistry::Global();
    Platform::RegisterTypes(registry);
    Lanmere::Tandrel::RegisterTypes(registry);
    Lanmere::Corvane::RegisterTypes(registry);
    Lanmere::Tandrel::Corvane::RegisterTypes(registry);
    Game::RegisterTypes(registry);

    ApplicationSettings settings;
    settings.PlatformKind = options.platform;
    settings.Language = DetectSystemLanguage();
    settings.Clock = options.automate ? ClockMode::Manual : ClockMode::RealTime;
    settings.DataPath = options.dataDir;
    if (options.windowSize) {
        settings.ScreenWidth = options.windowWidth;
        settings.ScreenHeight = options.windowHeight;
    }
    Application app(settings);
    // Nothing could be kept without a data folder that holds the preference store.
    const std::string dataFolder = app.Data().Path().string();
    if (const auto problem = app.Data().WriteProblem()) {
        LogConsole::Error("Cannot use the data folder '" + dataFolder + "': " + *problem + "; nothing could be saved.");
        return 1;
    }
    if (!app.Preferences().IsPersistent()) {
        LogConsole::Error("Cannot use the data folder '" + dataFolder +
                          "': the preference store cannot be opened there; nothing could be saved.");
        return 1;
    }
    if (const auto& content = app.Content().ContentFolder(); !Files::DirectoryExists(content)) {
        LogConsole::Error("The content folder '" + content.string() +
                          "' does not exist (SOVI_CONTENT_DIR names it, else the build's own); the game has nothing to show.");
        return 1;
    }
    // The outside services' stand-ins record what the game sends them in the data folder.
    Platform::Services::OutsideServices::InstallAll(app.Data().Path());
    // The ad SDK's stand-in sees the screen as a phone's and serves the packaged inventory.
    Platform::Services::MediationSdk::FitScreen(Screen::Width(), Screen::Height());
    if (const auto inventory = app.Content().LoadText("MediationInventory");
        inventory && !Platform::Services::MediationSdk::LoadInventories(*inventory)) {
        LogConsole::Warning("The packaged ad inventory cannot be read; no ad will fill.");
    }
    if (!options.country.empty()) {
        const auto dash = options.country.find('-');
        Lanmere::Corvane::Tools::GeoLocation::SetLookupAnswer(Lanmere::Corvane::Tools::LocationData{
            options.country.substr(0, dash), dash == std::string::npos ? "" : options.country.substr(dash + 1), true});
    }
    if (!options.remote.empty()) {
        auto& remote = Platform::Services::RemoteConfigService::DefaultInstance();
        remote.SetServerValues(options.remote);
        remote.SetFetchOutcome(Platform::Services::LastFetchStatus::Success);
    }
    if (!Lanmere::Corvane::Core::Internal::ConfigurationCheck::AllReadable()) {
        LogConsole::Error("The build packages a configuration asset that cannot be read.");
        return 1;
    }
    if (!Lanmere::Corvane::Tools::Localization::CheckEnglishTable()) {
        LogConsole::Error("The build packages no English text table; the game cannot show its texts.");
        return 1;
    }
    if (!app.Content().Find(Font::DefaultPath, ".ttf")) {
        LogConsole::Error("The build packages no font ('" + std::string(Font::DefaultPath) + "'); the game cannot show its texts.");
        return 1;
    }
    if (!Lanmere::Corvane::Core::UserData::CheckSettings()) {
        LogConsole::Error("The build packages no readable user-data settings; no purchase could be honoured.");
        return 1;
    }
    const auto sceneLog = app.Scenes().OnSceneLoaded([](const std::string& name) { LogConsole::Info("Scene loaded: " + name); });
    // The store is a good copy to keep for the day it is found damaged once the first scene after
    // the loader has loaded: by then the game has read its balances and progress and written back
    // what it found spoilt (from the last copy), so a spoilt value does not replace the good one.
    bool backedUp = false;
    const auto startBackup = app.Scenes().OnSceneLoaded([&app, &backedUp](const std::string& name) {
        if (backedUp || name == "Loader") return;
        backedUp = true;
        app.Preferences().Backup();
    });

    // The SDK first (splash, early and late phases), then the framework's root contexts, whose
    // project context waits for the SDK's hold on the loading screen.
    Lanmere::Corvane::Core::Internal::Initializer::AddStartupHooks(app);
    Lanmere::Tandrel::RootContextCreator::AddStartupHook(app);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    app.AddStartupHook(StartupPhase::Early, "SignalWatcher", [] {
        auto& watcher = GameObject::Create("SignalWatcher");
        watcher.SurviveSceneLoads();
        watcher.AddComponent<SignalWatcher>();
    });

    std::unique_ptr<Platform::Window::Window> window;
    if (!options.headless) {
        std::string error;
        window = Platform::Window::Window::Open({.width = options.windowWidth, .height = options.windowHeight}, error);
        if (window == nullptr) {
            std::fprintf(stderr, "sovi: %s (use --headless to run without a window)\n", error.c_str());
            return 1;
        }
        window->Attach(app);
        // The game is heard through SDL2_mixer in its window; without a sound device it plays on
        // silently (the recording back end). A run without a window is not heard.
        std::string why;
        if (auto audio = Platform::Engine::SdlMixerAudioBackend::Open(22050, 1024, &why)) {
            Platform::Engine::AudioEngine::Use(std::move(audio));
        } else {
            LogConsole::Warning("No sound: " + why);
        }
    }
    Game::RegisterScenes(app.Scenes());
    if (options.seed) Random::InitState(*options.seed);
    app.Start("Loader");
    int status = options.automate ? Sovi::RunAutomation(app, std::cin, stdout)
                                  : app.Run({.Frames = options.frames, .Seconds = options.seconds});
    if (!options.screenshot.empty() && !Sovi::SaveScreenshot(options.screenshot)) status = 1;
    // A domain changed while its last save was being written has its follow-up save queued for a
    // frame that never comes: the shutdown's save writes it.
    Lanmere::Corvane::Core::PersistentData::SaveAllForExit();
    if (app.Preferences().HasUnsavedChanges()) app.Preferences().Save();   // one more try
    if (!ReportUnsaved(Lanmere::Corvane::Core::PersistentData::UnsavedDomains(), app.Preferences())) {
        status = 3;
    } else {
        app.Preferences().Backup();   // everything written: the end of a run is a good copy too
    }
    // The SDK's services end while the application and the outside services' stand-ins still live.
    Lanmere::Corvane::Core::Internal::Initializer::ShutdownSystems();
    Platform::Services::OutsideServices::UninstallAll();
    Platform::Engine::AudioEngine::Use(nullptr);   // closes the sound device
    if (Lanmere::Tandrel::RootContextCreator::FindProjectContext() == nullptr) {
        LogConsole::Warning("The run ended before the project context was created.");
    }
    return status;
}
