#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/ui/tooltips/TooltipRewardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CloneMap;
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BasePlatformHapticProvider;
class KoiRewardHolderView;
class TooltipView;
class VFXController;

// One of the three reward boxes under the mini-game's stage path. Locked, a tap opens its rewards
// in the shared tooltip (one reward holder per reward, a Light haptic; nothing for a box without
// rewards) and the next tap closes it. Unlocked, a tap (or the automatic claim 1 s after
// SetUnlocked(true)) plays the claim: the lid wobbles for claimWobbleDuration × claimWobbleCount
// (z = (1 − t) · claimWobbleAngle · sin(claimWobbleCount · t · 2π)), rises claimMoveUpDistance
// over claimMoveUpDuration, at 0.6 s the box pays through its callback and takes its claimed look,
// and at 0.7 s the lid fades out over 0.2 s. From the claim's start until the box is initialised
// or reset again, taps and a pending automatic claim are ignored, so it pays once per unlock.
// Claimed, it stays open and dark and ignores taps. Its parts point into the popup's hierarchy.
class MiniGameGiftBoxView final : public Platform::Engine::Cloneable<MiniGameGiftBoxView> {
public:
    enum class GiftBoxState : std::int32_t { Locked = 0, Unlocked = 1, Claimed = 2 };

    static constexpr float AUTO_CLAIM_DELAY = 1.0f;
    static constexpr float PAY_AT = 0.6f;
    static constexpr float LID_FADE_AT = 0.7f;
    static constexpr float LID_FADE_DURATION = 0.2f;
    static constexpr float GLOW_FADE_DURATION = 0.25f;

    MiniGameGiftBoxView() = default;
    // A copy starts locked, with no tooltip open and no claim running.
    MiniGameGiftBoxView(const MiniGameGiftBoxView& other);

    void SetHapticProvider(BasePlatformHapticProvider* provider) { _hapticProvider = provider; }
    void Initialize(std::vector<TooltipRewardData> rewards, std::function<void()> onClaim);
    void SetState(GiftBoxState state);
    GiftBoxState State() const { return _state; }
    void SetUnlocked(bool autoClaim);
    void Claim();
    void SetClaimed();
    void ResetBox();
    void ResetState();
    void VFXState(bool start);

    bool IsClaimed() const { return _isClaimed; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsTooltipOpen() const { return _isTooltipOpen; }
    const std::vector<TooltipRewardData>& Rewards() const { return _rewards; }
    // The claim animation while it runs (empty before the first).
    const Platform::Tween::Sequence& ClaimSequence() const { return _claimSequence; }

    // What a tap on the box's button does.
    void OnBoxClicked();
    void OpenTooltip();
    void CloseTooltip();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    TooltipView* tooltipView = nullptr;
    Lanmere::Tandrel::View::Button* giftBoxButton = nullptr;
    const KoiRewardHolderView* rewardHolderTemplate = nullptr;   // not owned
    Platform::Engine::GameObject* lockedState = nullptr;
    Platform::Engine::GameObject* unlockedState = nullptr;
    Platform::Engine::GameObject* claimedState = nullptr;
    VFXController* idleGlowParticle = nullptr;
    Platform::Engine::RectTransform* boxBottomRt = nullptr;
    Platform::Engine::RectTransform* boxTopRt = nullptr;
    Platform::Engine::Image* boxTopImage = nullptr;
    float claimWobbleAngle = 15;
    float claimWobbleDuration = 0.1f;
    std::int32_t claimWobbleCount = 3;
    float claimMoveUpDistance = 50;
    float claimMoveUpDuration = 0.3f;
    Platform::Tween::Ease claimMoveUpEase = Platform::Tween::Ease::OutSine;
    Platform::Engine::Vector2 _tooltipOffset{0, 5};

protected:
    void OnDestroy() override;

private:
    void PlayClaimAnimation();
    void FadeGlow(float alpha);
    void ListenToButton(bool listen);

    std::vector<TooltipRewardData> _rewards;
    std::function<void()> _onClaim;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    GiftBoxState _state = GiftBoxState::Locked;
    bool _isTooltipOpen = false;
    bool _isClaimed = false;
    bool _isUnlocked = false;
    bool _isClaiming = false;   // from the claim's start until Initialize, ResetBox or ResetState
    bool _listening = false;
    Platform::Engine::Vector2 _boxTopOriginalPos{0, 0};
    Platform::Tween::Sequence _claimSequence;
    Platform::Tween::Sequence _lidFade;
    Platform::Tween::Sequence _glowFade;
    Platform::Tween::Tween _autoClaim;
};

}  // namespace Game
