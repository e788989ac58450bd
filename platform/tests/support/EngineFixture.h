#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/LogEntry.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TempFolder.h"

namespace Platform::Engine::Tests {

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
    ::Platform::Tests::TempFolder dataFolder_;  // declared first: outlives the application
    std::optional<LogCapture> log_;             // made by the first CaptureLog
    std::unique_ptr<Application> app_;
};

}  // namespace Platform::Engine::Tests
