#include "game/presentation/EndgameAnimation.h"

#include "framework/ui/Button.h"
#include "game/ui/colors/GraphicFade.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::ObjectRef;

Platform::Engine::GameObject* EndgameAnimation::AnimateEndgameUI(const EndgameAnimationModel& model) {
    if (model.playButtonCanvasGroup != nullptr) model.playButtonCanvasGroup->SetAlpha(0.0f);
    if (model.tapToSkip != nullptr) {
        auto color = model.tapToSkip->GetColor();
        color.a = 0.0f;
        model.tapToSkip->SetColor(color);
        Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
        sequence.Insert(model.isSetFinished ? TAP_TEXT_FINISHED_SET_DELAY : TAP_TEXT_DELAY,
                        GraphicFade::To(model.tapToSkip, 1.0f, TAP_TEXT_FADE_DURATION).SetEase(Platform::Tween::Ease::Linear));
    }
    return nullptr;
}

Platform::Tween::Sequence EndgameAnimation::AnimateButtonAppear(const EndgameAnimationModel& model, bool /*withPulse*/,
                                                                bool withSound, float delay) {
    ObjectRef<Lanmere::Tandrel::View::Button> button(model.playButton);
    ObjectRef<Platform::Engine::CanvasGroup> group(model.playButtonCanvasGroup);
    ObjectRef<Lanmere::Tandrel::View::Button> portal(model.portalButton);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(delay);
    if (withSound && model.buttonAppearSound) sequence.AppendCallback(model.buttonAppearSound);
    sequence.Append(Platform::Tween::Value<float>(0.0f, 1.0f, UI_FADE_DURATION, [group](const float& alpha) {
        if (group) group.Get()->SetAlpha(alpha);
    }));
    sequence.AppendCallback([button, group, portal] {
        if (Platform::Engine::CanvasGroup* canvasGroup = group.Get()) {
            canvasGroup->SetInteractable(true);
            canvasGroup->SetBlocksRaycasts(true);
        }
        if (Lanmere::Tandrel::View::Button* playButton = button.Get()) playButton->SetInteractable(true);
        if (Lanmere::Tandrel::View::Button* portalButton = portal.Get()) {
            portalButton->SetEnabled(true);
            portalButton->SetInteractable(true);
        }
    });
    return sequence;
}

Platform::Tween::Sequence EndgameAnimation::AnimatePortalCompletedTitle(Platform::Engine::Text* titleText) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendCallback([title = ObjectRef<Platform::Engine::Text>(titleText)] {
        if (!title) return;
        auto color = title.Get()->GetColor();
        color.a = 0.0f;
        title.Get()->SetColor(color);
    });
    sequence.Append(GraphicFade::To(titleText, 1.0f, UI_FADE_DURATION));
    return sequence;
}

}  // namespace Game
