#include "game/animations/DailyQuestPopupAnimation.h"

#include <utility>

#include "game/animations/AnimationRecording.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Tween::Sequence;
using Platform::Tween::Tweener;

namespace {

namespace PT = PresentationTweens;

void SetAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Platform::Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// The part set 15 units below where it rests at once, then risen back with the preset over 1 s; its
// group, when it has one, from alpha 0 back to 1 over 0.68 s (Linear).
void Rise(Sequence& sequence, float at, const DailyQuestRisingPart& part, const AnimationPreset& preset) {
    if (part.rect != nullptr) {
        const Platform::Engine::Vector2 position = part.rect->AnchoredPosition();
        part.rect->SetAnchoredPosition({position.x, part.restingY - DailyQuestPopupAnimation::RISE});
        Tweener rise = PT::AnchoredY(part.rect, part.restingY, DailyQuestPopupAnimation::RISE_SECONDS);
        sequence.Insert(at, preset.ApplyEase(rise));
    }
    if (part.group != nullptr) {
        part.group->SetAlpha(0);
        sequence.Insert(at, PT::GroupAlpha(part.group, 1, DailyQuestPopupAnimation::PART_FADE_SECONDS).SetEase(Platform::Tween::Ease::Linear));
    }
}

// The close button grows from 0.6 as its images fade back to their alpha (the panels' shared block).
Sequence CloseButtonAppear(const DailyQuestPopupAnimationModel& model) {
    if (model.closeButtonRect == nullptr) return Platform::Tween::NewSequence();
    auto close = std::make_shared<BaseUIAnimationModel>();
    close->panelCloseButtonRt = model.closeButtonRect;
    close->panelCloseButtonImage = model.closeButtonImage;
    close->panelCloseButtonIconImage = model.closeButtonIconImage;
    close->panelCloseButtonScaleInPreset = model.buttonInPreset;
    BaseUIAnimation animation;
    return animation.AnimatePanelCloseButtonAppear(close);
}

}  // namespace

Sequence DailyQuestPopupAnimation::AnimateDailyQuestPopupOpening(const DailyQuestPopupAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("opening");
    Sequence sequence = Platform::Tween::NewSequence();
    if (model.titleText != nullptr) sequence.Insert(TITLE_IN_AT, BaseUIAnimation::AnimatePrimaryTitleAppear(model.titleText));
    for (Platform::Engine::Text* text : {model.descriptionText, model.targetProgressText}) {
        if (text != nullptr) sequence.Insert(TEXTS_IN_AT, BaseUIAnimation::AnimatePrimaryTitleAppear(text));
    }
    if (model.collectionCanvasGroup != nullptr) {
        model.collectionCanvasGroup->SetAlpha(0);
        sequence.Insert(PARTS_IN_AT, PT::GroupAlpha(model.collectionCanvasGroup, 1, FADE_SECONDS));
    }
    sequence.Insert(PARTS_IN_AT, AnimateMainProgressView(model));
    sequence.Insert(PARTS_IN_AT, AnimateProgressViews(model));
    sequence.Insert(CLOSE_BUTTON_IN_AT, CloseButtonAppear(model));
    return sequence;
}

Sequence DailyQuestPopupAnimation::AnimateMainProgressView(const DailyQuestPopupAnimationModel& model) {
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(0);
    for (const auto& material : model.barMaterials) {
        if (material == nullptr) continue;
        material->SetFloat(GRADIENT_ALPHA, 0.5f);
        sequence.Insert(0, Platform::Engine::TweenFloat(material, GRADIENT_ALPHA, 1, FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
    }
    Rise(sequence, 0, model.mainProgressView, model.buttonInPreset);
    for (const DailyQuestRisingPart* part : {&model.questInfoText, &model.timerText}) {
        Rise(sequence, 0, *part, model.buttonInPreset);
        if (part->text == nullptr) continue;
        SetAlpha(part->text, 0);
        sequence.Insert(0, PT::GraphicAlpha(part->text, 1, FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
    }
    return sequence;
}

Sequence DailyQuestPopupAnimation::AnimateProgressViews(const DailyQuestPopupAnimationModel& model) {
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(0);
    for (std::size_t i = 0; i < model.progressCards.size(); ++i) {
        Rise(sequence, static_cast<float>(i) * CARD_STEP, model.progressCards[i], model.buttonInPreset);
    }
    return sequence;
}

Sequence DailyQuestPopupAnimation::AnimateDailyQuestPopupSecondaryOpening(const DailyQuestPopupAnimationModel& model,
                                                                          std::function<void()> callback, bool openedFromCollection) {
    if (AnimationRecording::IsOn()) Calls().emplace_back(openedFromCollection ? "secondary opening from the collection" : "secondary opening");
    Sequence sequence = Platform::Tween::NewSequence();
    for (Platform::Engine::CanvasGroup* group : {model.popupCanvasGroup, model.excludedCanvasGroup}) {
        if (group != nullptr) sequence.Insert(0, PT::GroupAlpha(group, 1, FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
    }
    if (model.titleText != nullptr) {
        sequence.Insert(TITLE_IN_AT, PT::GraphicAlpha(model.titleText, 1, SECONDARY_TITLE_SECONDS).SetEase(Platform::Tween::Ease::Linear));
        sequence.Insert(TITLE_OUT_AT, PT::GraphicAlpha(model.titleText, 0, TITLE_OUT_SECONDS).SetEase(Platform::Tween::Ease::Linear));
    }
    sequence.Insert(SECONDARY_PARTS_AT, AnimateMainProgressView(model));
    sequence.Insert(SECONDARY_PARTS_AT, AnimateProgressViews(model));
    if (openedFromCollection) {
        for (Platform::Engine::Text* text : {model.congratulatoryText, model.descriptionText, model.targetProgressText,
                                             model.questInfoText.text, model.timerText.text}) {
            if (text != nullptr) sequence.Insert(SECONDARY_PARTS_AT, PT::GraphicAlpha(text, 1, FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
        }
    }
    sequence.InsertCallback(openedFromCollection ? CALLBACK_FROM_COLLECTION : CALLBACK_OTHERWISE, [callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.Insert(SECONDARY_CLOSE_BUTTON_AT, CloseButtonAppear(model));
    if (model.descriptionText != nullptr) {
        sequence.Insert(DESCRIPTION_OUT_AT, PT::GraphicAlpha(model.descriptionText, 0, TITLE_OUT_SECONDS).SetEase(Platform::Tween::Ease::Linear));
    }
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
