#include "game/animations/DailyQuestPopupAnimation.h"

#include <utility>

#include "game/animations/AnimationRecording.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Tween::Sequence;

Sequence DailyQuestPopupAnimation::AnimateDailyQuestPopupSecondaryOpening(const DailyQuestPopupAnimationModel& model,
                                                                          std::function<void()> callback, bool openedFromCollection) {
    if (AnimationRecording::IsOn()) Calls().emplace_back(openedFromCollection ? "secondary opening from the collection" : "secondary opening");
    Sequence sequence = Platform::Tween::NewSequence();
    for (Platform::Engine::CanvasGroup* group : model.canvasGroups) {
        if (group != nullptr) sequence.Insert(0, PresentationTweens::GroupAlpha(group, 1, FADE_SECONDS));
    }
    if (model.titleText != nullptr) {
        sequence.Insert(0, PresentationTweens::GraphicAlpha(model.titleText, 1, FADE_SECONDS));
        sequence.Insert(TITLE_OUT_AT, PresentationTweens::GraphicAlpha(model.titleText, 0, FADE_SECONDS));
    }
    if (model.descriptionText != nullptr) {
        sequence.Insert(0, PresentationTweens::GraphicAlpha(model.descriptionText, 1, FADE_SECONDS));
        sequence.Insert(DESCRIPTION_OUT_AT, PresentationTweens::GraphicAlpha(model.descriptionText, 0, FADE_SECONDS));
    }
    sequence.InsertCallback(openedFromCollection ? CALLBACK_FROM_COLLECTION : CALLBACK_OTHERWISE, [callback = std::move(callback)] {
        if (callback) callback();
    });
    return sequence;
}

Sequence DailyQuestPopupAnimation::AnimateClaimBubbleDisappear(const DailyQuestOrbAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("claim bubble close");
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(model.startDelay);
    if (model.bubbleVFX != nullptr) {
        const Platform::Engine::ObjectRef<KoiBubbleVFXController> bubble(model.bubbleVFX);
        if (auto material = model.bubbleVFX->GetMaterialInstance()) {
            const Platform::Engine::Color from = material->MainColor();
            sequence.Append(Platform::Tween::Value<float>(0, 1, BUBBLE_TINT_SECONDS, [bubble, material, from](const float& t) {
                if (!bubble) return;
                material->SetMainColor({from.r + (1 - from.r) * t, from.g + (1 - from.g) * t, from.b + (1 - from.b) * t, from.a * (1 - t)});
            }));
        }
        sequence.AppendCallback([bubble] {
            if (bubble) bubble.Get()->GetGameObject().SetActive(false);
        });
    }
    sequence.AppendCallback([onComplete = model.onComplete] {
        if (onComplete) onComplete();
    });
    return sequence;
}

Sequence DailyQuestPopupAnimation::AnimateCollectionButtonClaim(const DailyQuestPopupAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("collection button claim");
    if (model.koiButtonCountText != nullptr) model.koiButtonCountText->SetText(model.previousKoiCountText);
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(COUNT_ROLL_DELAY);
    const Platform::Engine::ObjectRef<Platform::Engine::Text> count(model.koiButtonCountText);
    sequence.AppendCallback([count, current = model.currentKoiCountText] {
        if (count) count.Get()->SetText(current);
    });
    if (model.koiButtonRect != nullptr) {
        sequence.Append(PresentationTweens::UniformScale(model.koiButtonRect, 1.2f, COUNT_SWELL_SECONDS));
        sequence.Append(PresentationTweens::UniformScale(model.koiButtonRect, 1, COUNT_SWELL_SECONDS));
    }
    return sequence;
}

}  // namespace Game
