#pragma once

namespace Platform::Engine {

// When a start-up hook runs. Application::Start runs every Splash hook, then every Early hook, then
// loads the first scene, then runs every Late hook; within a phase, hooks run in the order added.
enum class StartupPhase {
    Splash,  // before the splash screen
    Early,   // before the first scene loads
    Late,    // after the first scene has loaded
};

}  // namespace Platform::Engine
