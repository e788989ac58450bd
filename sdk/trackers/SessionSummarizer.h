#pragma once

namespace Lanmere::Corvane::GameData {

// The per-session summary of revenue, ad and play time. This build keeps no summary; Init (the late
// start-up step) only notes its call.
// Main thread.
class SessionSummarizer {
public:
    SessionSummarizer() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
