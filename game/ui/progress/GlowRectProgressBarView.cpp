/*
 * Moves a glow strip, a glow image and a material-drawn edge in step with the bar that the base
 * class resizes. SetProgress and SetProgressFrom cache the requested progress, then join the
 * strip's resize to the base class's fill; the AnimateGlow methods add the edge, the pulse and the
 * tip object on top of that. Strip sizes derive from progressBarWidth, so the base class's
 * Initialize has to run before them. The tweens built here hold their interface objects through
 * ObjectRef and test it on each read and write, so a sequence may outlast what it animates.
 */
#include "game/ui/progress/GlowRectProgressBarView.h"

#include <algorithm>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::ObjectRef;

// Looked up once per process.
int MaxXId() {
    static const int id = Platform::Engine::Material::PropertyToId("_MaxX");
    return id;
}

// The setter reads the image's colour again on each step and replaces only its alpha, so a tint
// applied while the fade runs is kept.
Tween::Tweener AlphaTo(Platform::Engine::Image* image, float alpha, float seconds) {
    const ObjectRef<Platform::Engine::Image> ref(image);
    return Tween::To<float>([ref] { return ref ? ref.Get()->GetColor().a : 0.0f; },
                            [ref](const float& value) {
                                if (ref) ref.Get()->SetColor(ColorHelper::SetAlpha01(ref.Get()->GetColor(), value));
                            },
                            alpha, seconds)
        .SetEase(Tween::Ease::Linear);
}

// Accepts null, so the tip callbacks can run without a tip object.
void Show(Platform::Engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

// With a bar 200 wide, 0.5 gives 200 x 0.5 + 2 x 9 = 118, and 0 still leaves a strip 18 wide. The
// value is not clamped here; callers that need 0 to 1 clamp it first.
Platform::Engine::Vector2 GlowRectProgressBarView::TargetGlowSizeDelta(float value) const {
    const float height = glowRectTransform != nullptr ? glowRectTransform->SizeDelta().y : 0.0f;
    return {progressBarWidth * value + 2 * GLOW_OFFSET, height};
}

void GlowRectProgressBarView::SetGlowSize(float progress) {
    if (glowRectTransform != nullptr) glowRectTransform->SetSizeDelta(TargetGlowSizeDelta(progress));
}

// The target width is fixed when the tween is built, while the height is read at each step and so
// stays free to change. The resize lasts PROGRESS_BAR_ANIMATION_DURATION whatever duration the
// bar's own fill was given.
Tween::Tweener GlowRectProgressBarView::GlowResize(float progress) {
    const ObjectRef<Platform::Engine::RectTransform> glow(glowRectTransform);
    const float width = TargetGlowSizeDelta(std::clamp(progress, 0.0f, 1.0f)).x;
    return Tween::To<float>([glow] { return glow ? glow.Get()->SizeDelta().x : 0.0f; },
                            [glow](const float& value) {
                                if (glow) glow.Get()->SetSizeDelta({value, glow.Get()->SizeDelta().y});
                            },
                            width, PROGRESS_BAR_ANIMATION_DURATION)
        .SetEase(Tween::Ease::InOutSine);
}

std::shared_ptr<Platform::Engine::Material> GlowRectProgressBarView::ProgressBarGlowMaterial() const {
    return progressBarImage != nullptr ? progressBarImage->GetMaterial() : nullptr;
}

// Also reached through the base class's Initialize, which calls it virtually. The background keeps
// the alpha given in the data, where the base class would replace it with BACKGROUND_ALPHA.
void GlowRectProgressBarView::SetColors(const ProgressBarColorData& data) {
    progressBarColorData = data;
    // The instance has to be in place before the material is fetched below: "_Color1", and later
    // "_MaxX", are then written to this bar's copy and not to a material other bars may draw with.
    if (gradientProgressBarMaterial != nullptr && progressBarImage != nullptr)
        progressBarImage->SetMaterial(Platform::Engine::Material::Instance(*gradientProgressBarMaterial));
    const std::shared_ptr<Platform::Engine::Material> material = ProgressBarGlowMaterial();
    if (progressBarBGImage != nullptr) progressBarBGImage->SetColor(data.BackgroundColor);
    if (progressBarImage != nullptr) progressBarImage->SetColor(data.FillColor);
    if (material != nullptr) material->SetColor("_Color1", data.FillColor);
}

// The progress is cached when the sequence is built, not when it ends, so CachedProgress gives the
// target while the bar is still moving. The callback goes to the base class's fill and runs when
// that fill ends, which can be before the strip has settled.
Tween::Sequence GlowRectProgressBarView::SetProgress(float progress, float duration, const Action& onComplete) {
    _cachedProgress = progress;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Join(GlowResize(progress));
    sequence.Join(RectProgressBarView::SetProgress(progress, duration, onComplete));
    return sequence;
}

Tween::Sequence GlowRectProgressBarView::SetProgressFrom(float startProgress, float progress, float duration,
                                                         const Action& onComplete) {
    // The strip jumps to its start size during the call, before the sequence plays, just as the
    // base class does with the bar's width.
    SetGlowSize(std::clamp(startProgress, 0.0f, 1.0f));
    _cachedProgress = progress;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Join(GlowResize(progress));
    // The base version goes on to its own SetProgress by qualified name, so the override above is
    // not entered and the strip gets one resize, not two.
    sequence.Join(RectProgressBarView::SetProgressFrom(startProgress, progress, duration, onComplete));
    return sequence;
}

// The strip and the bar both take the raw amount, so a value above 1 draws both past the full
// width.
void GlowRectProgressBarView::OverrideProgress(float fillAmount) {
    _cachedProgress = fillAmount;
    SetGlowSize(fillAmount);
    RectProgressBarView::OverrideProgress(fillAmount);
}

// True also means there is a material, which is why the animations dereference
// ProgressBarGlowMaterial() without a further check once this has passed.
bool GlowRectProgressBarView::HasMaxX() const {
    const std::shared_ptr<Platform::Engine::Material> material = ProgressBarGlowMaterial();
    return material != nullptr && material->HasFloat(MaxXId());
}

// Progress 0.5 on a bar 200 wide whose left end is at world x 100 puts the edge at 0.5 x 200 + 100
// = 200. The width must therefore be in world units, like the position.
void GlowRectProgressBarView::SetBarGlow(float progress, float barWidth, float barHorizontalWorldPosition) {
    if (const auto material = ProgressBarGlowMaterial())
        material->SetFloat(MaxXId(), progress * barWidth + barHorizontalWorldPosition);
}

Tween::Tweener GlowRectProgressBarView::MaxXTo(float from, float to) {
    return Platform::Engine::TweenFloat(ProgressBarGlowMaterial(), "_MaxX", from, to, PROGRESS_BAR_ANIMATION_DURATION)
        .SetEase(Tween::Ease::InOutSine);
}

// For `at` 0 the image brightens from 0 to 0.25 s, holds until 1 s and fades until 1.75 s. The
// fade makes the sequence 0.75 s longer than the fill, which delays whatever is appended after
// this call.
void GlowRectProgressBarView::AddGlowPulse(Tween::Sequence& sequence, float at) {
    sequence.Insert(at, AlphaTo(glowImage, 1.0f, GLOW_IN_SECONDS));
    sequence.Insert(at + PROGRESS_BAR_ANIMATION_DURATION, AlphaTo(glowImage, 0.0f, GLOW_OUT_SECONDS));
}

Tween::Sequence GlowRectProgressBarView::AnimateGlowProgressBar(float targetProgress,
                                                                Platform::Engine::GameObject* progressTipVFX,
                                                                const Action& onComplete, float barMaximumWidth,
                                                                float barHorizontalWorldPosition) {
    const ObjectRef<Platform::Engine::GameObject> tip(progressTipVFX);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.InsertCallback(0, [tip] { Show(tip.Get(), true); });
    // No callback is passed on here: onComplete belongs to the end of the whole sequence and would
    // otherwise run when the fill ends.
    sequence.Insert(0, SetProgress(targetProgress, PROGRESS_BAR_ANIMATION_DURATION));
    if (HasMaxX()) {
        // The edge starts from the value the material holds when the sequence is built, so it
        // carries on from where it was last left.
        sequence.Insert(0, MaxXTo(ProgressBarGlowMaterial()->GetFloat(MaxXId()),
                                  targetProgress * barMaximumWidth + barHorizontalWorldPosition));
    }
    AddGlowPulse(sequence, 0);
    // Appended after the pulse, so the tip stays visible until the glow has faded at 1.75 s, not
    // just until the fill ends at 1 s.
    sequence.AppendCallback([tip] { Show(tip.Get(), false); });
    sequence.OnComplete([onComplete] { Lanmere::Tandrel::Tools::SafeInvoke(onComplete); });
    return sequence;
}

// Sweeps the edge from the bar's left end up to the current progress, then on to the target
// together with the fill. The bar's width stays put during the first sweep. With progress 0.25,
// target 0.75, width 200 and position 100, the edge goes from 100 to 150 in the first second and
// from 150 to 250 in the next.
Tween::Sequence GlowRectProgressBarView::AnimateGlowProgressBarFromZero(float targetProgress,
                                                                        Platform::Engine::GameObject* progressTipVFX,
                                                                        const Action& onComplete, float barMaximumWidth,
                                                                        float barHorizontalWorldPosition) {
    // Must be read before SetProgress is called below, since that call overwrites the cached value
    // with the target.
    const float start = _cachedProgress;
    const bool edge = HasMaxX();
    // Set at once, so the edge is already at the left end if the sequence is not played
    // immediately.
    if (edge) ProgressBarGlowMaterial()->SetFloat(MaxXId(), barHorizontalWorldPosition);
    const ObjectRef<Platform::Engine::GameObject> tip(progressTipVFX);
    const float startX = start * barMaximumWidth + barHorizontalWorldPosition;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([tip] { Show(tip.Get(), true); });
    if (edge) sequence.Append(MaxXTo(barHorizontalWorldPosition, startX));
    // The sweep's length is the start time of the fill: 1 s with an edge, 0 without one, so a
    // material lacking "_MaxX" causes no idle second. The whole sequence then lasts 2.75 s or 1.75
    // s.
    const float step = sequence.Duration();
    sequence.Insert(step, SetProgress(targetProgress, PROGRESS_BAR_ANIMATION_DURATION));
    if (edge) sequence.Insert(step, MaxXTo(startX, targetProgress * barMaximumWidth + barHorizontalWorldPosition));
    AddGlowPulse(sequence, step);
    sequence.AppendCallback([tip] { Show(tip.Get(), false); });
    sequence.OnComplete([onComplete] { Lanmere::Tandrel::Tools::SafeInvoke(onComplete); });
    return sequence;
}

Tween::Sequence GlowRectProgressBarView::AnimatePatternGlow(Platform::Engine::Image* pattern,
                                                            Platform::Engine::CanvasGroup* glowCanvas) {
    const ObjectRef<Platform::Engine::Image> image(pattern);
    const ObjectRef<Platform::Engine::CanvasGroup> group(glowCanvas);
    // Taken at the call, so the pattern returns to whatever colour it has at this moment.
    const Platform::Engine::Color original = pattern != nullptr ? pattern->GetColor() : Platform::Engine::Color{};
    auto colorTo = [image](Platform::Engine::Color color, float seconds) {
        return Tween::To<Platform::Engine::Color>([image] { return image ? image.Get()->GetColor() : Platform::Engine::Color{}; },
                                                  [image](const Platform::Engine::Color& value) {
                                                      if (image) image.Get()->SetColor(value);
                                                  },
                                                  color, seconds)
            .SetEase(Tween::Ease::InOutSine);
    };
    auto groupTo = [group](float alpha, float seconds) {
        return Tween::To<float>([group] { return group ? group.Get()->Alpha() : 0.0f; },
                                [group](const float& value) {
                                    if (group) group.Get()->SetAlpha(value);
                                },
                                alpha, seconds)
            .SetEase(Tween::Ease::InOutSine);
    };
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(colorTo(PatternGlowColor, GlowProgressDuration));
    sequence.Join(groupTo(GlowCanvasValue, GlowProgressDuration));
    sequence.Append(colorTo(original, GlowIdleDuration));
    // Joined to the colour's return, so both start at 1.5 s with the default durations; the colour
    // is back at 2 s and the group settles at 3 s, which ends the sequence. The group goes to
    // defaultGlowAlpha, not to the alpha it had before.
    sequence.Join(groupTo(defaultGlowAlpha, GlowProgressDuration));
    return sequence;
}

// The base class remaps the bar's own references; a pointer to a scene object added to this class
// needs its own line here.
void GlowRectProgressBarView::RemapReferences(const Platform::Engine::CloneMap& map) {
    RectProgressBarView::RemapReferences(map);
    map.Remap(glowRectTransform);
    map.Remap(glowImage);
}

}  // namespace Game
