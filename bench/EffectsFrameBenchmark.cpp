// The engine's side of an effects-heavy frame at 390 × 844: 40 live tween sequences (10 of them fly
// orbs), 10 orbs of two glowing meshes with a trail each, and 3 particle bursts of 100 particles,
// advanced (tweens, particles, trails) and drawn off-screen; and one sequence of three tweens and a
// callback made and completed, per sequence.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/SmokeRun.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;

constexpr int kWidth = 390;
constexpr int kHeight = 844;

ApplicationSettings Settings() {
    ApplicationSettings settings;
    settings.Clock = ClockMode::Manual;
    settings.ScreenWidth = kWidth;
    settings.ScreenHeight = kHeight;
    return settings;
}

// The size is the local scale, and parenting with false keeps the local values as they are instead
// of preserving the world position. The sorting orders stack the scene: trail 1, wide glow 2,
// small core 3, particle bursts 4.
MeshRenderer& Glow(GameObject& parent, float size, Color color, int order) {
    GameObject& object = GameObject::Create("Glow");
    object.SetParent(&parent, false);
    object.SetLocalScale({size, size, 1});
    auto& mesh = object.AddComponent<MeshRenderer>();
    const auto& material = mesh.GetMaterial();
    material->SetMainColor(color);
    material->SetFloat("_Visibility", 1);
    material->SetBlend(BlendMode::Additive);
    mesh.SetSortingOrder(order);
    return mesh;
}

// Everything in one screen-space canvas: world units are screen pixels.
void BuildScene() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 10; ++i) {
        GameObject& orb = GameObject::Create("Orb");
        orb.SetParent(&canvas, false);
        // The orbs stand 34 apart, from x = 40 to 40 + 34 × 9 = 346. The flight adds 40, so the
        // last one reaches 386, just inside the width of 390.
        const float x = 40.0f + 34.0f * static_cast<float>(i);
        orb.SetPosition({x, 100, 0});
        Glow(orb, 48, {0.4f, 0.7f, 1, 0.8f}, 2);
        Glow(orb, 16, {1, 1, 1, 1}, 3);
        auto& trail = orb.AddComponent<TrailRenderer>();
        trail.time = 0.6f;
        trail.minVertexDistance = 2;
        trail.startWidth = 12;
        trail.endWidth = 2;
        trail.endColor = {1, 1, 1, 0};
        trail.GetMaterial()->SetBlend(BlendMode::Additive);
        trail.SetSortingOrder(1);
        // The flight: up the screen and back, turning, without end.
        GameObject* target = &orb;
        // The lambdas hold a plain pointer to the orb, so the orb must outlive this endless
        // sequence. The second leg ends at the starting point, so a new loop begins without a
        // jump. The first leg lasts from 1.2 to 1.65 seconds depending on the orb, which makes the
        // orbs drift out of step with one another.
        Tween::NewSequence()
            .Append(Tween::To<Vector3>([target] { return target->Position(); }, [target](const Vector3& p) { target->SetPosition(p); },
                                       Vector3{x + 40, 700, 0}, 1.2f + 0.05f * static_cast<float>(i))
                        .SetEase(Tween::Ease::InOutSine))
            .Append(Tween::To<Vector3>([target] { return target->Position(); }, [target](const Vector3& p) { target->SetPosition(p); },
                                       Vector3{x, 100, 0}, 1.0f))
            .SetLoops(-1);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& object = GameObject::Create("Burst");
        object.SetParent(&canvas, false);
        object.SetPosition({100.0f + 95.0f * static_cast<float>(i), 420, 0});
        auto& system = object.AddComponent<ParticleSystem>();
        // Together with no looping, a zero rate and a single burst at time 0, this keeps the load
        // constant: no particle expires before 1000 seconds, which is 60,000 steps of 1/60 second,
        // and none is added. The three systems therefore hold 300 particles between them.
        system.main.startLifetime = 1000;
        system.main.startSpeed = 20;
        system.main.startSize = 14;
        system.main.loop = false;
        system.emission.rateOverTime = 0;
        system.emission.bursts = {{0, 100}};
        system.shape.radius = 30;
        system.colorOverLifetime.enabled = true;
        system.colorOverLifetime.color = Gradient::TwoColor({1, 0.9f, 0.6f, 1}, {1, 0.9f, 0.6f, 0});
        // Fixed seeds of 1, 2 and 3 make each burst repeat from run to run while the three differ
        // from one another.
        system.randomSeed = static_cast<std::uint32_t>(i + 1);
        auto& renderer = object.AddComponent<ParticleSystemRenderer>();
        renderer.GetMaterial()->SetBlend(BlendMode::Additive);
        renderer.SetSortingOrder(4);
    }
    // Thirty more sequences of values, as the views' fades and pulses are.
    for (int i = 0; i < 30; ++i) {
        // The setters share ownership of the float, because this local pointer is gone when the
        // pass of the loop ends while the sequence goes on writing to it.
        auto value = std::make_shared<float>(0.0f);
        // One loop takes 1.6 seconds: 0.5 for the rise, with the 0.25 colour fade running beside
        // it, 0.1 of pause, then 0.5 down and 0.5 back up. The inner tween has a finite count of
        // 2, which gives the sequence a definite length; only the whole repeats without end.
        Tween::NewSequence()
            .Append(Tween::Value<float>(0, 1, 0.5f, [value](float v) { *value = v; }))
            .Join(Tween::Value<Color>({1, 1, 1, 0}, {1, 1, 1, 1}, 0.25f, [value](const Color& c) { *value += c.a; }))
            .AppendInterval(0.1f)
            .Append(Tween::Value<float>(1, 0, 0.5f, [value](float v) { *value = v; }).SetLoops(2, Tween::LoopType::Yoyo))
            .SetLoops(-1);
    }
}

// Each iteration moves the scene on by one frame and draws it, so unlike a still picture the
// content differs from frame to frame. The endless sequences and long-lived particles keep the
// amount of work steady meanwhile.
void BM_EffectsFrame(benchmark::State& state) {
    Application app(Settings());
    app.Start();
    BuildScene();
    app.Step(1.0 / 60);
    Platform::Display::OffscreenDisplay display(kWidth, kHeight);
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);  // trails filled, particles spread
    display.Draw();
    for (auto _ : state) {
        app.Step(1.0 / 60);
        display.Draw();
    }
    state.counters["draw calls"] = display.GetRenderer().DrawCalls();
    // Reads the default manager, where BuildScene's sequences live, while the application still
    // exists.
    state.counters["tweens"] = Tween::TweenManager::Default().ActiveCount();
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMillisecond)->Repetitions(FixedCount(5))->ReportAggregatesOnly(true);

// Uses a manager of its own, apart from the default one, so no application is needed and no other
// tween is advanced in the timing.
void BM_SequenceMadeAndCompleted(benchmark::State& state) {
    Tween::TweenManager manager;
    float a = 0, b = 0, c = 0;
    int done = 0;
    // The inner lambdas capture v by reference, which binds them to a, b or c itself and not to
    // the parameter, so they stay valid after this helper returns. Those floats are declared
    // outside the loop and outlast each sequence.
    auto to = [&manager](float& v, float end, float seconds) {
        return manager.To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, seconds);
    };
    for (auto _ : state) {
        Tween::Sequence sequence = manager.NewSequence();
        // On the timeline a runs from 0 to 0.3 seconds with b beside it until 0.2, c runs from 0.3
        // to 0.7, and the callback sits at 0.7.
        sequence.Append(to(a, 1, 0.3f)).Join(to(b, 1, 0.2f)).Append(to(c, 1, 0.4f)).AppendCallback([&done] { ++done; });
        // Both updates pass zero time, so nothing progresses by the clock and Complete alone takes
        // the sequence to its end. The second update gives the manager a pass over the completed
        // sequence before the next iteration adds another.
        manager.Update(0, 0);
        sequence.Complete();
        manager.Update(0, 0);
    }
    benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_SequenceMadeAndCompleted)->Unit(benchmark::kMicrosecond)->Repetitions(FixedCount(5))->ReportAggregatesOnly(true);

}  // namespace
