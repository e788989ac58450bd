// The coin holder's count and the koi pond, each advanced and drawn off-screen at 390 x 844, one
// frame per iteration (the frame's median and worst time as counters): the balance text counting
// 995 -> 100 000 with its flash (a new count as each ends), and a pond of six koi, each tickled in
// turn, beside six koi bubbles fading in again and again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/SmokeRun.h"
#include "game/animations/CoinHolderAnimation.h"
#include "game/animations/KoiAnimation.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/animations/KoiView.h"
#include "game/presentation/VFXLook.h"
#include "game/quest/DailyQuestPopupBackgroundView.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;

// The application's screen and the off-screen target both take their size from these two
// constants, so the layout and the drawn picture keep the same dimensions.
constexpr int kWidth = 390;
constexpr int kHeight = 844;

ApplicationSettings Settings() {
    ApplicationSettings settings;
    // With the manual clock, game time moves by what is passed to Step, so the animations advance
    // 1/60 s a frame however long the host takes over it.
    settings.Clock = ClockMode::Manual;
    settings.ScreenWidth = kWidth;
    settings.ScreenHeight = kHeight;
    return settings;
}

// Times each frame; the median and the worst go to the counters.
class FrameTimes {
public:
    // The caller's second clock reading is taken before this runs, so a reallocation of the vector
    // never counts towards the frame being added.
    void Add(std::chrono::steady_clock::duration frame) { ms_.push_back(std::chrono::duration<double, std::milli>(frame).count()); }
    // Called once after the loop, since sorting in place loses the order of the frames. The empty
    // check protects the index and back() below.
    void Report(benchmark::State& state) {
        if (ms_.empty()) return;
        std::sort(ms_.begin(), ms_.end());
        // For an even number of frames this is the upper of the two middle values: 5 frames give
        // index 2, the middle one, and 4 frames also give index 2, the third smallest.
        state.counters["median frame ms"] = ms_[ms_.size() / 2];
        state.counters["worst frame ms"] = ms_.back();
    }

private:
    std::vector<double> ms_;
};

Canvas& MakeCanvas() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    return canvas.AddComponent<Canvas>();
}

void BM_CoinHolderCountFrame(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the locals that refer to its objects.
    Application app(Settings());
    app.Start();
    Canvas& canvas = MakeCanvas();
    GameObject& label = GameObject::Create("Coins");
    label.SetParent(&canvas.GetGameObject(), false);
    label.AddComponent<RectTransform>().SetSizeDelta({200, 40});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(24);
    GameObject& icon = GameObject::Create("Coin");
    icon.SetParent(&canvas.GetGameObject(), false);
    icon.AddComponent<RectTransform>().SetSizeDelta({40, 40});
    auto& coin = icon.AddComponent<Image>();
    Game::CoinHolderAnimationModel model;
    model.coinAmountText = &text;
    model.coinIcon = &coin;
    model.textCountAnimationPreset = Game::AnimationPreset(Tween::Ease::OutQuad, 0.5f);
    model.currentValue = 995;
    // Going from 995 to 100000 takes the text from three digits to six, so the count includes
    // changes of the text's length.
    model.targetValue = 100000;
    model.coinIncrease = true;
    model.holderOriginalColor = {1, 0.85f, 0.4f, 1};
    int resized = 0;
    // Captured by reference, so one tally runs on through every restarted count until it is
    // reported after the loop.
    model.onTextSizeChange = [&resized](const std::string&) { ++resized; };
    Platform::Display::OffscreenDisplay display(kWidth, kHeight);
    Game::CoinHolderAnimation animation;
    Tween::Sequence count = animation.AnimateCoinIncrease(model);
    FrameTimes times;
    for (auto _ : state) {
        // The restart comes before the clock is read: it shows in the benchmark's own time per
        // iteration but not in the median or worst frame.
        if (!count.IsActive()) count = animation.AnimateCoinIncrease(model);
        const auto start = std::chrono::steady_clock::now();
        app.Step(1.0 / 60);
        display.Draw();
        times.Add(std::chrono::steady_clock::now() - start);
    }
    times.Report(state);
    state.counters["digit changes"] = resized;
}
// Each repetition runs the function afresh with its own application and frame list. The printed
// figures are aggregates over repetitions, so the mean of "worst frame ms" is a mean of worsts,
// not the worst of all frames.
BENCHMARK(BM_CoinHolderCountFrame)->Unit(benchmark::kMillisecond)->Repetitions(FixedCount(5))->ReportAggregatesOnly(true);

void BM_KoiPondFrame(benchmark::State& state) {
    Application app(Settings());
    app.Start();
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    auto& pond = GameObject::Instantiate(Game::DailyQuestPopupBackgroundView::Template());
    // The camera has to exist and be in position by now, as the pond is fitted to its view.
    pond.FitToView(camera);
    std::vector<Game::KoiView*> kois;
    for (int i = 0; i < 6; ++i) {
        Game::KoiView& koi = GameObject::Instantiate(Game::KoiView::Template(), pond.KoiParent());
        koi.SetFish(i, "koi_dawn");
        // The first pair runs from (-1.5, -1.0) for fish 0 to (1.5, 1.0) for fish 5 and the last
        // argument from 0 to 5/6, so no two fish get the same values.
        koi.SetLane({-1.5f + 0.6f * static_cast<float>(i), -1.0f + 0.4f * static_cast<float>(i)}, {1.2f, 2.0f},
                    static_cast<float>(i) / 6);
        // The callback is handed the fish that finished and captures nothing, so one body serves
        // all six. It plays idle 1 whichever idle the fish began with.
        koi.onAnimationFinished = [](Game::KoiView& finished) { finished.PlayIdle(Game::KoiView::IdleName(1), false, 0, 0.5f); };
        // Idle names are asked for from 1 upwards, and the remainder wraps the choice back to 1
        // when there are more fish than idles.
        koi.PlayIdle(Game::KoiView::IdleName(1 + i % Game::KoiView::IDLE_COUNT), true, 0, 0);
        kois.push_back(&koi);
    }
    Canvas& canvas = MakeCanvas();
    std::vector<Game::KoiBubbleVFXController*> bubbles;
    Game::VFXLook look;
    look.size = 90;
    look.color = {0.8f, 0.95f, 1, 0.6f};
    GameObject& bubbleTemplate = Game::KoiBubbleVFXController::MakeTemplate("Bubble", look);
    for (int i = 0; i < 6; ++i) {
        GameObject& bubble = GameObject::Instantiate(bubbleTemplate, &canvas.GetGameObject());
        bubble.GetComponent<RectTransform>()->SetAnchoredPosition({-150.0f + 60.0f * static_cast<float>(i), 300});
        bubbles.push_back(bubble.GetComponent<Game::KoiBubbleVFXController>());
    }
    Platform::Display::OffscreenDisplay display(kWidth, kHeight);
    // Half a second of game time passes untimed and undrawn, so the first draw falls in the first
    // timed frame.
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);
    std::vector<Tween::Sequence> fades(bubbles.size());
    FrameTimes times;
    // Picks the fish to tickle: frame 0 takes fish 0, frame 20 fish 1, frame 100 fish 5, and frame
    // 120 comes round to fish 0 again.
    int frame = 0;
    for (auto _ : state) {
        // A koi tickled every 20 frames, in turn; a bubble's fade-in restarted when it has ended.
        if (frame % 20 == 0) kois[static_cast<std::size_t>(frame / 20) % kois.size()]->AnimateKoiTickle();
        for (std::size_t b = 0; b < bubbles.size(); ++b) {
            if (!fades[b].IsActive()) fades[b] = bubbles[b]->AnimateBubbleAndKoiFadeIn();
        }
        ++frame;
        const auto start = std::chrono::steady_clock::now();
        app.Step(1.0 / 60);
        display.Draw();
        times.Add(std::chrono::steady_clock::now() - start);
    }
    times.Report(state);
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_KoiPondFrame)->Unit(benchmark::kMillisecond)->Repetitions(FixedCount(5))->ReportAggregatesOnly(true);

}  // namespace
