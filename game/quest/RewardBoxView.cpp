/*
 * Controls one reward box: its place and point label, its look before and after claiming, and the
 * tooltip listing its rewards. A box becomes claimed either at once through SetClaimed or over
 * time through AnimateClaimed, and ResetToUnclaimed brings it back. The claimed flag also decides
 * whether taps and the idle glow have an effect. Running animations are kept in handles so that a
 * change of state can stop them, and delayed callbacks reach their objects through ObjectRef,
 * checking that they still exist.
 */
#include "game/quest/RewardBoxView.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/tooltips/TooltipView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;

constexpr float SHAKE_STRENGTH = 10;   // degrees about z
constexpr float SHAKE_FREQUENCY = 10;  // swings over the shake
// LIFT_Y and SHIFT_X are local positions the front image moves to, not distances added to where it
// stands.
constexpr float LIFT_Y = 17.5f;
constexpr float TILT = 45;
constexpr float SHIFT_X = -12.5f;
constexpr float HIDE_SECONDS = 0.25f;
// The alpha Reset gives the glow image, so an unclaimed box glows at three quarters strength.
constexpr float GLOW_ALPHA = 0.75f;
constexpr float GLOW_MATERIAL_SECONDS = 0.35f;

void SetAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->SetColor(ColorHelper::SetAlpha01(graphic->GetColor(), alpha));
}

void SetActive(Platform::Engine::Component* part, bool active) {
    if (part != nullptr) part->GetGameObject().SetActive(active);
}

// One coordinate of the image's local position, from its value when the tween starts.
Tween::Tweener LocalAxis(Platform::Engine::Image* image, int axis, float to, float seconds) {
    // The tween may outlive the image, so it holds an ObjectRef; once the image is gone the getter
    // gives 0 and the setter does nothing.
    const ObjectRef<Platform::Engine::RectTransform> rect(image != nullptr ? image->GetRectTransform() : nullptr);
    return Tween::To<float>(
        [rect, axis] { return rect ? (axis == 0 ? rect.Get()->LocalPosition().x : rect.Get()->LocalPosition().y) : 0.0f; },
        [rect, axis](const float& value) {
            if (!rect) return;
            // The whole position is read anew and one coordinate changed, so the x and y tweens
            // can overlap without undoing each other's movement.
            Vector3 position = rect.Get()->LocalPosition();
            (axis == 0 ? position.x : position.y) = value;
            rect.Get()->SetLocalPosition(position);
        },
        to, seconds);
}

}  // namespace

// The copied pointers still point at the source's parts until RemapReferences runs. The claimed
// flag, rewards, tooltip flag and animation handles are not copied, so a clone does not share the
// source's running tweens. A new reference to a part of the box needs a line here and one in
// RemapReferences.
RewardBoxView::RewardBoxView(const RewardBoxView& other)
    : Cloneable(other),
      points(other.points),
      checkMarkImage(other.checkMarkImage),
      tooltipView(other.tooltipView),
      rewardHolderTemplate(other.rewardHolderTemplate),
      glowParticleIdle(other.glowParticleIdle),
      glowParticleActive(other.glowParticleActive),
      iconRootCG(other.iconRootCG),
      rewardFrontImage(other.rewardFrontImage),
      rewardGlowImage(other.rewardGlowImage),
      giftBoxGlowVFXController(other.giftBoxGlowVFXController),
      _tooltipOffset(other._tooltipOffset) {}

Platform::Engine::RectTransform* RewardBoxView::SelfRectTransform() {
    // Looked up on first use and kept; while no transform is found, each call looks again.
    if (_rectTransform == nullptr) _rectTransform = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    return _rectTransform;
}

void RewardBoxView::SetNormalizedPosition(float normalizedPosition, float parentWidth) {
    // Only x changes: 0.5 in a parent 600 wide gives 300, with y kept. The value is not limited to
    // the range 0 to 1.
    if (auto* rect = SelfRectTransform()) rect->SetAnchoredPosition({normalizedPosition * parentWidth, rect->AnchoredPosition().y});
}

void RewardBoxView::SetPointValue(int pointValue) {
    if (points != nullptr) points->SetText(std::to_string(pointValue));
}

void RewardBoxView::SetVisible(bool visible) { GetGameObject().SetActive(visible); }

void RewardBoxView::SetRewards(std::vector<TooltipRewardData> rewards) { _rewards = std::move(rewards); }

void RewardBoxView::StopParticles() {
    if (glowParticleIdle != nullptr) glowParticleIdle->Stop();
    if (glowParticleActive != nullptr) glowParticleActive->Stop();
}

void RewardBoxView::SetClaimed() {
    _isClaimed = true;
    // Both sequences are stopped before the final look is set; otherwise a running fade could
    // write its alpha over it, or a pending callback could still fire.
    _claimSequence.Kill();
    _resetSequence.Kill();
    SetActive(checkMarkImage, true);
    SetActive(glowParticleIdle, false);
    StopParticles();
    SetAlpha(rewardFrontImage, 0);
    SetActive(rewardGlowImage, false);
    if (iconRootCG != nullptr) {
        iconRootCG->SetAlpha(0);
        iconRootCG->GetGameObject().SetActive(false);
    }
    SetActive(points, false);
}

void RewardBoxView::ResetToUnclaimed() {
    _isClaimed = false;
    // Stops claim steps that are still to come, such as HideStep and the check mark, from hiding
    // the box again after it is restored.
    _claimSequence.Kill();
    SetActive(checkMarkImage, false);
    SetActive(rewardFrontImage, true);
    SetAlpha(rewardFrontImage, 1);
    SetActive(points, true);
    SetAlpha(points, 1);
    // What claiming switched off comes back, so the box looks unclaimed again.
    if (iconRootCG != nullptr) {
        iconRootCG->GetGameObject().SetActive(true);
        iconRootCG->SetAlpha(1);
    }
    SetActive(rewardGlowImage, true);
    SetActive(glowParticleIdle, true);
    // Comes after the parts are active again, since it starts the idle glow and fades the images
    // in.
    Reset();
}

// Restores the resting look without touching the claimed flag. The tilt is cleared at once, while
// the front image and the glow fade side by side, over 0.25 and 0.1 seconds.
void RewardBoxView::Reset() {
    _resetSequence.Kill();
    _resetSequence = Tween::NewSequence();
    if (rewardFrontImage != nullptr) {
        if (auto* rect = rewardFrontImage->GetRectTransform()) rect->SetLocalRotationZ(0);
        _resetSequence.Join(PresentationTweens::GraphicAlpha(rewardFrontImage, 1, 0.25f));
    }
    if (glowParticleActive != nullptr) glowParticleActive->Stop();
    if (glowParticleIdle != nullptr) glowParticleIdle->Play();
    if (rewardGlowImage != nullptr) _resetSequence.Join(PresentationTweens::GraphicAlpha(rewardGlowImage, GLOW_ALPHA, 0.1f));
}

void RewardBoxView::AnimateClaimed() {
    // Set at the start, not the end, so taps are ignored and FadeParticles does not restart the
    // idle glow while the animation plays.
    _isClaimed = true;
    _claimSequence.Kill();
    _claimSequence = Tween::NewSequence();
    const ObjectRef<RewardBoxView> self(this);
    const ObjectRef<Platform::Engine::RectTransform> box(rewardFrontImage != nullptr ? rewardFrontImage->GetRectTransform() : nullptr);
    // The shake: swings about z that die away over its length.
    _claimSequence.Append(Tween::Value<float>(0.0f, 1.0f, SHAKE_SECONDS, [box](const float& t) {
                              if (box) {
                                  // The factor (1 - t) shrinks the swing while the sine makes ten
                                  // half swings: t = 0.05 gives 10 * 0.95 * 1 = 9.5 degrees, t =
                                  // 0.15 gives -8.5, and t = 1 ends upright. The linear ease keeps
                                  // the swings evenly spaced.
                                  box.Get()->SetLocalRotationZ(SHAKE_STRENGTH * (1 - t) *
                                                               std::sin(std::numbers::pi_v<float> * SHAKE_FREQUENCY * t));
                              }
                          }).SetEase(Tween::Ease::Linear));
    _claimSequence.AppendCallback([self] {
        if (self && self.Get()->glowParticleActive != nullptr) self.Get()->glowParticleActive->Play();
    });
    // The lift is appended, so it starts when the shake ends, and the tilt joins it at that same
    // moment. Changing SHAKE_SECONDS moves both.
    _claimSequence.Append(LocalAxis(rewardFrontImage, 1, LIFT_Y, 0.25f).SetEase(Tween::Ease::InSine));
    _claimSequence.Join(PresentationTweens::LocalRotationZ(box.Get(), TILT, 0.35f).SetEase(Tween::Ease::OutBounce));
    // Inserted times count from the start of the whole sequence: the shift runs from 0.45 to 0.70
    // seconds and the fade below from 1.0 to 1.35. They do not move with SHAKE_SECONDS and must be
    // retimed by hand.
    _claimSequence.Insert(0.45f, LocalAxis(rewardFrontImage, 0, SHIFT_X, 0.25f).SetEase(Tween::Ease::InSine));
    if (rewardFrontImage != nullptr) _claimSequence.Insert(1.0f, PresentationTweens::GraphicAlpha(rewardFrontImage, 0, 0.35f));
    _claimSequence.InsertCallback(HIDE_AT, [self] {
        if (self) self.Get()->HideStep();
    });
    const ObjectRef<Platform::Engine::Image> check(checkMarkImage);
    _claimSequence.InsertCallback(CHECK_AT, [check] {
        if (check) check.Get()->GetGameObject().SetActive(true);
    });
}

// The fades here are separate tweens, not part of _claimSequence, and no handle to them is kept;
// that is why their completion callbacks check the target first.
void RewardBoxView::HideStep() {
    StopParticles();
    if (iconRootCG != nullptr) {
        const ObjectRef<Platform::Engine::CanvasGroup> group(iconRootCG);
        PresentationTweens::GroupAlpha(iconRootCG, 0, HIDE_SECONDS).OnComplete([group] {
            if (!group) return;
            group.Get()->GetGameObject().SetActive(false);
            // The alpha goes back to 1 only once the object is inactive, so nothing flashes, and
            // the group is opaque when it is next activated.
            group.Get()->SetAlpha(1);
        });
    }
    if (points != nullptr) {
        const ObjectRef<Platform::Engine::Text> label(points);
        PresentationTweens::GraphicAlpha(points, 0, HIDE_SECONDS).OnComplete([label] {
            if (!label) return;
            label.Get()->GetGameObject().SetActive(false);
            SetAlpha(label.Get(), 1);
        });
    }
    // The glow image stays active at alpha 0; the fade in Reset makes it visible again.
    if (rewardGlowImage != nullptr) PresentationTweens::GraphicAlpha(rewardGlowImage, 0, HIDE_SECONDS);
}

void RewardBoxView::FadeParticles(bool fadeIn) {
    // A claimed box takes the fade-out path even when asked to fade in, so a caller may fade all
    // its boxes without checking which are claimed.
    if (_isClaimed || !fadeIn) {
        if (glowParticleIdle != nullptr) glowParticleIdle->Stop();
        GiftBoxGlowMaterialsFade(0);
        return;
    }
    if (glowParticleIdle != nullptr) glowParticleIdle->Play();
    GiftBoxGlowMaterialsFade(1);
}

void RewardBoxView::GiftBoxGlowMaterialsFade(float alpha) {
    if (giftBoxGlowVFXController == nullptr) return;
    // The earlier fade is stopped first, or two tweens would drive the same materials towards
    // different alphas.
    _glowFade.Kill();
    _glowFade = BaseAnimation::FadeParticleMaterials(giftBoxGlowVFXController->GetVFXModel({}), GLOW_MATERIAL_SECONDS, alpha, false, 0);
}

// A tap on an unclaimed box toggles its tooltip; a claimed box ignores taps.
void RewardBoxView::OnPointerClick(const Platform::Engine::PointerEventData& /*eventData*/) {
    if (_isClaimed) return;
    if (_isTooltipOpen) {
        CloseTooltip();
        return;
    }
    OpenTooltip();
}

void RewardBoxView::OpenTooltip() {
    if (tooltipView == nullptr) return;
    Platform::Engine::Vector2 target = _tooltipOffset;
    if (rewardFrontImage != nullptr && rewardFrontImage->GetRectTransform() != nullptr) {
        const Vector3 local = rewardFrontImage->GetRectTransform()->LocalPosition();
        // Worked out at each opening from where the front image is now: a local position of (10,
        // 5) and an offset of (0, 80) give (10, 85). Without the image the offset alone is used.
        target = {local.x + _tooltipOffset.x, local.y + _tooltipOffset.y};
    }
    const ObjectRef<RewardBoxView> self(this);
    tooltipView->Open(
        [self](Platform::Engine::RectTransform& root) {
            if (self) self.Get()->BuildTooltipContent(root);
        },
        target, true,
        [self] {
            if (self) self.Get()->OnTooltipClosed();
        });
    _isTooltipOpen = true;
}

void RewardBoxView::CloseTooltip() {
    if (tooltipView != nullptr) tooltipView->Close();
    _isTooltipOpen = false;
}

void RewardBoxView::BuildTooltipContent(Platform::Engine::RectTransform& root) {
    if (rewardHolderTemplate == nullptr) return;
    // Makes one holder per reward under the tooltip's root, in list order, from the rewards held
    // at that moment. SetRewards only stores its list, so it must be called before the tooltip is
    // built.
    for (const TooltipRewardData& reward : _rewards) {
        auto& holder = Platform::Engine::GameObject::Instantiate(*rewardHolderTemplate, &root.GetGameObject());
        holder.Initialize(reward.Icon, reward.AmountText, reward.IsCoin, reward.ImageColor, reward.ItemType);
    }
}

// Keeps the flag right when the tooltip closes by other means than CloseTooltip; with the flag
// left true, the next tap would close instead of open.
void RewardBoxView::OnTooltipClosed() { _isTooltipOpen = false; }

void RewardBoxView::OnDestroy() {
    _claimSequence.Kill();
    _resetSequence.Kill();
    _glowFade.Kill();
}

// Points the clone at its own parts instead of the source's. The holder template is not remapped,
// so the clone keeps the pointer it copied.
void RewardBoxView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(points);
    map.Remap(checkMarkImage);
    map.Remap(tooltipView);
    map.Remap(glowParticleIdle);
    map.Remap(glowParticleActive);
    map.Remap(iconRootCG);
    map.Remap(rewardFrontImage);
    map.Remap(rewardGlowImage);
    map.Remap(giftBoxGlowVFXController);
}

}  // namespace Game
