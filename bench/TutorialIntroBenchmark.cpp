#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchFolders.h"
#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/GameScenes.h"
#include "game/tutorial/TutorialLevelIntroController.h"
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
        Lanmere::Corvane::Monetization::Ads::ResetForTests();
        Lanmere::Corvane::Core::PersistentData::WaitForSaves();
        Lanmere::Corvane::Core::PersistentData::ResetForTests();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        if (!reached) state.SkipWithError("the intro did not start");
    }
}
BENCHMARK(BM_FirstLaunchToFirstIntroFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(FixedCount(9, 1))
    ->ReportAggregatesOnly(true);

}  // namespace
