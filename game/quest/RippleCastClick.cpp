/*
 * Casts a touch from the screen into the scene and shows a ripple where it hits, by one of two
 * independent routes chosen by the tier flag. The shader route overwrites a slot in a small ring
 * and resends the whole ring to the water renderer. The particle route moves objects between an
 * idle pool and a playing list, with the per-frame update bringing them back when their time is
 * up. Each route prepares itself once, at start or on the first touch that needs it.
 */
#include "game/quest/RippleCastClick.h"

#include <algorithm>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Platform::Engine::Vector4;

constexpr const char* RIPPLE_TAG = "KOI";

std::string RippleUv(float u, float v) { return "(" + std::to_string(u) + ", " + std::to_string(v) + ")"; }

}  // namespace

// Only the settings are copied. The ring, the pool, the playing list and the spawn callback start
// fresh, since two casters sharing pooled objects would move and hide each other's ripples.
RippleCastClick::RippleCastClick(const RippleCastClick& other)
    : Cloneable(other),
      rayCamera(other.rayCamera),
      hitMask(other.hitMask),
      maxDistance(other.maxDistance),
      targetRenderer(other.targetRenderer),
      verboseDebug(other.verboseDebug),
      drawDebugRay(other.drawDebugRay),
      clickAmplitude(other.clickAmplitude),
      rippleTemplate(other.rippleTemplate),
      dragSpawnInterval(other.dragSpawnInterval),
      poolCount(other.poolCount),
      _isHighTierRipple(other._isHighTierRipple) {}

double RippleCastClick::GetTime() const {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Time() : 0.0;
}

void RippleCastClick::Start() { Prepare(); }

void RippleCastClick::Prepare() {
    const int height = Platform::Engine::Screen::Height();
    // Width over height, so a 1000 by 2000 screen gives 0.5; a height of 0 falls back to 1 to
    // avoid dividing by zero.
    _aspect = {height > 0 ? static_cast<float>(Platform::Engine::Screen::Width()) / static_cast<float>(height) : 1.0f, 1, 0, 0};
    if (rayCamera == nullptr) rayCamera = Platform::Engine::Camera::Main();
    if (_isHighTierRipple) {
        PrepareShaderRipples();
    } else {
        PrepareParticlePool();
    }
}

void RippleCastClick::PrepareShaderRipples() {
    // Runs once, because every shader touch calls this again and a second fill would wipe ripples
    // still on the water.
    if (_shaderPrepared) return;
    _shaderPrepared = true;
    _ripples.fill(EMPTY_SLOT);
    _head = 0;
    // Sends the empty slots at once, so the renderer has defined values before the first tap.
    Push();
}

void RippleCastClick::PrepareParticlePool() {
    if (_poolPrepared) return;
    _poolPrepared = true;
    if (rippleTemplate == nullptr) return;
    if (const auto* system = rippleTemplate->GetComponent<Platform::Engine::ParticleSystem>()) {
        // A particle emitted at the very end of the duration still lives its full lifetime, so the
        // two are added: 0.5 s and 1 s keep the object out for 1.5 s.
        _particleReturnDelay = system->main.duration + system->main.startLifetime;
    }
    for (int i = 0; i < poolCount; ++i) {
        if (GameObject* ripple = NewRipple()) {
            ripple->SetActive(false);
            _pool.push_back(ripple);
        }
    }
}

// Ripples become children of the water's object, so none can be made without a target renderer.
// Every one made is also listed in _made, which never shrinks, while the pool and the playing list
// pass the same pointers around.
GameObject* RippleCastClick::NewRipple() {
    if (rippleTemplate == nullptr || targetRenderer == nullptr) return nullptr;
    GameObject& ripple = GameObject::Instantiate(*rippleTemplate, &targetRenderer->GetGameObject());
    _made.push_back(&ripple);
    return &ripple;
}

std::array<Vector4, RippleCastClick::MaxRipples> RippleCastClick::OrderedRipples() const {
    // _head is the slot to be written next, so the newest entry lies just behind it, and adding 3
    // modulo 4 steps back one. After the first tap _head is 1: index (1 + 3) % 4 = 0 is the newest
    // and index 1 the oldest.
    return {_ripples[(_head + 3) % MaxRipples], _ripples[(_head + 2) % MaxRipples], _ripples[(_head + 1) % MaxRipples],
            _ripples[_head]};
}

void RippleCastClick::Push() {
    // The property ids are looked up on the first call and shared by all casters.
    static const int ids[MaxRipples] = {Platform::Engine::Material::PropertyToId("_Ripple0"), Platform::Engine::Material::PropertyToId("_Ripple1"),
                                        Platform::Engine::Material::PropertyToId("_Ripple2"), Platform::Engine::Material::PropertyToId("_Ripple3")};
    static const int aspectId = Platform::Engine::Material::PropertyToId("_Aspect");
    const auto ordered = OrderedRipples();
    for (int i = 0; i < MaxRipples; ++i) _block.SetVector(ids[i], ordered[static_cast<std::size_t>(i)]);
    _block.SetVector(aspectId, _aspect);
    if (targetRenderer != nullptr) targetRenderer->SetPropertyBlock(_block);
}

bool RippleCastClick::TryHandlePointerDown(Platform::Engine::Vector2 screenPosition) {
    if (rayCamera == nullptr) rayCamera = Platform::Engine::Camera::Main();
    // Here and on a miss, the method returns false with no ripple state changed and no callback
    // run.
    if (targetRenderer == nullptr || rayCamera == nullptr) return false;
    const Platform::Engine::Ray ray = rayCamera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0});
    Platform::Engine::RaycastHit hit;
    if (!Platform::Engine::Physics::Raycast(ray, hit, maxDistance, hitMask, Platform::Engine::QueryTriggerInteraction::Ignore)) {
        if (verboseDebug) Lanmere::Corvane::Core::Log::Info(RIPPLE_TAG, "[RippleCastClick] Click but no hit");
        return false;
    }
    if (_isHighTierRipple) {
        // Covers a touch that arrives before Start or after a change of tier; once prepared, it
        // does nothing.
        PrepareShaderRipples();
        const Vector3 viewport = rayCamera->WorldToViewportPoint(hit.point);
        // The slot holds the hit's place in the camera's view, not on the water mesh, clamped to 0
        // to 1 for hits that project outside the view.
        const float u = std::clamp(viewport.x, 0.0f, 1.0f), v = std::clamp(viewport.y, 0.0f, 1.0f);
        _ripples[static_cast<std::size_t>(_head)] = {u, v, static_cast<float>(GetTime()), clickAmplitude};
        _head = (_head + 1) % MaxRipples;
        if (verboseDebug) Lanmere::Corvane::Core::Log::Info(RIPPLE_TAG, "[RippleCastClick] Click ripple at " + RippleUv(u, v));
        Push();
    } else {
        PrepareParticlePool();
        SpawnParticleRipple(hit.point, true);
    }
    if (_onRippleSpawned) _onRippleSpawned();
    return true;
}

void RippleCastClick::SpawnParticleRipple(Vector3 position, bool forced) {
    const double now = GetTime();
    // An unforced spawn is dropped if it follows the last one too closely: at 0.08 s, after a
    // ripple at 10.00 one at 10.05 is dropped and one at 10.10 passes.
    if (!forced && now - _lastSpawnTime < dragSpawnInterval) return;
    GameObject* ripple = nullptr;
    if (!_pool.empty()) {
        // Taken from the front and returned to the back, so the pooled ripples are used in turn.
        ripple = _pool.front();
        _pool.pop_front();
    } else {
        ripple = NewRipple();
    }
    if (ripple == nullptr) return;
    ripple->SetPosition(position);
    ripple->SetActive(true);
    // Drawn just over the water, whatever layer the water is on now.
    if (auto* renderer = ripple->GetComponent<Platform::Engine::ParticleSystemRenderer>(); renderer != nullptr && targetRenderer != nullptr) {
        renderer->SetSortingLayerId(targetRenderer->SortingLayerId());
        renderer->SetSortingOrder(targetRenderer->SortingOrder() + 1);
    }
    if (auto* system = ripple->GetComponent<Platform::Engine::ParticleSystem>()) system->Play();
    // Noted only once a ripple was obtained, so a failed spawn does not hold back the next one.
    _lastSpawnTime = now;
    _playing.push_back({ripple, now + _particleReturnDelay});
}

void RippleCastClick::Update() {
    if (_playing.empty()) return;
    const double now = GetTime();
    // The predicate also does the returning. It runs exactly once per entry, so no ripple enters
    // the pool twice. One started at 10 with a delay of 1.5 goes back on the first update at or
    // after 11.5.
    std::erase_if(_playing, [&](const Playing& playing) {
        if (playing.returnAt > now) return false;
        playing.ripple->SetActive(false);
        _pool.push_back(playing.ripple);
        return true;
    });
}

void RippleCastClick::OnEnable() {
    if (targetRenderer == nullptr && verboseDebug) {
        Lanmere::Corvane::Core::Log::Error(RIPPLE_TAG, "[RippleCastClick] Target Renderer is NOT assigned!");
    }
}

void RippleCastClick::OnDisable() {
    // Playing ripples join the pool first, so the loop below stops them too. The playing list must
    // then be emptied, or a later update would put the same objects into the pool again.
    for (const Playing& playing : _playing) _pool.push_back(playing.ripple);
    _playing.clear();
    for (GameObject* ripple : _pool) {
        if (auto* system = ripple->GetComponent<Platform::Engine::ParticleSystem>()) {
            system->Stop();
            system->Clear();
        }
        ripple->SetActive(false);
    }
}

// The camera and renderer go through the clone map; rippleTemplate does not, so a clone keeps
// using the same template.
void RippleCastClick::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(rayCamera);
    map.Remap(targetRenderer);
}

}  // namespace Game
