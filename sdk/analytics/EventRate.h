#pragma once

namespace Lanmere::Corvane::GameData::Internal {

// The analytics event sampling rates. This build has no sampling tables: every event is sent, and
// Init (the start-up step that would read the rates from remote configuration) only notes its call.
// Main thread.
class EventRate {
public:
    EventRate() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData::Internal
