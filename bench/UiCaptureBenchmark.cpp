#include <benchmark/benchmark.h>

#include <vector>

#include "bench/GameBench.h"
#include "bench/SmokeRun.h"
#include "game/profile/UiCaptureAndShare.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

// The share picture of a 1080 × 1920 frame (a screen of coloured panels and round shapes) cut out
// and encoded as PNG, as the capture routine does at the end of a frame: the whole screen at its
// own resolution (supersample 1, a 1080 × 1920 picture) and twice it (supersample 2: the frame
// scaled into a 2160 × 3840 render texture, a 2160 × 3840 picture). BM_UiCaptureToPng/<scale ×
// 10>: the frame's off-screen draw, the cut and the encoding; bytes_per_second is of the PNG.
namespace {

using Platform::Engine::GameObject;

void BuildScreen() {
    Platform::Engine::Screen::SetResolution(1080, 1920);
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Platform::Engine::Canvas>();
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 4; ++column) {
            GameObject& part = GameObject::Create("Part");
            part.SetParent(&canvasObject);
            auto& rect = part.AddComponent<Platform::Engine::RectTransform>();
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetPivot({0, 0});
            rect.SetAnchoredPosition({30.0f + 260.0f * static_cast<float>(column), 40.0f + 235.0f * static_cast<float>(row)});
            rect.SetSizeDelta({240, 210});
            auto& image = part.AddComponent<Platform::Engine::Image>();
            image.SetColor({0.2f + 0.1f * static_cast<float>(column), 0.9f - 0.1f * static_cast<float>(row), 0.5f, 1});
            if ((row + column) % 2 == 0) image.SetSprite(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(128)));
        }
    }
}

void BM_UiCaptureToPng(benchmark::State& state) {
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    BuildScreen();
    auto& capture = GameObject::Create("Capture").AddComponent<Game::UiCaptureAndShare>();
    capture.supersample = static_cast<float>(state.range(0)) / 10.0f;
    bench.App().Step(1.0 / 60);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto picture = capture.Capture();
        const std::vector<std::uint8_t> png = picture->EncodePng();
        bytes += png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_UiCaptureToPng)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(FixedCount(10, 1));

}  // namespace

BENCHMARK_MAIN();
