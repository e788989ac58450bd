#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/LogEntry.h"
#include "platform/tests/support/LogCapture.h"
#include "platform/tests/support/TempFolder.h"

namespace Lanmere::Corvane::Tests {

// The SDK tests' name for the platform's temporary folder.
using TemporaryFolder = Platform::Tests::TempFolder;

// The base of SDK tests that need the engine: an application on a manual clock (Android, English,
// a temporary data folder that outlives it, the wall clock starting on Monday 2024-03-04 at
// 10:00:00 UTC), the SDK's process-wide state reset before and after each test (service locator,
// logger, debug flag, admin mode, callback hub, routine host, main-thread queue, connectivity,
// periodic updates, pause tracking, sessions, user data, analytics and remote-configuration
// records, device placeholders, configuration assets, localisation, deep links, attribution
// records, full-screen ad records, the banner placeholders' kept requests; the network reads as
// reachable), and the engine's log captured from the start (not echoed to stderr). The application is started by the first Step.
class CorvaneFixture : public ::testing::Test {
protected:
    CorvaneFixture();
    ~CorvaneFixture() override;

    // The settings a fresh fixture application gets (its data folder is the fixture's).
    Platform::Engine::ApplicationSettings TestSettings() const;
    // Clears every SDK static; the next use of a service creates it afresh.
    static void ResetSdk();

    Platform::Engine::Application& App() { return *app_; }
    void Step(double seconds = 1.0 / 60.0) { app_->Step(seconds); }
    void StepFrames(int frames, double seconds = 1.0 / 60.0);
    // Moves the clocks without a frame (time spent with the app away).
    void AdvanceClock(double seconds) { app_->AdvanceClock(seconds); }
    // A fresh application (the old one is destroyed first); SDK statics are kept.
    void Restart();
    void Restart(Platform::Engine::ApplicationSettings settings);
    const std::filesystem::path& DataFolder() const { return dataFolder_.Path(); }

    // Every entry of the engine's console so far.
    std::vector<Platform::Engine::LogEntry> Entries() const;
    // The first lines ("CORVANE/TAG: message", without the time line) of the SDK's entries of a type.
    std::vector<std::string> SdkLines(Platform::Engine::LogType type) const;
    // Every first line of the SDK's entries, whatever their type.
    std::vector<std::string> SdkLines() const;
    // Entries of a type with exactly this text.
    int CountEntries(Platform::Engine::LogType type, std::string_view message) const;
    void ClearLog();

private:
    TemporaryFolder dataFolder_{"sovi-sdk-test"};             // declared first: outlives the application
    std::optional<Platform::Engine::Tests::LogCapture> log_;  // made after the SDK reset, gone after the last
    std::unique_ptr<Platform::Engine::Application> app_;
};

// The first line of an entry's text (an SDK line's second line is its time).
std::string FirstLine(std::string_view text);

}  // namespace Lanmere::Corvane::Tests
