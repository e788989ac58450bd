#pragma once

#include <memory>

#include "game/ui/progress/RectProgressBarView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
}  // namespace Platform::Engine

namespace Game {

// A rectangular bar with a glow strip behind it (the bar's width plus 9 on each side) and a glowing
// edge drawn by the bar's material up to "_MaxX" (a world x). The bar takes its own instance of the
// template material when coloured ("_Color1" the fill colour); a material without "_MaxX" leaves
// the edge alone and the rest of each animation runs. The glow pulses in over 0.25 s while the bar
// fills and out over 0.75 s a second in; the pattern glow brightens a decorative pattern and its
// group and settles them back.
class GlowRectProgressBarView final : public Platform::Engine::Cloneable<GlowRectProgressBarView, RectProgressBarView> {
public:
    static constexpr float GLOW_OFFSET = 9;
    static constexpr float PROGRESS_BAR_ANIMATION_DURATION = 1.0f;
    static constexpr float GLOW_IN_SECONDS = 0.25f;
    static constexpr float GLOW_OUT_SECONDS = 0.75f;

    void SetColors(const ProgressBarColorData& data) override;
    Platform::Tween::Sequence SetProgress(float progress, float duration, const Action& onComplete = {}) override;
    Platform::Tween::Sequence SetProgressFrom(float startProgress, float progress, float duration,
                                              const Action& onComplete = {}) override;
    void OverrideProgress(float fillAmount) override;
    using RectProgressBarView::OverrideProgress;

    Platform::Tween::Sequence AnimateGlowProgressBar(float targetProgress, Platform::Engine::GameObject* progressTipVFX,
                                                     const Action& onComplete, float barMaximumWidth,
                                                     float barHorizontalWorldPosition);
    Platform::Tween::Sequence AnimateGlowProgressBarFromZero(float targetProgress,
                                                             Platform::Engine::GameObject* progressTipVFX,
                                                             const Action& onComplete, float barMaximumWidth,
                                                             float barHorizontalWorldPosition);
    Platform::Tween::Sequence AnimatePatternGlow(Platform::Engine::Image* pattern, Platform::Engine::CanvasGroup* glowCanvas);

    // "_MaxX" = progress x width + x, when the bar has its material.
    void SetBarGlow(float progress, float barWidth, float barHorizontalWorldPosition);
    // The glow strip's size for a progress: the bar's full width times it plus twice the offset,
    // the strip's height kept.
    Platform::Engine::Vector2 TargetGlowSizeDelta(float value) const;
    // The bar image's material (its own instance once coloured).
    std::shared_ptr<Platform::Engine::Material> ProgressBarGlowMaterial() const;
    float CachedProgress() const { return _cachedProgress; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* glowRectTransform = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    std::shared_ptr<const Platform::Engine::Material> gradientProgressBarMaterial;
    Platform::Engine::Color PatternGlowColor{1, 1, 1, 1};
    float GlowProgressDuration = 1.5f;
    float GlowIdleDuration = 0.5f;
    float defaultGlowAlpha = 0.7f;
    float GlowCanvasValue = 0.8f;

private:
    bool HasMaxX() const;
    void SetGlowSize(float progress);
    Platform::Tween::Tweener GlowResize(float progress);
    Platform::Tween::Tweener MaxXTo(float from, float to);
    void AddGlowPulse(Platform::Tween::Sequence& sequence, float at);

    float _cachedProgress = 0;
};

}  // namespace Game
