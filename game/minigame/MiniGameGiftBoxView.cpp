/*
 * Runs one gift box through its locked, unlocked and claimed looks, from the first tap to the
 * payment. Initialize hands it rewards and a callback and hooks the button. After that a tap lands
 * in OnBoxClicked, which opens or closes the shared tooltip while the box is locked and calls
 * Claim once it is unlocked. Claim starts a timed sequence that pays midway, and the flags
 * _isUnlocked, _isClaiming and _isClaimed decide which calls still count. Callbacks that run later
 * hold an ObjectRef, so they do nothing once the box is gone.
 */
#include "game/minigame/MiniGameGiftBoxView.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/ui/Button.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VibrationType.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/tooltips/TooltipView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetAlpha(Platform::Engine::Image* image, float alpha) {
    if (image != nullptr) image->SetColor(ColorHelper::SetAlpha01(image->GetColor(), alpha));
}

}  // namespace

// Copies the wired parts and the tuning values and nothing else. Rewards, callback, haptic
// provider, flags and tweens keep their defaults, so a clone needs Initialize before a tap does
// anything. The copied pointers still name the source's parts until RemapReferences has run.
MiniGameGiftBoxView::MiniGameGiftBoxView(const MiniGameGiftBoxView& other)
    : Cloneable(other),
      tooltipView(other.tooltipView),
      giftBoxButton(other.giftBoxButton),
      rewardHolderTemplate(other.rewardHolderTemplate),
      lockedState(other.lockedState),
      unlockedState(other.unlockedState),
      claimedState(other.claimedState),
      idleGlowParticle(other.idleGlowParticle),
      boxBottomRt(other.boxBottomRt),
      boxTopRt(other.boxTopRt),
      boxTopImage(other.boxTopImage),
      claimWobbleAngle(other.claimWobbleAngle),
      claimWobbleDuration(other.claimWobbleDuration),
      claimWobbleCount(other.claimWobbleCount),
      claimMoveUpDistance(other.claimMoveUpDistance),
      claimMoveUpDuration(other.claimMoveUpDuration),
      claimMoveUpEase(other.claimMoveUpEase),
      _tooltipOffset(other._tooltipOffset) {}

void MiniGameGiftBoxView::ListenToButton(bool listen) {
    // The flag keeps the listener from being added twice, which would make one tap count as two:
    // the tooltip would open and close at once.
    if (giftBoxButton == nullptr || listen == _listening) return;
    const auto listener = TANDREL_LISTENER(this, &MiniGameGiftBoxView::OnBoxClicked);
    if (listen) {
        giftBoxButton->ButtonClickEvent += listener;
    } else {
        giftBoxButton->ButtonClickEvent -= listener;
    }
    _listening = listen;
}

void MiniGameGiftBoxView::Initialize(std::vector<TooltipRewardData> rewards, std::function<void()> onClaim) {
    _rewards = std::move(rewards);
    _onClaim = std::move(onClaim);
    _isUnlocked = false;
    _isTooltipOpen = false;
    _isClaimed = false;
    _isClaiming = false;
    _autoClaim.Kill();
    if (giftBoxButton != nullptr) {
        // Replacing the whole event drops every listener at once, so the flag has to go back to
        // false too. Otherwise ListenToButton(true) would return early and leave the button
        // without a listener.
        giftBoxButton->ButtonClickEvent = {};
        _listening = false;
    }
    ListenToButton(true);
    SetState(GiftBoxState::Locked);
}

void MiniGameGiftBoxView::SetState(GiftBoxState state) {
    _state = state;
    SetActive(lockedState, state == GiftBoxState::Locked);
    SetActive(unlockedState, state == GiftBoxState::Unlocked);
    SetActive(claimedState, state == GiftBoxState::Claimed);
}

void MiniGameGiftBoxView::SetUnlocked(bool autoClaim) {
    // A claimed box stays claimed; unlocking it again needs Initialize, ResetBox or ResetState
    // first.
    if (_isClaimed) return;
    _isUnlocked = true;
    SetState(GiftBoxState::Unlocked);
    if (!autoClaim) return;
    // A second call restarts the wait instead of leaving two automatic claims pending.
    _autoClaim.Kill();
    const ObjectRef<MiniGameGiftBoxView> self(this);
    _autoClaim = Tween::DelayedCall(AUTO_CLAIM_DELAY, [self] {
        if (self) self.Get()->Claim();
    });
}

void MiniGameGiftBoxView::Claim() {
    if (!_isUnlocked || _isClaimed || _isClaiming) return;
    PlayClaimAnimation();
}

void MiniGameGiftBoxView::OnBoxClicked() {
    if (_isClaimed || _isClaiming) return;
    if (_isUnlocked) {
        Claim();
        return;
    }
    if (_isTooltipOpen) {
        CloseTooltip();
        return;
    }
    OpenTooltip();
}

void MiniGameGiftBoxView::OpenTooltip() {
    // A box without rewards returns before the haptic, so the tap gives no sign at all.
    if (tooltipView == nullptr || _rewards.empty()) return;
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    Vector2 target = _tooltipOffset;
    auto* own = GetGameObject().GetComponent<RectTransform>();
    Platform::Engine::GameObject* parentObject = tooltipView->GetGameObject().Parent();
    auto* parent = parentObject != nullptr ? parentObject->GetComponent<RectTransform>() : nullptr;
    if (own != nullptr && parent != nullptr) {
        // The box and the tooltip may hang under different parents, so the box's world position is
        // taken into the space of the tooltip's parent. A box found at (112, 126) there, with the
        // default offset (0, 5), opens the tooltip at (112, 131).
        const Vector2 local = parent->InverseTransformPoint(own->WorldPosition());
        target = {local.x + _tooltipOffset.x, local.y + _tooltipOffset.y};
    } else if (own != nullptr) {
        target = {own->AnchoredPosition().x + _tooltipOffset.x, own->AnchoredPosition().y + _tooltipOffset.y};
    }
    const ObjectRef<MiniGameGiftBoxView> self(this);
    tooltipView->Open(
        [self](RectTransform& root) {
            if (!self) return;
            MiniGameGiftBoxView& box = *self.Get();
            if (box.rewardHolderTemplate == nullptr) return;
            for (const TooltipRewardData& reward : box._rewards) {
                auto& holder = Platform::Engine::GameObject::Instantiate(*box.rewardHolderTemplate, &root.GetGameObject());
                holder.Initialize(reward.Icon, reward.AmountText, reward.IsCoin, reward.ImageColor, reward.ItemType);
            }
        },
        target, true,
        [self] {
            if (self) self.Get()->_isTooltipOpen = false;
        });
    // Set after Open returns, so the flag ends as true even if the close callback should run
    // during the call.
    _isTooltipOpen = true;
}

void MiniGameGiftBoxView::CloseTooltip() {
    if (tooltipView != nullptr) tooltipView->Close();
    _isTooltipOpen = false;
}

void MiniGameGiftBoxView::PlayClaimAnimation() {
    if (boxTopRt == nullptr) return;
    _isClaiming = true;
    _autoClaim.Kill();
    if (_isTooltipOpen) CloseTooltip();
    // Taken before anything moves the lid, as the rise below is measured from here and ResetBox
    // puts the lid back here.
    _boxTopOriginalPos = boxTopRt->AnchoredPosition();
    const ObjectRef<RectTransform> lid(boxTopRt);
    const float angle = claimWobbleAngle;
    const float count = static_cast<float>(claimWobbleCount);
    _claimSequence.Kill();
    _claimSequence = Tween::NewSequence();
    // The swing dies out as t reaches 1, so the lid ends level. With the defaults (15 degrees, 0.1
    // s, 3 swings) it lasts 0.3 s; at t = 1/12 the sine is 1 and the angle is 11/12 × 15 = 13.75
    // degrees.
    _claimSequence.Append(Tween::Value<float>(0.0f, 1.0f, claimWobbleDuration * count, [lid, angle, count](const float& t) {
        if (lid) lid.Get()->SetLocalRotationZ((1 - t) * angle * std::sin(count * t * 2 * std::numbers::pi_v<float>));
    }));
    _claimSequence.Append(PresentationTweens::AnchoredY(boxTopRt, _boxTopOriginalPos.y + claimMoveUpDistance, claimMoveUpDuration)
                              .SetEase(claimMoveUpEase));
    const ObjectRef<MiniGameGiftBoxView> self(this);
    // Placed by absolute time, not after the rise. With the defaults the wobble and the rise end
    // at 0.3 + 0.3 = 0.6 s, just when the box pays; other durations move the lid but not the
    // payment.
    _claimSequence.InsertCallback(PAY_AT, [self] {
        if (!self) return;
        MiniGameGiftBoxView& box = *self.Get();
        // The callback runs while _isClaiming is still set, so a Claim made from inside it is
        // ignored.
        if (box._onClaim) box._onClaim();
        box.FadeGlow(0);
        box._isClaimed = true;
        box._isUnlocked = true;
        box.SetState(GiftBoxState::Claimed);
    });
    _claimSequence.InsertCallback(LID_FADE_AT, [self] {
        if (!self || self.Get()->boxTopImage == nullptr) return;
        self.Get()->_lidFade.Kill();
        // The fade is a sequence of its own, because it starts late in the claim and ResetBox has
        // to be able to stop it separately.
        self.Get()->_lidFade = Tween::NewSequence();
        self.Get()->_lidFade.Append(
            PresentationTweens::GraphicAlpha(self.Get()->boxTopImage, 0, LID_FADE_DURATION).SetEase(Tween::Ease::Linear));
    });
}

// Jumps to the claimed look for a box whose reward was paid earlier: no animation and no callback.
void MiniGameGiftBoxView::SetClaimed() {
    _isClaimed = true;
    _isUnlocked = true;
    FadeGlow(0);
    SetAlpha(boxTopImage, 0);
    SetState(GiftBoxState::Claimed);
}

void MiniGameGiftBoxView::ResetBox() {
    if (boxTopRt == nullptr) return;
    _claimSequence.Kill();
    _lidFade.Kill();
    _autoClaim.Kill();
    _isClaimed = false;
    _isUnlocked = true;
    _isClaiming = false;
    boxTopRt->SetLocalRotationZ(0);
    boxTopRt->SetAnchoredPosition(_boxTopOriginalPos);
    boxTopRt->GetGameObject().SetActive(true);
    SetState(GiftBoxState::Unlocked);
    FadeGlow(1);
    // The lid comes back from fully clear to solid over 0.3 s, whatever alpha the stopped fade had
    // left on it.
    if (boxTopImage != nullptr) {
        SetAlpha(boxTopImage, 0);
        _lidFade = Tween::NewSequence();
        _lidFade.Append(PresentationTweens::GraphicAlpha(boxTopImage, 1, 0.3f).SetEase(Tween::Ease::OutSine));
    }
}

// Locks the box again but keeps its rewards, callback and button listener, so SetUnlocked can
// follow without another Initialize.
void MiniGameGiftBoxView::ResetState() {
    _autoClaim.Kill();
    _isUnlocked = false;
    _isTooltipOpen = false;
    _isClaimed = false;
    _isClaiming = false;
    SetState(GiftBoxState::Locked);
}

void MiniGameGiftBoxView::VFXState(bool start) {
    // The popup switches the glow of all its boxes together; a claimed box has to stay dark, so it
    // ignores the call.
    if (_isClaimed) return;
    FadeGlow(start ? 1.0f : 0.0f);
}

// Called with 0 or 1. The earlier fade is killed first so that two fades do not pull at the same
// materials, and the particle systems are started or stopped at once, while the materials take
// GLOW_FADE_DURATION to follow.
void MiniGameGiftBoxView::FadeGlow(float alpha) {
    if (idleGlowParticle == nullptr) return;
    _glowFade.Kill();
    _glowFade = VFXController::FadeAllParticleMaterials(idleGlowParticle->GetVFXModel({}), GLOW_FADE_DURATION, alpha, true, 1 - alpha);
    for (Platform::Engine::ParticleSystem* system : idleGlowParticle->ParticleSystems()) {
        if (system == nullptr) continue;
        if (alpha > 0) {
            system->Play();
        } else {
            system->Stop();
        }
    }
}

void MiniGameGiftBoxView::OnDestroy() {
    // The listener holds a plain pointer to this box, so it has to leave the button before the box
    // goes.
    ListenToButton(false);
    _claimSequence.Kill();
    _lidFade.Kill();
    _glowFade.Kill();
    _autoClaim.Kill();
}

// Points the copied members at the clone's own parts. rewardHolderTemplate is left out on purpose,
// as it names a shared template outside the popup's hierarchy.
void MiniGameGiftBoxView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(tooltipView);
    map.Remap(giftBoxButton);
    map.Remap(lockedState);
    map.Remap(unlockedState);
    map.Remap(claimedState);
    map.Remap(idleGlowParticle);
    map.Remap(boxBottomRt);
    map.Remap(boxTopRt);
    map.Remap(boxTopImage);
}

}  // namespace Game
