/*
 * Builds the tween sequences that bring the daily quest popup in, close a claimed koi's bubble and
 * roll the koi count on the collection button. Both openings insert the same two sub-sequences,
 * for the main bar and for the rows, and these share Rise for the lift and the group fade. Where a
 * part needs a start value, it is written while the sequence is being built, so the part is
 * already low or clear before its turn on the timeline. Parts missing from the model are skipped,
 * and callbacks that run later reach engine objects through ObjectRef and test it first.
 */
#include "game/animations/DailyQuestPopupAnimation.h"

#include <utility>

#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/AnimationRecording.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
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

// Changes alpha alone and at once, so a fade added right after it starts from this value.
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
        // The start comes from restingY, not from where the part stands now: with restingY 40 the
        // part goes to 25 and returns to 40, even if an earlier rise left it halfway. Only x is
        // taken from the current position.
        part.rect->SetAnchoredPosition({position.x, part.restingY - DailyQuestPopupAnimation::RISE});
        Tweener rise = PT::AnchoredY(part.rect, part.restingY, DailyQuestPopupAnimation::RISE_SECONDS);
        sequence.Insert(at, preset.ApplyEase(rise));
    }
    // The fade ends before the lift does, 0.68 s against 1 s, so the part is at full alpha for the
    // last 0.32 s of its rise.
    if (part.group != nullptr) {
        part.group->SetAlpha(0);
        sequence.Insert(at, PT::GroupAlpha(part.group, 1, DailyQuestPopupAnimation::PART_FADE_SECONDS).SetEase(Platform::Tween::Ease::Linear));
    }
}

// The close button grows from 0.6 as its images fade back to their alpha (the panels' shared block).
Sequence CloseButtonAppear(const DailyQuestPopupAnimationModel& model) {
    // With no button an empty sequence is returned, so both openings can insert the result without
    // a test of their own.
    if (model.closeButtonRect == nullptr) return Platform::Tween::NewSequence();
    // The popup's button fields are carried over into the model type that the shared block takes;
    // its other fields stay at their defaults.
    auto close = std::make_shared<BaseUIAnimationModel>();
    close->panelCloseButtonRt = model.closeButtonRect;
    close->panelCloseButtonImage = model.closeButtonImage;
    close->panelCloseButtonIconImage = model.closeButtonIconImage;
    close->panelCloseButtonScaleInPreset = model.buttonInPreset;
    BaseUIAnimation animation;
    return animation.AnimatePanelCloseButtonAppear(close);
}

}  // namespace

// Each insert carries its own start time, so their order here sets no timing. The bar and row
// sequences put their parts low and clear as they are built, which keeps them out of sight for the
// 0.35 s before their own start.
Sequence DailyQuestPopupAnimation::AnimateDailyQuestPopupOpening(const DailyQuestPopupAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("opening");
    Sequence sequence = Platform::Tween::NewSequence();
    if (model.titleText != nullptr) sequence.Insert(TITLE_IN_AT, BaseUIAnimation::AnimatePrimaryTitleAppear(model.titleText));
    for (Platform::Engine::Text* text : {model.descriptionText, model.targetProgressText}) {
        if (text != nullptr) sequence.Insert(TEXTS_IN_AT, BaseUIAnimation::AnimatePrimaryTitleAppear(text));
    }
    if (model.collectionCanvasGroup != nullptr) {
        // Cleared now rather than at 0.35 s. The tween below gives only the end value, so an area
        // already at 1 would show from the start and have nothing to fade from.
        model.collectionCanvasGroup->SetAlpha(0);
        sequence.Insert(PARTS_IN_AT, PT::GroupAlpha(model.collectionCanvasGroup, 1, FADE_SECONDS));
    }
    sequence.Insert(PARTS_IN_AT, AnimateMainProgressView(model));
    sequence.Insert(PARTS_IN_AT, AnimateProgressViews(model));
    sequence.Insert(CLOSE_BUTTON_IN_AT, CloseButtonAppear(model));
    return sequence;
}

// Times in here count from 0 and the callers shift the whole by inserting it, at 0.35 s in the
// opening and at 0.25 s in the secondary one. The start values are not shifted: they apply during
// the call.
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
        // A part without a text has had its rect and group handled by Rise already; only the text
        // fade is left out.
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
        // Each row starts 0.05 s after the one before: the row at index 3 waits 0.15 s and comes
        // to rest at 1.15 s. The loop lowers every row at once, whatever its delay, so a late row
        // does not sit in its final place and then jump.
        Rise(sequence, static_cast<float>(i) * CARD_STEP, model.progressCards[i], model.buttonInPreset);
    }
    return sequence;
}

// The two groups and the title get no start value here and fade from whatever alpha they have. The
// callback is a point on the timeline, not its end: the title is fading until 3.2 s and the
// description until 3.3 s, so a caller that needs everything to be over must watch the sequence
// itself.
Sequence DailyQuestPopupAnimation::AnimateDailyQuestPopupSecondaryOpening(const DailyQuestPopupAnimationModel& model,
                                                                          std::function<void()> callback, bool openedFromCollection) {
    if (AnimationRecording::IsOn()) Calls().emplace_back(openedFromCollection ? "secondary opening from the collection" : "secondary opening");
    Sequence sequence = Platform::Tween::NewSequence();
    for (Platform::Engine::CanvasGroup* group : {model.popupCanvasGroup, model.excludedCanvasGroup}) {
        if (group != nullptr) sequence.Insert(0, PT::GroupAlpha(group, 1, FADE_SECONDS).SetEase(Platform::Tween::Ease::OutSine));
    }
    if (model.titleText != nullptr) {
        sequence.Insert(TITLE_IN_AT, PT::GraphicAlpha(model.titleText, 1, SECONDARY_TITLE_SECONDS).SetEase(Platform::Tween::Ease::Linear));
        // The fade in ends at 0.95 s, long before this starts, so the two tweens do not drive the
        // title's alpha at the same time.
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
    // The callback is moved into the sequence and tested only when its time comes, so an empty one
    // leaves a step that does nothing.
    sequence.InsertCallback(openedFromCollection ? CALLBACK_FROM_COLLECTION : CALLBACK_OTHERWISE, [callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.Insert(SECONDARY_CLOSE_BUTTON_AT, CloseButtonAppear(model));
    // The description fades out on both paths, though it is faded in above only when the popup was
    // opened from the collection.
    if (model.descriptionText != nullptr) {
        sequence.Insert(DESCRIPTION_OUT_AT, PT::GraphicAlpha(model.descriptionText, 0, TITLE_OUT_SECONDS).SetEase(Platform::Tween::Ease::Linear));
    }
    return sequence;
}

// The steps are appended, so each waits for the one before. Only the bubble, the start delay and
// the completion are read from the model. Without a bubble the completion still runs after the
// delay, so code waiting for it goes on.
Sequence DailyQuestPopupAnimation::AnimateClaimBubbleDisappear(const DailyQuestOrbAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("claim bubble close");
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(model.startDelay);
    if (model.bubbleVFX != nullptr) {
        const Platform::Engine::ObjectRef<KoiBubbleVFXController> bubble(model.bubbleVFX);
        if (model.bubbleVFX->koiSkeletonGraphic != nullptr) {
            // A callback takes no time on the sequence, so the koi's colour change and the tint
            // appended next start together.
            sequence.AppendCallback([bubble] {
                if (bubble) bubble.Get()->AnimateKoiCollectColor(KOI_COLLECT_DISAPPEAR_SECONDS);
            });
        }
        if (auto material = model.bubbleVFX->GetMaterialInstance()) {
            // Read while the sequence is built, before the start delay has passed; the tint then
            // blends from this fixed colour.
            const Platform::Engine::Color from = material->MainColor();
            sequence.Append(Platform::Tween::Value<float>(0, 1, BUBBLE_TINT_SECONDS, [bubble, material, from](const float& t) {
                if (!bubble) return;
                // Red, green and blue go the fraction t of the way to 1 while alpha shrinks
                // towards 0: from red 0.4 and alpha 0.8, t = 0.5 gives red 0.7 and alpha 0.4.
                material->SetMainColor({from.r + (1 - from.r) * t, from.g + (1 - from.g) * t, from.b + (1 - from.b) * t, from.a * (1 - t)});
            }));
        }
        // The bubble is switched off, not destroyed, and this comes before the completion, which
        // therefore finds it hidden.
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
    // The roll is built now: its icon flash and the leaving copy's whitening start at once.
    Sequence roll = AnimateCollectionButtonKoiCount(model);
    Sequence sequence = Platform::Tween::NewSequence();
    // Moves the roll's own times 1 s later: the count empties 1.25 s after the claim and a full
    // roll ends at 4 s. The icon flash is outside the sequence, so it keeps its start at 0.25 s.
    sequence.AppendInterval(COUNT_ROLL_DELAY);
    sequence.Append(roll);
    return sequence;
}

// Two copies of the count text let the old number leave while the new one arrives; the real text
// is blank in between and takes the new number at the end. The order matters: the count gets the
// old number before it is copied, and both copies are made before anything is moved or recoloured.
Sequence DailyQuestPopupAnimation::AnimateCollectionButtonKoiCount(const DailyQuestPopupAnimationModel& model) {
    using Platform::Engine::Color;
    using Platform::Engine::GameObject;
    using Platform::Engine::ObjectRef;
    using Platform::Engine::Text;
    Sequence sequence = Platform::Tween::NewSequence();
    Platform::Engine::Image* icon = model.koiButtonIcon;
    VFXController* stars = nullptr;
    if (model.buttonGlowVFX != nullptr && icon != nullptr) {
        stars = BaseAnimation::InstantiateOneShotVFXController(model.buttonGlowVFX, &icon->GetGameObject(), &model.sortData, false, 0);
        if (stars != nullptr) stars->GetGameObject().SetActive(false);
    }
    const std::string before = model.previousKoiCountText.empty() ? "0" : model.previousKoiCountText;
    const std::string after = model.currentKoiCountText.empty() ? "0" : model.currentKoiCountText;
    Text* count = model.koiButtonCountText;
    Text* leaving = nullptr;
    Text* arriving = nullptr;
    Color arrivingColor{1, 1, 1, 1};
    if (count != nullptr) {
        count->SetText(before);
        GameObject* parent = count->GetGameObject().Parent();
        leaving = GameObject::Instantiate(count->GetGameObject(), parent).GetComponent<Text>();
        arriving = GameObject::Instantiate(count->GetGameObject(), parent).GetComponent<Text>();
        if (leaving != nullptr) leaving->SetText(before);
        if (arriving != nullptr) {
            arriving->SetText(after);
            // The count's own colour is kept before the copy turns white and clear. The new number
            // appears in white and takes this colour in the roll's last step.
            arrivingColor = arriving->GetColor();
            arriving->SetColor({1, 1, 1, 0});
            // Lowered by 5 so that the later rise of 5 lands on the count's own place. With the
            // count at y 20 this copy goes from 15 to 20, while the leaving one goes from 20 to
            // 25.
            if (auto* rect = arriving->GetRectTransform()) {
                Platform::Engine::Vector2 at = rect->AnchoredPosition();
                at.y -= COUNT_ROLL_RISE;
                rect->SetAnchoredPosition(at);
            }
        }
    }
    // Stand-alone: the icon flashes white twice (there and back, 1 s each way) from 0.25 s; the
    // leaving copy whitens.
    if (icon != nullptr) {
        const Color resting = icon->GetColor();
        const ObjectRef<Platform::Engine::Image> iconRef(icon);
        // Two Yoyo loops of 1 s are one trip to white and one back, done 2.25 s after the call.
        // The tween runs apart from the sequence, so stopping the roll does not stop it; OnKill
        // puts the resting colour back if it is cut short.
        PT::GraphicColor(icon, {1, 1, 1, 1}, 1).SetLoops(2, Platform::Tween::LoopType::Yoyo).SetDelay(0.25f).OnKill([iconRef, resting] {
            if (iconRef) iconRef.Get()->SetColor(resting);
        });
    }
    if (leaving != nullptr) PT::GraphicColor(leaving, {1, 1, 1, 1}, 0.5f);

    const ObjectRef<Text> countRef(count);
    // The leaving copy shows the same number in the same place, so the old count stays visible
    // after the real text is emptied.
    sequence.InsertCallback(0.25f, [countRef] {
        if (countRef) countRef.Get()->SetText("");
    });
    const ObjectRef<VFXController> starsRef(stars);
    sequence.InsertCallback(0.5f, [starsRef] {
        if (starsRef) starsRef.Get()->GetGameObject().SetActive(true);
    });
    if (Platform::Engine::RectTransform* iconRect = icon != nullptr ? icon->GetRectTransform() : nullptr) {
        Tweener swell = PT::LocalScale(iconRect, {1.1f, 1.1f, 1.1f}, 0.75f);
        // The swell ends at 1.25 s, exactly where the shrink below starts. Both drive the same
        // scale, so a change to one's time or length has to be matched in the other.
        sequence.Insert(0.5f, model.soviEaseIn.ApplyEase(swell));
        sequence.Insert(1.25f, PT::LocalScale(iconRect, {1, 1, 1}, 0.35f).SetEase(Platform::Tween::Ease::InOutSine));
    }
    if (leaving != nullptr && leaving->GetRectTransform() != nullptr) {
        auto* rect = leaving->GetRectTransform();
        sequence.Insert(1.0f, PT::AnchoredY(rect, rect->AnchoredPosition().y + COUNT_ROLL_RISE, 0.5f));
        // Covers the second half of the leaving copy's rise, so it is gone at 1.5 s, when that
        // rise ends.
        sequence.Insert(1.25f, PT::GraphicAlpha(leaving, 0, 0.25f));
    }
    if (arriving != nullptr && arriving->GetRectTransform() != nullptr) {
        auto* rect = arriving->GetRectTransform();
        sequence.Insert(1.25f, PT::AnchoredY(rect, rect->AnchoredPosition().y + COUNT_ROLL_RISE, 0.5f));
        sequence.Insert(1.25f, PT::GraphicAlpha(arriving, 1, 0.15f));
        // Runs from 2 s to 3 s, the latest end on the timeline, and so sets when the real count
        // takes over.
        sequence.Insert(2.0f, PT::GraphicColor(arriving, arrivingColor, 1.0f));
    }
    // By now the arriving copy shows this number in the count's place and colour, so the handover
    // to the real text is not seen.
    sequence.OnComplete([countRef, after] {
        if (countRef) countRef.Get()->SetText(after);
    });
    // The copies live only as long as the roll, however it ends.
    const ObjectRef<Text> leavingRef(leaving);
    const ObjectRef<Text> arrivingRef(arriving);
    sequence.OnKill([leavingRef, arrivingRef] {
        for (const auto& copy : {leavingRef, arrivingRef}) {
            if (copy) GameObject::Destroy(copy.Get()->GetGameObject());
        }
    });
    return sequence;
}

}  // namespace Game
