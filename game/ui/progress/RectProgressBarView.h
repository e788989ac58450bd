#pragma once

#include <memory>

#include "framework/listeners/Listener.h"
#include "game/ui/progress/ProgressBarColorData.h"
#include "game/ui/progress/RectProgressBarData.h"
#include "platform/engine/Component.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

// A bar whose fill rectangle is resized between nothing and its full width, the width it has when
// Initialize runs (which must come before any animation). Animated progress is clamped to 0..1; an
// override is taken as given, so a bar may be drawn past full. The caller owns the sequences the
// bar returns. The parts are set by the template.
class RectProgressBarView : public Platform::Engine::Cloneable<RectProgressBarView> {
public:
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    static constexpr float BACKGROUND_ALPHA = 1.0f;

    void Initialize(const RectProgressBarData& data);
    virtual void SetColors(const ProgressBarColorData& data);
    // Resizes the fill to `progress` of the full width over `duration` (in-out sine), then calls back.
    virtual Platform::Tween::Sequence SetProgress(float progress, float duration, const Action& onComplete = {});
    // The same from `startProgress`, set at once.
    virtual Platform::Tween::Sequence SetProgressFrom(float startProgress, float progress, float duration,
                                                      const Action& onComplete = {});
    virtual void OverrideProgress(float fillAmount);
    // Not supported by this bar: throws std::logic_error.
    virtual void OverrideProgress(float fillAmount, float barMaxWidth, float barHorizontalWorldPosition);

    Platform::Engine::Image* ProgressBarImage() const { return progressBarImage; }
    Platform::Engine::Image* ProgressBarBGImage() const { return progressBarBGImage; }
    float ProgressBarWidth() const { return progressBarWidth; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // The bar's template part on the object of `background`, its rectangle the bar's: a "Fill" child
    // anchored at its left edge, `width` wide, showing `fillSprite` (plain without one) and taking
    // no touches, and the bar over both.
    static RectProgressBarView& AddTo(Platform::Engine::Image& background, float width,
                                      std::shared_ptr<Platform::Engine::Sprite> fillSprite = {});

    Platform::Engine::Image* progressBarImage = nullptr;
    Platform::Engine::Image* progressBarBGImage = nullptr;
    Platform::Engine::RectTransform* progressBarRt = nullptr;

protected:
    void SetWidth(float width);

    ProgressBarColorData progressBarColorData;
    float progressBarWidth = 0.0f;
};

}  // namespace Game
