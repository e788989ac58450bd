#pragma once

namespace Lanmere::Corvane::Privacy {

// What the consent flow asks of the SDK's start-up above it without including it: starting the load
// timer (Initializer::StartLoadTimer), whether it still has time (Initializer::HasTimeToLoad) and how
// long it has run (Initializer::PassedLoadTime), and running the post-consent phase when the flow
// ends (Initializer::PostPrivacyInitializeSystems). Filled in once, when the SDK's types are
// registered (Lanmere::Corvane::RegisterTypes); until then the actions do nothing, the timer has time
// and has run 0 s. Main thread.
class PrivacyHooks {
public:
    PrivacyHooks() = delete;

    static inline void (*StartLoadTimer)() = nullptr;
    static inline bool (*HasTimeToLoad)() = nullptr;
    static inline float (*PassedLoadTime)() = nullptr;
    static inline void (*PostPrivacyInitializeSystems)() = nullptr;
};

}  // namespace Lanmere::Corvane::Privacy
