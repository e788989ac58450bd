#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "bench/LevelProject.h"
#include "bench/SmokeRun.h"
#include "framework/context/ContextTemplates.h"
#include "framework/pools/PoolRegistration.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/core/levels/Cell.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/levels/Level.h"
#include "game/core/scene/GameScene.h"
#include "game/core/sets/SetService.h"
#include "game/core/wheel/WheelView.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/StreakService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BackgroundService.h"
#include "game/presentation/BackgroundViewHandler.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/tests/support/Finger.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"

// The frame of a level being played headless: the "Game" scene of packaged level 100 on a 1080 x
// 1920 screen at 60 frames a second, its board laid out and its wheel's letters clickable, while one
// finger swipes its words one after another (every word but the last, so the level goes on, then
// again from the first: the found words flash as found again), ten idle frames after each release.
// One iteration is one frame with its input; the median frame is reported beside the mean. The
// second case plays on a phone's screen over the set's picture and draws every frame off-screen.
namespace {

using Lanmere::Tandrel::Context;

struct PlayedLevel {
    explicit PlayedLevel(int width = 1080, int height = 1920, void (*install)(Context&) = Bench::InstallLevelProject)
        : bench(install, [](Context&) {}) {
        Platform::Engine::Screen::SetResolution(width, height);
        Game::CanvasOrderHelper::AddEngineSortingLayers();
        auto& inventory = *bench.Project().Resolve<Game::PlayerInventory>();
        inventory.Add<Game::LevelNumberItem>(100 - inventory.Get<Game::LevelNumberItem>(), "bench");
        auto listener = Lanmere::Tandrel::Listener<void(const Game::NewGameEvent&)>::FromCallable(
            [this](const Game::NewGameEvent& event) { played = event.Game; }, "NewGame");
        bench.Project().FollowEvent<Game::NewGameEvent>(listener, nullptr);
        // The scene as its creator makes it: a copy of the scene context template below the project.
        Platform::Engine::GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        Game::GameScene::RegisterTemplates();
        const Context& prefab = *Lanmere::Tandrel::ContextTemplates::Load(Game::GameScene::ContextTemplateName);
        scene = &Platform::Engine::GameObject::Instantiate(prefab);
        scene->Register(&bench.Project());
        scene->Initialize();
        for (int i = 0; i < 150; ++i) Step();   // the game start, the fade-in, the wheel's appearance
        wheel = scene->ChildContexts().at(0)->ChildContexts().at(1)->Resolve<Game::WheelView>();
    }
    ~PlayedLevel() { scene->Destroy(); }

    void Step() { bench.App().Step(1.0 / 60.0); }

    // One frame's input of the swipes, round after round.
    struct Move {
        enum Kind { Press, Drag, Release, Idle } kind;
        Platform::Engine::Vector2 at;
    };
    std::vector<Move> Script() const {
        std::vector<Move> moves;
        for (std::size_t w = 0; w + 1 < played->Words.size(); ++w) {
            const auto path = Game::Tests::WordPath(*wheel, played->Words[w].V);
            if (path.empty()) continue;
            moves.push_back({Move::Press, path[0]});
            for (std::size_t i = 1; i < path.size(); ++i) {
                const auto from = path[i - 1];
                const auto to = path[i];
                for (int s = 1; s <= 6; ++s) {
                    moves.push_back({Move::Drag, {from.x + (to.x - from.x) * s / 6, from.y + (to.y - from.y) * s / 6}});
                }
            }
            moves.push_back({Move::Release, path.back()});
            for (int i = 0; i < 10; ++i) moves.push_back({Move::Idle, {}});
        }
        return moves;
    }
    static void Apply(const Move& move) {
        using Platform::Engine::EventSystem;
        using Platform::Engine::Input;
        switch (move.kind) {
            case Move::Press: Input::PointerPressed(move.at); EventSystem::Current()->PointerDown(move.at); break;
            case Move::Drag: Input::PointerMoved(move.at); EventSystem::Current()->PointerMove(move.at); break;
            case Move::Release: Input::PointerReleased(move.at); EventSystem::Current()->PointerUp(move.at); break;
            case Move::Idle: break;
        }
    }

    GameBench bench;
    Context* scene = nullptr;
    Game::Level* played = nullptr;
    const Game::WheelView* wheel = nullptr;
};

void BM_PlayedLevelFrame(benchmark::State& state) {
    RegisterLayerTypesOnce();
    PlayedLevel level;
    const auto script = level.Script();
    if (script.empty()) {
        state.SkipWithError("the wheel cannot spell the level's words");
        return;
    }
    std::vector<double> frames;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PlayedLevel::Apply(script[next]);
        level.Step();
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        next = (next + 1) % script.size();
    }
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["words"] = static_cast<double>(level.played->Words.size());
}
BENCHMARK(BM_PlayedLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(3000, 60));

// The same play on a phone's screen (390 x 844) with the set's picture and its animated layer behind
// the scene (a device of the top tier, whose idle animations are on), each frame drawn off-screen.
// median_us is the whole frame (input, step, drawing), draw_median_us its drawing alone.
void BM_PlayedLevelDrawnFrame(benchmark::State& state) {
    RegisterLayerTypesOnce();
    Lanmere::Corvane::Tools::DeviceClassifierPlaceholder::Current()->SetScore(90);
    PlayedLevel level(390, 844, Bench::InstallLevelProjectWithBackground);
    const auto script = level.Script();
    if (script.empty()) {
        state.SkipWithError("the wheel cannot spell the level's words");
        return;
    }
    if (level.bench.Project().Resolve<Game::BackgroundAnimationService>()->CurrentAnimation() == nullptr) {
        state.SkipWithError("no animated background layer");
        return;
    }
    Platform::Display::OffscreenDisplay display(390, 844);
    std::vector<double> frames;
    std::vector<double> draws;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PlayedLevel::Apply(script[next]);
        level.Step();
        const auto drawn = std::chrono::steady_clock::now();
        display.Draw();
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        draws.push_back(std::chrono::duration<double, std::micro>(end - drawn).count());
        next = (next + 1) % script.size();
    }
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    std::nth_element(draws.begin(), draws.begin() + draws.size() / 2, draws.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["draw_median_us"] = draws[draws.size() / 2];
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_PlayedLevelDrawnFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(1200, 30));

}  // namespace

BENCHMARK_MAIN();
