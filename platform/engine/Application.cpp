/*
 * Owns the engine's services, its clocks and the frame loop, for one application at a time. Start
 * runs the start-up hooks around the loading of the first scene; then Step, driven by the caller,
 * or Run, paced by real time, passes the elapsed seconds to Frame, which runs the phases of a
 * frame in a fixed order. With a manual clock the same seconds also move the wall clock, the real
 * time and the tick count, so these stay in step.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/engine/LogConsole.h"
#include "platform/engine/ObjectMessages.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/detail/DeviceState.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/Material.h"
#include "platform/tween/TweenManager.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/WallClock.h"

namespace Platform::Engine {
namespace {

// Set at the end of the constructor and cleared at the end of the destructor, so objects destroyed
// with the application can still reach it through Current.
Application* current = nullptr;

// The real-time loop never hands a frame more than this, like the engine's maximum delta time, so
// that a stall (a debugger, a suspended process) does not jump the game forward.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Keeps the low 32 bits, so the count wraps round: 2147483648 becomes −2147483648.
std::int32_t Wrap32(long long milliseconds) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long long>(milliseconds)));
}

Engine::DataFolder MakeDataFolder(const ApplicationSettings& settings) {
    return settings.DataPath.empty() ? Engine::DataFolder() : Engine::DataFolder(settings.DataPath);
}

}  // namespace

Application::Application(ApplicationSettings settings)
    : settings_(std::move(settings)), dataFolder_(MakeDataFolder(settings_)) {
    // A throw here leaves the existing application in place, since the destructor does not run for
    // an object whose constructor failed.
    if (current != nullptr) throw std::logic_error("Only one Application may exist at a time");
    if (settings_.Clock == ClockMode::Manual) {
        // A start without a kind is taken as UTC.
        const DateTime start = !settings_.StartUtc                                  ? WallClock::SystemUtcNow()
                               : settings_.StartUtc->Kind() == DateTimeKind::Local ? settings_.StartUtc->ToUniversalTime()
                                                                                   : *settings_.StartUtc;
        wallClockStart_ = start.Ticks();
        wallClockTicks_ = std::make_shared<std::atomic<std::int64_t>>(wallClockStart_);
        // The function shares ownership of the counter instead of holding this application, and
        // the counter is atomic, so a reader on another thread gets a whole value while the clock
        // moves.
        WallClock::Set([ticks = wallClockTicks_] { return DateTime(ticks->load(), DateTimeKind::Utc); });
    }
    routines_ = std::make_unique<RoutineScheduler>(*this);
    world_ = std::make_unique<detail::World>(*this);
    scenes_ = std::make_unique<SceneManager>(*world_);
    device_ = std::make_unique<detail::DeviceState>();
    device_->width = std::max(settings_.ScreenWidth, 0);
    device_->height = std::max(settings_.ScreenHeight, 0);
    device_->safeArea = Rect{0, 0, static_cast<float>(device_->width), static_cast<float>(device_->height)};
    device_->portrait = settings_.AutorotateToPortrait;
    device_->portraitUpsideDown = settings_.AutorotateToPortraitUpsideDown;
    device_->landscapeLeft = settings_.AutorotateToLandscapeLeft;
    device_->landscapeRight = settings_.AutorotateToLandscapeRight;
    realStart_ = SteadySeconds();
    Tween::TweenManager::Default().SetLogSink([](std::string_view line) { LogConsole::Warning(line); });
    current = this;
}

Application::~Application() {
    ObjectMessages::Clear();
    // Tweens animate this application's objects: they end with it, without their callbacks.
    Tween::TweenManager::Default().Reset();
    Material::ResetGlobals();
    Tween::TweenManager::Default().SetLogSink(nullptr);
    // Objects are destroyed while the scheduler and the scene manager still exist; then scenes_
    // goes before the world_ it was built on.
    world_->DestroyAll();
    routines_->Clear();
    scenes_.reset();
    world_.reset();
    routines_.reset();
    preferences_.reset();
    if (wallClockTicks_) WallClock::Reset();
    current = nullptr;
}

PreferenceStore& Application::Preferences() {
    if (!preferences_) {
        preferences_ = std::make_unique<PreferenceStore>(
            dataFolder_.Path() / PreferenceStore::FileName, [](std::string_view line) { LogConsole::Warning(line); });
    }
    return *preferences_;
}

Resources& Application::Content() {
    if (!resources_) {
        resources_ = settings_.ContentPath.empty() ? std::make_unique<Resources>()
                                                   : std::make_unique<Resources>(settings_.ContentPath);
    }
    return *resources_;
}

Application& Application::Current() {
    if (current == nullptr) throw std::logic_error("No Application exists");
    return *current;
}

Application* Application::TryCurrent() { return current; }

PreferenceStore* Application::CurrentPreferences() { return current != nullptr ? &current->Preferences() : nullptr; }

void Application::AddStartupHook(StartupPhase phase, std::string name, std::function<void()> hook) {
    checker_.Check("Application");
    // phasesRun_ rises only when a phase has finished, so a hook may still add one to its own
    // phase, and the running loop reaches it.
    if (static_cast<int>(phase) < phasesRun_) {
        throw std::logic_error("The start-up hook '" + name + "' was added after its phase had run");
    }
    hooks_.push_back(Hook{phase, std::move(name), std::move(hook)});
}

void Application::RunHooks(StartupPhase phase) {
    // Hooks may add hooks of later phases; iterate by index over the growing list.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase) continue;
        // Runs a copy, because a hook that adds another can reallocate hooks_ and destroy the
        // function being executed.
        auto run = hooks_[i].run;
        try {
            run();
        } catch (...) {
            // A hook that throws is logged and the remaining ones still run.
            LogConsole::Exception(std::current_exception());
        }
    }
    phasesRun_ = static_cast<int>(phase) + 1;
}

void Application::Start(std::string_view firstScene) {
    checker_.Check("Application");
    if (started_) throw std::logic_error("The application has already started");
    // Set before the hooks run, so that a hook calling Start is refused instead of starting
    // everything again.
    started_ = true;
    scenes_->NameStartupScene(firstScene);
    RunHooks(StartupPhase::Splash);
    RunHooks(StartupPhase::Early);
    scenes_->LoadStartupScene();
    RunHooks(StartupPhase::Late);
    // Focus and pause changes made before Start were only stored; the first scene's objects learn
    // of them here.
    world_->BroadcastFocus(focused_);
    world_->BroadcastPause(paused_);
}

void Application::Step(double seconds) {
    checker_.Check("Application");
    if (quit_) return;
    if (!started_) Start();
    // Start runs hooks and loads a scene, either of which may have quit; no frame follows then.
    if (quit_) return;
    seconds = std::max(seconds, 0.0);
    MoveManualClock(seconds);
    Frame(seconds);
}

void Application::AdvanceClock(double seconds) {
    checker_.Check("Application");
    // Moves the clock without a frame, so the frame count, the delta times and the scaled time
    // stay as they are. Under a real-time clock this does nothing.
    MoveManualClock(std::max(seconds, 0.0));
}

void Application::MoveManualClock(double seconds) {
    if (settings_.Clock != ClockMode::Manual) return;
    manualClock_ += seconds;
    // Computed from the whole sum, so that rounding to ticks does not add up over many steps.
    wallClockTicks_->store(wallClockStart_ + std::llround(manualClock_ * static_cast<double>(TimeSpan::TicksPerSecond)));
}

void Application::Frame(double unscaledSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;

    frameBegin_.Invoke();
    device_->BeginFrame();
    // While this is set, Quit only leaves a request, so the remaining phases of the frame still
    // run.
    inFrame_ = true;
    scenes_->SetInFrame(true);
    world_->RunStart();
    ObjectMessages::DeliverPending();
    world_->RunUpdate();
    // Tweens move after the Update calls and before the routines and LateUpdate, which therefore
    // see this frame's tweened values.
    Tween::TweenManager::Default().Update(static_cast<float>(deltaTime_), static_cast<float>(unscaledDeltaTime_));
    routines_->RunFramePhase();
    world_->RunLateUpdate();
    routines_->RunEndOfFramePhase();
    world_->FlushDestroyed();
    inFrame_ = false;
    scenes_->SetInFrame(false);
    scenes_->RunPendingLoad();
    // Flushes again, so that what the pending load queued for destruction does not wait for the
    // next frame.
    world_->FlushDestroyed();
    frameEnd_.Invoke();
    if (quitRequested_) DoQuit();
}

int Application::Run() { return Run(RunLimits{}); }

int Application::Run(const RunLimits& limits) {
    checker_.Check("Application");
    using Clock = std::chrono::steady_clock;
    if (!started_) Start();
    const bool phone = settings_.PlatformKind == RuntimePlatform::Android ||
                       settings_.PlatformKind == RuntimePlatform::IPhonePlayer;
    const auto startedAt = Clock::now();
    auto frameLength = [&] {
        const int rate = settings_.TargetFrameRate > 0 ? settings_.TargetFrameRate : (phone ? 30 : 60);
        return std::chrono::duration<double>(1.0 / rate);
    };
    // Places the previous frame one frame length back, so the first delta is about 1/60 s at 60
    // frames a second instead of nearly zero.
    auto last = startedAt - std::chrono::duration_cast<Clock::duration>(frameLength());
    auto next = startedAt;
    long long frames = 0;
    while (!quit_) {
        const auto now = Clock::now();
        const double delta = std::min(std::chrono::duration<double>(now - last).count(), kMaximumDeltaTime);
        last = now;
        MoveManualClock(delta);
        Frame(delta);
        ++frames;
        const double elapsed = std::chrono::duration<double>(Clock::now() - startedAt).count();
        if ((limits.Frames > 0 && frames >= limits.Frames) || (limits.Seconds > 0 && elapsed >= limits.Seconds)) {
            Quit();
            break;
        }
        next += std::chrono::duration_cast<Clock::duration>(frameLength());
        const auto after = Clock::now();
        // After a late frame the schedule restarts from now; otherwise the loop would run frames
        // without sleeping until it had caught up.
        if (next < after) next = after;
        std::this_thread::sleep_until(next);
    }
    return exitCode_;
}

void Application::Quit(int exitCode) {
    checker_.Check("Application");
    // The first code other than 0 is kept, even when it comes after the quit: Quit(0), Quit(3),
    // Quit(5) ends with 3.
    if (exitCode_ == 0) exitCode_ = exitCode;
    if (quit_) return;
    if (inFrame_) {
        quitRequested_ = true;
        return;
    }
    DoQuit();
}

void Application::DoQuit() {
    if (quit_) return;
    // Set before the broadcast, so that a handler calling Quit does not start a second one.
    quit_ = true;
    world_->BroadcastQuit();
}

double Application::ClockNow() const {
    return settings_.Clock == ClockMode::Manual ? manualClock_ : SteadySeconds() - realStart_;
}

double Application::RealtimeSinceStartup() const { return ClockNow(); }

std::int32_t Application::TickCount() const {
    if (settings_.Clock == ClockMode::Manual) {
        // The small addition offsets floating-point sums that end just below a whole millisecond,
        // which floor would otherwise count as one less.
        return Wrap32(static_cast<long long>(settings_.StartTickCount) + static_cast<long long>(std::floor(manualClock_ * 1000.0 + 1e-6)));
    }
    // Counts from the steady clock's own epoch, not from the start of the application, so only
    // differences between two readings have a meaning.
    return Wrap32(static_cast<long long>(SteadySeconds() * 1000.0));
}

void Application::SetPaused(bool paused) {
    checker_.Check("Application");
    // Repeating the present state sends no message; before Start a change is stored and announced
    // there.
    if (paused_ == paused) return;
    paused_ = paused;
    if (started_) world_->BroadcastPause(paused);
}

void Application::SetFocused(bool focused) {
    checker_.Check("Application");
    if (focused_ == focused) return;
    focused_ = focused;
    if (started_) world_->BroadcastFocus(focused);
}

}  // namespace Platform::Engine
