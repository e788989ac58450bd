#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/context/Context.h"
#include "framework/listeners/Listener.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/LogEntry.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TempFolder.h"

namespace Game {
class PlayButtonView;
}  // namespace Game

namespace Game::Tests {

// The base of game tests: an application on a manual clock (Android, English, starting Monday
// 2026-01-05 12:00 UTC; started at once, so the wall clock and the preference store are live), a
// temporary data folder that outlives it, the SDK's and the framework's process-wide state and the
// game's static state reset before and after each test (the SDK log at Info level), the engine's
// log captured from the start without echo.
//
// The project context is made on first use (Project(), Resolve, RecordEvents, Step) from the
// "ProjectContext" template, whose installer runs InstallProject and then every AddToProject
// function in order; a derived fixture overrides InstallProject with what its tests need. A scene
// context below it (MakeScene) takes scene-bound services. Restart() destroys the application
// with every context and object and makes a fresh one on the same data folder: the project
// context is made again with the same installers, while the SDK's statics are kept; earlier
// recorders stop recording and scenes must be made again.
//
// UseOwnContent() makes packaged resources come from a temporary folder that WriteContent fills, so
// that tests do not depend on the real catalogue's words.
class GameFixture : public ::testing::Test {
protected:
    using Context = Lanmere::Tandrel::Context;

    GameFixture();
    ~GameFixture() override;

    // What the project context installs before the AddToProject functions; nothing by default.
    virtual void InstallProject(Context& /*context*/) {}
    // Adds registrations to the project context; only before it is made.
    void AddToProject(std::function<void(Context&)> install);

    Platform::Engine::Application& App() { return *app_; }
    Context& Project();
    // A context below the project context, on a new object named `name`, installed, registered and
    // initialised; the latest one is where Resolve and RecordEvents start.
    Context& MakeScene(std::function<void(Context&)> install, const std::string& name = "Game");
    // The latest scene context, else the project context.
    Context& Current();

    // The service through the current context's chain (fails the test when it is missing).
    template <class T>
    T& Resolve() {
        T* service = Current().template Resolve<T>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, true);
        return *service;
    }

    // Every T sent from now on on the bus the current context reaches (copies, in delivery order);
    // each delivery also appends the record's type name to EventOrder().
    template <class T>
    const std::vector<T>& RecordEvents(int invocationOrder = 0) {
        auto records = std::make_shared<std::vector<T>>();
        auto order = eventOrder_;
        const std::string name = Platform::TypeOf<T>().Name();
        auto listener = Lanmere::Tandrel::Listener<void(const T&)>::FromCallable(
            [records, order, name](const T& record) {
                records->push_back(record);
                order->push_back(name);
            },
            "RecordEvents");
        Current().template FollowEvent<T>(listener, nullptr, invocationOrder);
        keep_.push_back(records);
        return *records;
    }
    // The type names of the recorded events in the order they were delivered.
    const std::vector<std::string>& EventOrder() const { return *eventOrder_; }

    void Step(double seconds = 1.0 / 60.0);
    void StepFrames(int frames, double seconds = 1.0 / 60.0);
    void Restart();
    // Restart() the way the program starts: `addHooks` adds the start-up hooks to the fresh
    // application, which then starts on `firstScene`.
    void StartProgram(const std::function<void(Platform::Engine::Application&)>& addHooks, std::string_view firstScene);
    // StartProgram as the game starts: its scenes and the SDK's and the contexts' start-up hooks
    // (then `moreHooks`), from the loader scene.
    void StartFromLoader(const std::function<void(Platform::Engine::Application&)>& moreHooks = {});
    // Steps until the menu shows with its play button set up (at most `limit` frames); null when it
    // does not.
    PlayButtonView* StepUntilMenu(int limit = 600);
    // Ends the program as its process ends: the data saves asked for are waited for, the scene
    // contexts and the application go, and App() has none until the next StartProgram or Restart.
    // The data folder is left as the program left it.
    void StopProgram();
    // StopProgram, then every process-wide state as a new process has it (ResetAll, the SDK log at
    // Info level, the project template registered again): the next StartProgram is another run of
    // the program on the same data folder.
    void NewProcess();

    // Every entry of the engine's log so far.
    std::vector<Platform::Engine::LogEntry> CaptureLog() const;
    // The first lines ("CORVANE/TAG: message") of the SDK log's entries of that type.
    std::vector<std::string> SdkLines(Platform::Engine::LogType type) const;
    void ClearLog();

    // Packaged resources from a fresh temporary folder from now on (and after restarts).
    void UseOwnContent();
    // Writes a resource of the own content folder ("Levels/English/12" → …/Levels/English/12.json).
    void WriteContent(std::string_view resourcePath, std::string_view json);

    const std::filesystem::path& DataFolder() const { return dataFolder_.Path(); }

    // Every process-wide state the game's tests touch, back to a fresh process.
    static void ResetAll();

private:
    Platform::Engine::ApplicationSettings TestSettings() const;
    void RegisterProjectTemplate();
    // Destroys the scene contexts, newest first, while their parent still lives.
    void DestroyScenes();

    Platform::Tests::TempFolder dataFolder_{"sovi-game-test"};   // declared first: outlives the application
    std::optional<Platform::Tests::TempFolder> contentFolder_;
    std::optional<Platform::Engine::Tests::LogCapture> log_;
    std::unique_ptr<Platform::Engine::Application> app_;
    std::vector<std::function<void(Context&)>> projectInstallers_;
    std::vector<Platform::Engine::ObjectRef<Context>> scenes_;
    std::shared_ptr<std::vector<std::string>> eventOrder_ = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<void>> keep_;
};

}  // namespace Game::Tests
