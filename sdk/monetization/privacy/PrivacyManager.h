#pragma once

#include <functional>

#include "platform/engine/RoutineHandle.h"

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
    // Starts the consent flow as a routine on the SDK's routine host and returns its handle; the
    // flow ends when the routine does. With no consent services the flow asks nothing and ends in
    // the next frame (tests may make it last longer). isRevisiting: the player opened the consent
    // choice again from the settings.
    static Platform::Engine::RoutineHandle AskConsentAsync(bool isRevisiting);
    // Test fixtures: how many frames the consent flow lasts (1 unless set).
    static void SetConsentFramesForTests(int frames);
    // Whether the consent flow still holds the loading screen: never.
    static bool LoaderHoldRequired();
    // Test fixtures: the answer of LoaderHoldRequired (none: the neutral answer).
    static void SetLoaderHoldForTests(std::function<bool()> answer);
};

}  // namespace Lanmere::Corvane::Privacy
