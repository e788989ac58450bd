#pragma once

#include <optional>

#include "framework/listeners/Listener.h"
#include "game/ui/progress/ProgressBarColorData.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class Image;
}

namespace Game {

// A bar drawn as a horizontally filled image. SetColors must come first: before it, SetProgress
// only calls back. An animation waits 1 s, then fills to the target over 0.6 x the duration scaler
// (in-out sine) while the fill flashes (white at scaler 1, else its own colour) over 0.3 x the
// scaler, and then tints back to the fill colour over the same time. The bar keeps one running
// sequence and completes it at once when the next starts. The images are set by the template.
class ProgressBarView final : public Platform::Engine::Cloneable<ProgressBarView> {
public:
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    static constexpr float BACKGROUND_ALPHA = 0.5f;
    static constexpr float START_DELAY = 1.0f;
    static constexpr float FILL_SHARE = 0.6f;
    static constexpr float FLASH_SHARE = 0.3f;

    ProgressBarView() = default;
    ProgressBarView(const ProgressBarView& other);

    void SetColors(const ProgressBarColorData& data);
    void OverrideProgressBarFillAmount(float amount);
    // Animates to `progress` clamped to 0..1 and calls `onComplete` when the fill and the flash are
    // done; without colours calls it at once and moves nothing.
    void SetProgress(float progress, float durationScaler, const Action& onComplete = {});
    Platform::Tween::Sequence AnimateProgressBar(float endValue, float durationScaler);

    const Platform::Tween::Sequence& RunningSequence() const { return _progressBarSequence; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* progressBarImage = nullptr;
    Platform::Engine::Image* progressBarBGImage = nullptr;

private:
    std::optional<ProgressBarColorData> _progressBarColorData;
    Platform::Tween::Sequence _progressBarSequence;
    Platform::Engine::Color _animationTargetColor;
};

}  // namespace Game
