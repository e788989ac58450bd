#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/GameBench.h"
#include "framework/pools/PoolRegistration.h"
#include "game/core/board/BaseBoardController.h"
#include "game/core/board/BoardAnimationController.h"
#include "game/core/board/BoardCellPool.h"
#include "game/core/board/BoardTemplates.h"
#include "game/core/board/BoardView.h"
#include "game/core/board/CellHintIndicatorPool.h"
#include "game/core/board/NormalBoardCreator.h"
#include "game/core/levels/LevelAsset.h"
#include "game/economy/PlayerInventory.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/LanguageService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/json/CorvaneJson.h"

// Laying out and creating the board of a packaged 10 x 10 level of 10 words with the normal board
// creator, from the level record in memory to the last cell placed and the board handed over
// (NewGameEvent in, BoardCreatedEvent out): cell sizing, placement from the pool, crossings, the
// save's (empty) records, holder draws and difficulties. The cells go back to the pool between runs.
namespace {

using Lanmere::Tandrel::Context;

struct BoardBench {
    BoardBench()
        : bench(
              [](Context& c) {
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::SoundManager>().FromNew();
                  c.Register<Game::ColorProvider>().FromNew();
                  c.Register<Game::LanguageService>().FromNew();
                  const Game::Cell* cell = &Game::BoardTemplates::MakeCellTemplate();
                  const Game::CellHintIndicatorView* indicator = &Game::BoardTemplates::MakeHintIndicatorTemplate();
                  c.RegisterPool<Game::Cell, Game::BoardCellPool>(cell).WithMinimumCount(100);
                  c.RegisterPool<Game::CellHintIndicatorView, Game::CellHintIndicatorPool>(indicator).WithMinimumCount(5);
                  Game::EventRegistration::Register(c, Game::EventScope::App);
              },
              [this](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::Game);
                  auto& canvas = Platform::Engine::GameObject::Create("Canvas");
                  canvas.AddComponent<Platform::Engine::RectTransform>();
                  canvas.AddComponent<Platform::Engine::Canvas>();
                  view = &Game::BoardTemplates::MakeBoardView(canvas, {900, 900});
                  c.Register<Game::BoardView>().FromInstance(view);
                  c.Register<Game::BoardAnimationController>().FromNew();
                  c.Register<Game::BaseBoardController>().FromNew();
                  c.Register<Game::NormalBoardCreator>().FromNew().NonLazy();
              }) {
        Platform::Engine::Resources resources;
        level = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<Game::LevelAsset>(
                    resources.LoadText("Levels/English/8629").value_or("{}"))
                    .level;
        level.Initialize();
    }

    void Despawn() {
        auto& pool = bench.Resolve<Game::BoardCellPool>();
        bench.Resolve<Game::BaseBoardController>().board.ForEach([&pool](Game::Cell& cell) { pool.Despawn(&cell); });
        bench.Resolve<Game::BaseBoardController>().board = {};
    }

    Game::BoardView* view = nullptr;
    GameBench bench;
    Game::Level level;
};

void BM_LayOutLargeBoard(benchmark::State& state) {
    BoardBench board;
    for (auto _ : state) {
        board.bench.Scene().SendEvent(Game::NewGameEvent{{}, &board.level, nullptr}, nullptr);
        state.PauseTiming();
        board.Despawn();
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(board.level.Words.size());
}
BENCHMARK(BM_LayOutLargeBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
