#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "bench/LevelProject.h"
#include "bench/SmokeRun.h"
#include "framework/context/ContextTemplates.h"
#include "game/core/scene/GameScene.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/ExtraWordTutorialItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"

// A frame of a level with all its buttons around the wheel and one toast: the "Game" scene of
// packaged level 100 on a 390 x 844 phone for a player past the booster and extra-word tutorials
// (back button, coin counter, difficulty badge, hint and multiple-hint buttons with their badges,
// extra-words button), a text toast sliding down; one iteration is one engine frame at 60 frames a
// second and the whole screen drawn off-screen. The toast is asked again whenever it has gone.
namespace {

using Lanmere::Tandrel::Context;

struct LevelWithButtons {
    LevelWithButtons() : bench(Bench::InstallLevelProject, [](Context&) {}) {
        Platform::Engine::Screen::SetResolution(390, 844);
        Game::CanvasOrderHelper::AddEngineSortingLayers();
        auto& player = *bench.Project().Resolve<Game::PlayerInventory>();
        player.Add<Game::LevelNumberItem>(100 - player.Get<Game::LevelNumberItem>(), "bench");
        player.Add<Game::HintTutorialItem>(1, "bench");
        player.Add<Game::MultipleHintTutorialItem>(1, "bench");
        player.Add<Game::ExtraWordTutorialItem>(1, "bench");
        player.Add<Game::HintItem>(3, "bench");
        player.Add<Game::MultipleHintItem>(2, "bench");
        player.Add<Game::CoinItem>(250, "bench");
        Platform::Engine::GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
        Game::GameScene::RegisterTemplates();
        const Context& prefab = *Lanmere::Tandrel::ContextTemplates::Load(Game::GameScene::ContextTemplateName);
        scene = &Platform::Engine::GameObject::Instantiate(prefab);
        scene->Register(&bench.Project());
        scene->Initialize();
        for (int i = 0; i < 150; ++i) Step();   // the game start, the fade-in, the buttons switched on
        toasts = scene->ChildContexts().at(0)->Resolve<Game::ToastMessageController>();
    }
    ~LevelWithButtons() { scene->Destroy(); }

    void Step() { bench.App().Step(1.0 / 60.0); }

    GameBench bench;
    Context* scene = nullptr;
    Game::ToastMessageController* toasts = nullptr;
};

void BM_LevelWithButtonsAndAToastFrame(benchmark::State& state) {
    RegisterLayerTypesOnce();
    LevelWithButtons level;
    Platform::Display::OffscreenDisplay display(390, 844);
    int frame = 0;
    for (auto _ : state) {
        // The toasts keep a cooldown of 5 s: one is asked every 6 s of game time.
        if (frame % 360 == 0 && level.toasts != nullptr) level.toasts->Show("Too short!");
        level.Step();
        display.Draw();
        ++frame;
    }
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_LevelWithButtonsAndAToastFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(1200, 30));

}  // namespace

BENCHMARK_MAIN();
