/*
 * Times the making of a crossword board from a level and the picking of hint cells on it.
 * BoardBench binds the app-wide services and pools in one installer and the board's view,
 * controller and creator in another, then reads and initializes one level. A run sends
 * NewGameEvent with a pointer to that level, after which the controller's board holds the placed
 * cells. Despawn gives those cells back to the pool and empties the board, and must follow each
 * layout before the next one. The hint runs lay the board out once and time only the picks.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "bridge/BridgeTypes.h"
#include "framework/TandrelTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"
#include "framework/pools/PoolRegistration.h"
#include "game/core/board/BaseBoardController.h"
#include "game/core/levels/Cell.h"
#include "game/core/board/NormalGameBoardController.h"
#include "game/core/words/GameWordController.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/shell/MonoActionService.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "game/core/board/BoardAnimationController.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/scene/BoardTemplates.h"
#include "game/core/board/BoardView.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/board/NormalBoardCreator.h"
#include "game/core/levels/LevelAsset.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/NewGameEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"

// Laying out and creating the board of a packaged level with the normal board creator, from the
// level record in memory to the last cell placed and the board handed over (NewGameEvent in,
// BoardCreatedEvent out): cell sizing, placement from the pool, crossings, the save's (empty)
// records, holder draws and difficulties; levels of 3 words (level 4, 4 x 4), 6 words (level 2001,
// 6 x 7) and 10 words (level 8629, 10 x 10). The cells go back to the pool between runs. Then one
// hint pick on the 10-word board: the single hint's cell under each difficulty rule and the cells
// of a multiple hint, with every cell still hintable (the longest scans).
namespace {

using Lanmere::Tandrel::Context;

// Default level of BoardBench, and so the board both hint benchmarks work on.
constexpr int kLargeLevel = 8629;

// Owns the application, the scene and the level for one run. The constructor argument is the
// number in the level's resource path, so 4 reads "Levels/English/4".
struct BoardBench {
    explicit BoardBench(int levelNumber = kLargeLevel)
        : registered(RegisterLayerTypesQuietly()),
          bench(
              [](Context& c) {
                  // The service is a component, so it is added to the context's own object and
                  // registered as an existing instance instead of being made by the container.
                  auto& hub = c.GetGameObject().AddComponent<Game::MonoActionService>();
                  c.Register<Game::MonoActionService>().FromInstance(&hub).NonLazy();
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
                  c.Register<Game::ToastMessageController>().FromNew();
                  c.Register<Game::AnalyticsEventDispatcher>().FromNew();
                  c.Register<Game::SoundManager>().FromNew();
                  Game::Tests::RegisterColors(c);
                  c.Register<Game::LanguageService>().FromNew();
                  const Game::Cell* cell = &Game::BoardTemplates::MakeCellTemplate();
                  const Game::CellHintIndicatorView* indicator = &Game::BoardTemplates::MakeHintIndicatorTemplate();
                  // A 10 x 10 board has at most 100 cells, so this minimum covers the largest
                  // level used here.
                  c.RegisterPool<Game::Cell, Game::BoardCellPool>(cell).WithMinimumCount(100);
                  c.RegisterPool<Game::CellHintIndicatorView, Game::CellHintIndicatorPool>(indicator).WithMinimumCount(5);
                  Game::EventRegistration::Register(c, Game::EventScope::App);
              },
              [this](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::Game);
                  auto& canvas = Platform::Engine::GameObject::Create("Canvas");
                  canvas.AddComponent<Platform::Engine::RectTransform>();
                  canvas.AddComponent<Platform::Engine::Canvas>();
                  // Kept in a member as well, because the binding on the next line hands out this
                  // same view.
                  view = &Game::BoardTemplates::MakeBoardView(canvas, {900, 900});
                  c.Register<Game::BoardView>().FromInstance(view);
                  c.Register<Game::BoardAnimationController>().FromNew();
                  c.Register<Game::GameWordController>().FromNew().To<Game::BaseWordController>().NonLazy();
                  // Bound under the base type for classes that ask for any board controller, and
                  // under its own type because Despawn and the hint benchmarks resolve
                  // NormalGameBoardController directly.
                  c.Register<Game::NormalGameBoardController>()
                      .FromNew()
                      .To<Game::BaseBoardController>()
                      .ToSelf()
                      .NonLazy();
                  // Nothing here resolves the creator by name, so NonLazy is what brings it into
                  // being with the scene, in time for NewGameEvent.
                  c.Register<Game::NormalBoardCreator>().FromNew().NonLazy();
              }) {
        Platform::Engine::Resources resources;
        // If there is no such text, an empty JSON object is parsed in its place. The "words"
        // counter of BM_LayOutBoard shows how large a level was really read.
        level = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<Game::LevelAsset>(
                    resources.LoadText("Levels/English/" + std::to_string(levelNumber)).value_or("{}"))
                    .level;
        // Done once here, before any event carries the level's address, so its cost stays out of
        // the timed loops.
        level.Initialize();
    }

    // Call it once per layout. The cells are handed back first and the board cleared second, since
    // the board is where the cells to return are found. Without the clearing, the controller would
    // keep cells that the pool may give to the next board.
    void Despawn() {
        auto& pool = bench.Resolve<Game::BoardCellPool>();
        auto& controller = bench.Resolve<Game::NormalGameBoardController>();
        controller.board.ForEach([&pool](Game::Cell& cell) { pool.Despawn(&cell); });
        controller.board = {};
    }

    bool registered;
    // Has to stay above bench: the scene installer writes it, and a nullptr initializer running
    // after bench could erase that value.
    Game::BoardView* view = nullptr;
    GameBench bench;
    // NewGameEvent carries a pointer to this member, not a copy, so it must stay in place while a
    // board is in use.
    Game::Level level;
};

void BM_LayOutBoard(benchmark::State& state) {
    BoardBench board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.bench.Scene().SendEvent(Game::NewGameEvent{{}, &board.level, nullptr}, nullptr);
        // Returning the cells is left out of the time, but it has to happen in every turn so that
        // each layout starts with an empty board and a refilled pool.
        state.PauseTiming();
        board.Despawn();
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(board.level.Words.size());
}
BENCHMARK(BM_LayOutBoard)->ArgName("level")->Arg(4)->Arg(2001)->Arg(kLargeLevel)->Unit(benchmark::kMicrosecond);

// The controller reads its hint difficulty from the remote configuration when the scene starts.
void BM_PickHintCell(benchmark::State& state) {
    // Must precede the construction of BoardBench, or the controller would start with the earlier
    // value. The argument is passed as text, so 2 becomes "2".
    Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(
        "hint_difficulty_parameter", std::to_string(state.range(0)));
    BoardBench board;
    board.bench.Scene().SendEvent(Game::NewGameEvent{{}, &board.level, nullptr}, nullptr);
    auto& controller = board.bench.Resolve<Game::NormalGameBoardController>();
    for (auto _ : state) benchmark::DoNotOptimize(controller.GetHintCell());
    // Outside the loop, because one board serves every pick.
    board.Despawn();
}
// DenseRange includes both ends, giving the difficulties 0, 1 and 2.
BENCHMARK(BM_PickHintCell)->ArgName("difficulty")->DenseRange(0, 2)->Unit(benchmark::kNanosecond);

void BM_PickMultipleHintCells(benchmark::State& state) {
    BoardBench board;
    board.bench.Scene().SendEvent(Game::NewGameEvent{{}, &board.level, nullptr}, nullptr);
    auto& controller = board.bench.Resolve<Game::NormalGameBoardController>();
    // Asks for four cells in one call, and DoNotOptimize keeps the unused result from being
    // optimized away.
    for (auto _ : state) benchmark::DoNotOptimize(controller.GetMultipleHintCells(4));
    board.Despawn();
}
BENCHMARK(BM_PickMultipleHintCells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
