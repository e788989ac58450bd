// Drawing a phone-sized frame off-screen (390 × 844): 200 images (plain, sprite, sliced and radial
// fills) and 50 short texts on one overlay canvas; and text measurement alone, per call.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextLayout.h"

namespace {

using namespace Platform::Engine;

Platform::Engine::ApplicationSettings Settings() {
    ApplicationSettings settings;
    settings.Clock = ClockMode::Manual;
    settings.ScreenWidth = 390;
    settings.ScreenHeight = 844;
    return settings;
}

RectTransform& Place(GameObject& object, GameObject& parent, float x, float y, float w, float h) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&parent);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    return rect;
}

void BuildScene() {
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    auto circle = Sprite::Create(Texture2D::Circle(64));
    auto panel = Sprite::Create(Texture2D::RoundedRectangle(48, 48, 12), Vector4{16, 16, 16, 16});
    for (int i = 0; i < 200; ++i) {
        GameObject& object = GameObject::Create("Image");
        Place(object, root, static_cast<float>((i % 10) * 38), static_cast<float>((i / 10) * 41), 36, 36);
        auto& image = object.AddComponent<Image>();
        image.SetColor({0.2f + 0.003f * static_cast<float>(i), 0.5f, 0.8f, 1});
        switch (i % 4) {
            case 1: image.SetSprite(circle); break;
            case 2:
                image.SetSprite(panel);
                image.SetType(ImageType::Sliced);
                break;
            case 3:
                image.SetSprite(circle);
                image.SetType(ImageType::Filled);
                image.SetFillAmount(0.7f);
                break;
            default: break;
        }
    }
    for (int i = 0; i < 50; ++i) {
        GameObject& object = GameObject::Create("Text");
        Place(object, root, static_cast<float>((i % 5) * 78), static_cast<float>((i / 5) * 84), 78, 30);
        auto& text = object.AddComponent<Text>();
        text.SetText(i % 2 == 0 ? "WORD " + std::to_string(i) : "<b>Level</b> " + std::to_string(i));
        text.SetFontSize(18);
        text.SetColor({1, 1, 1, 1});
        text.SetAlignment(TextAnchor::MiddleCenter);
    }
}

void BM_DrawFrame(benchmark::State& state) {
    Application app(Settings());
    app.Start();
    BuildScene();
    app.Step(1.0 / 60);
    Platform::Display::OffscreenDisplay display(390, 844);
    display.Draw();  // warm: textures uploaded, glyphs rendered
    for (auto _ : state) display.Draw();
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MeasureText(benchmark::State& state) {
    Application app(Settings());
    auto font = Font::Default();
    TextSettings settings;
    settings.font = font.get();
    settings.fontSize = 24;
    settings.extents = {300, 100};
    benchmark::DoNotOptimize(LayoutText("Find the hidden words", settings));
    for (auto _ : state) benchmark::DoNotOptimize(LayoutText("Find the hidden words", settings));
}
BENCHMARK(BM_MeasureText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
