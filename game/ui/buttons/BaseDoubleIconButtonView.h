#pragma once

#include "game/animations/MenuButtonIntroAnimation.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"

namespace Game {

class BackgroundAnimationService;
struct AnimationConfig;
struct DoubleIconButtonColorData;

// The menu's round feature buttons: a back icon (ring or frame) and a front icon (the pictogram)
// over a coloured circle, which here is the background image itself. A press scales the view's
// rectangle to 0.9 and a release back to 1, each over 0.2 s, only while the button is interactable;
// each stops the running one first, so a press during the release scales down from where it is.
// No size type, no ripple, clicks guarded. Members add badges, locks, counters and rings. The intro
// (the menu-button intro animation) is the feature's first appearance, asked for by the menu.
class BaseDoubleIconButtonView : public Platform::Engine::Cloneable<BaseDoubleIconButtonView, BaseSoviButtonView> {
public:
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float TOUCH_SECONDS = 0.2f;

    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return false; }
    bool MultiClickEnabled() const override { return false; }
    // The press and release scale after the model's listeners, then the base wiring.
    void InitializeButton(const BaseButtonModel& model) override;

    // The background image in the background colour, the back and front icons in theirs; the
    // background colour's alpha is kept for the intro.
    virtual void SetColors(const DoubleIconButtonColorData& colors);
    // The menu-button intro: the start callback is `onStartCallback` then `buttonIntroSound`, the
    // completion `popoverCallback`; the pulse effect is the catalogue's, the preset its emphasised
    // appearance. The base fades the icons in to the alphas they have; members that override it
    // fade them in to full alpha.
    virtual void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                    BackgroundAnimationService* backgroundAnimationService, const Action& onStartCallback,
                                    const Action& popoverCallback, const Action& buttonIntroSound);
    // Members with English artwork pick it here; the base keeps its sprites.
    virtual void SetSprite(bool isEnglish) { (void)isEnglish; }

    // Tweens the alpha of selfCanvasGroup.
    void FadeButton(float alpha, float duration, Platform::Tween::Ease ease);
    void SetBackgroundColor(Platform::Engine::Color color);

    Platform::Engine::Image* BackImage() const { return backIconImage; }
    Platform::Engine::Image* FrontImage() const { return frontIconImage; }
    float BackgroundColorAlpha() const { return _backgroundColorAlpha; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* backImageRT = nullptr;
    Platform::Engine::RectTransform* frontImageRT = nullptr;
    Platform::Engine::Image* backIconImage = nullptr;
    Platform::Engine::Image* frontIconImage = nullptr;

    BaseDoubleIconButtonView() = default;
    // A copy starts without a running press tween.
    BaseDoubleIconButtonView(const BaseDoubleIconButtonView& other)
        : Cloneable(other),
          backImageRT(other.backImageRT),
          frontImageRT(other.frontImageRT),
          backIconImage(other.backIconImage),
          frontIconImage(other.frontIconImage),
          _backgroundColorAlpha(other._backgroundColorAlpha) {}

protected:
    // Appends the press and release scale to a copy of the model's listeners.
    BaseButtonModel WithTouchScale(const BaseButtonModel& model);
    void ScaleTo(float scale);
    Platform::Tween::Sequence PlayIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                        BackgroundAnimationService* backgroundAnimationService,
                                        const Action& onStartCallback, const Action& popoverCallback,
                                        const Action& buttonIntroSound, bool useCurrentAlpha);

    MenuButtonIntroAnimation _introAnimation;

    float _backgroundColorAlpha = 1.0f;
    Platform::Tween::Tweener _selfRectTween;

private:
    void PressScale();
    void ReleaseScale();
};

}  // namespace Game
