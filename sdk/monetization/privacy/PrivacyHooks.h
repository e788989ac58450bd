#pragma once

namespace Lanmere::Corvane::Privacy {

// What the consent flow asks of the SDK's start-up above it without including it: starting the load
// timer (Initializer::StartLoadTimer) and running the post-consent phase when the flow ends
// (Initializer::PostPrivacyInitializeSystems). Filled in once, when the SDK's types are registered
// (Lanmere::Corvane::RegisterTypes); until then both do nothing. Main thread.
class PrivacyHooks {
public:
    PrivacyHooks() = delete;

    static inline void (*StartLoadTimer)() = nullptr;
    static inline void (*PostPrivacyInitializeSystems)() = nullptr;
};

}  // namespace Lanmere::Corvane::Privacy
