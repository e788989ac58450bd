#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {
class BoxCollider2D;
class CloneMap;
class MaterialPropertyBlock;
class SkeletonAnimation;
class SkeletonRenderer;
}  // namespace Platform::Engine

namespace Game {

class KoiAnimation;
struct KoiAnimationModel;

// One koi swimming in the daily quest's pond: the koi's skeleton ("Skeletons/Koi", a skin per koi
// skin, "default" for a skin it lacks) drawn by a skeleton renderer whose material carries the koi
// shader's "_Black", a flat collider a touch can end on (kept on the body bone "Koi_Body6" while the
// fish swims), and a slow swim along an ellipse about its lane's centre (in the pond's own units),
// head first, at the pace of the body's time scale. Its body swims one idle ("Idle_1" … "Idle_6") at
// a time, each played once; when one ends, the animation-finished callback hears of it (the pond
// picks the next and may swap the koi). A tap whose collider is the koi's (or one of its children's)
// tickles it through its KoiAnimation: a colour flash and a short burst of speed. SetShown hides or
// shows it at once; FadeTo fades it; Glow plays the claim glow. Disabling the koi undoes its tickle
// and glow at once. The pond owns it; main thread only.
class KoiView final : public Platform::Engine::Cloneable<KoiView> {
public:
    static constexpr const char* SKELETON = "Skeletons/Koi";
    static constexpr const char* FALLBACK_SKIN = "default";
    static constexpr int IDLE_COUNT = 6;
    static constexpr const char* BodyBoneName = "Koi_Body6";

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
    // The claim glow (KoiAnimation::AnimateKoiGlowMaterial).
    void Glow() { AnimateKoiGlowMaterial(); }
    void AnimateKoiGlowMaterial();
    void AnimateKoiTickle();
    // A colour sequence (tickle flash or glow) runs.
    bool IsGlowing() const;
    // The tickle's burst of speed runs.
    bool IsDarting() const;
    const KoiAnimation* Animation() const { return _koi.animation.get(); }
    // Where the skeleton's bone stands in the world now (none without the skeleton or the bone).
    std::optional<Platform::Engine::Vector3> BoneWorldPosition(const std::string& boneName) const;

    // A touch ended on `hitCollider`: when this koi takes taps and the collider is its own, it is
    // tickled and true is answered; else false (the pond tries its next koi).
    bool TryHandlePointerUp(const Platform::Engine::BoxCollider2D* hitCollider);
    // False without either collider; true for the koi's own collider or one on its object or below.
    bool IsHitByCollider(const Platform::Engine::BoxCollider2D* hitCollider) const;
    void SetAnimationCallBack(std::function<void(KoiView&)> callback) { onAnimationFinished = std::move(callback); }

    Platform::Engine::SkeletonAnimation* KoiSkeleton() const { return skeleton; }
    Platform::Engine::SkeletonAnimation* KoiShadowSkeleton() const { return koiShadowSkeleton; }
    Platform::Engine::SkeletonRenderer* KoiMesh() const { return bodyRenderer; }
    Platform::Engine::SkeletonRenderer* KoiShadowMesh() const { return koiShadowMesh; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::SkeletonAnimation* skeleton = nullptr;
    Platform::Engine::SkeletonRenderer* bodyRenderer = nullptr;
    Platform::Engine::BoxCollider2D* bodyCollider = nullptr;
    Platform::Engine::SkeletonAnimation* koiShadowSkeleton = nullptr;
    Platform::Engine::SkeletonRenderer* koiShadowMesh = nullptr;
    bool playGlowOnPointerUp = true;
    float lapSeconds = 24;   // one lap at the normal pace

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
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
    float _alpha = 1;
    float _fadeFrom = 1;
    float _fadeTarget = 1;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    std::function<void()> _fadeDone;
    // Made when the koi wakes; a copy of the view starts without them and makes its own.
    struct Animated {
        Animated();
        Animated(const Animated&);
        Animated& operator=(const Animated&);
        ~Animated();
        std::unique_ptr<Platform::Engine::MaterialPropertyBlock> mpb;
        std::unique_ptr<KoiAnimation> animation;
        std::shared_ptr<KoiAnimationModel> model;
    };
    Animated _koi;
};

}  // namespace Game
