/*
 * Builds the objects that the effect pictures are drawn from and works out where the flying orb
 * should be at a given time. The constructor does all the setup: it fills a canvas with the
 * background, starts the orb's flight as a tween and connects a stopped particle system to the hit
 * pointer. The tween and FlightAt both go through At with the same points, so a test can compare
 * the drawn frame with a computed position. The flight's time starts at construction, and the test
 * has to step the frames itself.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/HitPointerVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/StandartAnims.h"
#include "game/presentation/VFXConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tween/Tweens.h"

namespace Game::Tests {

// An effects scene of 390 x 844 over a known dark background: the hint orb of the packaged effect
// catalogue flown in one second along a Bezier arc of 20 segments with its trail, and a hit pointer
// whose burst (additive, 0.3 s particles) flashes on the wheel's arc. Positions are screen pixels.
class EffectScene {
public:
    static constexpr Platform::Engine::Color BACKGROUND{0.08f, 0.1f, 0.22f, 1};
    static constexpr float FLIGHT_SECONDS = 1.0f;

    explicit EffectScene(const VFXConfig& config) {
        using namespace Platform::Engine;
        canvas_ = &GameObject::Create("EffectCanvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>();
        Platform::Engine::Tests::MakeImage(*canvas_, {0, 0, 390, 844}, BACKGROUND).SetRaycastTarget(false);

        path_ = StandartAnims::BezierPointArr(20, {60, 140, 0}, {195, 760, 0}, {330, 180, 0});
        orb_ = BaseAnimation::InstantiateOneShotOrbVFXController(config.GameplayHintOrbVFXController(), canvas_);
        orb_->SetTrailDuration(0.45f);
        auto* parent = &orb_->GetGameObject();
        parent->SetPosition(path_.front());
        // The tween's function holds its own copy of the points, so it does not depend on this
        // scene's member while the flight runs.
        const std::vector<Vector3> path = path_;
        // Linear easing keeps t equal to the share of the flight time that has passed. FlightAt
        // divides seconds by the same duration, so another easing would make the two disagree
        // between the ends.
        Platform::Tween::Value<float>(0, 1, FLIGHT_SECONDS, [parent, path](const float& t) {
            parent->SetPosition(At(path, t));
        }).SetEase(Platform::Tween::Ease::Linear);

        GameObject& pointer = GameObject::Create("HitPointer");
        pointer.SetParent(canvas_, false);
        hitPointer_ = &pointer.AddComponent<HitPointerVFXController>();
        GameObject& burst = GameObject::Create("Burst");
        burst.SetParent(canvas_, false);
        burst_ = &burst.AddComponent<ParticleSystem>();
        // With play on awake off and the Stop below, no particles show until the hit pointer's
        // controller plays the system.
        burst_->main.playOnAwake = false;
        burst_->main.loop = false;
        burst_->main.duration = 0.3f;
        burst_->main.startLifetime = 0.3f;
        burst_->main.startSpeed = 30;
        burst_->main.startSize = 16;
        // No steady emission: each play gives 24 particles at time 0, and their 0.3 s lifetime
        // decides when the count returns to zero.
        burst_->emission.rateOverTime = 0;
        burst_->emission.bursts = {{0, 24}};
        burst_->shape.radius = 4;
        burst_->Stop();
        auto& renderer = burst.AddComponent<ParticleSystemRenderer>();
        renderer.GetMaterial()->SetBlend(BlendMode::Additive);
        renderer.GetMaterial()->SetMainColor({1, 0.95f, 0.8f, 1});
        renderer.SetSortingOrder(6);
        // The controller gets the same system both as its single particle system and in its list,
        // with the matching renderer beside it, so Burst() is the system it works on.
        hitPointer_->hitPointerParticleSystem = burst_;
        hitPointer_->particleSystems = {burst_};
        hitPointer_->particleSystemRenderers = {&renderer};
    }

    // Where the flight is at t (0 to 1) along its points.
    static Platform::Engine::Vector3 At(const std::vector<Platform::Engine::Vector3>& path, float t) {
        // Turns t into a position counted in segments. With 21 points, t = 0.5 gives 10, the
        // eleventh point; values of t outside 0 to 1 stay at the ends.
        const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(path.size() - 1);
        // The path needs at least two points, as the unsigned size() - 2 would wrap below that. At
        // t = 1 with 21 points, along is 20 but i is held at 19, so f is 1 and path[i + 1] is
        // still the last point.
        const auto i = std::min(static_cast<std::size_t>(along), path.size() - 2);
        const float f = along - static_cast<float>(i);
        const auto& a = path[i];
        const auto& b = path[i + 1];
        return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, 0};
    }
    // Times before the start or after the landing give the first or last point, through the clamp
    // in At.
    Platform::Engine::Vector3 FlightAt(float seconds) const { return At(path_, seconds / FLIGHT_SECONDS); }

    OrbVFXController& Orb() const { return *orb_; }
    HitPointerVFXController& HitPointer() const { return *hitPointer_; }
    Platform::Engine::ParticleSystem& Burst() const { return *burst_; }

private:
    // The pointers only refer to the scene's objects; this class does not destroy them.
    Platform::Engine::GameObject* canvas_ = nullptr;
    std::vector<Platform::Engine::Vector3> path_;
    OrbVFXController* orb_ = nullptr;
    HitPointerVFXController* hitPointer_ = nullptr;
    Platform::Engine::ParticleSystem* burst_ = nullptr;
};

}  // namespace Game::Tests
