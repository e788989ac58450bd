#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ApplicationSettings.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/MainThreadChecker.h"
#include "platform/engine/StartupPhase.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/detail/CallbackList.h"

namespace Platform::Engine {

class PreferenceStore;
class Resources;
class RoutineScheduler;
class SceneManager;
namespace detail {
struct DeviceState;
class World;
}

// The engine's application: its settings (platform facts), its clock and frame loop, start-up hooks,
// pause, focus and quit, and the world of objects, scenes and routines. One exists at a time
// (Current()); app/main and the test fixture own it, and destroying it destroys every object.
//
// One frame (Step or one turn of Run): the clock moves on; components not yet started Start; every
// component Updates; routines waiting for a frame, time, a condition or an operation go on; every
// component LateUpdates; routines waiting for the end of the frame go on; destroyed objects are freed;
// a scene load asked for during the frame happens; a quit asked for during the frame happens.
//
// Time: Time() and DeltaTime() are scaled by TimeScale(); UnscaledTime() and UnscaledDeltaTime() are
// not. With the manual clock, Step(s) makes a frame of s seconds and AdvanceClock(s) moves the clock
// without a frame (time spent in the background); RealtimeSinceStartup() and TickCount() follow the
// clock, not the frames. TickCount() is a 32-bit millisecond counter that wraps like the runtime's.
// While an application on the manual clock lives, it is also the process's wall clock
// (Platform::WallClock, behind DateTime::UtcNow and Now): it starts at Settings().StartUtc, or at the
// system's time when none is given, and moves with the manual clock.
// Main thread only (asserted in debug builds).
class Application {
public:
    // What ends Run besides Quit: a number of frames or of seconds (0: no limit).
    struct RunLimits {
        long long Frames = 0;
        double Seconds = 0;
    };

    explicit Application(ApplicationSettings settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live application; throws std::logic_error when there is none.
    static Application& Current();
    static Application* TryCurrent();

    ApplicationSettings& Settings() { return settings_; }
    const ApplicationSettings& Settings() const { return settings_; }
    // The folder of the app's persistent files (Settings().DataPath, else the default one).
    const Engine::DataFolder& Data() const { return dataFolder_; }
    // The key-value preference store of the app, PreferenceStore::FileName in the data folder, opened
    // at the first call (its problems go to the log console).
    PreferenceStore& Preferences();
    // The live application's preference store, or null when no application runs.
    static PreferenceStore* CurrentPreferences();
    // The packaged resources (Settings().ContentPath, else Resources::DefaultContentFolder()).
    Resources& Content();

    // Start-up. A hook is added before Start; one added for a phase that has already run throws
    // std::logic_error. A throwing hook is logged as an exception and the next one runs.
    void AddStartupHook(StartupPhase phase, std::string name, std::function<void()> hook);
    // Runs the Splash and Early hooks, loads `firstScene` (none when empty; objects made by the hooks
    // belong to it), runs the Late hooks, then sends every component focus true and pause false.
    void Start(std::string_view firstScene = {});
    bool IsStarted() const { return started_; }

    // One frame of `seconds` (the manual clock moves by as much). Starts the application first when
    // it has not started; does nothing once it has quit.
    void Step(double seconds);
    // Moves the manual clock without running a frame.
    void AdvanceClock(double seconds);
    // The real-time loop: frames at the target frame rate until Quit or a limit, which quits.
    // Starts the application first when needed. Returns the process exit code: ExitCode().
    int Run(const RunLimits& limits);
    int Run();
    // Sends OnApplicationQuit to every component and ends the loop, at the end of the current frame
    // when called during one, at once otherwise. Later frames do not run. Quit() ends the run with
    // exit code 0; Quit(exitCode) with that code, which a later quit with 0 (a frame limit, a
    // signal) does not undo.
    void Quit() { Quit(0); }
    void Quit(int exitCode);
    bool HasQuit() const { return quit_; }
    // The exit code the quits asked for: the first one other than 0, else 0.
    int ExitCode() const { return exitCode_; }

    // Frames per second of the real-time loop; -1 is the platform's default (30 on phones, 60 else).
    int TargetFrameRate() const { return settings_.TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { settings_.TargetFrameRate = framesPerSecond; }

    double Time() const { return time_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double TimeScale() const { return timeScale_; }
    // Negative scales are taken as 0.
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double RealtimeSinceStartup() const;
    // Frames run so far (0 before the first frame, 1 during it).
    long long FrameCount() const { return frameCount_; }
    std::int32_t TickCount() const;

    // Pause and focus, as the operating system reports them (the window, or a test). Components hear
    // of changes only (OnApplicationPause, OnApplicationFocus).
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }
    bool IsInFrame() const { return inFrame_; }

    // The display's hooks: called at the beginning of every frame, before its input is read (the
    // window hands over its events), and at its end, after everything moved (the window draws).
    Subscription OnFrameBegin(std::function<void()> listener) { return frameBegin_.Add(std::move(listener)); }
    Subscription OnFrameEnd(std::function<void()> listener) { return frameEnd_.Add(std::move(listener)); }

    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() const { return *routines_; }
    detail::World& World() const { return *world_; }
    // The screen and keyboard state behind Screen and Input.
    detail::DeviceState& Device() const { return *device_; }

private:
    void Frame(double unscaledSeconds);
    void RunHooks(StartupPhase phase);
    void DoQuit();
    double ClockNow() const;
    void MoveManualClock(double seconds);

    struct Hook {
        StartupPhase phase;
        std::string name;
        std::function<void()> run;
    };

    ApplicationSettings settings_;
    Engine::DataFolder dataFolder_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<Resources> resources_;
    MainThreadChecker checker_;
    std::unique_ptr<RoutineScheduler> routines_;  // outlives the world, which stops routines
    std::unique_ptr<detail::World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<detail::DeviceState> device_;
    std::vector<Hook> hooks_;
    detail::CallbackList<> frameBegin_;
    detail::CallbackList<> frameEnd_;
    int phasesRun_ = 0;  // how many start-up phases have run
    bool started_ = false;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
    bool paused_ = false;
    bool focused_ = true;
    double manualClock_ = 0;
    std::int64_t wallClockStart_ = 0;
    std::shared_ptr<std::atomic<std::int64_t>> wallClockTicks_;  // manual clock: UTC ticks of now
    double realStart_ = 0;
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double timeScale_ = 1;
    long long frameCount_ = 0;
};

}  // namespace Platform::Engine
