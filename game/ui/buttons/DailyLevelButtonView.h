#pragma once

#include <cstdint>

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "platform/engine/Component.h"

namespace Platform::Engine {
class CanvasGroup;
}

namespace Game {

class ButtonLockView;

// The menu's round daily-puzzle button: a ring that fills with the stages completed, a check when
// all are, a badge and a lock until the daily puzzle opens. It takes a DailyLevelButtonModel only
// (another model is logged and wires nothing). While the lock is active and not Unlocked a tap goes
// to the lock and the intro does not play. AnimateProgress fills the ring from showed / max to
// current / max over 1 s after the delay, then calls back and, when the ring is full, plays the
// check; with nothing to animate it shows the fill at once, the check exactly when full. A maximum
// of 0 or less fills nothing (no check). The daily colour record recolours ring, circle and check.
class DailyLevelButtonView final : public Platform::Engine::Cloneable<DailyLevelButtonView, BaseDoubleIconButtonView>,
                                   public IBadgeButton {
public:
    static constexpr float FILL_SECONDS = 1.0f;
    static constexpr float CHECK_START_SCALE = 1.3f;
    static constexpr float CHECK_DELAY = 0.1f;
    static constexpr float CHECK_SCALE_SECONDS = 0.42f;
    static constexpr float CHECK_FADE_SECONDS = 0.22f;

    void InitializeButton(const BaseButtonModel& model) override;
    void SetColors(const DoubleIconButtonColorData& colors) override;
    void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                            BackgroundAnimationService* backgroundAnimationService, const Action& onStartCallback,
                            const Action& popoverCallback, const Action& buttonIntroSound) override;
    ButtonBadgeView* BadgeView() const override { return badgeView; }

    void AnimateProgress(std::int32_t showedProgress, std::int32_t currentProgress, std::int32_t maxProgress,
                         float animDelay, const Action& onComplete);
    // Activates the view; with the lock active, shows the lock and plays its unlock.
    void SetTutorial();
    void HandleLockBadge() {}

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
    Platform::Engine::Image* ProgressImage = nullptr;
    Platform::Engine::CanvasGroup* checkImageCanvasGroup = nullptr;
    Platform::Engine::Image* checkmarkCircleImage = nullptr;
    Platform::Engine::Image* checkmarkIconImage = nullptr;
    ButtonLockView* buttonLockView = nullptr;

    DailyLevelButtonView() = default;
    DailyLevelButtonView(const DailyLevelButtonView& other);
    ~DailyLevelButtonView() override;

private:
    void OnLockAwareClick();
    bool LockTakesTaps() const;
    void PlayCheckAnimation();

    Action _onClickAction;
    bool _isButtonLockActive = false;
    Platform::Tween::Sequence _progressSequence;
};

}  // namespace Game
