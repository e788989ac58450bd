/*
 * Draws progress as the width of a rectangle, as a fraction of the full width that Initialize
 * measures from the layout. Fills are returned as sequences for the caller to play or combine,
 * while overrides set the width at once. AddTo builds the objects for such a bar but leaves
 * Initialize to its caller.
 */
#include "game/ui/progress/RectProgressBarView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

// The rectangle must still have its full width here. The width is measured before OverrideProgress
// changes it: a bar laid out at 200 and started at 0.25 is 50 wide afterwards, and measuring it
// again would make 50 the full width. SetColors and OverrideProgress are virtual, so a derived bar
// sets itself up through this call too.
void RectProgressBarView::Initialize(const RectProgressBarData& data) {
    SetColors(data.ProgressBarColorData);
    progressBarWidth = progressBarRt != nullptr ? progressBarRt->SizeDelta().x : 0.0f;
    OverrideProgress(data.InitialProgress);
}

void RectProgressBarView::SetColors(const ProgressBarColorData& data) {
    progressBarColorData = data;
    if (progressBarBGImage != nullptr) progressBarBGImage->SetColor(ColorHelper::SetAlpha01(data.BackgroundColor, BACKGROUND_ALPHA));
    if (progressBarImage != nullptr) progressBarImage->SetColor(data.FillColor);
}

Platform::Tween::Sequence RectProgressBarView::SetProgress(float progress, float duration, const Action& onComplete) {
    const Platform::Engine::ObjectRef<Platform::Engine::RectTransform> rect(progressBarRt);
    // Worked out when the sequence is built: progress 0.75 of a full width of 200 gives 150, and
    // 1.2 is held to 200.
    const float target = std::clamp(progress, 0.0f, 1.0f) * progressBarWidth;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(Platform::Tween::To<float>([rect] { return rect ? rect.Get()->SizeDelta().x : 0.0f; },
                                               [rect](const float& width) {
                                                   if (rect) rect.Get()->SetSizeDelta({width, rect.Get()->SizeDelta().y});
                                               },
                                               target, duration)
                        .SetEase(Platform::Tween::Ease::InOutSine));
    // A step in the sequence rather than its OnComplete, so it stays tied to the end of this fill
    // when the sequence is joined into a longer one.
    sequence.AppendCallback([onComplete] { Lanmere::Tandrel::Tools::SafeInvoke(onComplete); });
    return sequence;
}

Platform::Tween::Sequence RectProgressBarView::SetProgressFrom(float startProgress, float progress, float duration,
                                                               const Action& onComplete) {
    SetWidth(std::clamp(startProgress, 0.0f, 1.0f) * progressBarWidth);
    // The qualified name keeps the call out of a derived class's override, which adds its own
    // animation around this one.
    return RectProgressBarView::SetProgress(progress, duration, onComplete);
}

// Not clamped: 1.5 on a full width of 200 gives 300.
void RectProgressBarView::OverrideProgress(float fillAmount) { SetWidth(progressBarWidth * fillAmount); }

// This overload throws for every call, including one made through the glow bar, which only brings
// it into scope.
void RectProgressBarView::OverrideProgress(float /*fillAmount*/, float /*barMaxWidth*/, float /*barHorizontalWorldPosition*/) {
    throw std::logic_error("RectProgressBarView does not support OverrideProgress with a bar width and position");
}

void RectProgressBarView::SetWidth(float width) {
    if (progressBarRt != nullptr) progressBarRt->SetSizeDelta({width, progressBarRt->SizeDelta().y});
}

void RectProgressBarView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(progressBarImage);
    map.Remap(progressBarBGImage);
    map.Remap(progressBarRt);
}

// The width given becomes the full width once Initialize measures it; until then progressBarWidth
// has not been set from it.
RectProgressBarView& RectProgressBarView::AddTo(Platform::Engine::Image& background, float width,
                                              std::shared_ptr<Platform::Engine::Sprite> fillSprite) {
    Platform::Engine::GameObject& barObject = background.GetGameObject();
    Platform::Engine::GameObject& fillObject = TemplateLayout::TemplateChild(barObject, "Fill");
    auto& fillRect = fillObject.AddComponent<Platform::Engine::RectTransform>();
    // Anchored to the parent's left edge and stretched over its height, so the zero height in the
    // size below means as tall as the background.
    fillRect.SetAnchors({0, 0}, {0, 1});
    // With the pivot on the left edge, a change of width moves only the right end.
    fillRect.SetPivot({0, 0.5f});
    fillRect.SetSizeDelta({width, 0});
    auto& fill = fillObject.AddComponent<Platform::Engine::Image>();
    if (fillSprite != nullptr) fill.SetSprite(std::move(fillSprite));
    // The fill takes no part in raycasts, so it does not catch touches meant for what lies beneath
    // it.
    fill.SetRaycastTarget(false);
    auto& bar = barObject.AddComponent<RectProgressBarView>();
    bar.progressBarBGImage = &background;
    bar.progressBarImage = &fill;
    bar.progressBarRt = &fillRect;
    return bar;
}

}  // namespace Game
