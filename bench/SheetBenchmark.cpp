#include <benchmark/benchmark.h>

#include "bench/GameBench.h"
#include "game/ui/popups/PopoverPopupModel.h"
#include "game/ui/popups/PopoverPopupView.h"
#include "game/ui/sheets/SlidePopupContentData.h"
#include "game/ui/sheets/SlidePopupContentView.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// One drag step of an open sheet, as each frame of a drag hands it over: the share of the screen
// moved, the stretch or shrink of the panel. The pointer goes up and down over 20 % of the screen.
void BM_SheetDragStep(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    Platform::Engine::Screen::SetResolution(390, 844);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Platform::Engine::Canvas>();
    auto& sheet = GameObject::Instantiate(Game::SlidePopupView::Template(), &canvas);
    const auto& content = *Game::SlidePopupContentData::Default().GetContentPrefab("AreYouSure");
    sheet.Initialize(content, {}, false, 356, 0, true, {});
    bench.App().Step(1.0);
    Platform::Engine::PointerEventData data;
    data.pointerPress = &sheet.holderPanel->GetGameObject();
    data.pressPosition = data.position = {195, 300};
    sheet.OnBeginDrag(data);
    int frame = 0;
    for (auto _ : state) {
        const float phase = static_cast<float>(frame++ % 80) - 40.0f;   // -40 … 39
        data.position = {195, 300 + phase * 4.22f};
        sheet.OnDrag(data);
        benchmark::DoNotOptimize(sheet.holderPanel->SizeDelta());
    }
}
BENCHMARK(BM_SheetDragStep);

// A popover's placement beside its target: the target's centre from the world to the canvas, the
// side it takes, and its arrow. The target walks across the canvas.
void BM_PopoverPlacement(benchmark::State& state) {
    RegisterLayerTypesQuietly();
    GameBench bench([](Lanmere::Tandrel::Context&) {}, [](Lanmere::Tandrel::Context&) {});
    Platform::Engine::Screen::SetResolution(375, 667);
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    auto& canvas = canvasObject.AddComponent<Platform::Engine::Canvas>();
    GameObject& targetObject = GameObject::Create("Target");
    targetObject.SetParent(&canvasObject);
    auto& target = targetObject.AddComponent<RectTransform>();
    target.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    target.SetSizeDelta({50, 50});
    auto& view = GameObject::Instantiate(Game::PopoverPopupView::Template(), &canvasObject);
    Game::PopoverPopupModel model;
    model.Message = "Coins buy hints";
    model.TargetCanvas = &canvas;
    model.Offset = {0, 90};
    view.Initialize(model);
    bench.App().Step(1.0 / 60.0);
    int step = 0;
    for (auto _ : state) {
        target.SetAnchoredPosition({static_cast<float>(step++ % 300) - 150.0f, -100});
        view.PositionPanel(&target, 10);
        benchmark::DoNotOptimize(view.panelRect->AnchoredPosition());
    }
}
BENCHMARK(BM_PopoverPlacement);

}  // namespace
