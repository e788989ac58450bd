#pragma once

#include "game/ui/buttons/IRateUsStarView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// One star of the rate-us popup: an outlined (empty) star, the filled star and its shine over it,
// and the pointer trigger the star's controller listens on. Selected: after order × 0.1 s the empty
// star shrinks to 0.92 and fades out over 0.05 s while the filled star and the shine grow in and the
// filled star fades in over 0.2 s (each star that starts this plays the start callback: a Light
// haptic). Deselected: the filled star and the shine go and the empty star shows again. The
// deselected animation (the highlight of all stars) pops the empty star from 0 to 1 after index ×
// 0.1 s. Main thread.
class RateUsStarView final : public Platform::Engine::Cloneable<RateUsStarView>, public IRateUsStarView {
public:
    static constexpr float STAGGER = 0.1f;
    static constexpr float PRESET_SECONDS = 0.3f;

    PointerEnterTrigger* EventTrigger() const override { return eventTrigger; }
    void SetSelected(bool state, int selectionOrder, const Action& onAnimation) override;
    void AnimateSelected(int order, const Action& onStart);
    void AnimateDeselected(int index);
    bool IsShownSelected() const { return _selected; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;
    void OnDestroy() override;

    Platform::Engine::Image* emptyStar = nullptr;
    Platform::Engine::Image* filledStar = nullptr;
    Platform::Engine::Image* shine = nullptr;
    PointerEnterTrigger* eventTrigger = nullptr;
    // The shine's resting alpha once the star is lit.
    float shineAlpha = 0.35f;

private:
    Platform::Tween::Sequence _selection;
    Platform::Tween::Sequence _emptyStarSequence;
    bool _selected = false;
};

}  // namespace Game
