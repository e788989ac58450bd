/*
 * Runs the daily quest popups inside the full program and times either single frames or a whole
 * opening. Each case builds a QuestProgram, which stores a prepared player in a fresh folder,
 * starts a second application over it and steps that to the menu. The case then sends an open
 * event to the scene context, steps frames and looks the view up by type. What is timed is
 * application steps together with off-screen draws; preparation stays before the loop, in paused
 * sections or outside the manual time. A popup that is not found is reported through
 * SkipWithError, so an empty menu does not pass as a result.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "bench/BenchFolders.h"
#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "framework/context/SceneContextCreator.h"
#include "game/GameScenes.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/quest/DailyQuestData.h"
#include "game/quest/DailyQuestPopupBackgroundView.h"
#include "game/quest/DailyQuestPopupView.h"
#include "game/quest/DailyQuestPopupViewController.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/KoiClaimPopupView.h"
#include "game/quest/KoiCollectionScroll.h"
#include "game/quest/KoiSelectionCard.h"
#include "game/quest/KoiSelectionPopupView.h"
#include "game/quest/RippleCastClick.h"
#include "game/shell/events/DailyQuestPopupOpenedEvent.h"
#include "game/shell/events/OpenKoiClaimPopupEvent.h"
#include "game/shell/events/OpenKoiSelectionPopupEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "game/shell/settings/GameInfo.h"
#include "game/shell/types/SceneType.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/monetization/ads/Ads.h"

// The daily quest popup over its pond, in the whole program on a manual clock (a later launch on
// level 25, 390 x 844): (1) one frame of the open popup with six koi swimming and four ripples on
// the best water, stepped and drawn off-screen; (2) its opening, from the open request (the status
// model built, the view spawned and filled) to the end of its first drawn frame (wall time);
// (3) one frame of the koi selection over it with 40 koi collected, scrolled on through its 3000
// cells (the pooled cards reused); (4) one frame of the koi claim popup while its button is held.
namespace {


struct QuestProgram {
    QuestProgram() : folder(FreshBenchFolder("sovi-quest-bench")) {
        {
            // This application only writes preferences. The enclosing block destroys it before the
            // second one is created on the same folder, so the two are never alive together.
            Platform::Engine::Application first(ManualClockSettings(folder));
            first.Start();
            Game::GameInfo::SetFirstRun();
            // Each key is the inventory prefix, a dot and the item's name, and each value is text
            // padded with zeros to ten digits: level 25 becomes "0000000025".
            const std::string prefix = std::string(Game::PlayerInventory::PREFIX) + ".";
            first.Preferences().SetString(prefix + "LevelNumber", "0000000025");
            first.Preferences().SetString(prefix + "DailyQuestButtonTutorial", "0000000001");
            first.Preferences().SetString(prefix + "DailyQuestTutorial", "0000000001");
        }
        // Saves still under way have to finish here, or the second application could start from a
        // folder that lacks them.
        Lanmere::Corvane::Core::PersistentData::WaitForSaves();
        app = std::make_unique<Platform::Engine::Application>(ManualClockSettings(folder));
        // The scenes and both start-up hooks are registered before Start, which loads the first
        // scene by its name.
        Game::RegisterScenes(app->Scenes());
        Lanmere::Corvane::Core::Internal::Initializer::AddStartupHooks(*app);
        Lanmere::Tandrel::RootContextCreator::AddStartupHook(*app);
        app->Start("Loader");
        Platform::Engine::Screen::SetResolution(390, 844);
        // Waits at most 1200 steps, 20 s of manual time, for the menu. The scene's name alone is
        // not enough: the play button must exist and have its text filled in too.
        for (int i = 0; i < 1200; ++i) {
            app->Step(1.0 / 60.0);
            auto* play = Platform::Engine::FindObjectOfType<Game::PlayButtonView>();
            if (app->Scenes().ActiveSceneName() == "Menu" && play != nullptr && play->text != nullptr && !play->text->GetText().empty()) break;
        }
        // Another 300 steps, 5 s of manual time, let the menu settle before anything is resolved
        // or measured.
        for (int i = 0; i < 300; ++i) app->Step(1.0 / 60.0);
        auto* project = Lanmere::Tandrel::RootContextCreator::FindProjectContext();
        if (project == nullptr) throw std::runtime_error("no project context");
        quests = project->Resolve<Game::DailyQuestService>();
        // The tier is set explicitly so that every case draws at the same fidelity, whatever level
        // was in force after start-up.
        project->Resolve<Game::FidelityService>()->SetFidelityLevel(Game::FidelityLevel::Tier1);
        // Six koi collected, all in the pond.
        quests->HandleState();
        quests->HandleState();
        auto& collection = *quests->GetFishCollectionData();
        collection.HasIntroSeen = true;
        // These six ids are what the pond case relies on when it insists on exactly six koi in the
        // view.
        collection.SelectedFishIds = std::vector<std::int32_t>{0, 1, 2, 3, 4, 5};
    }
    ~QuestProgram() {
        // The application goes first, while its folder still exists. The remaining saves are then
        // waited for, so that none writes into the folder during or after its removal. The
        // error_code overload keeps a failed removal from throwing out of the destructor.
        app.reset();
        Lanmere::Corvane::Monetization::Ads::ResetForTests();
        Lanmere::Corvane::Core::PersistentData::WaitForSaves();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    void Open() {
        Game::DailyQuestPopupOpenedEvent open;
        open.Scene = Game::SceneType::MENU;
        Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(open, nullptr);
    }
    // Searches afresh on each call and gives null when there is no popup, which the closing loop
    // of the opening case uses as its end condition.
    Game::DailyQuestPopupView* View() const { return Platform::Engine::FindObjectOfType<Game::DailyQuestPopupView>(); }

    std::string folder;
    std::unique_ptr<Platform::Engine::Application> app;
    // Not owned: it comes from the project context and is usable only while app is alive.
    Game::DailyQuestService* quests = nullptr;
};

void BM_QuestPopupFrameWithSixKoiAndFourRipples(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    QuestProgram program;
    program.Open();
    for (int i = 0; i < 240; ++i) program.app->Step(1.0 / 60.0);
    Game::DailyQuestPopupView* view = program.View();
    if (view == nullptr || view->Pond() == nullptr || view->PondKois().size() != 6) {
        state.SkipWithError("the popup did not open with six koi");
        return;
    }
    Game::RippleCastClick& caster = *view->Pond()->GetRippleCastClick();
    const auto ripple = [&] {
        // The four taps run diagonally across the 390 x 844 screen: (80, 80), (150, 240), (220,
        // 400) and (290, 560).
        for (int k = 0; k < 4; ++k) caster.TryHandlePointerDown({80.0f + 70.0f * static_cast<float>(k), 80.0f + 160.0f * static_cast<float>(k)});
    };
    ripple();
    Platform::Display::OffscreenDisplay display(390, 844);
    int frame = 0;
    for (auto _ : state) {
        // Sixty steps are one second of manual time. The taps before the loop cover frames 1 to
        // 59, and frame 60 brings the next four, cast with the timer paused.
        if (++frame % 60 == 0) {   // four live ripples all along
            state.PauseTiming();
            ripple();
            state.ResumeTiming();
        }
        program.app->Step(1.0 / 60.0);
        display.Draw();
    }
}
BENCHMARK(BM_QuestPopupFrameWithSixKoiAndFourRipples)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(600, 30));

void BM_QuestPopupOpeningToFirstFrame(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    QuestProgram program;
    Platform::Display::OffscreenDisplay display(390, 844);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        program.Open();
        program.app->Step(1.0 / 60.0);
        display.Draw();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (program.View() == nullptr) state.SkipWithError("the popup did not open");
        for (int i = 0; i < 60; ++i) program.app->Step(1.0 / 60.0);
        // The controller is taken from the scene's first child context, so this counts on no other
        // child context standing before the popup's.
        if (auto* controller = Lanmere::Tandrel::SceneContextCreator::SceneContext().ChildContexts().at(0)->Resolve<Game::DailyQuestPopupViewController>()) {
            controller->Close();
        }
        // The next iteration must open the popup from nothing, so the old view gets up to 120
        // steps to disappear.
        for (int i = 0; i < 120 && program.View() != nullptr; ++i) program.app->Step(1.0 / 60.0);
    }
}
// With UseManualTime only the seconds given to SetIterationTime count, which leaves the settling
// and closing steps of each iteration out of the result.
BENCHMARK(BM_QuestPopupOpeningToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(FixedCount(20, 2))
    ->Repetitions(FixedCount(5, 1))
    ->ReportAggregatesOnly(true);

// Koi collected without their claims, for the koi popups.
void CollectBenchKoi(Game::DailyQuestService& quests, int count) {
    // Records are appended to the service's live list with ids from 0 to count - 1; whatever the
    // list already holds stays.
    auto& collected = *quests.GetFishCollectionData()->CollectedFishRuntimeData;
    for (int id = 0; id < count; ++id) {
        auto koi = std::make_shared<Game::FishRuntimeDatum>();
        koi->fishId = id;
        collected.push_back(koi);
    }
}

void BM_KoiSelectionFrameScrollingThrough3000Cells(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    QuestProgram program;
    CollectBenchKoi(*program.quests, 40);
    Game::OpenKoiSelectionPopupEvent open;
    open.OnCloseCallback = [](std::int32_t) {};
    Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(open, nullptr);
    for (int i = 0; i < 120; ++i) program.app->Step(1.0 / 60.0);
    auto* view = Platform::Engine::FindObjectOfType<Game::KoiSelectionPopupView>();
    if (view == nullptr || view->Scroll() == nullptr || view->Scroll()->content == nullptr) {
        state.SkipWithError("the koi selection did not open");
        return;
    }
    Game::KoiCollectionScroll& grid = *view->Scroll();
    // Counted before scrolling starts, as the reference for the check after the loop: a different
    // count there means cards were not simply reused.
    const std::size_t pooled = grid.poolItems().size();
    Platform::Engine::RectTransform& content = *grid.content;
    const float end = content.GetRect().height;
    Platform::Display::OffscreenDisplay display(390, 844);
    float y = 0;
    for (auto _ : state) {
        // The offset is set directly, without pointer input, and before the step so that the same
        // frame handles it. It grows 37, 74, 111 and so on, and returns to the top once it passes
        // the content's height.
        y += 37;   // about a third of a row a frame, a fling's pace
        if (y > end) y = 0;
        content.SetAnchoredPosition({content.AnchoredPosition().x, y});
        program.app->Step(1.0 / 60.0);
        display.Draw();
    }
    if (grid.poolItems().size() != pooled) state.SkipWithError("the grid made cards while scrolling");
    state.counters["pooled_cards"] = static_cast<double>(pooled);
}
BENCHMARK(BM_KoiSelectionFrameScrollingThrough3000Cells)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FixedCount(600, 30))
    ->Repetitions(FixedCount(5, 1))
    ->ReportAggregatesOnly(true);

void BM_KoiClaimFrameWhileHolding(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    QuestProgram program;
    CollectBenchKoi(*program.quests, 3);
    Game::OpenKoiClaimPopupEvent open;
    Lanmere::Tandrel::SceneContextCreator::SceneContext().SendEvent(open, nullptr);
    for (int i = 0; i < 120; ++i) program.app->Step(1.0 / 60.0);
    auto* view = Platform::Engine::FindObjectOfType<Game::KoiClaimPopupView>();
    if (view == nullptr) {
        state.SkipWithError("the koi claim did not open");
        return;
    }
    view->OnHoldButtonPressed();
    Platform::Display::OffscreenDisplay display(390, 844);
    int frame = 0;
    for (auto _ : state) {
        // A fresh hold before the release at 3.5 s, so that every frame is one of charging.
        if (++frame % 180 == 0) {
            // 180 steps are 3.0 s of manual time, half a second short of the release. Letting go
            // and pressing again restarts the hold outside the timing.
            state.PauseTiming();
            view->OnHoldButtonReleased();
            view->OnHoldButtonPressed();
            state.ResumeTiming();
        }
        program.app->Step(1.0 / 60.0);
        display.Draw();
    }
    // A claimed koi would mean that some timed frames were no longer frames of charging, so the
    // result is rejected.
    if (view->IsClaimed()) state.SkipWithError("the koi was released during the benchmark");
}
BENCHMARK(BM_KoiClaimFrameWhileHolding)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(FixedCount(600, 30))
    ->Repetitions(FixedCount(5, 1))
    ->ReportAggregatesOnly(true);

}  // namespace

// Expands to the program's main, which runs the benchmarks registered in every file linked with
// this one; a second copy in another file would clash at link time.
BENCHMARK_MAIN();
