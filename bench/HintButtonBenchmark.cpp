#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "game/animations/ButtonAnimation.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseHintButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "platform/engine/GameObject.h"

// The hint button's update after a hint spend, on its code-made view in a game scene: the count
// badge going from 2 to 1 (its text and its width follow), and the last hint spent (the face turns
// to the price pill, the ran-out event goes out, the cost intro is asked for) with the count coming
// back between the measured turns.
namespace {

using Lanmere::Tandrel::Context;

struct HintButtonBench {
    HintButtonBench()
        : bench(
              [](Context& c) {
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::TutorialInfo>().FromNew().NonLazy();
                  Game::EventRegistration::Register(c, Game::EventScope::App);
              },
              [this](Context& c) {
                  Game::EventRegistration::Register(c, Game::EventScope::Game);
                  view = Platform::Engine::GameObject::Instantiate(
                             Game::BaseHintButtonView::MakeTemplate("HintButton").GetGameObject())
                             .GetComponent<Game::BaseHintButtonView>();
                  c.Register<Game::HintButtonController>().FromNew().WithArguments(view).NonLazy();
              }) {
        bench.Resolve<Game::PlayerInventory>().Add<Game::HintTutorialItem>(1, "bench");
        button = &bench.Resolve<Game::HintButtonController>();
        button->InitializeButton(Game::BaseButtonModel{});
    }

    bool quiet = RegisterLayerTypesQuietly();
    Game::BaseHintButtonView* view = nullptr;
    GameBench bench;
    Game::HintButtonController* button = nullptr;
};

void BM_HintBadgeCountsDown(benchmark::State& state) {
    HintButtonBench b;
    b.button->HintCountChanged(2, false);
    for (auto _ : state) {
        b.button->HintCountChanged(1, false);
        state.PauseTiming();
        b.button->HintCountChanged(2, false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HintBadgeCountsDown);

void BM_LastHintSpentTurnsToThePrice(benchmark::State& state) {
    HintButtonBench b;
    for (auto _ : state) {
        state.PauseTiming();
        b.button->HintCountChanged(1, false);
        Game::ButtonAnimation::Reset();
        state.ResumeTiming();
        b.button->HintCountChanged(0, false);
    }
}
BENCHMARK(BM_LastHintSpentTurnsToThePrice);

}  // namespace
