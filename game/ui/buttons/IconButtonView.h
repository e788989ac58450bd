#pragma once

#include "game/ui/buttons/BaseIconButtonView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tweener.h"

namespace Game {

// The plain pictogram button (back and close buttons, the shuffle button, the board's rewarded
// tile). Its background image is invisible at rest (painted at alpha 0) and is the press highlight:
// a press tweens it to the background colour's alpha over 0.2 s, a release back to 0 over 0.2 s
// after 0.2 s, both only while the button is interactable. With `multipleSprite` AnimateButton
// steps the icon through `subSprites` and ends on the first. It neither follows the size type nor
// plays a ripple; clicks are guarded. The owner colours it with SetColors after InitializeButton.
// A button that stands over the scene's picture rather than on a plain bar has a plate, a disc
// under the icon painted in the background colour at that colour's own alpha, so that its icon
// reads on it whatever lies behind.
class IconButtonView : public Platform::Engine::Cloneable<IconButtonView, BaseIconButtonView> {
public:
    static constexpr float HIGHLIGHT_SECONDS = 0.2f;
    static constexpr float HIGHLIGHT_RELEASE_DELAY = 0.2f;

    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return false; }
    bool MultiClickEnabled() const override { return false; }
    // The model's press and release listeners with the highlight after them, then the base wiring.
    void InitializeButton(const BaseButtonModel& model) override;
    // The highlight's alpha is the background colour's; the background is painted with alpha 0, the
    // plate (when there is one) in the background colour.
    void SetColors(const IconButtonColorData& colors) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Steps the icon through subSprites over about `totalAnimationDuration` (paced by `curve`), ending
    // on the first sprite; without multipleSprite nothing.
    void AnimateButton(float totalAnimationDuration, Platform::Tween::EaseFunction curve = {});
    // The invalid-press shake of the icon, with the effect catalogue's pulse: the progressive one
    // while the remote extra-words configuration is on, else the single one.
    void IconButtonShakeAnimation();

    bool multipleSprite = false;
    Sprites subSprites;
    Platform::Engine::Image* plateImage = nullptr;

    IconButtonView() = default;
    // A copy starts without a running highlight.
    IconButtonView(const IconButtonView& other)
        : Cloneable(other), multipleSprite(other.multipleSprite), subSprites(other.subSprites), plateImage(other.plateImage),
          _buttonAlpha(other._buttonAlpha) {}

private:
    void ShowHighlight();
    void FadeHighlight();
    void TweenBackgroundAlpha(float alpha, float delay);

    float _buttonAlpha = 0.0f;
    Platform::Tween::Tweener _backgroundTween;
};

}  // namespace Game
