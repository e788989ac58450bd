#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/TypeInfo.h"
#include "sdk/core/base/BuildFlags.h"

namespace Platform::Engine { class Application; }

namespace Lanmere::Corvane::Core::Internal {

// The SDK's start-up. The SDK has no constructor of its own: the engine's start-up hooks call the
// splash phase (before the splash screen), the early phase (before the first scene loads) and the late
// phase (after it has loaded), and the consent flow calls the post-consent phase when it ends (at
// once, from the late phase, on platforms other than Android and iOS). Each phase starts the SDK's
// services in a fixed order, one guarded step at a time (Try), so that a failing service is logged
// and reported and the next one still starts.
//
// The initializer also holds the loading screen while consent, the user id, cloud data or the store
// subscription check are still being settled (LoaderHoldRequired, polled every frame by the
// framework), and owns the load timer that ends that hold: started when the tracking-consent question
// is settled, it lets more than MAX_INITIAL_WAIT_TIME seconds of real time pass, counted from its
// start, and then times out for good. It is not checked while the app is paused, but a pause does not
// stop its clock. Process-wide state, main thread.
class Initializer {
public:
    // One guarded start-up step: a parameterless action and, for the report of its failure, the full
    // name of the type that declares it (empty when none) and the method's name.
    struct Step {
        std::string_view DeclaringType;
        std::string_view Method;
        void (*Action)() = nullptr;
    };

    Initializer() = delete;

    static constexpr float MAX_INITIAL_WAIT_TIME = 5.0f;

    // The SDK's debug-build flag: false until the splash phase copies the engine's development-build
    // flag into it. The log level, safe invocation, the test group and admin mode read it; a failure
    // before the splash phase is therefore reported, not rethrown. The flag itself lives on the SDK's
    // bottom floor (BuildFlags::IsDebug), so that those readers need not include the start-up.
    static inline bool& IsDebug = BuildFlags::IsDebug;

    // Whether the post-consent phase has run.
    static bool PostPrivacySystemsInitialized();
    static void SetPostPrivacySystemsInitialized(bool initialized);

    static void SplashInitializeSystems();
    static void EarlyInitializeSystems();
    static void LateInitializeSystems();
    // At most once per process; a nested or later call does nothing.
    static void PostPrivacyInitializeSystems();
    // The end of a run, after the last frame and the last saves, while the application lives: the
    // services that hold on to other services end in the reverse order of their start, so that none
    // is left for the destruction of the process's static objects, whose order is not ours (the ad
    // layer's banner areas would then reach the ad penalty's listeners after they are gone). Guarded
    // steps as at start.
    static void ShutdownSystems();

    // Runs the step. When it throws, logs under "DATA", as an error, "<type>.<method> method is
    // broken:\n" followed by the exception as the engine renders a caught one, reports the exception to
    // crash reporting, and returns: nothing is rethrown.
    // Notes the step in StepsRun and runs it as a GuardedStep.
    static void Try(const Step& step);
    template <class T>
    static Step StepOf(std::string_view method, void (*action)()) {
        return Step{Platform::TypeOf<T>().FullName(), method, action};
    }

    // Whether the SDK still holds the loading screen: while the load timer has time left and the
    // consent flow, a user-id request, a cloud-data request or the subscription check holds it (asked
    // in that order, stopping at the first that does). Once it answers false it stops the load timer.
    static bool LoaderHoldRequired();

    // Starts the load timer on the SDK's routine host, once per process: a later call, also after a
    // stop, does nothing.
    static void StartLoadTimer();
    // Stops a load timer that was ever started and logs "Load Timer stopped" (every time).
    static void StopLoadTimer();
    // Seconds measured by the load timer at its last check.
    static float PassedLoadTime();
    // False once the load timer has timed out: the loading screen may no longer be held.
    static bool HasTimeToLoad();

    // The engine's start-up hooks: the splash, early and late phases, in the application's phases of
    // those names.
    static void AddStartupHooks(Platform::Engine::Application& application);

    // The steps run so far, as "<type>.<method>", in order (tests and the admin panel).
    static const std::vector<std::string>& StepsRun();

    // Test fixtures: every flag, the timer and the record of steps back to the process's start.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core::Internal

// A guarded step of a static member function: CORVANE_STEP(Lanmere::Corvane::Core::ConnectionListener, Init).
#define CORVANE_STEP(Class, Method) ::Lanmere::Corvane::Core::Internal::Initializer::StepOf<Class>(#Method, &Class::Method)
