#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/RuntimePlatform.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/runtime/DateTime.h"

namespace Platform::Engine {

// Where the application's clock comes from: a manual clock that only Step and AdvanceClock move
// (tests), or the machine's monotonic clock (the game's real-time loop).
enum class ClockMode {
    Manual,
    RealTime,
};

// The platform facts the engine reports, and how its clock runs. The system reads these as the
// engine's constants; here they are settings so that the game's options and the tests can choose them.
// They may be changed on a live application (Application::Settings()); the clock mode, the start
// of the manual clock and the data folder are read once, when the application is made.
struct ApplicationSettings {
    RuntimePlatform PlatformKind = RuntimePlatform::Android;  // the device kind reported
    bool IsEditor = false;                                    // never running inside an editor
#ifdef NDEBUG
    bool IsDevelopmentBuild = false;  // the engine's development-build flag
#else
    bool IsDevelopmentBuild = true;  // the engine's development-build flag
#endif
    std::string CompanyName = "Lanmere";         // the maker's name
    std::string ProductName = "Sovi";            // the application's product name
    std::string Version = "1.0.0";               // the application's version text
    std::string Identifier = "com.lanmere.sovi";  // the application id
    SystemLanguage Language = SystemLanguage::English;  // the device's language
    ClockMode Clock = ClockMode::Manual;         // manual clock (tests) or the machine's clock
    int TargetFrameRate = -1;                    // -1: the platform's default (30 on phones, 60 else)
    float RenderScale = 1.0f;                    // the render pipeline's scale of the drawn resolution
    std::int32_t StartTickCount = 0;             // manual clock: the tick counter at start-up
    std::optional<DateTime> StartUtc;            // manual clock: the wall clock at start-up (none: now)
    std::filesystem::path DataPath;              // the data folder (empty: DataFolder::DefaultPath())
    std::filesystem::path ContentPath;           // packaged resources (empty: Resources::DefaultContentFolder())
    int ScreenWidth = 1080;                      // the screen in pixels at start-up (a phone held upright)
    int ScreenHeight = 1920;
    float ScreenDpi = 420;                       // the screen's dots per inch
    // The app's own orientation configuration: the rotations it allows itself at start-up.
    bool AutorotateToPortrait = true;
    bool AutorotateToPortraitUpsideDown = true;
    bool AutorotateToLandscapeLeft = true;
    bool AutorotateToLandscapeRight = true;
};

}  // namespace Platform::Engine
