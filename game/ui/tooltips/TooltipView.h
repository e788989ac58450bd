#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// A small bubble with a pointed tip that pops up above (Down: the tip at the bottom) or below (Up)
// a point of its parent's space. The owner fills it through a callback that creates the rows under
// contentRoot; the rows are stacked from the top, rowSpacing apart, and the body is laid out around
// them with bodyPadding, at once, so that the sizes are final in the frame of Open. The tooltip is
// then as wide as the body and as high as body and tip, placed so that the tip's end is at the
// point; the tip stays in the middle of the body, at least tipEdgePaddingPx from its ends (the lower
// bound first when the body is too narrow). It pops in over 0.3 s (out-back) and shrinks away over
// 0.3 s (in-quad). While open with closeOnTap, a release anywhere closes it and calls onClose once;
// a release during the pop-in does not. Close() from the owner calls no onClose. Open on an open
// tooltip replaces its rows and shows it at once, fully opaque. It starts hidden. Main thread only.
class TooltipView final : public Platform::Engine::Cloneable<TooltipView>, public Platform::Engine::IPointerClickHandler {
public:
    enum class Direction : std::int32_t { Down = 0, Up = 1 };
    using BuildContent = std::function<void(Platform::Engine::RectTransform&)>;

    static constexpr float OPEN_DURATION = 0.3f;
    static constexpr float CLOSE_DURATION = 0.3f;

    TooltipView() = default;
    TooltipView(const TooltipView& other);

    void Open(const BuildContent& buildContent, Platform::Engine::Vector2 targetLocalPos, bool closeOnTap,
              std::function<void()> onClose);
    void Close();
    void ShowImmediate();
    void HideImmediate();
    bool IsOpen() const { return _isOpen; }

    // The tip's x offset along the body: 0 clamped to the body less half the tip and the padding.
    static float TipOffset(float bodyWidth, float tipWidth, float padding);

    void OnPointerClick(const Platform::Engine::PointerEventData& eventData) override;
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* root = nullptr;   // none: the component's own rectangle
    Platform::Engine::RectTransform* bg = nullptr;
    Platform::Engine::RectTransform* contentRoot = nullptr;
    Platform::Engine::RectTransform* tip = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;   // none: the one on the same object
    Direction direction = Direction::Down;
    float tipEdgePaddingPx = 2.0f;
    float bodyPadding = 8.0f;
    float rowSpacing = 4.0f;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LayOut();
    void AnimateOpening();
    void AnimateClosing();
    void ScaleRoot(float scale);
    void SetInput();

    bool _closeOnTap = false;
    bool _isOpen = false;
    std::function<void()> _onClose;
    Platform::Engine::Vector2 _targetLocalPos;
    Platform::Tween::Tween _toolTipTween;
};

}  // namespace Game
