#pragma once

#include <vector>

#include "game/ui/tooltips/TooltipRewardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class KoiRewardHolderView;
class TooltipView;
class VFXController;

// A gift box standing on the daily quest's koi bar at one of its steps: it shows the step's points,
// a check mark once the step's gift is claimed, an idle glow while the gift waits, plays the box
// opening when the bar passes the step, and opens a tooltip with the step's rewards on a tap (a
// second tap, or one anywhere else, closes it; a claimed box takes no taps). The koi bar places it
// and tells it its value, rewards and state. The parts, the tooltip and the holder template are set
// by the bar's template. Main thread only.
class RewardBoxView final : public Platform::Engine::Cloneable<RewardBoxView>, public Platform::Engine::IPointerClickHandler {
public:
    static constexpr float SHAKE_SECONDS = 0.5f;
    static constexpr float HIDE_AT = 1.35f;
    static constexpr float CHECK_AT = 2.1f;

    RewardBoxView() = default;
    // A copy starts unclaimed, with no tooltip of its own open.
    RewardBoxView(const RewardBoxView& other);

    bool IsClaimed() const { return _isClaimed; }
    bool IsTooltipOpen() const { return _isTooltipOpen; }
    Platform::Engine::RectTransform* SelfRectTransform();

    void SetNormalizedPosition(float normalizedPosition, float parentWidth);
    void SetPointValue(int pointValue);
    void SetVisible(bool visible);
    void SetRewards(std::vector<TooltipRewardData> rewards);

    void SetClaimed();
    void ResetToUnclaimed();
    void Reset();
    void AnimateClaimed();

    void FadeParticles(bool fadeIn);
    void GiftBoxGlowMaterialsFade(float alpha);

    void OnPointerClick(const Platform::Engine::PointerEventData& eventData) override;
    void OpenTooltip();
    void CloseTooltip();
    void BuildTooltipContent(Platform::Engine::RectTransform& root);
    void OnTooltipClosed();

    // The opening animation while it runs (empty before).
    const Platform::Tween::Sequence& ClaimSequence() const { return _claimSequence; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* points = nullptr;
    Platform::Engine::Image* checkMarkImage = nullptr;
    TooltipView* tooltipView = nullptr;
    const KoiRewardHolderView* rewardHolderTemplate = nullptr;
    Platform::Engine::ParticleSystem* glowParticleIdle = nullptr;
    Platform::Engine::ParticleSystem* glowParticleActive = nullptr;
    Platform::Engine::CanvasGroup* iconRootCG = nullptr;
    Platform::Engine::Image* rewardFrontImage = nullptr;
    Platform::Engine::Image* rewardGlowImage = nullptr;
    VFXController* giftBoxGlowVFXController = nullptr;
    Platform::Engine::Vector2 _tooltipOffset{0, 42};

protected:
    void OnDestroy() override;

private:
    void HideStep();
    void StopParticles();

    std::vector<TooltipRewardData> _rewards;
    bool _isTooltipOpen = false;
    bool _isClaimed = false;
    Platform::Engine::RectTransform* _rectTransform = nullptr;
    Platform::Tween::Sequence _claimSequence;
    Platform::Tween::Sequence _resetSequence;
    Platform::Tween::Sequence _glowFade;
};

}  // namespace Game
