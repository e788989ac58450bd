#pragma once

#include <memory>
#include <string>

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class BaseRenderer;
class BoxCollider2D;
class GameObject;
class MaterialPropertyBlock;
class SkeletonAnimation;
}  // namespace Platform::Engine

namespace Game {

// What a pond koi's animation works on: its body and shadow skeletons (the shadow may be absent),
// the property block its colour goes through, the body's renderer, its tap collider, the koi's own
// object and the name of the bone the collider follows. The koi view owns all of it.
struct KoiAnimationModel : BaseAnimationModel {
    Platform::Engine::SkeletonAnimation* koiSkeleton = nullptr;
    Platform::Engine::SkeletonAnimation* koiShadowSkeleton = nullptr;
    Platform::Engine::MaterialPropertyBlock* koiMpb = nullptr;
    Platform::Engine::BaseRenderer* koiMesh = nullptr;
    Platform::Engine::BoxCollider2D* boxCollider2D = nullptr;
    Platform::Engine::GameObject* koiTransform = nullptr;
    std::string bodyBoneName;
};

// A pond koi's tickle, claim glow and collider tracking. The colour is the koi shader's "_Black",
// written into every material's property block of the body renderer (re-applied when the skeleton
// rebuilds its drawing while a colour sequence runs). The tickle flashes "_Black" to the tickle
// colour in 0.05 s and back to the default in 1 s, and speeds both skeletons up 3.5 times in 0.01 s,
// holding 1 s before slowing back over 1 s; a tickle is ignored while either sequence runs. The glow
// goes to the glow colour in 0.25 s, holds until 3.5 s and returns over 2 s, always restarting the
// colour sequence. The collider tracking moves the tap collider onto the body bone after every
// skeleton update while track 0 plays. Disabling undoes everything at once. Main thread only.
class KoiAnimation final : public BaseAnimation {
public:
    static constexpr const char* BLACK_PROPERTY = "_Black";
    static constexpr float KOI_TICKLE_SPEED_UP_DURATION = 0.01f;
    static constexpr float KOI_TICKLE_SPEED_DOWN_DELAY = 1.0f;
    static constexpr float KOI_TICKLE_SPEED_DOWN_DURATION = 1.0f;
    static constexpr float TICKLE_SPEED = 3.5f;
    static constexpr float TICKLE_FLASH = 0.05f;
    static constexpr float TICKLE_FADE = 1.0f;
    static constexpr float GLOW_IN = 0.25f;
    static constexpr float GLOW_OUT_AT = 3.5f;
    static constexpr float GLOW_OUT = 2.0f;
    static constexpr Platform::Engine::Color _koiGlowColor{0.05f, 1, 0.9f, 1};
    static constexpr Platform::Engine::Color _koiTickleColor{0.05f, 1, 0.9f, 1};
    static constexpr Platform::Engine::Color _koiDefaultColor{0, 0, 0, 0};

    KoiAnimation() = default;
    // A copy (a cloned koi) starts afresh: no sequences, no subscriptions, scales of 1.
    KoiAnimation(const KoiAnimation&) : KoiAnimation() {}
    KoiAnimation& operator=(const KoiAnimation&) = delete;
    ~KoiAnimation() override;

    void AnimateKoiTickle(const std::shared_ptr<KoiAnimationModel>& model);
    void AnimateKoiGlowMaterial(const std::shared_ptr<KoiAnimationModel>& model);
    void StartBoxColliderTracking(const std::shared_ptr<KoiAnimationModel>& model);
    void StopBoxColliderTracking(const std::shared_ptr<KoiAnimationModel>& model);
    void DisableKoiAnimations(const std::shared_ptr<KoiAnimationModel>& model);
    // Moves the collider onto the body bone (see the class comment).
    void UpdateBoxColliderPosition();

    // "_Black" set on every material of the renderer through the block.
    static void ApplyMPBChanges(Platform::Engine::BaseRenderer* renderer, Platform::Engine::MaterialPropertyBlock& block,
                                Platform::Engine::Color color);

    Platform::Engine::Color CurrentColor() const { return _koiCurrentColor; }
    bool IsColorChanging() const { return _glowColorChangeSequence.IsActive(); }
    bool IsSpeedChanging() const { return _koiTickleTimeScaleSequence.IsActive(); }
    float OriginalKoiTimeScale() const { return _originalKoiTimeScale; }
    float OriginalShadowTimeScale() const { return _originalShadowTimeScale; }

private:
    const KoiAnimationModel* Current() const;
    void UseModel(const std::shared_ptr<KoiAnimationModel>& model);
    void SubscribeHandler();
    void Handler();
    void ApplyColor(Platform::Engine::Color color);
    Platform::Tween::Tweener ColorTo(Platform::Engine::Color from, Platform::Engine::Color to, float seconds);

    Platform::Tween::Sequence _glowColorChangeSequence;
    Platform::Tween::Sequence _koiTickleTimeScaleSequence;
    bool _trackedBodyBone = false;
    float _originalKoiTimeScale = 1;
    float _originalShadowTimeScale = 1;
    Platform::Engine::Color _koiCurrentColor{0, 0, 0, 0};
    Platform::Engine::Subscription _handler;
    Platform::Engine::Subscription _tracking;
    // Set while this animation lives, for the tweens' callbacks.
    std::shared_ptr<KoiAnimation*> _self = std::make_shared<KoiAnimation*>(this);
};

}  // namespace Game
