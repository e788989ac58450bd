/*
 * Builds and animates an event's progress card: a description, a bar with a "n/max" counter, and a
 * reward that gives way to a check when the stage is complete. BuildParts() lays out a template,
 * and a clone takes over the part pointers through the copy constructor and RemapReferences().
 * Initialize() has to run before the animations, since it records the reward's resting positions
 * and stores the sounds and haptics they use. Progress and completion share one sequence and one
 * completion action, while fading in and fading out have a sequence each; OnDisable() stops them
 * all.
 */
#include "game/seasonal/EventProgressView.h"

#include <cmath>
#include <utility>

#include "game/seasonal/ui/UIAlphaAdjuster.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/PresentationTweens.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/progress/RectProgressBarData.h"
#include "game/ui/progress/RectProgressBarView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::Color;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;

constexpr float REWARD_IMAGE_LIFT = 14;
constexpr float REWARD_TEXT_LIFT = 11;
constexpr float REWARD_FADE_SECONDS = 0.5f;
constexpr float REWARD_SCALE = 1.07f;
constexpr float REWARD_SCALE_SECONDS = 0.45f;
constexpr float CHECK_START_SCALE = 1.5f;
constexpr float CARD_WIDTH = 320;
constexpr float CARD_HEIGHT = 110;
constexpr float BAR_WIDTH = 200;

// Changes only the opacity and keeps the colour. A null graphic is ignored, so callers can pass
// optional parts unchecked.
void SetAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->SetColor(ColorHelper::SetAlpha01(graphic->GetColor(), alpha));
}

Platform::Engine::RectTransform* RectOf(Platform::Engine::Component* part) {
    return part != nullptr ? part->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

// Scales width and height alike and leaves depth at 1; a null part, or one without a
// RectTransform, is left alone.
void SetScale(Platform::Engine::Component* part, float scale) {
    if (auto* rect = RectOf(part)) rect->SetLocalScale({scale, scale, 1});
}

// A part of the card anchored at its middle, `size` large at `position`.
Platform::Engine::RectTransform& Part(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 size,
                                      Platform::Engine::Vector2 position) {
    auto& rect = TemplateLayout::TemplateChild(parent, name).AddComponent<Platform::Engine::RectTransform>();
    // With both anchors at the parent's middle, positions are offsets from that middle and the
    // size is absolute, not stretched with the parent.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Platform::Engine::Image& ImageOn(Platform::Engine::RectTransform& rect, std::shared_ptr<Platform::Engine::Sprite> sprite, Color color) {
    auto& image = rect.GetGameObject().AddComponent<Platform::Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    // The card's pictures and texts don't take part in pointer hits, so they can't catch a tap
    // meant for something else.
    image.SetRaycastTarget(false);
    return image;
}

Platform::Engine::Text& TextOn(Platform::Engine::RectTransform& rect, int size, Platform::Engine::TextAnchor alignment) {
    auto& text = rect.GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetColor({0.35f, 0.29f, 0.22f, 1});
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

// Fills in the view's part pointers on its own object. The alpha adjuster comes last because its
// lists need the finished parts.
void EventProgressView::BuildParts(EventProgressView& view) {
    using namespace Platform::Engine;
    GameObject& root = view.GetGameObject();
    auto* rect = root.GetComponent<RectTransform>();
    // The root may already carry a RectTransform, which is then reused instead of adding a second
    // one.
    if (rect == nullptr) rect = &root.AddComponent<RectTransform>();
    rect->SetSizeDelta({CARD_WIDTH, CARD_HEIGHT});
    view.rectTransform = rect;

    RectTransform& card = Part(root, "Background", {CARD_WIDTH, CARD_HEIGHT}, {0, 0});
    view.backgroundImage = &ImageOn(card, Sprite::Create(Texture2D::RoundedRectangle(128, 64, 24)), {0.98f, 0.95f, 0.89f, 1});
    view.patternImage = &ImageOn(Part(card.GetGameObject(), "Pattern", {CARD_WIDTH - 16, CARD_HEIGHT - 16}, {0, 0}),
                                 Sprite::Create(Texture2D::RoundedRectangle(128, 64, 20)), {1, 1, 1, 0.15f});
    view.descriptionText = &TextOn(Part(card.GetGameObject(), "Description", {220, 40}, {-40, 24}), 14, TextAnchor::MiddleLeft);

    // The bar: its background and, anchored at its left edge, the fill the bar resizes.
    RectTransform& barRect = Part(card.GetGameObject(), "ProgressBar", {BAR_WIDTH, 14}, {-60, -24});
    // Kept as a local because the view has no field for the bar's background, yet the alpha
    // adjuster below needs it.
    auto& barBackground = ImageOn(barRect, Sprite::Create(Texture2D::RoundedRectangle(64, 14, 7)), {1, 1, 1, 1});
    view.progressBarView =
        &RectProgressBarView::AddTo(barBackground, BAR_WIDTH, Sprite::Create(Texture2D::RoundedRectangle(64, 14, 7)));
    view.progressText = &TextOn(Part(card.GetGameObject(), "Progress", {60, 24}, {80, -24}), 15, TextAnchor::MiddleCenter);
    // ProgressText() wraps the numbers in tags, which would be shown as plain characters without
    // rich text.
    view.progressText->SetSupportRichText(true);

    view.rewardImage = &ImageOn(Part(card.GetGameObject(), "Reward", {40, 40}, {125, 14}), Sprite::Create(Texture2D::Circle(80)),
                                {1, 0.82f, 0.25f, 1});
    view.rewardText = &TextOn(Part(card.GetGameObject(), "RewardAmount", {60, 20}, {125, -22}), 14, TextAnchor::MiddleCenter);
    // Placed at the same spot as the reward picture, (125, 14), because the check replaces it when
    // the stage is complete.
    view.checkImage = &ImageOn(Part(card.GetGameObject(), "Check", {36, 36}, {125, 14}), Sprite::Create(Texture2D::Circle(72)),
                               {0.3f, 0.62f, 0.32f, 1});
    view.cardRevealVFX = &TemplateLayout::TemplateChild(root, "CardReveal");
    view.cardRevealVFX->AddComponent<RectTransform>();
    // Starts hidden; AnimateFadeIn() switches it on for the length of the fade.
    view.cardRevealVFX->SetActive(false);

    auto& adjuster = root.AddComponent<UIAlphaAdjuster>();
    // The reward picture, its amount and the check are left out of both lists: their opacity is
    // driven by the completion steps, and a card fade that also set it could bring back a reward
    // already faded out.
    adjuster.imagesToAdjust = {view.backgroundImage, view.patternImage, &barBackground, view.progressBarView->ProgressBarImage()};
    adjuster.textsToAdjust = {view.descriptionText, view.progressText};
    view.alphaAdjuster = &adjuster;
}

// For 3 and 10 the visible text is a bold "3/10" with slightly tightened letter spacing.
std::string EventProgressView::ProgressText(std::int32_t progress, std::int32_t max) {
    return "<cspace=-0.05em><b>" + std::to_string(progress) + "/" + std::to_string(max) + "</b></cspace>";
}

// Copies only the part pointers, which still lead to the source's parts until RemapReferences()
// runs. Sounds, haptics, resting positions and sequences aren't copied, so a clone needs its own
// Initialize().
EventProgressView::EventProgressView(const EventProgressView& other)
    : Component(other),
      progressBarView(other.progressBarView),
      rewardImage(other.rewardImage),
      checkImage(other.checkImage),
      backgroundImage(other.backgroundImage),
      patternImage(other.patternImage),
      descriptionText(other.descriptionText),
      progressText(other.progressText),
      rewardText(other.rewardText),
      rectTransform(other.rectTransform),
      cardRevealVFX(other.cardRevealVFX),
      alphaAdjuster(other.alphaAdjuster) {}

void EventProgressView::Initialize(BasePlatformHapticProvider* haptics, Action playProgressSound, Action playRewardSound) {
    _hapticProvider = haptics;
    _progressSound = std::move(playProgressSound);
    _rewardSound = std::move(playRewardSound);
    if (checkImage != nullptr) {
        // Transparent as well as inactive, so activating the object alone doesn't make the check
        // visible; its alpha has to be raised too.
        SetAlpha(checkImage, 0);
        checkImage->GetGameObject().SetActive(false);
    }
    // These are the positions that RewardFadeOut() lifts from and ResetRewardVisuals() returns to,
    // so Initialize() should run while the reward is at rest; during a lift it would record a
    // shifted position.
    if (auto* rect = RectOf(rewardText)) _rewardTextPosition = rect->AnchoredPosition();
    if (auto* rect = RectOf(rewardImage)) _rewardImagePosition = rect->AnchoredPosition();
    // A repeated Initialize() replaces the sounds and haptics but doesn't set up the bar again, so
    // its fill isn't put back to 0.
    if (!_isProgressBarInitialized && progressBarView != nullptr) {
        _isProgressBarInitialized = true;
        RectProgressBarData data;
        // A colour text that can't be parsed falls back to grey for the background and, below,
        // green for the fill.
        data.ProgressBarColorData.BackgroundColor = ColorHelper::TryParseHtmlString(BAR_BACKGROUND_HEX).value_or(Color{0.5f, 0.5f, 0.5f, 1});
        data.ProgressBarColorData.FillColor = ColorHelper::TryParseHtmlString(BAR_FILL_HEX).value_or(Color{0, 1, 0, 1});
        data.InitialProgress = 0;
        progressBarView->Initialize(data);
    }
    if (alphaAdjuster == nullptr) alphaAdjuster = GetGameObject().GetComponent<UIAlphaAdjuster>();
    if (alphaAdjuster != nullptr) alphaAdjuster->Initialize();
}

void EventProgressView::SetTexts(const std::string& description, const std::string& progress, const std::string& reward) {
    if (descriptionText != nullptr) descriptionText->SetText(description);
    if (progressText != nullptr) progressText->SetText(progress);
    if (rewardText != nullptr) rewardText->SetText(reward);
}

void EventProgressView::SetRewardIcon(std::shared_ptr<Platform::Engine::Sprite> sprite, ItemType type) {
    if (rewardImage != nullptr) GameIconConfig::SetImageAndAdjustSize(*rewardImage, std::move(sprite), type);
}

// The counter shows `progress` while the bar is filled from `startingProgress`, both against the
// same `max`: 3, 4, 3 gives "3/4" and a fill of 0.75. The bar jumps there without animation.
void EventProgressView::SetProgressBar(std::int32_t progress, std::int32_t max, std::int32_t startingProgress) {
    if (progressText != nullptr) progressText->SetText(ProgressText(progress, max));
    // A max of 0 would divide by zero, so the bar then keeps its fill and only the text and check
    // are updated.
    if (progressBarView != nullptr && max > 0) {
        progressBarView->OverrideProgress(static_cast<float>(startingProgress) / static_cast<float>(max));
    }
    ShowCheck(progress == max);
}

void EventProgressView::ShowCheck(bool shown) {
    if (checkImage == nullptr) return;
    checkImage->GetGameObject().SetActive(shown);
}

void EventProgressView::UpdateProgressBar(std::int32_t current, std::int32_t max) {
    // Remembered because Counter() takes the number after the slash from this field.
    _maxProgress = max;
    SetProgressBar(current, max, current);
}

// Shows at once the end state that AnimateProgressCompletion() reaches over time: full bar,
// visible check, reward gone.
void EventProgressView::ShowCompletedState(std::int32_t max) {
    _maxProgress = max;
    SetProgressBar(max, max, max);
    if (checkImage != nullptr) {
        checkImage->GetGameObject().SetActive(true);
        // SetProgressBar() has already activated the check, but Initialize() left it at alpha 0
        // and an interrupted animation can leave it enlarged, so both are set here.
        SetAlpha(checkImage, 1);
        SetScale(checkImage, 1);
    }
    SetAlpha(rewardImage, 0);
    SetAlpha(rewardText, 0);
}

// Undoes RewardFadeOut() so the card can show another stage's reward: alpha, scale and position go
// back to rest and the check is hidden. Relies on the positions recorded by Initialize().
void EventProgressView::ResetRewardVisuals() {
    for (Platform::Engine::Graphic* part : {static_cast<Platform::Engine::Graphic*>(rewardImage), static_cast<Platform::Engine::Graphic*>(rewardText)}) {
        SetAlpha(part, 1);
        SetScale(part, 1);
    }
    if (auto* rect = RectOf(rewardText)) rect->SetAnchoredPosition(_rewardTextPosition);
    if (auto* rect = RectOf(rewardImage)) rect->SetAnchoredPosition(_rewardImagePosition);
    ShowCheck(false);
}

// Counts the label from the previous to the current integer. Both integers and the max are read
// when the sequence is built, so callers set those fields first.
Tween::Sequence EventProgressView::Counter() {
    // The tween can outlive the label, so it holds an ObjectRef and checks it at each update.
    const ObjectRef<Platform::Engine::Text> label(progressText);
    const std::int32_t max = _maxProgress;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::Value<float>(static_cast<float>(_progressTextPreviousInteger), static_cast<float>(_progressTextCurrentInteger),
                                        PROGRESS_BAR_ANIMATION_DURATION,
                                        [label, max](const float& value) {
                                            // Rounded half up: 2.5 shows 3, 2.49 shows 2.
                                            if (label) label.Get()->SetText(ProgressText(static_cast<std::int32_t>(value + 0.5f), max));
                                        })
                        .SetEase(Tween::Ease::InOutSine));
    return sequence;
}

// Moves bar and counter together, such as from 2 to 5 of 10: the fill goes from 0.2 to 0.5 while
// the text counts "2/10" to "5/10". It doesn't bring in the check on reaching max;
// AnimateProgressCompletion() does that.
void EventProgressView::AnimateProgress(std::int32_t from, std::int32_t to, std::int32_t max, Action onComplete) {
    _animationCompleteAction = std::move(onComplete);
    _maxProgress = max;
    _progressTextPreviousInteger = from;
    _progressTextCurrentInteger = to;
    SetProgressBar(from, max, from);
    // With nothing to move, the action runs right here, before this method returns, so callers
    // must be ready for it during the call.
    if (from == to) {
        if (_animationCompleteAction) _animationCompleteAction();
        return;
    }
    // One sequence serves this method and AnimateProgressCompletion(), so the earlier one is
    // stopped before it can write to the same bar and label.
    _completionSequence.Kill();
    _completionSequence = Tween::NewSequence();
    if (progressBarView != nullptr && max > 0) {
        _completionSequence.Append(progressBarView->SetProgressFrom(static_cast<float>(from) / max, static_cast<float>(to) / max,
                                                                    PROGRESS_BAR_ANIMATION_DURATION));
    }
    // Joined, not appended, so the numbers run alongside the fill; both use the same duration.
    _completionSequence.Join(Counter());
    const ObjectRef<EventProgressView> self(this);
    _completionSequence.AppendCallback([self] {
        // The action is looked up when the sequence ends and the view is checked first, as the
        // card may have been destroyed meanwhile.
        if (self && self.Get()->_animationCompleteAction) self.Get()->_animationCompleteAction();
    });
}

// Plays the finish of a stage in order: counter and bar run to full together, the reward lifts and
// fades, the check drops in, and then the action runs.
void EventProgressView::AnimateProgressCompletion(std::int32_t from, std::int32_t max, Action onComplete) {
    _maxProgress = max;
    _progressTextPreviousInteger = from;
    _progressTextCurrentInteger = max;
    _animationCompleteAction = std::move(onComplete);
    // Sets the starting fill, since the bar's tween below is given only its target of 1.
    SetProgressBar(from, max, from);
    if (_progressSound) _progressSound();

    _completionSequence.Kill();
    _completionSequence = Tween::NewSequence();
    const ObjectRef<Platform::Engine::Image> check(checkImage);
    // Prepares the check while it's still transparent: active, at 1.5 times its size, ready for
    // CheckAnimation() to fade and shrink it.
    _completionSequence.AppendCallback([check] {
        if (!check) return;
        SetAlpha(check.Get(), 0);
        SetScale(check.Get(), CHECK_START_SCALE);
        check.Get()->GetGameObject().SetActive(true);
    });
    _completionSequence.Append(Counter());
    if (progressBarView != nullptr) {
        Tween::Sequence fill = Tween::NewSequence();
        fill.Append(progressBarView->SetProgress(1, PROGRESS_BAR_ANIMATION_DURATION));
        fill.SetEase(Tween::Ease::OutSine);
        _completionSequence.Join(fill);
    }
    // Appended, so the reward stays in place until the counter has reached the max, and the check
    // follows only after the reward has faded.
    _completionSequence.Append(RewardFadeOut());
    _completionSequence.Append(CheckAnimation());
    const ObjectRef<EventProgressView> self(this);
    _completionSequence.AppendCallback([self] {
        if (self && self.Get()->_animationCompleteAction) self.Get()->_animationCompleteAction();
    });
}

// The reward sound opens the sequence; the moves, scaling and fades are then joined so that they
// overlap. The longest of them takes 0.5 s.
Tween::Sequence EventProgressView::RewardFadeOut() {
    Tween::Sequence sequence = Tween::NewSequence();
    const Action sound = _rewardSound;
    sequence.AppendCallback([sound] {
        if (sound) sound();
    });
    // The lift is added to the recorded resting position, not the present one, so repeated runs
    // don't climb. With the template's layout the picture goes from y 14 to 28 and the amount from
    // -22 to -11.
    if (auto* rect = RectOf(rewardImage)) {
        sequence.Join(PresentationTweens::AnchoredY(rect, _rewardImagePosition.y + REWARD_IMAGE_LIFT, REWARD_FADE_SECONDS)
                          .SetEase(Tween::Ease::InOutSine));
        sequence.Join(PresentationTweens::LocalScale(rect, Vector3{REWARD_SCALE, REWARD_SCALE, 1}, REWARD_SCALE_SECONDS)
                          .SetEase(Tween::Ease::OutQuad));
    }
    if (auto* rect = RectOf(rewardText)) {
        sequence.Join(PresentationTweens::AnchoredY(rect, _rewardTextPosition.y + REWARD_TEXT_LIFT, REWARD_FADE_SECONDS)
                          .SetEase(Tween::Ease::InOutSine));
        sequence.Join(PresentationTweens::LocalScale(rect, Vector3{REWARD_SCALE, REWARD_SCALE, 1}, REWARD_SCALE_SECONDS)
                          .SetEase(Tween::Ease::OutQuad));
    }
    if (rewardImage != nullptr) {
        sequence.Join(PresentationTweens::GraphicAlpha(rewardImage, 0, REWARD_FADE_SECONDS).SetEase(Tween::Ease::InQuint));
    }
    if (rewardText != nullptr) {
        sequence.Join(PresentationTweens::GraphicAlpha(rewardText, 0, REWARD_FADE_SECONDS).SetEase(Tween::Ease::InSine));
    }
    return sequence;
}

// With a check image this takes 0.62 s: a 0.1 s pause, 0.32 s of shrinking with the fade inside
// it, and a 0.2 s hold before whatever follows.
Tween::Sequence EventProgressView::CheckAnimation() {
    Tween::Sequence sequence = Tween::NewSequence();
    const ObjectRef<Platform::Engine::Image> check(checkImage);
    // Captured as a plain pointer, unlike the check, so the provider has to outlive the sequence.
    BasePlatformHapticProvider* haptics = _hapticProvider;
    sequence.AppendCallback([check, haptics] {
        if (check) SetScale(check.Get(), CHECK_START_SCALE);
        if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Light);
    });
    sequence.AppendInterval(0.1f);
    if (auto* rect = RectOf(checkImage)) {
        // OutBack overshoots its target, so the check shrinks slightly below full size before
        // settling at 1.
        sequence.Append(PresentationTweens::LocalScale(rect, Vector3{1, 1, 1}, 0.32f).SetEase(Tween::Ease::OutBack));
        sequence.Join(PresentationTweens::GraphicAlpha(checkImage, 1, 0.16f));
    }
    sequence.AppendInterval(0.2f);
    return sequence;
}

// The action runs at the end of the fade, or with no fade before it when there's no alpha
// adjuster.
void EventProgressView::AnimateFadeIn(Action onComplete) {
    // Effects switched off by SetEffectsVisibility() stay off, while the fade itself still plays.
    if (cardRevealVFX != nullptr && _isVisible) cardRevealVFX->SetActive(true);
    _fadeInSequence.Kill();
    _fadeInSequence = Tween::NewSequence();
    if (alphaAdjuster != nullptr) _fadeInSequence.Append(alphaAdjuster->FadeIn(-1, 0));
    const ObjectRef<Platform::Engine::GameObject> reveal(cardRevealVFX);
    _fadeInSequence.AppendCallback([reveal, onComplete = std::move(onComplete)] {
        // The reveal effect is switched off before the action runs, so the action finds the card
        // without it.
        if (reveal) reveal.Get()->SetActive(false);
        if (onComplete) onComplete();
    });
}

// Has its own sequence and doesn't stop a fade-in that is still running; a caller that turns from
// one to the other has to allow for both acting on the same adjuster.
void EventProgressView::AnimateFadeOut(Action onComplete) {
    _fadeOutSequence.Kill();
    _fadeOutSequence = Tween::NewSequence();
    if (alphaAdjuster != nullptr) _fadeOutSequence.Append(alphaAdjuster->FadeOut(-1));
    _fadeOutSequence.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void EventProgressView::SetEffectsVisibility(bool visible) {
    _isVisible = visible;
    // Hiding takes effect at once, even in the middle of a reveal. Showing only allows the next
    // AnimateFadeIn() to play the effect and starts nothing itself.
    if (!visible && cardRevealVFX != nullptr) cardRevealVFX->SetActive(false);
}

// Keeps the tweens from working on a disabled card. Nothing here resumes them, so after enabling
// the card its state has to be set or animated anew.
void EventProgressView::OnDisable() {
    _completionSequence.Kill();
    _fadeInSequence.Kill();
    _fadeOutSequence.Kill();
}

// Redirects each pointer copied by the copy constructor from the source's part to the clone's. A
// new part pointer belongs in both lists; if it were missing here, the clone would go on changing
// the template's part.
void EventProgressView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(progressBarView);
    map.Remap(rewardImage);
    map.Remap(checkImage);
    map.Remap(backgroundImage);
    map.Remap(patternImage);
    map.Remap(descriptionText);
    map.Remap(progressText);
    map.Remap(rewardText);
    map.Remap(rectTransform);
    map.Remap(cardRevealVFX);
    map.Remap(alphaAdjuster);
}

}  // namespace Game
