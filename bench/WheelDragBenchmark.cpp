#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameBench.h"
#include "bridge/BridgeTypes.h"
#include "framework/TandrelTypes.h"
#include "framework/views/ViewerProperties.h"
#include "framework/views/ViewerSetup.h"
#include "game/GameTypes.h"
#include "game/core/levels/Level.h"
#include "game/core/scene/WheelTemplates.h"
#include "game/core/touch/TouchModel.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/TouchController.h"
#include "game/core/wheel/WheelView.h"
#include "game/core/wheel/Writer.h"
#include "game/core/words/GameWordController.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/settings/TutorialInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/tests/support/ColorContent.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/CorvaneTypes.h"

// One drag frame on a seven-letter wheel (1080 x 1920 screen, the wheel context from its template),
// with two letters picked so that a loose band follows the finger and the preview shows two pieces:
// - BM_DragFrame: the pointer moves and the application runs one frame (the touch handler reads the
//   moved touch and reports the drag, the pick test runs over the last letter's six vectors, the
//   loose band is turned and stretched, tweens and the rest of the frame run); the finger sways
//   between two points that pick nothing;
// - BM_DragFramePickAndTakeBack: the same, the finger alternating between the third letter (picked:
//   a band fixed, a new loose band, a preview piece added and laid out) and the second (the third
//   taken back: two bands and a piece returned, a band added); two frames per iteration;
// - BM_HeldFrame: a frame with the finger held still, the frame's share without the drag;
// - BM_PickTest: the touch controller's test alone for one drag report;
// - BM_EventSystemPointerMove: for comparison, the event system's own handling of the same move
//   (its raycast over the screen's graphics), which the window also feeds but which the wheel does
//   not use during a drag (the tap area only takes the press and the release).
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::EventSystem;
using Platform::Engine::Input;
using Platform::Engine::Vector2;

constexpr double FRAME = 1.0 / 60.0;

struct WheelBench {
    WheelBench()
        : registered(RegisterLayerTypesQuietly()),
          bench(
              [](Context& c) {
                  auto& hub = c.GetGameObject().AddComponent<Game::MonoActionService>();
                  c.Register<Game::MonoActionService>().FromInstance(&hub).NonLazy();
                  c.Register<Game::PlayerInventory>().FromNew();
                  c.Register<Game::SoundManager>().FromNew();
                  c.Register<Game::Tests::RecordingHapticProvider>().FromNew().To<Game::BasePlatformHapticProvider>();
                  c.Register<Game::ToastMessageController>().FromNew();
                  Game::Tests::RegisterColors(c);
                  c.Register<Game::TutorialInfo>().FromNew().NonLazy();
                  // The wheel's shuffle tutorial waits for its level and reports through it.
                  c.Register<Game::AnalyticsEventDispatcher>().FromNew();
                  Game::EventRegistration::Register(c, Game::EventScope::App);
              },
              [](Context& c) {
                  using namespace Platform::Engine;
                  Screen::SetResolution(1080, 1920);
                  Game::EventRegistration::Register(c, Game::EventScope::Game);
                  c.Register<Game::GameWordController>().FromNew().ToSelf().To<Game::BaseWordController>().NonLazy();
                  // The scene's viewer, where the praise ribbons open.
                  auto viewer = std::make_shared<Lanmere::Tandrel::View::ViewerProperties>();
                  viewer->renderSpace = Lanmere::Tandrel::View::RenderSpace::Overlay;
                  Lanmere::Tandrel::View::ViewerSetup(viewer).Install(c);
                  GameObject::Create("EventSystem").AddComponent<EventSystem>();
                  GameObject& canvas = GameObject::Create("Canvas");
                  canvas.SetParent(&c.GetGameObject());
                  canvas.AddComponent<RectTransform>();
                  canvas.AddComponent<Canvas>();
                  canvas.AddComponent<GraphicRaycaster>();
                  auto& scaler = canvas.AddComponent<CanvasScaler>();
                  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
                  scaler.SetReferenceResolution({375, 667});
                  scaler.SetMatchWidthOrHeight(0);
                  scaler.Handle();
                  c.RegisterContext().FromPrefab(Game::WheelTemplates::MakeWheelContextTemplate()).WithParent(&canvas);
              }) {
        wheel = bench.Scene().ChildContexts().at(0);
        view = wheel->Resolve<Game::WheelView>();
        level.L = "PLANETS";
        Game::Word word;
        word.V = "PLANETS";
        level.Words.push_back(word);
        level.Initialize();
        bench.Scene().SendEvent(Game::NewGameEvent{{}, &level, nullptr}, nullptr);
        bench.Scene().SendEvent(Game::LevelBeginEvent{}, nullptr);
        for (int i = 0; i < 150; ++i) Frame();
        if (!view->letterClickEnabled) throw std::runtime_error("the letters never became clickable");
        Press(LetterAt(0));
        MoveTo(LetterAt(1));
        if (wheel->Resolve<Game::Writer>()->word.size() != 2) throw std::runtime_error("two letters were not picked");
    }
    ~WheelBench() { wheel->Destroy(); }

    void Frame() { Platform::Engine::Application::Current().Step(FRAME); }
    Vector2 LetterAt(int slot) const { return view->GetLetters()[slot]->selfRectTransform->WorldPosition(); }
    void Press(Vector2 at) {
        finger = at;
        Input::PointerPressed(at);
        EventSystem::Current()->PointerDown(at);
        Frame();
    }
    void Move(Vector2 to) {
        finger = to;
        Input::PointerMoved(to);
        Frame();
    }
    void MoveTo(Vector2 to) {
        const Vector2 from = finger;
        for (int i = 1; i <= 8; ++i) Move({from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8});
    }
    bool registered;
    GameBench bench;
    Context* wheel = nullptr;
    Game::WheelView* view = nullptr;
    Game::Level level;
    Vector2 finger;
};

void BM_DragFrame(benchmark::State& state) {
    WheelBench wheel;
    // Back from the second letter towards the centre of the wheel: near the picked letters, far
    // from every free one.
    const Vector2 last = wheel.LetterAt(1);
    const Vector2 centre = wheel.view->wheel->WorldPosition();
    const Vector2 a{last.x + (centre.x - last.x) * 0.2f, last.y + (centre.y - last.y) * 0.2f};
    const Vector2 b{last.x + (centre.x - last.x) * 0.25f, last.y + (centre.y - last.y) * 0.25f};
    bool flip = false;
    for (auto _ : state) {
        wheel.Move(flip ? a : b);
        flip = !flip;
    }
    if (wheel.wheel->Resolve<Game::Writer>()->word.size() != 2) state.SkipWithError("the sway picked a letter");
}
BENCHMARK(BM_DragFrame);

// The same frame with the finger held still, for the share of the frame that is not the drag.
void BM_HeldFrame(benchmark::State& state) {
    WheelBench wheel;
    for (auto _ : state) wheel.Frame();
}
BENCHMARK(BM_HeldFrame);

void BM_EventSystemPointerMove(benchmark::State& state) {
    WheelBench wheel;
    const Vector2 last = wheel.LetterAt(1);
    const Vector2 centre = wheel.view->wheel->WorldPosition();
    const Vector2 a{last.x + (centre.x - last.x) * 0.2f, last.y + (centre.y - last.y) * 0.2f};
    const Vector2 b{last.x + (centre.x - last.x) * 0.25f, last.y + (centre.y - last.y) * 0.25f};
    bool flip = false;
    for (auto _ : state) {
        EventSystem::Current()->PointerMove(flip ? a : b);
        flip = !flip;
    }
}
BENCHMARK(BM_EventSystemPointerMove);

void BM_DragFramePickAndTakeBack(benchmark::State& state) {
    WheelBench wheel;
    const Vector2 second = wheel.LetterAt(1);
    const Vector2 third = wheel.LetterAt(2);
    for (auto _ : state) {
        wheel.Move(third);
        wheel.Move(second);
    }
    if (wheel.wheel->Resolve<Game::Writer>()->word.size() != 2) state.SkipWithError("the pick and take-back drifted");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);   // frames
}
BENCHMARK(BM_DragFramePickAndTakeBack);

void BM_PickTest(benchmark::State& state) {
    WheelBench wheel;
    auto* touch = wheel.wheel->Resolve<Game::TouchController>();
    const Vector2 last = wheel.LetterAt(1);
    const Vector2 centre = wheel.view->wheel->WorldPosition();
    Game::TouchModel model;
    model.SetPosition(last.x + (centre.x - last.x) * 0.2f, last.y + (centre.y - last.y) * 0.2f);
    for (auto _ : state) {
        touch->CalculateTouch(model);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PickTest);

}  // namespace

BENCHMARK_MAIN();
