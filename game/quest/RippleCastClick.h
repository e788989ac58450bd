#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Physics.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace Platform::Engine {
class BaseRenderer;
class Camera;
class CloneMap;
class GameObject;
class ParticleSystem;
}  // namespace Platform::Engine

namespace Game {

// Turns a touch on the pond's water into a ripple. With shader ripples (the better quality tiers) it
// keeps four slots (u, v, start time, amplitude), writes a tap into the next one, so the fifth tap
// replaces the first, and pushes them to the water renderer's property block newest first
// ("_Ripple0" the newest … "_Ripple3" the oldest, an empty slot (0, 0, -1, 0)) with "_Aspect" =
// (screen width / height, 1, 0, 0). With particle ripples it plays a pooled ripple at the hit point,
// making a new one when every pooled ripple is playing, and queues each back after its life. The
// touch is a ray from the ray camera (the main camera unless set) cast against `hitMask` up to
// `maxDistance`, triggers ignored. The tier is set before the caster first starts (the pond sets
// it when it picks its water); a later change of tier prepares what the new tier needs on its next
// touch. Main thread only.
class RippleCastClick final : public Platform::Engine::Cloneable<RippleCastClick> {
public:
    static constexpr int MaxRipples = 4;
    static constexpr Platform::Engine::Vector4 EMPTY_SLOT{0, 0, -1, 0};

    RippleCastClick() = default;
    RippleCastClick(const RippleCastClick& other);

    // A ripple at the screen point when the ray hits: true, and the spawn callback runs.
    bool TryHandlePointerDown(Platform::Engine::Vector2 screenPosition);
    void EnableRippleCast(bool highTier) { _isHighTierRipple = highTier; }
    bool IsHighTierRipple() const { return _isHighTierRipple; }
    void SetSpawnCallback(std::function<void()> onRippleSpawned) { _onRippleSpawned = std::move(onRippleSpawned); }
    double GetTime() const;

    // The slots in property order: [0] the newest ("_Ripple0") … [3] the oldest ("_Ripple3").
    std::array<Platform::Engine::Vector4, MaxRipples> OrderedRipples() const;
    Platform::Engine::Vector4 Aspect() const { return _aspect; }
    int PooledRippleCount() const { return static_cast<int>(_pool.size()); }
    int MadeRippleCount() const { return static_cast<int>(_made.size()); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Camera* rayCamera = nullptr;
    std::int32_t hitMask = Platform::Engine::Physics::AllLayers;
    float maxDistance = 500;
    Platform::Engine::BaseRenderer* targetRenderer = nullptr;
    bool verboseDebug = false;
    bool drawDebugRay = false;
    float clickAmplitude = 1;
    // The particle ripple: a template whose particle system plays once.
    const Platform::Engine::GameObject* rippleTemplate = nullptr;
    float dragSpawnInterval = 0.08f;
    int poolCount = 4;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Prepare();
    void PrepareShaderRipples();
    void PrepareParticlePool();
    void Push();
    void SpawnParticleRipple(Platform::Engine::Vector3 position, bool forced);
    Platform::Engine::GameObject* NewRipple();

    struct Playing {
        Platform::Engine::GameObject* ripple = nullptr;
        double returnAt = 0;
    };

    bool _isHighTierRipple = true;
    bool _shaderPrepared = false;
    bool _poolPrepared = false;
    std::array<Platform::Engine::Vector4, MaxRipples> _ripples{EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT, EMPTY_SLOT};
    int _head = 0;
    Platform::Engine::MaterialPropertyBlock _block;
    std::deque<Platform::Engine::GameObject*> _pool;
    std::vector<Platform::Engine::GameObject*> _made;
    std::vector<Playing> _playing;
    double _lastSpawnTime = -1e9;
    double _particleReturnDelay = 1;
    std::function<void()> _onRippleSpawned;
    Platform::Engine::Vector4 _aspect{1, 1, 0, 0};
};

}  // namespace Game
