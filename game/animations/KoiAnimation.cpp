/*
 * Drives a pond koi's colour, playback speed and tap collider from the model passed to each call.
 * Colour changes go through ApplyColor, which remembers the colour so that a skeleton rebuild can
 * write it again and a new sequence can start from it. Colour and speed run as separate sequences:
 * a tickle needs both idle, while a glow replaces the colour sequence in progress. Callbacks into
 * this object go through the shared `_self` cell, which the destructor empties.
 */
#include "game/animations/KoiAnimation.h"

#include <memory>

#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::SkeletonAnimation;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;

// A mesh renderer can carry several materials, each with its own property block. Another renderer
// counts as one material, or as none when it has no shared material, and then no colour is
// written.
std::size_t MaterialCountOf(const Platform::Engine::BaseRenderer& renderer) {
    if (const auto* mesh = dynamic_cast<const Platform::Engine::MeshRenderer*>(&renderer)) return mesh->MaterialCount();
    return renderer.SharedMaterial() != nullptr ? 1 : 0;
}

// A time scale tween of one skeleton, from `from` to `to`.
Platform::Tween::Tweener TimeScaleTween(SkeletonAnimation* skeleton, float from, float to, float seconds) {
    // The reference is tested at every step, so the tween skips its write once the skeleton is
    // gone.
    const Platform::Engine::ObjectRef<SkeletonAnimation> ref(skeleton);
    return Platform::Tween::Value<float>(from, to, seconds, [ref](const float& scale) {
               if (ref) ref.Get()->TimeScale = scale;
           })
        .SetEase(Ease::Linear);
}

}  // namespace

// The cell is emptied before the sequences are killed, so a callback that still runs from here on
// finds null and leaves this object alone.
KoiAnimation::~KoiAnimation() {
    *_self = nullptr;
    _glowColorChangeSequence.Kill();
    _koiTickleTimeScaleSequence.Kill();
}

// Null when no model is stored or the stored one is of another type, so callers test the result
// before using it.
const KoiAnimationModel* KoiAnimation::Current() const { return dynamic_cast<const KoiAnimationModel*>(_model.get()); }

void KoiAnimation::UseModel(const std::shared_ptr<KoiAnimationModel>& model) {
    if (_model != model) SetModel(model);
}

void KoiAnimation::ApplyMPBChanges(Platform::Engine::BaseRenderer* renderer, Platform::Engine::MaterialPropertyBlock& block,
                                   Color color) {
    if (renderer == nullptr) return;
    const std::size_t count = MaterialCountOf(*renderer);
    static const int black = Platform::Engine::Material::PropertyToId(BLACK_PROPERTY);
    for (std::size_t m = 0; m < count; ++m) {
        // The material's block is read back first, so that setting "_Black" keeps the other
        // properties already in it. The one block passed in serves all materials in turn.
        renderer->GetPropertyBlock(block, static_cast<int>(m));
        block.SetColor(black, color);
        renderer->SetPropertyBlock(block, static_cast<int>(m));
    }
}

void KoiAnimation::ApplyColor(Color color) {
    // Remembered before the tests below, so the next sequence starts from this colour even if it
    // could not be drawn.
    _koiCurrentColor = color;
    const KoiAnimationModel* model = Current();
    if (model != nullptr && model->koiMpb != nullptr) ApplyMPBChanges(model->koiMesh, *model->koiMpb, color);
}

void KoiAnimation::Handler() { ApplyColor(_koiCurrentColor); }

// Keeps the colour through skeleton rebuilds while a sequence runs: each rebuild writes the last
// applied colour again. The sequences cancel the subscription when they complete, and
// DisableKoiAnimations does so when it cuts them short.
void KoiAnimation::SubscribeHandler() {
    const KoiAnimationModel* model = Current();
    if (model == nullptr || model->koiSkeleton == nullptr) return;
    const std::weak_ptr<KoiAnimation*> self = _self;
    _handler = model->koiSkeleton->OnRebuild([self] {
        if (auto live = self.lock(); live && *live != nullptr) (*live)->Handler();
    });
}

Platform::Tween::Tweener KoiAnimation::ColorTo(Color from, Color to, float seconds) {
    const std::weak_ptr<KoiAnimation*> self = _self;
    return Platform::Tween::Value<Color>(from, to, seconds, [self](const Color& color) {
               if (auto live = self.lock(); live && *live != nullptr) (*live)->ApplyColor(color);
           })
        .SetEase(Ease::Linear);
}

void KoiAnimation::AnimateKoiTickle(const std::shared_ptr<KoiAnimationModel>& model) {
    UseModel(model);
    // The speeds saved below must be the resting ones. Taken in the middle of a tickle, a speed of
    // 3.5 would pass for the original and be raised to 3.5 * 3.5 = 12.25.
    if (_glowColorChangeSequence.IsActive() || _koiTickleTimeScaleSequence.IsActive()) return;
    const KoiAnimationModel* current = Current();
    if (current == nullptr || current->koiMpb == nullptr) return;   // the view always lends its block
    const KoiAnimationModel& live = *current;
    ApplyColor(_koiCurrentColor);
    SubscribeHandler();

    _glowColorChangeSequence.Kill();
    _glowColorChangeSequence = Platform::Tween::NewSequence();
    _glowColorChangeSequence.Append(ColorTo(_koiCurrentColor, _koiTickleColor, TICKLE_FLASH));
    _glowColorChangeSequence.Append(ColorTo(_koiTickleColor, _koiDefaultColor, TICKLE_FADE));
    const std::weak_ptr<KoiAnimation*> self = _self;
    _glowColorChangeSequence.OnComplete([self] {
        if (auto alive = self.lock(); alive && *alive != nullptr) (*alive)->_handler.Cancel();
    });

    SkeletonAnimation* body = live.koiSkeleton;
    // Without a body skeleton the colour flash still runs and only the change of speed is left
    // out.
    if (body == nullptr) return;
    _koiTickleTimeScaleSequence.Kill();
    SkeletonAnimation* shadow = live.koiShadowSkeleton;
    // Kept in fields, since DisableKoiAnimations puts these speeds back when a tickle is cut
    // short. A body playing at 0.8 goes up to 2.8 and returns to 0.8.
    _originalKoiTimeScale = body->TimeScale;
    _originalShadowTimeScale = shadow != nullptr ? shadow->TimeScale : 1.0f;
    const float k = _originalKoiTimeScale, s = _originalShadowTimeScale;
    // 0.01 + 1 = 1.01 s. Giving start times to the slowing tweens lets body and shadow run side by
    // side; the whole change ends at 2.01 s.
    const float slowAt = KOI_TICKLE_SPEED_UP_DURATION + KOI_TICKLE_SPEED_DOWN_DELAY;
    _koiTickleTimeScaleSequence = Platform::Tween::NewSequence();
    _koiTickleTimeScaleSequence.Insert(0, TimeScaleTween(body, k, TICKLE_SPEED * k, KOI_TICKLE_SPEED_UP_DURATION));
    _koiTickleTimeScaleSequence.Insert(slowAt, TimeScaleTween(body, TICKLE_SPEED * k, k, KOI_TICKLE_SPEED_DOWN_DURATION));
    if (shadow != nullptr) {
        _koiTickleTimeScaleSequence.Insert(0, TimeScaleTween(shadow, s, TICKLE_SPEED * s, KOI_TICKLE_SPEED_UP_DURATION));
        _koiTickleTimeScaleSequence.Insert(slowAt, TimeScaleTween(shadow, TICKLE_SPEED * s, s, KOI_TICKLE_SPEED_DOWN_DURATION));
    }
}

void KoiAnimation::AnimateKoiGlowMaterial(const std::shared_ptr<KoiAnimationModel>& model) {
    UseModel(model);
    const KoiAnimationModel* live = Current();
    if (live == nullptr || live->koiMpb == nullptr) return;
    ApplyColor(_koiCurrentColor);
    SubscribeHandler();
    _glowColorChangeSequence.Kill();
    _glowColorChangeSequence = Platform::Tween::NewSequence();
    // Starts from the colour reached, so a glow that interrupts a tickle's flash does not jump.
    // Between 0.25 and 3.5 s no tween writes, which holds the glow colour; the return ends at 5.5
    // s.
    _glowColorChangeSequence.Insert(0, ColorTo(_koiCurrentColor, _koiGlowColor, GLOW_IN));
    _glowColorChangeSequence.Insert(GLOW_OUT_AT, ColorTo(_koiGlowColor, _koiDefaultColor, GLOW_OUT));
    const std::weak_ptr<KoiAnimation*> self = _self;
    _glowColorChangeSequence.OnComplete([self] {
        if (auto alive = self.lock(); alive && *alive != nullptr) (*alive)->_handler.Cancel();
    });
}

void KoiAnimation::StartBoxColliderTracking(const std::shared_ptr<KoiAnimationModel>& model) {
    UseModel(model);
    // The model may have brought another skeleton or bone name, so the bone is looked up afresh on
    // the next update.
    _trackedBodyBone = false;
    const KoiAnimationModel* live = Current();
    if (live == nullptr || live->koiSkeleton == nullptr) return;
    const std::weak_ptr<KoiAnimation*> self = _self;
    _tracking = live->koiSkeleton->OnUpdateComplete([self] {
        if (auto alive = self.lock(); alive && *alive != nullptr) (*alive)->UpdateBoxColliderPosition();
    });
}

void KoiAnimation::UpdateBoxColliderPosition() {
    const KoiAnimationModel* model = Current();
    if (model == nullptr || model->boxCollider2D == nullptr || model->koiSkeleton == nullptr) return;
    SkeletonAnimation& skeleton = *model->koiSkeleton;
    // With no animation playing, the collider stays where it was last put.
    if (skeleton.CurrentAnimation().empty()) return;
    // The lookup is repeated on each update until the bone is found, then skipped.
    if (!_trackedBodyBone) {
        _trackedBodyBone = skeleton.HasBone(model->bodyBoneName);
        if (!_trackedBodyBone) return;
    }
    const auto bone = skeleton.BonePosition(model->bodyBoneName);
    if (!bone.has_value()) return;
    // The bone in the skeleton's object, then in the koi's own space.
    const auto* renderer = skeleton.GetGameObject().GetComponent<Platform::Engine::SkeletonRenderer>();
    // Turns skeleton units into object units: at 100 pixels per unit, a bone at x = 50 lands at
    // 0.5. The 0.01 stands in when the renderer is absent or its value is not above zero, which
    // also avoids dividing by zero.
    const float unit = renderer != nullptr && renderer->pixelsPerUnit > 0 ? 1.0f / renderer->pixelsPerUnit : 0.01f;
    Platform::Engine::Vector2 local{bone->x * unit, bone->y * unit};
    Platform::Engine::GameObject* koi = model->koiTransform;
    // The offset is wanted in the koi's space. When the skeleton sits on another object, the point
    // goes out of that object's space and into the koi's; on the same object it is already right.
    if (koi != nullptr && koi != &skeleton.GetGameObject()) {
        local = koi->InverseTransformPoint(skeleton.GetGameObject().TransformPoint(local));
    }
    model->boxCollider2D->offset = local;
}

void KoiAnimation::StopBoxColliderTracking(const std::shared_ptr<KoiAnimationModel>& model) {
    UseModel(model);
    if (Current() != nullptr && Current()->koiSkeleton != nullptr) _tracking.Cancel();
}

void KoiAnimation::DisableKoiAnimations(const std::shared_ptr<KoiAnimationModel>& model) {
    StopBoxColliderTracking(model);
    // Both sequences are killed before speeds and colour are written below, otherwise a running
    // tween could overwrite the restored values.
    _koiTickleTimeScaleSequence.Kill();
    _glowColorChangeSequence.Kill();
    const KoiAnimationModel* live = Current();
    if (live == nullptr) return;
    if (live->koiSkeleton != nullptr) live->koiSkeleton->TimeScale = _originalKoiTimeScale;
    if (live->koiShadowSkeleton != nullptr) live->koiShadowSkeleton->TimeScale = _originalShadowTimeScale;
    // This resets the remembered colour too, so the next tickle or glow starts from the default.
    ApplyColor(_koiDefaultColor);
    _handler.Cancel();
}

}  // namespace Game
