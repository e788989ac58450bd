#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "bench/PhoneFrameBench.h"
#include "bench/SmokeRun.h"
#include "bench/WeeklyEventsStage.h"
#include "framework/ui/Button.h"
#include "game/animations/KintsugiBackgroundAnimation.h"
#include "game/animations/KintsugiVaseView.h"
#include "game/animations/PlantAnimationController.h"
#include "game/animations/PlantFeatureController.h"
#include "game/seasonal/BotanicPopupBackgroundView.h"
#include "game/seasonal/BotanicPopupView.h"
#include "game/seasonal/BotanicPopupViewController.h"
#include "game/seasonal/KintsugiPopupBackgroundView.h"
#include "game/seasonal/KintsugiPopupView.h"
#include "game/seasonal/KintsugiPopupViewController.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/StagedEventService.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonData.h"
#include "platform/engine/ui/SkeletonGraphic.h"
#include "platform/tween/Sequence.h"

// The weekly events' scenes in their popups on a 390 × 844 screen (bench/WeeklyEventsStage.h), each
// frame stepped at 60 a second and drawn off-screen; the popup and its scene are made anew for each
// iteration, outside the timing.
// BM_PlantStageTransition: the first stage's growth transition once the player has watered the
// plant, from the frame that completes the hold to the one that ends the transition's sequence (5 s
// with the shipped plants' timings: the darkening clearing, the zoom in, the god rays and the
// silhouette's sparks, the next stage's growth from T0 = 2.25 s with the previous one fading, the
// leaf burst, the reveal glow, the bend and the colour reveal with the zoom out from 4 s).
// BM_VaseFinalStage: the tap on the last of five stages and the vase's final stage to its end at
// 9.25 s (the last piece flown into its slot and glued, the silhouette's fade, the gold orb across
// the scene between the panel masks until it goes, the gold on the skeleton's second track; the
// popup's completed screen from 8.25 s).
// Each iteration's time is the whole stretch; the counters give its frames and, over every
// iteration's frames, the median and the worst frame (median_us, worst_us) and the median draw.
// BM_VaseSkeletonUpdate: the vase's own skeleton (its gold glue lines: 53 bones, 52 slots) updated
// once, as a frame does, its two tracks playing the final stage's animations; with /posed:1 also
// its pose placed in the slot images (the skeleton graphic's late update, which follows each frame).
namespace {

constexpr double FRAME = 1.0 / 60;
// Past these a stretch has gone wrong.
constexpr int MAX_WAIT_FRAMES = 60 * 10;
constexpr int MAX_TRANSITION_FRAMES = 60 * 12;
// The frames of a stretch that are drawn and timed: all of them, or the first few in a smoke run,
// which only steps the others (and still checks where the stretch ends).
int DrawnFrames() { return FixedCount(MAX_TRANSITION_FRAMES, 12); }

// The vase-repair event of five stages of one level each, as many as the vase has pieces.
std::string FiveOneLevelStages() {
    std::string stages = "[";
    for (int i = 0; i < 5; ++i) {
        stages += std::string(i > 0 ? "," : "") + R"({"RequiredLevelProgress":1,"Rewards":[{"RewardTypeIndex":3,"Amount":25}]})";
    }
    return stages + "]";
}

// The plant-growing popup opened in the first stage's claim and watered up to the hold's last frame:
// the next frame completes the hold and starts the plant's transition. Null if the claim's tap
// button did not show.
Game::PlantAnimationController* WaterToTheHoldsLastFrame(WeeklyEventsStage& stage) {
    stage.bench.Scene().SendEvent(Game::BotanicPopupOpenedEvent{}, nullptr);
    auto& controller = stage.bench.Resolve<Game::BotanicPopupViewController>();
    const auto tapShown = [&controller] {
        const auto* view = dynamic_cast<const Game::BotanicPopupView*>(controller.view());
        return view != nullptr && view->IsTapButtonShown();
    };
    for (int i = 0; i < MAX_WAIT_FRAMES && !tapShown(); ++i) stage.Frames(1);
    Game::BotanicPopupBackgroundView* scene = controller.Scene();
    if (!tapShown() || scene == nullptr || scene->CurrentPlant() == nullptr) return nullptr;
    controller.OnTapButtonPressed();
    for (int i = 0; i < MAX_WAIT_FRAMES && controller.AccumulatedHoldTime() + 1.5 * FRAME < Game::BotanicPopupViewController::HOLD_DURATION;
         ++i) {
        stage.Frames(1);
    }
    return controller.IsHoldComplete() ? nullptr : &scene->CurrentPlant()->AnimationController();
}

void BM_PlantStageTransition(benchmark::State& state) {
    FrameMedians frames;
    std::unique_ptr<WeeklyEventsStage> stage;
    const int drawn = DrawnFrames();
    int transitionFrames = 0;
    for (auto _ : state) {
        stage.reset();   // the last iteration's popup and scene go before the next are made
        stage = std::make_unique<WeeklyEventsStage>();
        Game::PlantAnimationController* plant = WaterToTheHoldsLastFrame(*stage);
        if (plant == nullptr) {
            state.SkipWithError("the stage claim's hold did not come");
            return;
        }
        const auto& controller = stage->bench.Resolve<Game::BotanicPopupViewController>();
        transitionFrames = 0;
        const auto start = std::chrono::steady_clock::now();
        do {
            if (transitionFrames < drawn) {
                frames.Frame(stage->bench, stage->phone.display, FRAME);
            } else {
                stage->Frames(1);
            }
            ++transitionFrames;
        } while (transitionFrames < MAX_TRANSITION_FRAMES && (!controller.IsHoldComplete() || plant->ActiveSequence().IsActive()));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (plant->ActiveSequence().IsActive()) {
            state.SkipWithError("the transition did not end");
            return;
        }
    }
    frames.Report(state, stage->phone.display);
    state.counters["frames"] = transitionFrames;
}
BENCHMARK(BM_PlantStageTransition)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(FixedCount(5, 1));

// The vase-repair popup opened in the last of five stages' claims, the first four claimed: the
// vase with four pieces on and the fifth lifted into the hover, the tap button shown. Null if the
// tap button did not show.
Game::KintsugiPopupView* OpenTheLastClaim(WeeklyEventsStage& stage) {
    for (int claimed = 0; claimed < 4; ++claimed) {
        stage.Levels(1);
        stage.Kintsugi().OnPopupSeen();
    }
    stage.Levels(1);
    stage.bench.Scene().SendEvent(Game::KintsugiPopupOpenedEvent{}, nullptr);
    auto& controller = stage.bench.Resolve<Game::KintsugiPopupViewController>();
    const auto shown = [&controller] { return dynamic_cast<Game::KintsugiPopupView*>(controller.view()); };
    for (int i = 0; i < MAX_WAIT_FRAMES && (shown() == nullptr || !shown()->IsTapButtonShown()); ++i) stage.Frames(1);
    if (shown() == nullptr || !shown()->IsTapButtonShown() || controller.Background() == nullptr ||
        controller.Background()->ActiveVase() == nullptr || controller.State() != Game::KintsugiState::StageRewardClaiming ||
        stage.Kintsugi().GetCurrentStageIndex() != 5) {
        return nullptr;
    }
    return shown();
}

// The final stage's end: the orb's flight from ORB_AT, removed ORB_LIFETIME later (9.25 s).
int FinalStageFrames() {
    return static_cast<int>(std::ceil((Game::KintsugiBackgroundAnimation::ORB_AT + Game::KintsugiBackgroundAnimation::ORB_LIFETIME) / FRAME - 1e-6));
}

void BM_VaseFinalStage(benchmark::State& state) {
    FrameMedians frames;
    std::unique_ptr<WeeklyEventsStage> stage;
    const int count = FinalStageFrames();
    const int drawn = DrawnFrames();
    for (auto _ : state) {
        stage.reset();
        stage = std::make_unique<WeeklyEventsStage>(FiveOneLevelStages(), 0);
        Game::KintsugiPopupView* view = OpenTheLastClaim(*stage);
        if (view == nullptr) {
            state.SkipWithError("the last stage's claim did not come");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        // The player's tap on the button, in the first frame.
        frames.Frame(stage->bench, stage->phone.display, FRAME, [view] { view->tapButton->Button()->Press(); });
        for (int i = 1; i < count; ++i) {
            if (i < drawn) {
                frames.Frame(stage->bench, stage->phone.display, FRAME);
            } else {
                stage->Frames(1);
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const auto& controller = stage->bench.Resolve<Game::KintsugiPopupViewController>();
        const Game::KintsugiVaseView& vase = *controller.Background()->ActiveVase();
        if (controller.State() != Game::KintsugiState::Completed || vase.skeletonAnimation == nullptr ||
            vase.skeletonAnimation->TrackAnimation(1) != vase.vaseSkeletonAnimationKeyword + "Gold") {
            state.SkipWithError("the tap did not play the final stage");
            return;
        }
        state.SetLabel(vase.name);
    }
    frames.Report(state, stage->phone.display);
    state.counters["frames"] = count;
}
BENCHMARK(BM_VaseFinalStage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(FixedCount(5, 1));

// Arg: 1 with the pose placed in the slot images, 0 the skeleton's update alone.
void BM_VaseSkeletonUpdate(benchmark::State& state) {
    WeeklyEventsStage stage(FiveOneLevelStages(), 0);
    Game::KintsugiPopupView* view = OpenTheLastClaim(stage);
    if (view == nullptr) {
        state.SkipWithError("the last stage's claim did not come");
        return;
    }
    const Game::KintsugiVaseView& vase = *stage.bench.Resolve<Game::KintsugiPopupViewController>().Background()->ActiveVase();
    Platform::Engine::SkeletonAnimation* skeleton = vase.skeletonAnimation;
    auto* graphic = skeleton != nullptr ? skeleton->GetGameObject().GetComponent<Platform::Engine::SkeletonGraphic>() : nullptr;
    // The final stage's two tracks, the last glue step on the main one and the gold over it, both
    // looped so that the skeleton keeps moving however long the run.
    if (graphic == nullptr || !skeleton->SetAnimation(vase.vaseSkeletonAnimationKeyword + "Glue/Step_5", true) ||
        !skeleton->SetTrackAnimation(1, vase.vaseSkeletonAnimationKeyword + "Gold", true)) {
        state.SkipWithError("the vase has no skeleton with the final stage's animations");
        return;
    }
    stage.Frames(1);   // the frame's time for the updates below, and the slot images made
    const bool posed = state.range(0) != 0;
    for (auto _ : state) {
        skeleton->Update();
        if (posed) graphic->LateUpdate();
        benchmark::DoNotOptimize(skeleton->TrackTime());
    }
    state.SetLabel(vase.name);
    state.counters["bones"] = static_cast<double>(skeleton->Data()->bones.size());
    state.counters["slots"] = static_cast<double>(skeleton->Data()->slots.size());
}
BENCHMARK(BM_VaseSkeletonUpdate)->ArgName("posed")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
