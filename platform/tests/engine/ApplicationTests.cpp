/*
 * Checks how an application starts, runs frames, keeps time and quits, using the fixture's App()
 * as the application under test. Step(seconds) runs one frame and moves the clocks with it,
 * whereas AdvanceClock moves real time without a frame. Restart ends the application and begins
 * another, with changed settings where a test needs them. Hooks and components write into a shared
 * list or journal, and the tests compare its order, so a change in hook order shows up here as a
 * failed match.
 */
#include "platform/engine/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/WallClock.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tests/support/HookRecorder.h"
#include "platform/tween/TweenManager.h"

namespace Platform::Engine {
namespace {

using ::testing::ElementsAre;
using ApplicationTest = Tests::EngineFixture;

// The active scene's name is already "First" while Early hooks run, although the scene's own
// function is called after them. Loaded listeners come after that function, and Late hooks close
// the sequence.
TEST_F(ApplicationTest, StartupHooksRunInPhaseOrderAroundTheFirstScene) {
    std::vector<std::string> order;
    App().Scenes().Register("First", [&] { order.push_back("scene:" + App().Scenes().ActiveSceneName()); });
    // Added out of phase order on purpose; within a phase the order of adding holds.
    App().AddStartupHook(StartupPhase::Late, "late", [&] { order.push_back("late"); });
    App().AddStartupHook(StartupPhase::Early, "early1", [&] { order.push_back("early1:" + App().Scenes().ActiveSceneName()); });
    App().AddStartupHook(StartupPhase::Splash, "splash", [&] { order.push_back("splash"); });
    App().AddStartupHook(StartupPhase::Early, "early2", [&] { order.push_back("early2"); });
    auto loaded = App().Scenes().OnSceneLoaded([&](const std::string& name) { order.push_back("loaded:" + name); });

    App().Start("First");

    EXPECT_THAT(order, ElementsAre("splash", "early1:First", "early2", "scene:First", "loaded:First", "late"));
    // Hooks are accepted only until Start has run; afterwards adding one throws instead of keeping
    // a hook that would not be called.
    EXPECT_THROW(App().AddStartupHook(StartupPhase::Early, "too late", [] {}), std::logic_error);
}

TEST_F(ApplicationTest, ThrowingHookIsLoggedAndTheNextOneRuns) {
    CaptureLog();
    bool ran = false;
    // The exception must be caught around the single hook: if it left Start, the test would fail
    // here and "next" would not run.
    App().AddStartupHook(StartupPhase::Early, "broken", [] { throw std::runtime_error("boom"); });
    App().AddStartupHook(StartupPhase::Early, "next", [&] { ran = true; });
    App().Start();
    EXPECT_TRUE(ran);
    // The logged text is the exception's type, written with a dot in place of the double colon,
    // then its message.
    EXPECT_TRUE(Logged(LogType::Exception, "std.runtime_error: boom"));
}

TEST_F(ApplicationTest, ObjectsMadeBeforeTheFirstSceneBelongToIt) {
    App().Scenes().Register("Loader", [] {});
    App().Scenes().Register("Menu", [] {});
    GameObject* early = nullptr;
    GameObject* kept = nullptr;
    // An Early hook runs before the scene's function, yet what it creates is counted as part of
    // the first scene and goes away with it on the next load.
    App().AddStartupHook(StartupPhase::Early, "make", [&] {
        early = &GameObject::Create("early");
        kept = &GameObject::Create("kept");
        kept->SurviveSceneLoads();
    });
    App().Start("Loader");
    // The raw pointer must not be read once the scene is replaced. The ObjectRef can still be
    // asked, and compares equal to nullptr when its object is destroyed.
    ObjectRef<GameObject> earlyRef(early);
    EXPECT_EQ(early->SceneName(), "Loader");
    EXPECT_EQ(kept->SceneName(), "DontDestroyOnLoad");
    App().Scenes().LoadScene("Menu");
    EXPECT_EQ(earlyRef, nullptr);
    EXPECT_FALSE(kept->IsDestroyed());
}

TEST_F(ApplicationTest, TimeScaleSlowsScaledTimeOnly) {
    Step(0.5);
    App().SetTimeScale(0.5);
    Step(1.0);
    EXPECT_DOUBLE_EQ(App().DeltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(App().UnscaledDeltaTime(), 1.0);
    EXPECT_DOUBLE_EQ(App().Time(), 1.0);
    EXPECT_DOUBLE_EQ(App().UnscaledTime(), 1.5);
    // Scale zero freezes scaled time at 1.0, but the frame still runs: it is counted, and unscaled
    // time goes from 1.5 to 3.5.
    App().SetTimeScale(0);
    Step(2.0);
    EXPECT_DOUBLE_EQ(App().Time(), 1.0);
    EXPECT_DOUBLE_EQ(App().UnscaledTime(), 3.5);
    EXPECT_EQ(App().FrameCount(), 3);
}

// The frame drives the process's tween manager on scaled and unscaled time; the application's end
// ends its tweens, and the tween library's lines reach the log console meanwhile.
TEST_F(ApplicationTest, FramesDriveTweensAndTheirEndEndsThem) {
    CaptureLog();
    // The setters hold the pair by shared pointer because the tweens live in a process-wide
    // manager and may not refer to the test's locals after it returns.
    auto values = std::make_shared<std::pair<float, float>>(0.0f, 0.0f);
    auto& tweens = Tween::TweenManager::Default();
    tweens.Value<float>(0.0f, 1.0f, 1.0f, [values](float v) { values->first = v; }).SetEase(Tween::Ease::Linear);
    Tween::Tweener unscaled = tweens.Value<float>(0.0f, 1.0f, 2.0f, [values](float v) { values->second = v; })
                                  .SetEase(Tween::Ease::Linear)
                                  .SetUpdate(true);
    // Both tweens reach 0.5 by different routes: 0.5 scaled seconds of a one-second tween, and 1.0
    // unscaled second of a two-second one.
    App().SetTimeScale(0.5);
    Step(1.0);
    EXPECT_FLOAT_EQ(values->first, 0.5f);
    EXPECT_FLOAT_EQ(values->second, 0.5f);
    tweens.Log("a tween line");
    EXPECT_TRUE(Logged(LogType::Warning, "a tween line"));
    // The unscaled tween is only half way, so its end here comes from the application ending and
    // not from completion.
    Restart();
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(ApplicationTest, ClockMovesWithoutFramesButFrameTimesDoNot) {
    Step(1.0);
    // Real time and the millisecond tick count move at once, to 1801 s and 1801000. Frame time
    // stays at 1.0, as no frame has run.
    App().AdvanceClock(1800.0);
    EXPECT_DOUBLE_EQ(App().RealtimeSinceStartup(), 1801.0);
    EXPECT_DOUBLE_EQ(App().UnscaledTime(), 1.0);
    EXPECT_EQ(App().TickCount(), 1801000);
    Step(0.25);
    // The half hour between frames is not charged to the next one: its delta is the 0.25 given to
    // Step, not 1800.25.
    EXPECT_DOUBLE_EQ(App().UnscaledDeltaTime(), 0.25);
    EXPECT_EQ(App().TickCount(), 1801250);
}

TEST_F(ApplicationTest, TickCountWrapsAt32Bits) {
    auto settings = TestSettings();
    settings.StartTickCount = std::numeric_limits<std::int32_t>::max() - 5;
    Restart(settings);
    EXPECT_EQ(App().TickCount(), std::numeric_limits<std::int32_t>::max() - 5);
    // Ten milliseconds on, five ticks reach the maximum, the sixth lands on the minimum and the
    // last four give minimum + 4.
    App().AdvanceClock(0.010);
    EXPECT_EQ(App().TickCount(), std::numeric_limits<std::int32_t>::min() + 4);
}

TEST_F(ApplicationTest, PauseFocusAndQuitReachComponentsWithTheInitialNotice) {
    auto journal = std::make_shared<Tests::Journal>();
    // Made in a startup hook so that the component exists when Start sends the initial focus and
    // pause notices, which follow Awake and OnEnable.
    App().AddStartupHook(StartupPhase::Early, "make", [&] {
        GameObject::Create("hub").AddComponent<Tests::HookRecorder>(journal, "hub");
    });
    App().Start();
    EXPECT_THAT(journal->Take(), ElementsAre("hub.Awake", "hub.OnEnable", "hub.Focus(1)", "hub.Pause(0)"));

    App().SetPaused(true);
    App().SetPaused(true);  // no change, no notice
    App().SetFocused(false);
    App().SetPaused(false);
    EXPECT_THAT(journal->Take(), ElementsAre("hub.Pause(1)", "hub.Focus(0)", "hub.Pause(0)"));

    // Outside a frame Quit takes effect within the call, so both the flag and the component's
    // notice can be checked straight away.
    App().Quit();
    EXPECT_TRUE(App().HasQuit());
    EXPECT_THAT(journal->Take(), ElementsAre("hub.Quit"));
    Step();  // the loop has ended: no more frames
    EXPECT_TRUE(journal->Take().empty());
    EXPECT_EQ(App().FrameCount(), 0);
}

// A component that asks to quit from its Update (with that exit code).
class Quitter : public Cloneable<Quitter> {
public:
    explicit Quitter(std::shared_ptr<Tests::Journal> journal, int exitCode = 0)
        : journal_(std::move(journal)), exitCode_(exitCode) {}

protected:
    // The entry is added after the call to Quit, which shows that Quit returns and lets the rest
    // of the frame go on.
    void Update() override {
        Application::Current().Quit(exitCode_);
        journal_->Add("asked");
    }
    void LateUpdate() override { journal_->Add("late"); }
    void OnApplicationQuit() override { journal_->Add("quit"); }

private:
    std::shared_ptr<Tests::Journal> journal_;
    int exitCode_;
};

// LateUpdate still runs after the request; the quit notice waits until the frame's hooks are done.
TEST_F(ApplicationTest, QuitDuringAFrameHappensAtItsEnd) {
    auto journal = std::make_shared<Tests::Journal>();
    GameObject::Create("q").AddComponent<Quitter>(journal);
    Step();
    EXPECT_THAT(journal->Take(), ElementsAre("asked", "late", "quit"));
}

TEST_F(ApplicationTest, RunStopsAfterTheFrameLimitAndQuits) {
    auto settings = TestSettings();
    settings.Clock = ClockMode::RealTime;
    // With the real clock, a high frame rate keeps the test short.
    settings.TargetFrameRate = 1000;
    Restart(settings);
    auto journal = std::make_shared<Tests::Journal>();
    App().Start();
    GameObject::Create("r").AddComponent<Tests::HookRecorder>(journal, "r");
    EXPECT_EQ(App().Run({.Frames = 3}), 0);
    EXPECT_EQ(App().FrameCount(), 3);
    EXPECT_TRUE(App().HasQuit());
    // Only the last entry is compared: the quit notice has to come after whatever the three frames
    // recorded.
    EXPECT_EQ(journal->Lines.back(), "r.Quit");
    EXPECT_GT(App().RealtimeSinceStartup(), 0.0);
}

TEST_F(ApplicationTest, RunReturnsTheExitCodeAQuitAskedFor) {
    auto settings = TestSettings();
    settings.Clock = ClockMode::RealTime;
    settings.TargetFrameRate = 1000;
    Restart(settings);
    auto journal = std::make_shared<Tests::Journal>();
    App().Start();
    GameObject::Create("q").AddComponent<Quitter>(journal, 4);
    // The frame limit's own quit, at the end of the same frame, keeps the code.
    EXPECT_EQ(App().Run({.Frames = 1}), 4);
    EXPECT_EQ(App().ExitCode(), 4);
    // A further Quit without a code leaves the earlier 4 in place.
    App().Quit();
    EXPECT_EQ(App().ExitCode(), 4);
}

TEST_F(ApplicationTest, PlatformFactsAreSettings) {
    EXPECT_EQ(App().Settings().PlatformKind, RuntimePlatform::Android);
    EXPECT_FALSE(App().Settings().IsEditor);
    // Settings() hands out the live settings, so the change is seen through Application::Current()
    // as well.
    App().Settings().PlatformKind = RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(Application::Current().Settings().PlatformKind, RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ParseRuntimePlatform("LinuxPlayer"), RuntimePlatform::LinuxPlayer);
    // Parsing wants the enumerator's own name; a looser spelling yields no value instead of a
    // guess.
    EXPECT_EQ(ParseRuntimePlatform("linux"), std::nullopt);
    EXPECT_EQ(RuntimePlatformName(RuntimePlatform::Android), "Android");
}

}  // namespace
}  // namespace Platform::Engine

namespace Platform::Engine {
namespace {

TEST_F(ApplicationTest, ManualClockIsTheWallClockAndTheDataFolderIsTheFixtures) {
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 5, 12, 0, 0, DateTimeKind::Utc));
    Step(0.5);
    // Frame time and clock advances add up in the wall clock: noon plus 0.5 s plus 3600 s is
    // 13:00:00.500.
    App().AdvanceClock(3600.0);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 5, 13, 0, 0, 500, DateTimeKind::Utc));
    EXPECT_EQ(App().Data().Path(), DataFolder());
    auto settings = TestSettings();
    settings.Clock = ClockMode::RealTime;
    Restart(settings);
    // Under the real clock DateTime must read the system's time again, so the manual replacement
    // has to be gone after the restart.
    EXPECT_FALSE(WallClock::IsReplaced());
}

}  // namespace
}  // namespace Platform::Engine

namespace Platform::Engine {
namespace {

using ApplicationStorageTest = Tests::EngineFixture;

TEST_F(ApplicationStorageTest, PreferencesLiveInTheDataFolderAndSurviveARestart) {
    App().Preferences().SetInt("Counter", 7);
    // The file exists right after SetInt, with no separate save call.
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / PreferenceStore::FileName));
    Restart();
    EXPECT_EQ(App().Preferences().GetInt("Counter", 0), 7);
}

}  // namespace
}  // namespace Platform::Engine
