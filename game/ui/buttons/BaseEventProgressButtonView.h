#pragma once

#include <cstdint>
#include <string>

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"

namespace Platform::Engine {
class CanvasGroup;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct EventStageProgress;
struct HolderProgressAnimationModel;
struct HolderProgressCountAnimationModel;

// What the staged events' menu buttons (plant-growing, vase-repair) share: a two-icon button with a
// badge, a progress ring and a holder under the icon that shows a stage counter ("3/10") or a
// check. The counter form shows the holder at alpha 1 with the check icon hidden, its circle 40
// wide and the counter in the primary light colour; the check form hides the counter and plays the
// check. The ring buttons' colour record recolours ring, circle, stroke, holder and icon. The intro
// fades the icons in to full alpha, then shows the badge and pops it; a click clears the intro's
// pulse and puts the ring at its current fill at once.
class BaseEventProgressButtonView : public BaseDoubleIconButtonView, public IBadgeButton {
public:
    static constexpr float HOLDER_CIRCLE_WIDTH = 40;

    void SetColors(const DoubleIconButtonColorData& colors) override;
    void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                            BackgroundAnimationService* backgroundAnimationService, const Action& onStartCallback,
                            const Action& popoverCallback, const Action& buttonIntroSound) override;
    ButtonBadgeView* BadgeView() const override { return buttonBadgeView; }

    virtual void AnimateProgress(float animDelay, const Action& onComplete) = 0;
    void OnButtonClicked();
    void SetTutorial();

    float CurrentFillAmount() const { return _currentFillAmount; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* ProgressImage = nullptr;
    Platform::Engine::CanvasGroup* checkmarkCanvasGroup = nullptr;
    Platform::Engine::Image* checkmarkIconImage = nullptr;
    Platform::Engine::Image* checkmarkBackgroundImage = nullptr;
    Platform::Engine::Text* stageText = nullptr;
    ButtonBadgeView* buttonBadgeView = nullptr;

    ~BaseEventProgressButtonView() override;

protected:
    BaseEventProgressButtonView() = default;
    BaseEventProgressButtonView(const BaseEventProgressButtonView& other);

    static std::string Counter(std::int32_t progress, std::int32_t target);
    // progress / target; nothing for a target of 0 or less.
    static float Fraction(std::int32_t progress, std::int32_t target);
    virtual const BaseBadgeButtonModel* BadgeModel() const = 0;
    // The holder's progress animation of the event, kept so that a click can finish it.
    virtual Platform::Tween::Sequence HolderProgress(float fillAmount, float delay, bool checkmark,
                                                     const Action& onComplete) = 0;
    virtual void HolderCount(const std::string& from, const std::string& to, const std::string& target) = 0;
    // What the event's holder animations take from this button: its rectangle, ring, icon, check
    // group and effects (none without a VFX config), and for the count its circle and counter.
    HolderProgressAnimationModel HolderProgressModel(float fillAmount, float delay, bool checkmark,
                                                     const Action& onComplete) const;
    HolderProgressCountAnimationModel HolderCountModel(const std::string& from, const std::string& to,
                                                       const std::string& target) const;

    void CounterForm(const std::string& text);
    void CheckmarkForm();
    // The counter's three cases for a stage in progress.
    void InProgressHolder(const EventStageProgress& progress);
    void SetFill(float fill);

    const VFXConfig* _vfxConfig = nullptr;
    float _currentFillAmount = 0;
    Platform::Tween::Sequence _progressSequence;
};

}  // namespace Game
