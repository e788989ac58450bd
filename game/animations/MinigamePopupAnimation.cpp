/*
 * Turns the popup's mode switches into sequences over the groups, texts and images of one stored
 * model. Each public method notes its name for the recorder, builds a new sequence and returns it
 * without keeping it, so overlapping calls are not stopped here. Fade and FadeGraphic skip missing
 * parts, which lets the methods pass model pointers unchecked. RevealAfter is the shared pattern
 * for hiding something, changing it unseen and fading it back in.
 */
#include "game/animations/MinigamePopupAnimation.h"

#include <memory>

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
using Platform::Engine::CanvasGroup;

void Fade(Tween::Sequence& sequence, float at, CanvasGroup* group, float to, float seconds) {
    if (group == nullptr) return;
    // A zero length becomes a callback that writes the alpha at its moment.
    // AnimateGameplayOpeningAnimation uses this for later openings, where the gameplay group jumps
    // to 1 at 0.25 s.
    if (seconds <= 0) {
        const Platform::Engine::ObjectRef<CanvasGroup> ref(group);
        sequence.InsertCallback(at, [ref, to] {
            if (ref) ref.Get()->SetAlpha(to);
        });
        return;
    }
    sequence.Insert(at, PresentationTweens::GroupAlpha(group, to, seconds));
}

// Has no callback path for zero seconds: the tween itself gets the length 0, as in RevealAfter's
// instant hide.
void FadeGraphic(Tween::Sequence& sequence, float at, Platform::Engine::Graphic* graphic, float to, float seconds) {
    if (graphic != nullptr) sequence.Insert(at, PresentationTweens::GraphicAlpha(graphic, to, seconds));
}

}  // namespace

// One list for the whole program, created on first use. It is handed out by reference and nothing
// here empties it, so a caller that wants a fresh list clears it.
std::vector<std::string>& MinigamePopupAnimation::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void MinigamePopupAnimation::Note(const char* call) {
    if (AnimationRecording::IsOn()) Calls().emplace_back(call);
}

Tween::Sequence MinigamePopupAnimation::AnimateMenuOpeningAnimation() {
    Note("AnimateMenuOpeningAnimation");
    Tween::Sequence sequence = Tween::NewSequence();
    Fade(sequence, 0, _model.gameplayCanvasGroup, 0, 0);
    Fade(sequence, 0, _model.menuCanvasGroup, 1, 0.35f);
    // The glows start when the menu group's 0.35 s fade has ended. The function is copied now, so
    // changing it in the model later does not affect this sequence.
    if (_model.fadeInGiftBoxGlows) sequence.InsertCallback(0.35f, _model.fadeInGiftBoxGlows);
    return sequence;
}

Tween::Sequence MinigamePopupAnimation::AnimateBackToMenuAnimation() {
    Note("AnimateBackToMenuAnimation");
    Tween::Sequence sequence = Tween::NewSequence();
    Fade(sequence, 0, _model.gameplayCanvasGroup, 0, 0.25f);
    // Starts as the gameplay group reaches 0, so the two are not seen together; the whole switch
    // takes 0.25 + 0.35 = 0.6 s.
    Fade(sequence, 0.25f, _model.menuCanvasGroup, 1, 0.35f);
    return sequence;
}

Tween::Sequence MinigamePopupAnimation::AnimateGameplayOpeningAnimation(bool firstTime) {
    // The first opening is noted under its own name, so the list tells the two timings apart.
    Note(firstTime ? "AnimateGameplayOpeningAnimation(first)" : "AnimateGameplayOpeningAnimation");
    Tween::Sequence sequence = Tween::NewSequence();
    Fade(sequence, 0, _model.menuCanvasGroup, 0, 0.25f);
    Fade(sequence, 0.25f, _model.gameplayCanvasGroup, 1, firstTime ? 0.6f : 0.0f);
    FadeGraphic(sequence, 0.25f, _model.closeIconImage, 1, firstTime ? 0.6f : 0.0f);
    return sequence;
}

Tween::Sequence MinigamePopupAnimation::AnimateBuyPanelFadeIn() {
    Note("AnimateBuyPanelFadeIn");
    Tween::Sequence sequence = Tween::NewSequence();
    Fade(sequence, 0, _model.buyExtraMovePanelCG, 1, 0.25f);
    if (_model.buyExtraMovePanelCG != nullptr) {
        // The target is worked out from the position at the time of the call, not when the
        // sequence plays: a panel at y 100 moves to 105.
        if (auto* rect = _model.buyExtraMovePanelCG->GetGameObject().GetComponent<Platform::Engine::RectTransform>())
            sequence.Insert(0, PresentationTweens::AnchoredY(rect, rect->AnchoredPosition().y + 5, 0.25f));
    }
    return sequence;
}

Tween::Sequence MinigamePopupAnimation::AnimateBuyPanelFadeOut() {
    Note("AnimateBuyPanelFadeOut");
    Tween::Sequence sequence = Tween::NewSequence();
    Fade(sequence, 0, _model.buyExtraMovePanelCG, 0, 0.25f);
    return sequence;
}

// Only the alpha moves; the text is not replaced here. With a delay of 1 it is gone at 1.25 s, the
// moment for a caller to change it, and back at 1.5 s.
Tween::Sequence MinigamePopupAnimation::FadeOutPreviousStageText(float delay) {
    Note("FadeOutPreviousStageText");
    Tween::Sequence sequence = Tween::NewSequence();
    FadeGraphic(sequence, delay, _model.stageText, 0, 0.25f);
    FadeGraphic(sequence, delay + 0.25f, _model.stageText, 1, 0.25f);
    return sequence;
}

Tween::Sequence MinigamePopupAnimation::AnimateStageIndicatorFadeOut(float delay) {
    Note("AnimateStageIndicatorFadeOut");
    Tween::Sequence sequence = Tween::NewSequence();
    FadeGraphic(sequence, delay, _model.stageIndicatorImage, 0, 0.35f);
    FadeGraphic(sequence, delay, _model.stageIndicatorArrowImage, 0, 0.35f);
    return sequence;
}

// The target list is walked twice but only inside this call and is captured by no callback, as the
// array behind an initializer_list ends with the caller's expression.
Tween::Sequence MinigamePopupAnimation::RevealAfter(const char* call, std::initializer_list<Platform::Engine::Graphic*> targets, float delay,
                                                    float seconds, std::function<void()> atDelay) {
    Note(call);
    Tween::Sequence sequence = Tween::NewSequence();
    // The hide is at 0 whatever the delay is, so the targets are already transparent when
    // `atDelay` makes its change.
    for (Platform::Engine::Graphic* target : targets) FadeGraphic(sequence, 0, target, 0, 0);
    if (atDelay) sequence.InsertCallback(delay, std::move(atDelay));
    for (Platform::Engine::Graphic* target : targets) FadeGraphic(sequence, delay, target, 1, seconds);
    return sequence;
}

Tween::Sequence MinigamePopupAnimation::AnimateStageIndicatorNewPosition(Platform::Engine::GameObject* position, float delay) {
    std::function<void()> move;
    // If either object is missing, `move` stays empty, and RevealAfter only hides the indicator
    // and fades it in where it is.
    if (_model.stageIndicator != nullptr && position != nullptr) {
        const Platform::Engine::ObjectRef<Platform::Engine::RectTransform> indicator(_model.stageIndicator);
        const Platform::Engine::ObjectRef<Platform::Engine::GameObject> target(position);
        move = [indicator, target] {
            // The target's position is read when the delay ends, so a layout change before that is
            // followed. The indicator keeps its own z: a target at (3, 4, 9) and an indicator at z
            // 1 give (3, 4, 1).
            if (!indicator || !target) return;
            const auto at = target.Get()->Position();
            indicator.Get()->GetGameObject().SetPosition({at.x, at.y, indicator.Get()->GetGameObject().Position().z});
        };
    }
    return RevealAfter("AnimateStageIndicatorNewPosition", {_model.stageIndicatorImage, _model.stageIndicatorArrowImage}, delay, 0.35f,
                       std::move(move));
}

// Hidden at 0, popped at 0.25 s and opaque at 0.35 s.
Tween::Sequence MinigamePopupAnimation::AnimateNewStageText() {
    return RevealAfter("AnimateNewStageText", {_model.stageText}, 0.25f, 0.1f, _model.popStageText);
}

Tween::Sequence MinigamePopupAnimation::AnimateStagesCompletedTextChange() {
    std::function<void()> change;
    // Without a text to put in, the label still hides and returns with its present wording.
    if (_model.stageText != nullptr && !_model.previousStageText.empty()) {
        const Platform::Engine::ObjectRef<Platform::Engine::Text> text(_model.stageText);
        change = [text, first = _model.previousStageText] {
            if (text) text.Get()->SetText(first);
        };
    }
    return RevealAfter("AnimateStagesCompletedTextChange", {_model.stageText}, 2.5f, 0.5f, std::move(change));
}

// Both groups are only raised to 1, from 1.25 to 1.6 s and from 2.25 to 2.6 s. Nothing hides them
// first, so the fades show only if the groups were transparent before.
Tween::Sequence MinigamePopupAnimation::AnimateStagesCompletedMenuUI() {
    Note("AnimateStagesCompletedMenuUI");
    Tween::Sequence sequence = Tween::NewSequence();
    Fade(sequence, 1.25f, _model.playCostCG, 1, 0.35f);
    Fade(sequence, 2.25f, _model.playButtonCG, 1, 0.35f);
    return sequence;
}

Tween::Sequence MinigamePopupAnimation::AnimateSuccessImage(std::function<void()> onComplete) {
    Note("AnimateSuccessImage");
    Tween::Sequence sequence = Tween::NewSequence();
    if (_model.successImage != nullptr) {
        // The image's reveal runs on a material of its own, from -0.5 (hidden) to 1 over 1 s and
        // back after 1.75 s.
        const auto& shared = _model.successImage->GetMaterial();
        // A copy keeps the reveal value from changing other graphics that use the same material;
        // an image without one gets a new material.
        std::shared_ptr<Platform::Engine::Material> material =
            shared != nullptr ? Platform::Engine::Material::Instance(*shared) : std::make_shared<Platform::Engine::Material>("MiniGameSuccessReveal");
        // Set before the image receives the material, so it is hidden from the start.
        material->SetFloat(SUCCESS_REVEAL, -0.5f);
        _model.successImage->SetMaterial(material);
        // The tweens do not keep the material alive: once its owners have let go of it, the setter
        // does nothing.
        const std::weak_ptr<Platform::Engine::Material> reveal = material;
        const auto set = [reveal](const float& value) {
            if (auto live = reveal.lock()) live->SetFloat(SUCCESS_REVEAL, value);
        };
        sequence.Insert(0, Tween::Value<float>(-0.5f, 1, 1.0f, set));
        // The reveal holds at 1 from 1 s to 1.75 s, then closes over 0.5 s alongside the success
        // group's fade.
        sequence.Insert(1.75f, Tween::Value<float>(1, -0.5f, 0.5f, set));
    }
    Fade(sequence, 0, _model.gameplayCanvasGroup, 0, 0.75f);
    Fade(sequence, 0, _model.menuCanvasGroup, 0, 0.75f);
    Fade(sequence, 0, _model.successCanvasGroup, 1, 0.75f);
    // At 1 s the gameplay and menu groups have been at 0 since 0.75 s, so the tiles return behind
    // the success image.
    if (_model.showTiles) sequence.InsertCallback(1.0f, _model.showTiles);
    Fade(sequence, 1.75f, _model.successCanvasGroup, 0, 0.5f);
    // Runs as the closing fades end, 1.75 + 0.5 = 2.25 s. The gameplay and menu groups are still
    // at 0 then; this sequence does not bring them back.
    sequence.InsertCallback(2.25f, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    return sequence;
}

}  // namespace Game
