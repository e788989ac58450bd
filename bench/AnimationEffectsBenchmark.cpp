// The animation framework's effects frame at 390 x 844: 10 orbs of the packaged effect catalogue
// (four glowing layers and a smoothed line trail each) flown by 10 looping sequences that also pulse
// their layers, 3 catalogue-made bursts of 100 particles, and 30 more sequences of values, advanced
// and drawn off-screen; and one text-button opening of the animation bases made and completed, per
// sequence.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/SmokeRun.h"
#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/StandartAnims.h"
#include "game/presentation/VFXConfig.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;

constexpr int kWidth = 390;
constexpr int kHeight = 844;

// The manual clock makes each Step advance exactly the time it is given, so the frames hold the
// same animation state on a fast and a slow machine. The screen has the same size as the
// off-screen display.
ApplicationSettings Settings() {
    ApplicationSettings settings;
    settings.Clock = ClockMode::Manual;
    settings.ScreenWidth = kWidth;
    settings.ScreenHeight = kHeight;
    return settings;
}

// Needs a started application, because the objects go into its scene and the sequences to the
// tween manager. Nothing is returned: the endless sequences keep the scene busy until the
// application ends.
void BuildScene(const Game::VFXConfig& config) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 10; ++i) {
        // Even indexes take the hint orb and odd ones the gameplay orb, five of each, so the frame
        // mixes both templates.
        const Game::OrbVFXController* orbTemplate = i % 2 == 0 ? config.GameplayHintOrbVFXController() : config.GameplayOrb();
        Game::OrbVFXController* orb = Game::BaseAnimation::InstantiateOneShotOrbVFXController(orbTemplate, &canvas);
        GameObject* parent = &orb->GetGameObject();
        // The start columns run from 40 for the first orb to 40 + 34 × 9 = 346 for the last, all
        // within the width of 390.
        const float x = 40.0f + 34.0f * static_cast<float>(i);
        // The path is local to this pass of the loop, so the flight callback captures it by value;
        // a reference would dangle on the first update. The orb's object is captured as a raw
        // pointer and must outlive the sequence.
        const auto path = Game::StandartAnims::BezierPointArr(20, {x, 100, 0}, {x + 120, 900, 0}, {x + 20, 400, 0});
        parent->SetPosition(path.front());
        // The one-way flight lasts from 1.2 s to 1.65 s depending on the index, so the orbs drift
        // out of step and their trails don't all bend at once.
        orb->SetTrailDuration(0.4f);
        // The flight along the arc and back, the core pulsing, without end.
        Tween::NewSequence()
            .Append(Tween::Value<float>(0, 1, 1.2f + 0.05f * static_cast<float>(i),
                                        [parent, path](const float& t) {
                                            // Turns progress into a position between two
                                            // neighbouring path points. With 20 points, t = 0.5
                                            // gives 9.5, so k = 9 and f = 0.5, halfway between
                                            // points 9 and 10. The ease must not go below 0,
                                            // because a negative value can't be cast to an index.
                                            const float along = t * static_cast<float>(path.size() - 1);
                                            // The clamp keeps k + 1 inside the path at the very
                                            // end: with 20 points, t = 1 gives 19, k becomes 18
                                            // and f is 1, which is exactly the last point. The
                                            // path needs at least two points, or size() - 2 wraps
                                            // around.
                                            const auto k = std::min(static_cast<std::size_t>(along), path.size() - 2);
                                            const float f = along - static_cast<float>(k);
                                            parent->SetPosition({path[k].x + (path[k + 1].x - path[k].x) * f,
                                                                 path[k].y + (path[k + 1].y - path[k].y) * f, 0});
                                        })
                        .SetEase(Tween::Ease::InOutSine))
            .Join(orb->FadeOrb(0.6f, 0.6f, false).SetLoops(2, Tween::LoopType::Yoyo))
            .Join(orb->FadeGlow(0.3f, 0.6f, false).SetLoops(2, Tween::LoopType::Yoyo))
            .SetLoops(-1, Tween::LoopType::Yoyo);
    }
    for (int i = 0; i < 3; ++i) {
        const Game::VFXController* burst = config.ScoreUpVFXController();
        Game::VFXController* copy = Game::BaseAnimation::InstantiateOneShotParticleVFXController(burst, &canvas);
        copy->GetGameObject().SetPosition({100.0f + 95.0f * static_cast<float>(i), 420, 0});
        // The copy must hold at least one particle system, and only the first is reshaped here.
        // The settings are written to the copy before Play, so the burst starts with them.
        ParticleSystem& system = *copy->ParticleSystems()[0];
        // A lifetime of 1000 s spans 60,000 steps of 1/60 s, so the particles don't die off during
        // a usual run and the load per frame stays level.
        system.main.startLifetime = 1000;
        system.main.startSpeed = 20;
        system.emission.bursts = {{0, 100}};
        // Fixed seeds 1, 2 and 3 make the three bursts differ from each other yet repeat from run
        // to run.
        system.randomSeed = static_cast<std::uint32_t>(i + 1);
        system.Play();
    }
    for (int i = 0; i < 30; ++i) {
        // The callbacks share ownership of the float, since they run long after this function has
        // returned. One cycle of the sequence lasts 0.5 + 0.1 + 2 × 0.5 = 1.6 s; the joined colour
        // tween ends inside the first half second.
        auto value = std::make_shared<float>(0.0f);
        Tween::NewSequence()
            .Append(Tween::Value<float>(0, 1, 0.5f, [value](float v) { *value = v; }))
            .Join(Tween::Value<Color>({1, 1, 1, 0}, {1, 1, 1, 1}, 0.25f, [value](const Color& c) { *value += c.a; }))
            .AppendInterval(0.1f)
            .Append(Tween::Value<float>(1, 0, 0.5f, [value](float v) { *value = v; }).SetLoops(2, Tween::LoopType::Yoyo))
            .SetLoops(-1);
    }
}

void BM_AnimationEffectsFrame(benchmark::State& state) {
    Application app(Settings());
    app.Start();
    const Game::VFXConfig config = Game::VFXConfig::Load(app.Content());
    BuildScene(config);
    app.Step(1.0 / 60);
    // Declared after the application, so the display is destroyed before it.
    Platform::Display::OffscreenDisplay display(kWidth, kHeight);
    // Thirty steps make 0.5 s, longer than the 0.4 s trail duration. The draw that follows keeps
    // first-frame work out of the timing.
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);  // trails filled, particles spread
    display.Draw();
    for (auto _ : state) {
        app.Step(1.0 / 60);
        display.Draw();
    }
    int particles = 0;
    // Sums over all particle systems found, not just the three bursts.
    for (auto* system : FindObjectsOfType<ParticleSystem>()) particles += system->ParticleCount();
    state.counters["particles"] = particles;
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
    state.counters["tweens"] = Tween::TweenManager::Default().ActiveCount();
}
BENCHMARK(BM_AnimationEffectsFrame)->Unit(benchmark::kMillisecond)->Repetitions(FixedCount(5))->ReportAggregatesOnly(true);

// A text button's opening from the animation bases (a sequence of four tweens), made, started and
// completed.
void BM_TextButtonOpeningMadeAndCompleted(benchmark::State& state) {
    Application app(Settings());
    app.Start();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& button = GameObject::Create("Button");
    button.SetParent(&canvas, false);
    auto& buttonRt = button.AddComponent<RectTransform>();
    auto& background = button.AddComponent<Image>();
    GameObject& label = GameObject::Create("Label");
    label.SetParent(&button, false);
    auto& labelRt = label.AddComponent<RectTransform>();
    auto& text = label.AddComponent<Image>();
    Game::BaseUIAnimation animation;
    auto model = std::make_shared<Game::BaseUIAnimationModel>();
    model->buttonInPreset = Game::AnimationPreset{Tween::Ease::OutBack, 1.0f};
    for (auto _ : state) {
        // The same widgets serve every iteration. An update with zero time starts the sequence
        // without moving it, Complete jumps to its end, and the second update puts any tidying by
        // the manager inside the measured cost.
        Tween::Sequence sequence = animation.AnimateTextButtonIn(model, &buttonRt, &background, &text, &labelRt, false);
        Tween::TweenManager::Default().Update(0, 0);
        sequence.Complete();
        Tween::TweenManager::Default().Update(0, 0);
    }
}
BENCHMARK(BM_TextButtonOpeningMadeAndCompleted)->Unit(benchmark::kMicrosecond)->Repetitions(FixedCount(5))->ReportAggregatesOnly(true);

}  // namespace
