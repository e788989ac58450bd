/*
 * Builds the sequences of the profile introduction: the intro texts and name step, the move to the
 * avatar step, the subtitle change, the closing fade and the tick's punch. The longer ones place
 * their steps at absolute times with Insert, so a step's time comes from its number and not from
 * its place in the code. Several steps write a starting alpha or position while the sequence is
 * being built, so a method should be called just before its sequence plays. The callbacks made
 * here copy the model's actions and hold plain pointers, so the objects must outlive the sequence.
 */
#include "game/animations/ProfileIntroAnimation.h"

#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Tween::Ease;
namespace PT = PresentationTweens;

constexpr float INTRO_INPUT_PANEL_RISE = 60;
constexpr float INTRO_HEADER_LIFT = 120;

// Lets the view leave an action empty; calling an empty std::function directly would throw.
void IntroCall(const ProfileIntroAnimationModel::Action& action) {
    if (action) action();
}

// Fades the graphic from alpha 0 to `to` from `at`.
void IntroFadeIn(Platform::Tween::Sequence& sequence, float at, Platform::Engine::Graphic* graphic, float to, float seconds) {
    if (graphic == nullptr) return;
    // The alpha is zeroed now, not at time `at`, so the graphic stays hidden until its fade
    // begins; its red, green and blue are kept.
    auto color = graphic->GetColor();
    color.a = 0;
    graphic->SetColor(color);
    sequence.Insert(at, PT::GraphicAlpha(graphic, to, seconds).SetEase(Ease::OutSine));
}

void IntroFadeOut(Platform::Tween::Sequence& sequence, float at, Platform::Engine::Graphic* graphic, float seconds) {
    if (graphic != nullptr) sequence.Insert(at, PT::GraphicAlpha(graphic, 0, seconds).SetEase(Ease::InSine));
}

// A button has no alpha of its own here, so each graphic below it, inactive ones included, gets
// its own fade.
void IntroFadeButton(Platform::Tween::Sequence& sequence, float at, Platform::Engine::RectTransform* button, bool in, float seconds) {
    if (button == nullptr) return;
    for (auto* graphic : button->GetGameObject().GetComponentsInChildren<Platform::Engine::Graphic>(true)) {
        if (in) {
            // The present alpha becomes the target and is read before IntroFadeIn zeroes it: a
            // shadow at 0.5 returns to 0.5, while a graphic at 0 goes to 1. Calling this halfway
            // through a fade would therefore take the half-faded alpha as the target.
            IntroFadeIn(sequence, at, graphic, graphic->GetColor().a > 0 ? graphic->GetColor().a : 1, seconds);
        } else {
            IntroFadeOut(sequence, at, graphic, seconds);
        }
    }
}

}  // namespace

Platform::Tween::Sequence ProfileIntroAnimation::AnimateProfileIntroSequence(const ProfileIntroAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    IntroFadeIn(sequence, 0.35f, model.highlightGlowBackImage, 0.6f, 0.8f);
    IntroFadeIn(sequence, 0.35f, model.highlightGlowFrontImage, 0.8f, 0.8f);
    if (model.highlightParticles != nullptr) {
        auto* particles = model.highlightParticles;
        sequence.InsertCallback(0.35f, [particles] { particles->SetActive(true); });
    }
    // The texts follow from this time: the first in at 0.7 and out at 2.7, the second in at 3.2
    // and out at 5.2; the name step begins at 5.95. Changing one of these offsets means changing
    // NAME_STEP_AT as well.
    const float firstText = 0.7f;
    sequence.InsertCallback(firstText, [action = model.fadeInText1Action] { IntroCall(action); });
    sequence.InsertCallback(firstText + 2, [action = model.fadeOutText1Action] { IntroCall(action); });
    // One callback does both, so the text is swapped before its fade-in starts.
    sequence.InsertCallback(firstText + 2.5f, [change = model.introTextChangeCallback, in = model.fadeInText2Action] {
        IntroCall(change);
        IntroCall(in);
    });
    sequence.InsertCallback(firstText + 4.5f, [action = model.fadeOutText2Action] { IntroCall(action); });

    // The name step.
    const float step = NAME_STEP_AT;
    // The profile's elements are shown and the title activated before the fade-in action runs on
    // them.
    sequence.InsertCallback(step, [show = model.showProfileCallback, title = model.titleText, in = model.fadeInText3Action] {
        IntroCall(show);
        if (title != nullptr) title->GetGameObject().SetActive(true);
        IntroCall(in);
    });
    if (model.inputPanelRt != nullptr) {
        auto* panel = model.inputPanelRt;
        // The rest position is read before the panel is lowered, so the panel must be at rest when
        // this is called: from y 100 it drops to 40 at once and later returns to 100. A second
        // call before that return would take 40 as the rest.
        const float restY = panel->AnchoredPosition().y;
        panel->SetAnchoredPosition({panel->AnchoredPosition().x, restY - INTRO_INPUT_PANEL_RISE});
        sequence.Insert(step, PT::AnchoredY(panel, restY, model.easeOutPresetDuration).SetEase(Ease::OutBack));
    }
    IntroFadeIn(sequence, step + 0.1f, model.nameInputFieldBgImage, 1, 0.4f);
    IntroFadeIn(sequence, step + 0.1f, model.nameInputFieldBorderImage, 1, 0.4f);
    // These two fades do not zero the alpha first, so they show only if the view has left the
    // texts transparent.
    if (model.inputText != nullptr) sequence.Insert(step + 0.2f, PT::GraphicAlpha(model.inputText, 1, 0.4f));
    if (model.placeholderText != nullptr) sequence.Insert(step + 0.2f, PT::GraphicAlpha(model.placeholderText, 1, 0.4f));
    IntroFadeButton(sequence, step + 0.4f, model.continueButtonRt, true, 0.4f);
    // Falls at 5.95 + 2 = 7.95 s, well after the last fade of the step ends at 5.95 + 0.4 + 0.4 =
    // 6.75 s.
    sequence.InsertCallback(step + INPUT_ACTIVATION_DELAY, [action = model.activateInputFieldCallback] { IntroCall(action); });
    return sequence;
}

Platform::Tween::Sequence ProfileIntroAnimation::AnimateIntroAvatarTransitionSequence(const ProfileIntroAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    IntroFadeOut(sequence, 0, model.nameInputFieldBgImage, 0.3f);
    IntroFadeOut(sequence, 0, model.nameInputFieldBorderImage, 0.3f);
    IntroFadeOut(sequence, 0, model.inputText, 0.3f);
    IntroFadeOut(sequence, 0, model.placeholderText, 0.3f);
    IntroFadeOut(sequence, 0, model.titleText, 0.3f);
    IntroFadeOut(sequence, 0, model.subtitleText, 0.3f);
    // Runs as the 0.3 s fades end, so the texts change while they are invisible; the title comes
    // back from 0.35 s and the subtitle from 0.45 s. Longer fades need this time and those moved
    // along.
    sequence.InsertCallback(0.3f, [action = model.avatarUpdateUIElementsCallback, field = model.inputFieldRt] {
        if (field != nullptr) field->GetGameObject().SetActive(false);
        IntroCall(action);
    });
    if (model.nameChangeHeaderRt != nullptr) {
        // The target is worked out from the header's y at the time of the call, so each call lifts
        // it another 120 units.
        sequence.Insert(0.3f, PT::AnchoredY(model.nameChangeHeaderRt, model.nameChangeHeaderRt->AnchoredPosition().y + INTRO_HEADER_LIFT, 0.4f)
                                  .SetEase(Ease::OutCubic));
    }
    if (model.titleText != nullptr) sequence.Insert(0.35f, PT::GraphicAlpha(model.titleText, 1, 0.4f));
    if (model.subtitleText != nullptr) sequence.Insert(0.45f, PT::GraphicAlpha(model.subtitleText, 1, 0.4f));
    if (model.avatarHolderCg != nullptr) {
        // Hidden at once, so the row does not show before its fade at 0.4 s even if the callback
        // above activates it.
        model.avatarHolderCg->SetAlpha(0);
        sequence.Insert(0.4f, PT::GroupAlpha(model.avatarHolderCg, 1, 0.5f).SetEase(Ease::OutSine));
    }
    if (model.continueButtonRt != nullptr) {
        auto* rect = model.continueButtonRt;
        // The offset is added to the y the button has now; with the default -264 a button at 300
        // ends at 36.
        sequence.Insert(0.4f, PT::AnchoredY(rect, rect->AnchoredPosition().y + model.continueButtonAvatarSequenceYOffset, 0.5f)
                                  .SetEase(Ease::OutCubic));
    }
    return sequence;
}

Platform::Tween::Sequence ProfileIntroAnimation::AnimateAvatarSelectionUI(const ProfileIntroAnimationModel& model,
                                                                          std::function<void()> avatarSelectionColorUpdateCallback) {
    // Two changes in quick succession would otherwise both drive the subtitle's alpha. A change
    // stopped before its callback never runs it, so only the latest colour is applied.
    if (!_selectionUISequence.IsEmpty()) _selectionUISequence.Kill();
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.subtitleText != nullptr) sequence.Append(PT::GraphicAlpha(model.subtitleText, 0, 0.25f));
    sequence.AppendInterval(0.2f);
    // Comes at 0.25 + 0.2 = 0.45 s, with the subtitle faded out; without a subtitle it comes at
    // 0.2 s.
    sequence.AppendCallback([callback = std::move(avatarSelectionColorUpdateCallback)] {
        if (callback) callback();
    });
    if (model.subtitleText != nullptr) sequence.Append(PT::GraphicAlpha(model.subtitleText, 1, 1));
    _selectionUISequence = sequence;
    return sequence;
}

// All fades start together and take 0.3 s; nothing is deactivated, so the faded objects remain
// active afterwards.
Platform::Tween::Sequence ProfileIntroAnimation::FadeOutIntroAvatarSelectionPanel(const ProfileIntroAnimationModel& model) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model.avatarHolderCg != nullptr) sequence.Insert(0, PT::GroupAlpha(model.avatarHolderCg, 0, 0.3f));
    IntroFadeOut(sequence, 0, model.titleText, 0.3f);
    IntroFadeOut(sequence, 0, model.subtitleText, 0.3f);
    IntroFadeButton(sequence, 0, model.continueButtonRt, false, 0.3f);
    return sequence;
}

Platform::Tween::Sequence ProfileIntroAnimation::AnimateAvatarSelectionCheck(Platform::Engine::RectTransform* tickImageRt) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (tickImageRt == nullptr) return sequence;
    // Starts from full size even if an earlier punch was cut short; the growth then takes 0.14 s
    // and the return 0.21 s, dipping slightly below 1 before it settles.
    tickImageRt->SetLocalScale({1, 1, 1});
    sequence.Append(PT::UniformScale(tickImageRt, 1.3f, SELECTION_CHECK_SECONDS * 0.4f).SetEase(Ease::OutQuad));
    sequence.Append(PT::UniformScale(tickImageRt, 1, SELECTION_CHECK_SECONDS * 0.6f).SetEase(Ease::OutBack));
    return sequence;
}

}  // namespace Game
