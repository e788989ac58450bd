#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "bench/LevelProject.h"
#include "bench/SmokeRun.h"
#include "framework/context/ContextTemplates.h"
#include "game/core/levels/Level.h"
#include "game/core/logic/BaseGameLogicController.h"
#include "game/core/scene/GameScene.h"
#include "game/core/wheel/WheelView.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/EndgameProgressAnimationEndEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/Finger.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"

// The end of a 10-word level as the player sees it, frame by frame: the "Game" scene of packaged
// level 12241 on a 390 x 844 phone, its first nine words found through the wheel, then the last
// word's swipe, the tiles' fade, the score orbs over the board and into the portal and the
// end-of-level screen until its portal's progress has ended. Each run of that stretch is one
// benchmark iteration (the scene is made again outside the timing); every frame is stepped at 60
// frames a second and drawn off-screen, and the counters give the median and the worst frame.
namespace {

using Lanmere::Tandrel::Context;

constexpr std::int32_t LEVEL = 12241;
constexpr int MAX_END_FRAMES = 60 * 12;

struct EndOfLevel {
    EndOfLevel() : bench(Bench::InstallLevelProject, [](Context&) {}) {
        Platform::Engine::Screen::SetResolution(390, 844);
        Game::CanvasOrderHelper::AddEngineSortingLayers();
        auto& player = *bench.Project().Resolve<Game::PlayerInventory>();
        player.Add<Game::LevelNumberItem>(LEVEL - player.Get<Game::LevelNumberItem>(), "bench");
        Platform::Engine::GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        Game::GameScene::RegisterTemplates();
    }

    // A fresh scene with every word but the last found.
    void Start() {
        const Context& prefab = *Lanmere::Tandrel::ContextTemplates::Load(Game::GameScene::ContextTemplateName);
        scene = &Platform::Engine::GameObject::Instantiate(prefab);
        scene->Register(&bench.Project());
        scene->Initialize();
        for (int i = 0; i < 150; ++i) Step();
        ui = scene->ChildContexts().at(0);
        wheel = ui->ChildContexts().at(1)->Resolve<Game::WheelView>();
        Game::Level* level = ui->Resolve<Game::BaseGameLogicController>()->CurrentLevel();
        words.clear();
        for (const Game::Word& word : level->Words) words.push_back(word.V);
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            finger.Swipe(Game::Tests::WordPath(*wheel, words[i]));
            for (int f = 0; f < 30; ++f) Step();
        }
        progressEnded = false;
        ui->FollowEvent<Game::EndgameProgressAnimationEndEvent>(
            Lanmere::Tandrel::Listener<void(const Game::EndgameProgressAnimationEndEvent&)>::FromCallable(
                [this](const Game::EndgameProgressAnimationEndEvent&) { progressEnded = true; }, "BenchProgressEnd"),
            nullptr, 0);
    }
    // The scene goes as a scene change takes it: its services and its objects (the end-of-level
    // screen among them).
    void Stop() {
        Platform::Engine::GameObject::Destroy(scene->GetGameObject());
        for (int i = 0; i < 5; ++i) Step();
    }

    void Step() { bench.App().Step(1.0 / 60.0); }

    GameBench bench;
    Context* scene = nullptr;
    Context* ui = nullptr;
    Game::WheelView* wheel = nullptr;
    std::vector<std::string> words;
    bool progressEnded = false;
    std::function<void()> timedStep;   // the finger's frames while they are measured
    Game::Tests::Finger finger{[this] {
        if (timedStep) {
            timedStep();
        } else {
            Step();
        }
    }};
};

void BM_EndOfATenWordLevelFrame(benchmark::State& state) {
    RegisterLayerTypesOnce();
    EndOfLevel level;
    Platform::Display::OffscreenDisplay display(390, 844);
    std::vector<double> frames;
    long long ends = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level.Start();
        const std::string last = level.words.back();
        state.ResumeTiming();
        // The last word's swipe, frame by frame, then the level's end until the portal's progress.
        auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            level.Step();
            display.Draw();
            frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        };
        level.timedStep = frame;
        level.finger.Swipe(Game::Tests::WordPath(*level.wheel, last));
        for (int i = 0; i < MAX_END_FRAMES && !level.progressEnded; ++i) frame();
        ends += level.progressEnded;
        state.PauseTiming();
        level.timedStep = nullptr;
        level.Stop();
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["median frame ms"] = frames[frames.size() / 2];
        state.counters["worst frame ms"] = frames.back();
        state.counters["frames per end"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    }
    state.counters["words"] = static_cast<double>(level.words.size());
    state.counters["portal progress ended"] = static_cast<double>(ends);
}
BENCHMARK(BM_EndOfATenWordLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(FixedCount(5, 2));

}  // namespace

BENCHMARK_MAIN();
