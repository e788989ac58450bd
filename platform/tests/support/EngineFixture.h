#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/LogEntry.h"

namespace Platform::Engine::Tests {

// A folder made fresh under the system's temporary folder and deleted with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The base of engine-level tests: an application on a manual clock that starts at
// 2026-01-05 12:00:00 UTC and is also the wall clock (English, Android unless a test changes
// Settings() or restarts with other settings), a temporary data folder that is the application's
// data folder and outlives it, and the engine's log captured on request. The application is not started: Step starts it, or a test
// adds its start-up hooks and calls App().Start(scene) itself. Objects still alive when a test body
// ends are destroyed with the application after the body's locals, so their hooks must not reach
// those locals (share what they write to, as HookRecorder does).
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    // The settings a fresh fixture application gets (its data folder included).
    ApplicationSettings TestSettings() const;

    Application& App() { return *app_; }
    void Step(double seconds = 1.0 / 60.0) { app_->Step(seconds); }
    void StepFrames(int frames, double seconds = 1.0 / 60.0);
    // A fresh application on the same data folder (the old one is destroyed first).
    void Restart() { Restart(TestSettings()); }
    void Restart(ApplicationSettings settings);

    // Starts capturing the engine's log (once) and returns the entries captured so far; read it on
    // the main thread once background work has been joined.
    const std::vector<LogEntry>& CaptureLog();
    // Whether a captured entry of that type has exactly this message.
    bool Logged(LogType type, const std::string& message);
    const std::filesystem::path& DataFolder() const { return dataFolder_.Path(); }

private:
    struct Capture {
        std::mutex mutex;
        std::vector<LogEntry> entries;
    };

    TemporaryFolder dataFolder_;  // declared first: outlives the application
    std::shared_ptr<Capture> capture_;
    int sinkId_ = 0;
    std::unique_ptr<Application> app_;
};

}  // namespace Platform::Engine::Tests
