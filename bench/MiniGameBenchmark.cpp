#include <benchmark/benchmark.h>

#include <optional>

#include "bench/GameBench.h"
#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/MiniGameGameController.h"
#include "game/minigame/MiniGamePersistenceService.h"
#include "game/minigame/MiniGameRuntimeData.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

// The memory-match board's costs. BM_InitializeTwelveCardBoard: Initialize of a 3 × 4 stage on
// the packaged board (the deal, twelve cards copied and set up, the intro started, the state handed
// out), each on a fresh copy of the board. BM_BoardFrameWithoutPress: one frame of the board's
// input with no press (the ray cast is not made). BM_SaveRuntimeRecord: MiniGamePersistenceService::
// Save of a record with a 3 × 4 board, written as JSON and the preference store flushed.
namespace {

const bool typesRegistered = RegisterLayerTypesQuietly();


void BM_InitializeTwelveCardBoard(benchmark::State& state) {
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    const Game::MiniGameStageDefinition stage = Game::MiniGameStageLayoutConfig::GetStage(5);
    for (auto _ : state) {
        state.PauseTiming();
        auto& board = Game::CardMiniGameTemplate::Spawn();
        auto* controller = board.GetComponent<Game::MiniGameGameController>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(controller->Initialize(stage, std::nullopt, {}));
        state.PauseTiming();
        Platform::Engine::GameObject::DestroyImmediate(board);
        bench.App().Step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitializeTwelveCardBoard)->Unit(benchmark::kMicrosecond);

void BM_BoardFrameWithoutPress(benchmark::State& state) {
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    auto& board = Game::CardMiniGameTemplate::Spawn();
    auto* controller = board.GetComponent<Game::MiniGameGameController>();
    controller->Initialize(Game::MiniGameStageLayoutConfig::GetStage(5), std::nullopt, {});
    controller->SetInputEnabled(true);
    for (int i = 0; i < 300; ++i) bench.App().Step(1.0 / 60);   // the intro is over
    for (auto _ : state) controller->Update();
}
BENCHMARK(BM_BoardFrameWithoutPress)->Unit(benchmark::kNanosecond);

void BM_SaveRuntimeRecord(benchmark::State& state) {
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    Game::MiniGamePersistenceService persistence;
    Game::MiniGameRuntimeData data = Game::MiniGamePersistenceService::CreateDefault();
    Game::MiniGameBoardState board;
    board.stageIndex = 5;
    board.cardSlotToInstanceIndex = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    board.matchedSlots = {0, 1};
    board.movesRemaining = 12;
    data.boardState = board;
    data.giftBoxClaimed = std::vector<bool>{true, false, false};
    for (auto _ : state) persistence.Save(&data);
}
BENCHMARK(BM_SaveRuntimeRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
