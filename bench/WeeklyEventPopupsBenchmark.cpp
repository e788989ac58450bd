#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/PhoneFrameBench.h"
#include "bench/SmokeRun.h"
#include "bench/WeeklyEventsStage.h"
#include "framework/ui/Button.h"
#include "game/profile/UiCaptureAndShare.h"
#include "game/seasonal/BotanicPopupView.h"
#include "game/seasonal/BotanicPopupViewController.h"
#include "game/seasonal/KintsugiPopupView.h"
#include "game/seasonal/KintsugiPopupViewController.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/services/GalleryPlugin.h"

// The weekly events' popups on a 390 × 844 screen, each over its scene, on Monday 5 January 2026.
// BM_BotanicPopupHoldFrame: one frame of the plant-growing popup in a stage claim while its tap
// button is held (the hold's update, the gauge, the plant scene; the off-screen draw): median_us,
// draw_median_us. BM_KintsugiPopupClaimFrame: one frame of the vase-repair popup after a stage
// claim's tap (the glued vase, the next stage's card). BM_SharePictureCapture: the capture of the
// share picture of the vase-repair popup's frame (the vase over its scene), drawn off-screen and saved
// to the gallery as PNG.
namespace {

void BM_BotanicPopupHoldFrame(benchmark::State& state) {
    WeeklyEventsStage stage;
    stage.bench.Scene().SendEvent(Game::BotanicPopupOpenedEvent{}, nullptr);
    stage.Frames(300);   // the opening and the card's fill: the tap button is given
    auto& controller = stage.bench.Resolve<Game::BotanicPopupViewController>();
    auto* view = dynamic_cast<Game::BotanicPopupView*>(controller.view());
    if (view == nullptr || !view->IsTapButtonShown()) {
        state.SkipWithError("the stage claim's tap button did not show");
        return;
    }
    controller.OnTapButtonPressed();
    FrameMedians frames;
    // 200 frames of 1/60 s stay inside the hold's 4 s.
    for (auto _ : state) frames.Frame(stage.bench, stage.phone.display, 1.0 / 60);
    if (!controller.IsHoldRunning()) state.SkipWithError("the hold ended inside the timing");
    frames.Report(state, stage.phone.display);
}
BENCHMARK(BM_BotanicPopupHoldFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(200, 20));

// The vase-repair popup after its stage claim's tap, settled.
Game::KintsugiPopupView* OpenClaimedKintsugi(WeeklyEventsStage& stage) {
    stage.bench.Scene().SendEvent(Game::KintsugiPopupOpenedEvent{}, nullptr);
    stage.Frames(300);
    auto& controller = stage.bench.Resolve<Game::KintsugiPopupViewController>();
    auto* view = dynamic_cast<Game::KintsugiPopupView*>(controller.view());
    if (view == nullptr || !view->IsTapButtonShown()) return nullptr;
    controller.OnTapButtonClicked();
    stage.Frames(180);
    return view;
}

void BM_KintsugiPopupClaimFrame(benchmark::State& state) {
    WeeklyEventsStage stage;
    if (OpenClaimedKintsugi(stage) == nullptr) {
        state.SkipWithError("the stage claim's tap did not show");
        return;
    }
    FrameMedians frames;
    for (auto _ : state) frames.Frame(stage.bench, stage.phone.display, 1.0 / 60);
    frames.Report(state, stage.phone.display);
}
BENCHMARK(BM_KintsugiPopupClaimFrame)->Unit(benchmark::kMicrosecond)->Iterations(FixedCount(600, 20));

void BM_SharePictureCapture(benchmark::State& state) {
    WeeklyEventsStage stage;
    stage.bench.Scene().SendEvent(Game::KintsugiPopupOpenedEvent{}, nullptr);
    stage.Frames(300);
    if (stage.bench.Resolve<Game::KintsugiPopupViewController>().view() == nullptr) {
        state.SkipWithError("the popup did not open");
        return;
    }
    Platform::Services::GalleryPlugin::Install(stage.bench.App().Data().Path());
    auto* capture = stage.bench.Resolve<Game::KintsugiPopupViewController>().view()->GetGameObject().GetComponent<Game::UiCaptureAndShare>();
    int saved = 0;
    for (auto _ : state) {
        // The picture at the end of the frame, the gallery's answer at the next.
        Game::MonoActionService::Instance()->AddCoroutine(
            capture->CaptureRoutine(true, [&saved] { ++saved; }, [](const std::string&) {}, [] {}), true);
        stage.Frames(2);
    }
    Platform::Services::GalleryPlugin::Uninstall();
    if (saved != static_cast<int>(state.iterations())) state.SkipWithError("a picture was not saved");
}
BENCHMARK(BM_SharePictureCapture)->Unit(benchmark::kMillisecond)->Iterations(FixedCount(30, 2));

}  // namespace

BENCHMARK_MAIN();
