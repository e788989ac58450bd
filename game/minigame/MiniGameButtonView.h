#pragma once

#include <cstdint>
#include <functional>

#include "game/presentation/AnimationPreset.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "game/ui/buttons/IMiniGameButtonView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class MinigameHolderCard;
struct NotificationBellAnimationModel;

// The menu's mini-game button: a two-icon button with a badge (its bell rings while a stage waits
// to be played), a stone counter in its check group, and a token card that flies into it when
// stones were earned. It stands with the mini-game because it copies the mini-game's token card.
//
// A MiniGameButtonModel sets up the badge and the counter (check group opaque, check icon hidden,
// circle 40 wide, the stones as a plain number in LightMediumContrastPrimary); another model only
// wires the taps. The intro plays with full alphas and then pops a shown badge. SetCheckmarkVisible
// fades the check group in over 0.5 s only when it was hidden (inactive or transparent).
// AnimateAvatarToken copies the card template under the view with "+N" and flies it to the front
// icon with the halo of the view's effect catalogue. The menu's mini-game controller finds it
// through IMiniGameButtonView.
class MiniGameButtonView final : public Platform::Engine::Cloneable<MiniGameButtonView, BaseDoubleIconButtonView>,
                                 public IBadgeButton,
                                 public IMiniGameButtonView {
public:
    static constexpr float CHECKMARK_CIRCLE_WIDTH = 40;
    static constexpr float CHECKMARK_FADE_SECONDS = 0.5f;

    void InitializeButton(const BaseButtonModel& model) override;
    void SetColors(const DoubleIconButtonColorData& colors) override;
    void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                            BackgroundAnimationService* backgroundAnimationService, const Action& onStartCallback,
                            const Action& popoverCallback, const Action& buttonIntroSound) override;
    ButtonBadgeView* BadgeView() const override { return badgeView; }

    // The menu's mini-game controller drives these through IMiniGameButtonView.
    void UpdateStoneCount(int count) override;
    void BellAppearAnimation() override;
    void BellIdleAnimation() override;
    void AnimateAvatarToken(int reward, std::function<void()> onComplete) override;
    void SetBadgeActive(bool active) override { IBadgeButton::SetBadgeActive(active); }
    void SetCheckmarkVisible(bool visible);
    // Activates the view (the mini-game's tutorial shows it).
    void SetTutorial();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
    Platform::Engine::CanvasGroup* checkImageCanvasGroup = nullptr;
    Platform::Engine::Image* checkmarkCircleImage = nullptr;
    Platform::Engine::Image* checkmarkIconImage = nullptr;
    Platform::Engine::Text* stageText = nullptr;
    const MinigameHolderCard* avatarTokenParent = nullptr;   // the card template, not owned
    AnimationPreset overlapAnimation;
    AnimationPreset soviAppearPreset;
    Platform::Tween::EaseFunction visualFlyCurve;

    MiniGameButtonView() = default;
    MiniGameButtonView(const MiniGameButtonView& other);
    ~MiniGameButtonView() override;

private:
    void InitializeCheckmark(std::int32_t stones);
    NotificationBellAnimationModel BellModel() const;

    Platform::Tween::Sequence _checkmarkTween;
};

}  // namespace Game
