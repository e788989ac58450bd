#pragma once

#include <functional>

namespace Lanmere::Corvane::Privacy {

// The consent flow. This build has no consent services, so nothing needs asking: Init (the start-up
// step) notes its call and settles the tracking-consent question at once, which starts the SDK's
// load timer (Initializer::StartLoadTimer), and the flow ends in the next frame, which runs the
// post-consent start-up phase (Initializer::PostPrivacyInitializeSystems) after the start-up that
// called Init is over. The loader is never held for consent. Main thread.
class PrivacyManager {
public:
    PrivacyManager() = delete;

    static void Init();
    // Whether the consent flow still holds the loading screen: never.
    static bool LoaderHoldRequired();
    // Test fixtures: the answer of LoaderHoldRequired (none: the neutral answer).
    static void SetLoaderHoldForTests(std::function<bool()> answer);
};

}  // namespace Lanmere::Corvane::Privacy
