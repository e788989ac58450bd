#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolders.h"
#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/GameScenes.h"
#include "game/core/endgame/EndGameView.h"
#include "game/core/endgame/EndGameViewController.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/wheel/WheelView.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/Finger.h"
#include "game/tutorial/TutorialLevelIntroController.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/monetization/ads/Ads.h"

// A first launch: from the application's start in a fresh data folder (the loader, the language and
// consent steps of a new player, the tutorial level's scene with every installer) to the end of the
// first frame on which the intro's timeline runs, in the whole program on a manual clock at 60
// frames a second on a 390 x 844 screen (wall time, median of the repetitions).
namespace {

// Leaves no trace of a first start for the next repetition: the SDK's ad and save state, and the
// data folder it ran in.
void ForgetFirstStart(const std::filesystem::path& folder) {
    Lanmere::Corvane::Monetization::Ads::ResetForTests();
    Lanmere::Corvane::Core::PersistentData::WaitForSaves();
    Lanmere::Corvane::Core::PersistentData::ResetForTests();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

bool IntroRuns() {
    if (Platform::Engine::Application::Current().Scenes().ActiveSceneName() != "TutorialLevel") return false;
    const auto& children = Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts();
    if (children.empty()) return false;
    auto* intro = children.front()->Resolve<Game::TutorialLevelIntroController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID,
                                                                                false);
    return intro != nullptr && intro->view() != nullptr && !intro->view()->Timeline().IsEmpty();
}

void BM_FirstLaunchToFirstIntroFrame(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    for (auto _ : state) {
        const std::string folder = FreshBenchFolder("sovi-intro-bench");
        bool reached = false;
        const auto start = std::chrono::steady_clock::now();
        {
            Platform::Engine::Application app(ManualClockSettings(folder));
            Game::RegisterScenes(app.Scenes());
            Lanmere::Corvane::Core::Internal::Initializer::AddStartupHooks(app);
            Lanmere::Tandrel::RootContextCreator::AddStartupHook(app);
            app.Start("Loader");
            Platform::Engine::Screen::SetResolution(390, 844);
            for (int i = 0; i < 1200 && !reached; ++i) {
                app.Step(1.0 / 60.0);
                reached = IntroRuns();
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        ForgetFirstStart(folder);
        if (!reached) state.SkipWithError("the intro did not start");
    }
}
BENCHMARK(BM_FirstLaunchToFirstIntroFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(FixedCount(9, 1))
    ->ReportAggregatesOnly(true);

// The tutorial level's first start to its end, as a new player plays it: from the application's
// start in a fresh data folder through the loader, the whole intro and the level, its three words
// spelled through the wheel's touch input, to the first frame of the end-of-level screen; each
// frame stepped at 60 a second on a manual clock and drawn off-screen on a 390 x 844 screen. The
// iteration's time is the whole run; the counters give its frames, the median and the worst frame
// (step and draw) in microseconds.
Lanmere::Tandrel::Context* FirstStartUI() {
    if (Platform::Engine::Application::Current().Scenes().ActiveSceneName() != "TutorialLevel") return nullptr;
    const auto& children = Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts();
    return children.empty() ? nullptr : children.front();
}

template <class T>
T* FirstStartService(Lanmere::Tandrel::Context* ui, std::size_t child) {
    if (ui == nullptr || ui->ChildContexts().size() <= child) return nullptr;
    return ui->ChildContexts().at(child)->Resolve<T>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false);
}

bool EndScreenShows() {
    Lanmere::Tandrel::Context* ui = FirstStartUI();
    auto* controller = ui != nullptr ? ui->Resolve<Game::EndGameViewController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)
                                     : nullptr;
    Game::EndGameView* screen = controller != nullptr ? controller->view() : nullptr;
    return screen != nullptr && screen->GetGameObject().ActiveInHierarchy();
}

void BM_FirstStartFromTheLoaderToTheEndScreen(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    Game::CanvasOrderHelper::AddEngineSortingLayers();
    for (auto _ : state) {
        const std::string folder = FreshBenchFolder("sovi-first-start-bench");
        bool reached = false;
        std::vector<double> frames;
        const auto start = std::chrono::steady_clock::now();
        {
            Platform::Engine::Application app(ManualClockSettings(folder));
            Game::RegisterScenes(app.Scenes());
            Lanmere::Corvane::Core::Internal::Initializer::AddStartupHooks(app);
            Lanmere::Tandrel::RootContextCreator::AddStartupHook(app);
            app.Start("Loader");
            Platform::Engine::Screen::SetResolution(390, 844);
            Platform::Display::OffscreenDisplay display(390, 844);
            const auto frame = [&] {
                const auto from = std::chrono::steady_clock::now();
                app.Step(1.0 / 60.0);
                display.Draw();
                frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count());
            };
            Game::Tests::Finger finger(frame);
            const auto wheelReady = [] {
                auto* wheel = FirstStartService<Game::WheelView>(FirstStartUI(), 1);
                return wheel != nullptr && wheel->letterClickEnabled ? wheel : nullptr;
            };
            for (int i = 0; i < 3600 && wheelReady() == nullptr; ++i) frame();
            for (const char* word : {"EAT", "ATE", "TEA"}) {
                for (int i = 0; i < 600 && wheelReady() == nullptr; ++i) frame();
                Game::WheelView* wheel = wheelReady();
                if (wheel == nullptr) break;
                const auto path = Game::Tests::WordPath(*wheel, word);
                if (path.empty()) break;
                finger.Press(path.front());
                for (std::size_t i = 1; i < path.size(); ++i) finger.MoveTo(path[i], 2);
                finger.Release();
                for (int i = 0; i < 30; ++i) frame();
            }
            for (int i = 0; i < 1200 && !reached; ++i) {
                frame();
                reached = EndScreenShows();
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        ForgetFirstStart(folder);
        if (!reached) {
            state.SkipWithError("the end screen did not open");
            continue;
        }
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["worst_frame_us"] = *std::max_element(frames.begin(), frames.end());
        std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2), frames.end());
        state.counters["median_frame_us"] = frames[frames.size() / 2];
    }
}
BENCHMARK(BM_FirstStartFromTheLoaderToTheEndScreen)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(FixedCount(5, 1))
    ->ReportAggregatesOnly(true);

}  // namespace
