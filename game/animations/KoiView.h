#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {
class BoxCollider2D;
class CloneMap;
class SkeletonAnimation;
class SkeletonRenderer;
}  // namespace Platform::Engine

namespace Game {

// One koi swimming in the daily quest's pond: the koi's skeleton ("Skeletons/Koi", a skin per koi
// skin, "default" for a skin it lacks) drawn by a skeleton renderer, a flat collider a touch can end
// on, and a slow swim along an ellipse about its lane's centre (in the pond's own units), head
// first. Its body swims one idle ("Idle_1" … "Idle_6") at a time, each played once; when one ends,
// the animation-finished callback hears of it (the pond picks the next and may swap the koi). A
// touch ending on its collider makes it dart: it swims three times as fast for a moment. SetShown
// hides or shows it at once; FadeTo fades it; Glow brightens it for a while (a claimed koi's entry,
// the first-koi tutorial). The pond owns it; main thread only.
class KoiView final : public Platform::Engine::Cloneable<KoiView> {
public:
    static constexpr const char* SKELETON = "Skeletons/Koi";
    static constexpr const char* FALLBACK_SKIN = "default";
    static constexpr int IDLE_COUNT = 6;
    static constexpr float DART_SECONDS = 1.2f;
    static constexpr float DART_SPEED = 3;
    static constexpr float GLOW_SECONDS = 1.5f;

    // A koi template: the skeleton, its renderer, its collider and this view.
    static KoiView& MakeTemplate();
    static const KoiView& Template();
    // "Idle_" + n, n from 1 to IDLE_COUNT.
    static std::string IdleName(int n);

    KoiView() = default;
    KoiView(const KoiView& other) = default;

    std::int32_t FishId() const { return _fishId; }
    const std::string& SkinName() const { return _skinName; }
    // The fish and its skin (the fallback skin when the skeleton has no such skin).
    void SetFish(std::int32_t fishId, const std::string& skinName);
    // The lane: the ellipse's centre and radii (pond units) and where on it the koi starts (0..1).
    void SetLane(Platform::Engine::Vector2 centre, Platform::Engine::Vector2 radii, float phase);
    void SetShown(bool shown);
    bool IsShown() const;
    // Mirrored left to right (local scale (-1, 1, 1)), or not ((1, 1, 1)).
    void SetMirrored(bool mirrored);
    bool IsMirrored() const;
    // A new swim from the lane's start.
    void StartNewSwim();
    // The body swims the idle `name` once: at once from `startTime` seconds into it when `now`, else
    // after the running idle has ended and the koi has rested `rest` seconds in its last pose.
    void PlayIdle(const std::string& name, bool now, float startTime, float rest);
    const std::string& CurrentIdle() const;
    float IdleDuration(const std::string& name) const;
    // Called with this koi each time an idle ends.
    std::function<void(KoiView&)> onAnimationFinished;
    // The koi's opacity goes linearly to `alpha` over `seconds` (at once for 0), then `onDone` runs.
    void FadeTo(float alpha, float seconds, std::function<void()> onDone = {});
    float Alpha() const { return _alpha; }
    // The koi glows (its colour brightened, then back) over GLOW_SECONDS.
    void Glow();
    bool IsGlowing() const { return _glowLeft > 0; }
    bool IsDarting() const { return _dartLeft > 0; }
    // Where the skeleton's bone stands in the world now (none without the skeleton or the bone).
    std::optional<Platform::Engine::Vector3> BoneWorldPosition(const std::string& boneName) const;

    // A touch ended at the world point: true (and the koi darts) when it lies on this koi's collider.
    bool TryHandlePointerUp(Platform::Engine::Vector2 worldPoint);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::SkeletonAnimation* skeleton = nullptr;
    Platform::Engine::SkeletonRenderer* bodyRenderer = nullptr;
    Platform::Engine::BoxCollider2D* bodyCollider = nullptr;
    float lapSeconds = 24;   // one lap at the normal pace

protected:
    void Update() override;

private:
    static KoiView& MakeKoi();
    void Place();
    void Tint();

    std::int32_t _fishId = -1;
    std::string _skinName;
    Platform::Engine::Vector2 _centre;
    Platform::Engine::Vector2 _radii{1, 1};
    float _phase = 0;
    float _dartLeft = 0;
    float _glowLeft = 0;
    float _alpha = 1;
    float _fadeFrom = 1;
    float _fadeTarget = 1;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    std::function<void()> _fadeDone;
};

}  // namespace Game
