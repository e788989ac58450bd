#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/presentation/AnimationPreset.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Routine;
class Text;
}  // namespace Platform::Engine

namespace Game {

class UpperFontSizeConfig;
struct CoinHolderViewModel;

// The coin counter at the top of a screen or a popup: a pill (selfRectTransform, painted by
// backgroundColorImage) with the coin (iconImage, whose sprite carries blank space on its sides) at
// its left and the balance's text to its right, on the framework button. The pill is as wide as
// the text, the visible part of the coin and a gap of 4, and as high as the coin image.
//
// Initialize colours the coin and the text, writes the text, wires the button's click, press and
// release (replacing whatever listeners it had) and fits the pill at once. UpdateCoinText counts
// from one balance to another after a delay (waiting first until the view is initialised): the
// count animation writes each value and the pill follows each new text over 0.24 s (OutCirc); a
// gain also spins the coin through its sprites along iconCurve over 1 s. When a count ends the final
// text is written and the model's finished callback runs. A later count replaces a running one; a
// delay or count outlives nothing: destroying the view drops both. Main thread only.
class CoinHolderView final : public Platform::Engine::Cloneable<CoinHolderView, IconButtonView> {
public:
    static constexpr float ICON_TEXT_GAP = 4;
    // The room between the text's end and the pill's right edge, so that the last digit stays clear
    // of the pill's round end.
    static constexpr float TEXT_END_PADDING = 10;
    static constexpr float SPRITE_BLANK_SPACE_RATIO = 0.34f;
    static constexpr float RESIZE_SECONDS = 0.24f;
    static constexpr float ICON_ANIMATION_SECONDS = 1.0f;

    // A holder template named `name` under `parent`: a 36-unit-high pill growing to the left from
    // its right edge, a translucent dark background, a white coin with its spin sprites, a bold
    // label. The caller anchors and places selfRectTransform.
    static CoinHolderView& Create(Platform::Engine::GameObject& parent, std::string name);

    CoinHolderView() = default;
    // A copy starts uninitialised, with no tween or count running.
    CoinHolderView(const CoinHolderView& other);

    void Initialize(const CoinHolderViewModel& model);
    void SetSize(const std::string& text, float duration);
    void SetCoinText(std::int32_t amount);
    void UpdateCoinText(std::int32_t initial, std::int32_t final, float delay);

    bool Initialized() const { return _initialized; }
    Platform::Engine::CanvasGroup* CanvasGroup() const { return selfCanvasGroup; }
    Platform::Engine::Image* CoinImage() const { return iconImage; }
    Platform::Engine::Text* CoinText() const { return coinText; }
    // The running count's sequence (empty before the first).
    const Platform::Tween::Sequence& CountSequence() const { return _count; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* textHolder = nullptr;
    Platform::Engine::Text* coinText = nullptr;
    Platform::Tween::EaseFunction iconCurve;
    AnimationPreset countAnimationPreset;

protected:
    void OnDestroy() override;

private:
    Platform::Engine::Routine CountWhenInitialized(std::int32_t initial, std::int32_t final, float delay);
    void ScheduleCount(std::int32_t initial, std::int32_t final, float delay);
    void Count(std::int32_t initial, std::int32_t final);

    bool _initialized = false;
    Platform::Engine::Color _iconBaseColor;
    std::function<void()> _onAnimationFinished;
    const UpperFontSizeConfig* _fontSizeConfig = nullptr;
    Platform::Tween::Tweener _sizeTween;
    Platform::Engine::Vector2 _sizeTarget;
    Platform::Tween::Sequence _count;
};

}  // namespace Game
