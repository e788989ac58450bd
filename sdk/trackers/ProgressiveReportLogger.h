#pragma once

#include <cstdint>
#include <string_view>

namespace Lanmere::Corvane::GameData {

// Sends a snapshot of the installation's health, "progressive_report", when the player's progress
// reaches one of the configuration's ProgressiveReportLevels: the storage of the app and of its
// preference files, the ad counts, the time spent, and the offline and watched-interstitial
// ratios. Nothing is sent while the device gives no sizes. Main thread.
class ProgressiveReportLogger {
public:
    ProgressiveReportLogger() = delete;

    // Start-up step (late phase): follows the progress.
    static void Init();
    static void OnProgressAction(std::int32_t progress);
    // Builds and sends the report (14 parameters, 16 with a substitute preference file).
    static void LogSummary();

    // Test fixtures: stops following the progress.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData
