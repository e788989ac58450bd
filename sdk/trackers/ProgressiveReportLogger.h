#pragma once

namespace Lanmere::Corvane::GameData {

// Installation health reports at progress milestones. This build sends none; Init (the late start-up
// step) only notes its call.
// Main thread.
class ProgressiveReportLogger {
public:
    ProgressiveReportLogger() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
