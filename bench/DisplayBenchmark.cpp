// Drawing a phone-sized frame off-screen (390 × 844): 200 images (plain, sprite, sliced and radial
// fills) and 50 short texts on one overlay canvas; the same scene stretched to fill 1080 × 1920
// (×2.77 across, ×2.27 up: rectangles scaled unevenly); the same scene over a packaged set
// background picture (144 × 312) stretched across the whole screen, sampled by Point and by Bilinear;
// and text measurement alone, per call.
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
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextLayout.h"

namespace {

using namespace Platform::Engine;

// The scene's layout units. BuildScene places everything in this space and divides the real screen
// size by it, so the grids below have to fit inside 390 × 844 whatever size is drawn.
constexpr int kSceneWidth = 390;
constexpr int kSceneHeight = 844;

// With a manual clock, time moves only through the explicit Step calls, so what a run draws does
// not depend on how fast the machine is.
Platform::Engine::ApplicationSettings Settings(int width = kSceneWidth, int height = kSceneHeight) {
    ApplicationSettings settings;
    settings.Clock = ClockMode::Manual;
    settings.ScreenWidth = width;
    settings.ScreenHeight = height;
    return settings;
}

// Both anchors and the pivot sit at the lower-left corner, so x and y are the distance from the
// parent's lower-left corner. With the two anchors equal, the size delta is the size itself. The
// rect is returned so that a caller can go on setting it up, as BuildScene does with the scale.
RectTransform& Place(GameObject& object, GameObject& parent, float x, float y, float w, float h) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&parent);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    return rect;
}

// Without the packaged font the texts would measure and draw nothing: the case fails.
bool HasFont(benchmark::State& state, const std::shared_ptr<Font>& font) {
    // SkipWithError only marks the run as failed and does not leave the benchmark function, so a
    // caller must return when this gives false.
    if (font == nullptr) state.SkipWithError("the packaged font is missing (content/Fonts)");
    return font != nullptr;
}

// The scene laid out on 390 × 844, scaled from its lower-left corner to a screen of `width` × `height`.
void BuildScene(int width, int height) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& root = GameObject::Create("Scene");
    // One scale on the root stretches every child at once. For 1080 × 1920 it is 1080 / 390 = 2.77
    // and 1920 / 844 = 2.27; for the layout size it is 1. The casts matter: integer division would
    // give 2 for both.
    Place(root, canvas, 0, 0, kSceneWidth, kSceneHeight)
        .SetLocalScale({static_cast<float>(width) / kSceneWidth, static_cast<float>(height) / kSceneHeight, 1});
    auto circle = Sprite::Create(Texture2D::Circle(64));
    // The borders of 16 hold the whole corner radius of 12 and leave a middle of 48 - 32 = 16
    // pixels, so slicing stretches no rounded corner.
    auto panel = Sprite::Create(Texture2D::RoundedRectangle(48, 48, 12), Vector4{16, 16, 16, 16});
    for (int i = 0; i < 200; ++i) {
        GameObject& object = GameObject::Create("Image");
        // Ten columns and twenty rows, the row coming from integer division. The last image, i =
        // 199, is in column 9 and row 19 at (342, 779) and ends at (378, 815), still on the
        // screen.
        Place(object, root, static_cast<float>((i % 10) * 38), static_cast<float>((i / 10) * 41), 36, 36);
        auto& image = object.AddComponent<Image>();
        image.SetColor({0.2f + 0.003f * static_cast<float>(i), 0.5f, 0.8f, 1});
        // The remainder deals out four kinds evenly, 50 images of each; remainder 0 falls to the
        // default and keeps an image without a sprite.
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
        // Five columns of 78 fill the width of 390 exactly. The last text, i = 49, is at (312,
        // 756) and its top is at 786.
        Place(object, root, static_cast<float>((i % 5) * 78), static_cast<float>((i / 5) * 84), 78, 30);
        auto& text = object.AddComponent<Text>();
        // Even texts are plain and odd ones carry a bold tag, so both kinds of string are laid out
        // and drawn.
        text.SetText(i % 2 == 0 ? "WORD " + std::to_string(i) : "<b>Level</b> " + std::to_string(i));
        text.SetFontSize(18);
        text.SetColor({1, 1, 1, 1});
        text.SetAlignment(TextAnchor::MiddleCenter);
    }
}

// Only Draw is timed. The scene is stepped once beforehand and never inside the loop, so each
// iteration draws the same unmoving frame.
void BM_DrawFrame(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    Application app(Settings(width, height));
    if (!HasFont(state, Font::Default())) return;
    app.Start();
    BuildScene(width, height);
    app.Step(1.0 / 60);
    Platform::Display::OffscreenDisplay display(width, height);
    display.Draw();  // warm: textures uploaded, glyphs rendered
    for (auto _ : state) display.Draw();
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_DrawFrame)
    ->Args({kSceneWidth, kSceneHeight})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The scene over a set background drawn under it across the whole screen (×2.7 on 390 × 844, ×7.5
// on 1080 × 1920), by the filter given (0 Point, 1 Bilinear).
void BM_DrawFrameOverPicture(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    Application app(Settings(width, height));
    if (!HasFont(state, Font::Default())) return;
    auto picture = Texture2D::Load("Backgrounds/Bay01");
    if (picture == nullptr) {
        state.SkipWithError("the packaged background picture is missing (content/Backgrounds)");
        return;
    }
    // The third argument picks the filter: 0 gives Point and any other value Bilinear.
    picture->SetFilter(state.range(2) == 0 ? FilterMode::Point : FilterMode::Bilinear);
    app.Start();
    GameObject& canvas = GameObject::Create("Backdrop");
    // The order of -1 puts this canvas beneath the one BuildScene makes, which keeps its default
    // order.
    canvas.AddComponent<Canvas>().SetSortingOrder(-1);
    GameObject& backdrop = GameObject::Create("Picture");
    // The picture is sized in real screen pixels, outside the scaled root. At 1080 × 1920 it is
    // stretched 1080 / 144 = 7.5 times across but 1920 / 312 = 6.15 times up.
    Place(backdrop, canvas, 0, 0, static_cast<float>(width), static_cast<float>(height));
    backdrop.AddComponent<RawImage>().SetTexture(picture);
    BuildScene(width, height);
    app.Step(1.0 / 60);
    Platform::Display::OffscreenDisplay display(width, height);
    // An untimed first draw, for the same reason as in BM_DrawFrame: first-use work such as the
    // picture's upload stays out of the figures.
    display.Draw();
    for (auto _ : state) display.Draw();
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
}
BENCHMARK(BM_DrawFrameOverPicture)
    ->ArgNames({"width", "height", "bilinear"})
    ->Args({kSceneWidth, kSceneHeight, 0})
    ->Args({kSceneWidth, kSceneHeight, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_MeasureText(benchmark::State& state) {
    Application app(Settings());
    auto font = Font::Default();
    if (!HasFont(state, font)) return;
    TextSettings settings;
    // The settings take a raw pointer, so the local shared pointer must hold the font until the
    // last LayoutText call.
    settings.font = font.get();
    settings.fontSize = 24;
    settings.extents = {300, 100};
    // One call before the loop keeps first-use work out of the timing. DoNotOptimize stops the
    // compiler from dropping a layout whose result is otherwise unused.
    benchmark::DoNotOptimize(LayoutText("Find the hidden words", settings));
    for (auto _ : state) benchmark::DoNotOptimize(LayoutText("Find the hidden words", settings));
}
BENCHMARK(BM_MeasureText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
