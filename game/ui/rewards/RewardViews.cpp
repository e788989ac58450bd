// The reward views of each kind of good; their base is BaseRewardView.cpp.
#include <stdexcept>
#include <string>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "game/animations/CoinRewardAnimation.h"
#include "game/animations/HintRewardAnimation.h"
#include "game/animations/MultipleHintRewardAnimation.h"
#include "game/animations/NoAdsRewardAnimation.h"
#include "game/animations/NoAdsV2RewardAnimation.h"
#include "game/animations/RewardAnimationModels.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/time/DateExtension.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/rewards/CoinRewardView.h"
#include "game/ui/rewards/DailyProgressRewardView.h"
#include "game/ui/rewards/HintRewardView.h"
#include "game/ui/rewards/KoiTokenRewardView.h"
#include "game/ui/rewards/MultipleHintRewardView.h"
#include "game/ui/rewards/NoAdRewardView.h"
#include "game/ui/rewards/NoAdV2RewardView.h"
#include "game/ui/rewards/TempleStoneRewardView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Culture.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;

// Returns the rectangle on the part's own object, or null for a null part, so a view without that
// part hands null on to the animation model.
RectTransform* RectOf(Platform::Engine::Component* part) {
    return part != nullptr ? part->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// Reads the colour back and changes only its alpha, so a tint set earlier by SetReward survives
// the fades. A null graphic is ignored, which lets tween callbacks pass a reference that has
// become empty.
void SetRewardAlpha(Platform::Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// Leaves the graphic as it is when either the graphic or the model's colour provider is missing,
// so the callers need no checks of their own.
void Colour(Platform::Engine::Graphic* graphic, const BaseRewardModel& model, ColorType type, Alpha alpha) {
    if (graphic != nullptr && model.ColorProvider != nullptr) graphic->SetColor(model.ColorProvider->GetColor(type, alpha));
}

void Colour(Platform::Engine::Graphic* graphic, const BaseRewardModel& model, ColorType type) {
    if (graphic != nullptr && model.ColorProvider != nullptr) graphic->SetColor(model.ColorProvider->GetColor(type));
}

// The common part of the appearance models.
void FillCommon(BaseRewardAnimationModel& model, const BaseRewardView& view, const AnimationPreset& preset) {
    // Sets rewardRt to the view's own rectangle. A view that animates another rectangle must
    // overwrite the field after this call, as NoAdV2RewardView::AnimateReward does.
    model.rewardRt = view.selfRectTransform;
    model.rewardCountTextRt = RectOf(view.rewardAmountText);
    model.rewardCountText = view.rewardAmountText;
    model.rewardMoveInPreset = preset;
    model.rewardImage = view.rewardImage;
    model.overlayGlowImage = view.overlayGlow;
}

// T must be default-constructible and derive from BaseRewardViewAnimationModel. The caller chooses
// the rectangle to animate: the daily progress and hint views pass the whole view, the two no-ads
// views pass rewardRectTransform.
template <class T>
std::shared_ptr<BaseRewardViewAnimationModel> AnimationModelOf(RectTransform* rect, const BaseRewardView& view) {
    auto model = std::make_shared<T>();
    model->rewardRt = rect;
    model->rewardImage = view.rewardImage;
    model->rewardCountText = view.rewardAmountText;
    return model;
}

}  // namespace

// Coin.

void CoinRewardView::SetReward(const BaseRewardModel& model) {
    // The base runs first, so the amount's colour set below is the last one written.
    BaseRewardView::SetReward(model);
    Colour(rewardAmountText, model, ColorType::DarkHighContrastPrimary);
}

// Builds a fresh model for each run from the current fields, so changes made by SetReward or
// RemapReferences before the call are picked up. Both coin animations share it and differ only in
// the animation method called.
CoinRewardAnimationModel CoinRewardView::Model() const {
    CoinRewardAnimationModel model;
    FillCommon(model, *this, moveInAnimationPreset);
    model.rewardImageRt = rewardRectTransform;
    model.animatedGlowRt = animatedGlowRt;
    model.rewardCg = rewardCg;
    model.animatedGlowImage = animatedGlowImage;
    model.glowCurve = rewardGlowAnimationCurve;
    return model;
}

// The returned sequence is kept in _sequence because OnDisable needs the handle to stop it.
void CoinRewardView::AnimateReward() { _sequence = CoinRewardAnimation().AnimateCoinReward(Model()); }

void CoinRewardView::AnimateRewardNoTextDelay() { _sequence = CoinRewardAnimation().AnimateCoinRewardNoTextDelay(Model()); }

void CoinRewardView::OnDisable() { _sequence.Kill(); }

// A clone starts with pointers to the template's parts, and this redirects them to its own. A new
// pointer to a part of the view must be added here, or the clone would go on animating the
// template's part.
void CoinRewardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseRewardView::RemapReferences(map);
    map.Remap(rewardCg);
    map.Remap(animatedGlowRt);
    map.Remap(animatedGlowImage);
}

// Daily progress.

std::shared_ptr<BaseRewardViewAnimationModel> DailyProgressRewardView::GetAnimationModel() {
    return AnimationModelOf<DailyProgressRewardViewAnimationModel>(selfRectTransform, *this);
}

// Hint.

HintRewardAnimationModel HintRewardView::Model() const {
    HintRewardAnimationModel model;
    FillCommon(model, *this, hintAnimationPreset);
    model.animatedGlowImage = animatedGlowImage;
    return model;
}

void HintRewardView::AnimateReward() {
    // The mark is added before the animation starts, so the amount already carries it when it
    // appears.
    AddCountMark();
    HintRewardAnimation().AnimateHintReward(Model());
}

void HintRewardView::AnimateRewardNoTextDelay() {
    AddCountMark();
    HintRewardAnimation().AnimateHintRewardNoTextDelay(Model());
}

std::shared_ptr<BaseRewardViewAnimationModel> HintRewardView::GetAnimationModel() {
    return AnimationModelOf<HintRewardViewAnimationModel>(selfRectTransform, *this);
}

void HintRewardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseRewardView::RemapReferences(map);
    map.Remap(animatedGlowImage);
}

// Koi token.

void KoiTokenRewardView::SetReward(const BaseRewardModel& model) {
    // The base gets the model first; the icon is then set again through GameIconConfig, which
    // takes the item type to size it. The null check is needed because the image is passed by
    // reference.
    BaseRewardView::SetReward(model);
    if (rewardImage != nullptr) GameIconConfig::SetImageAndAdjustSize(*rewardImage, model.RewardSprite, model.RewardItemType);
}

// Multiple hint.

MultipleHintRewardAnimationModel MultipleHintRewardView::Model() const {
    MultipleHintRewardAnimationModel model;
    // The common part puts the view's own rectangle in rewardRt, while rewardRectTransform is
    // handed over separately below, so the animation can tell the two apart.
    FillCommon(model, *this, hintAnimationPreset);
    model.rewardCanvasGroup = rewardCanvasGroup;
    model.rewardRectTransform = rewardRectTransform;
    return model;
}

void MultipleHintRewardView::AnimateReward() {
    AddCountMark();
    MultipleHintRewardAnimation().AnimateHintReward(Model());
}

void MultipleHintRewardView::AnimateRewardNoTextDelay() {
    AddCountMark();
    MultipleHintRewardAnimation().AnimateHintRewardNoTextDelay(Model());
}

void MultipleHintRewardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseRewardView::RemapReferences(map);
    map.Remap(rewardCanvasGroup);
}

// No ads.

void NoAdRewardView::SetReward(const BaseRewardModel& model) {
    BaseRewardView::SetReward(model);
    // The icon comes from the view's own two sprites, chosen by IsUniversal, and not from the
    // model's RewardSprite. The item type is likewise fixed to NoAd.
    if (rewardImage != nullptr) {
        GameIconConfig::SetImageAndAdjustSize(*rewardImage, model.IsUniversal ? universalNoAdsSprite : engNoAdsSprite,
                                              ItemType::NoAd);
    }
    Colour(rewardImage, model, ColorType::DarkPrimary);
    Colour(noAdHaloImage, model, ColorType::DarkPrimary);
    Colour(noAdBackgroundImage, model, ColorType::LightHighContrastPrimary, Alpha::Alpha60);
    // The amount is hidden by a fully transparent colour; its object stays active and the text is
    // still handed to the animation model by FillCommon.
    if (rewardAmountText != nullptr) rewardAmountText->SetColor({0, 0, 0, 0});
}

void NoAdRewardView::AnimateReward() {
    NoAdsRewardAnimationModel model;
    FillCommon(model, *this, moveInAnimationPreset);
    model.backgroundImage = noAdBackgroundImage;
    model.haloImage = noAdHaloImage;
    NoAdsRewardAnimation().AnimateNoAdsRewardAppear(model);
}

std::shared_ptr<BaseRewardViewAnimationModel> NoAdRewardView::GetAnimationModel() {
    return AnimationModelOf<NoAdRewardViewAnimationModel>(rewardRectTransform, *this);
}

void NoAdRewardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseRewardView::RemapReferences(map);
    map.Remap(noAdIconImage);
    map.Remap(noAdBackgroundImage);
    map.Remap(noAdHaloImage);
}

// Second no-ads.

void NoAdV2RewardView::SetReward(const BaseRewardModel& model) {
    BaseRewardView::SetReward(model);
    // Without a sprite configuration the four layers keep the sprites they already have, and the
    // rest of the method still runs.
    if (spriteConfig != nullptr) {
        const NoAdV2PopupSprites& s = *spriteConfig;
        const bool universal = model.IsUniversal;
        // The two arrays run in parallel: layer i gets sprite i, so their order must stay the
        // same. A missing layer is skipped without shifting the others.
        Platform::Engine::Image* layers[] = {iconLayer0, iconLayer1, iconLayer2, iconLayer3};
        const std::shared_ptr<Platform::Engine::Sprite> sprites[] = {
            universal ? s.universalSprite0 : s.englishSprite0, universal ? s.universalSprite1 : s.englishSprite1,
            universal ? s.universalSprite2 : s.englishSprite2, universal ? s.universalSprite3 : s.englishSprite3};
        for (int i = 0; i < 4; ++i) {
            if (layers[i] != nullptr) layers[i]->SetSprite(sprites[i]);
        }
    }
    Colour(iconBG, model, ColorType::LightPrimaryContainer, Alpha::Alpha5);
    Colour(descriptionText, model, ColorType::DarkPrimary, Alpha::Alpha100);
    // A timed offer is recognised only by an exact match of the amount text. The flag is set
    // before the early return below because AnimateReward reads it as hasText, so SetReward must
    // run before AnimateReward.
    _isTimedOffer = model.RewardAmountText == TIMED_OFFER_AMOUNT;
    if (descriptionText == nullptr) return;
    // The object is switched both ways, so a view reused for an untimed reward hides the
    // description left by an earlier timed one.
    descriptionText->GetGameObject().SetActive(_isTimedOffer);
    if (!_isTimedOffer) return;
    // The end date is counted from the moment of this call and written once into the text. AddDays
    // carries over month ends, so month and day must both be read from the result.
    const Platform::DateTime until = DateExtension::Now().AddDays(TIMED_OFFER_DAYS);
    std::string cultureName;
    // Both the context and the language service may be absent; cultureName then keeps its initial
    // value and the description is still written.
    if (Lanmere::Tandrel::Context* project = Lanmere::Tandrel::RootContextCreator::FindProjectContext()) {
        if (auto* language = project->Resolve<LanguageService>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)) {
            cultureName = language->GetCultureName();
        }
    }
    std::string month;
    // A culture name that is rejected with std::invalid_argument must not stop the reward from
    // showing, so the month then comes from the invariant culture.
    try {
        month = Platform::Culture(cultureName).MonthName(until.Month());
    } catch (const std::invalid_argument&) {
        month = Platform::Culture::Invariant().MonthName(until.Month());
    }
    std::string text = Lanmere::Corvane::Tools::Localization::GetText(DESCRIPTION_KEY);
    // Each "$" becomes the month name and each "@" below the day. The search resumes after the
    // inserted text, so the replacement is never scanned again by its own loop: "$ @" with May and
    // 7 becomes "May @" (next search from index 3), then "May 7".
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + month.size())) {
        text.replace(at, 1, month);
    }
    const std::string day = std::to_string(until.Day());
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + day.size())) {
        text.replace(at, 1, day);
    }
    descriptionText->SetText(text);
}

void NoAdV2RewardView::AnimateReward() {
    NoAdsV2RewardAnimationModel model;
    FillCommon(model, *this, moveInAnimationPreset);
    // Replaces the view's own rectangle set by FillCommon, so this line must stay after that call.
    model.rewardRt = rewardRectTransform;
    model.canvasGroup = canvasGroup;
    model.descriptionText = descriptionText;
    model.hasText = _isTimedOffer;
    _activeRewardTween = NoAdsV2RewardAnimation().AnimateNoAdsV2RewardAppear(model);
}

std::shared_ptr<BaseRewardViewAnimationModel> NoAdV2RewardView::GetAnimationModel() {
    // Uses the same model type as NoAdRewardView, so both no-ads views look alike to code that
    // works with the model.
    return AnimationModelOf<NoAdRewardViewAnimationModel>(rewardRectTransform, *this);
}

void NoAdV2RewardView::OnDisable() { _activeRewardTween.Kill(); }

void NoAdV2RewardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseRewardView::RemapReferences(map);
    map.Remap(canvasGroup);
    map.Remap(descriptionText);
    map.Remap(iconLayer0);
    map.Remap(iconLayer1);
    map.Remap(iconLayer2);
    map.Remap(iconLayer3);
    map.Remap(iconBG);
}

// Temple stone.

void TempleStoneRewardView::SetReward(const BaseRewardModel& model) {
    BaseRewardView::SetReward(model);
    if (rewardImage != nullptr) GameIconConfig::SetImageAndAdjustSize(*rewardImage, model.RewardSprite, model.RewardItemType);
    Colour(rewardAmountText, model, ColorType::DarkHighContrastPrimary);
}

void TempleStoneRewardView::Animate(float delay) {
    // The tweens outlive this call, so their callbacks hold ObjectRefs and test them at each step;
    // a part that has gone is skipped while the others carry on.
    const ObjectRef<RectTransform> icon(rewardRectTransform);
    const ObjectRef<RectTransform> text(RectOf(rewardAmountText));
    const ObjectRef<Platform::Engine::Text> label(rewardAmountText);
    const ObjectRef<Platform::Engine::CanvasGroup> group(rewardCg);
    const Ease ease = moveInAnimationPreset.ease;
    if (selfRectTransform != nullptr) {
        const Vector2 at = selfRectTransform->AnchoredPosition();
        selfRectTransform->SetAnchoredPosition({at.x, at.y - 8});
    }
    // The starting state is set at once and not by the tweens, which begin only after the delay;
    // otherwise the reward would show in full until then. The image itself is opaque because the
    // group does its fading.
    SetRewardAlpha(rewardAmountText, 0);
    SetRewardAlpha(rewardImage, 1);
    if (group) group->SetAlpha(0);

    // The resting places and the scale are read before any tween moves the parts, since the tweens
    // are computed from them. Missing parts get neutral defaults that their callbacks never apply.
    const Vector2 iconPlace = icon ? icon->AnchoredPosition() : Vector2{};
    const Vector3 iconScale = icon ? icon->LocalScale() : Vector3{1, 1, 1};
    const Vector2 textPlace = text ? text->AnchoredPosition() : Vector2{};
    // Drives only y and takes x afresh at each step, so a horizontal move made meanwhile is kept.
    auto moveY = [](const ObjectRef<RectTransform>& rect, float from, float to, float duration) {
        return Platform::Tween::Value<float>(from, to, duration, [rect](const float& y) {
            if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        });
    };

    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(delay);
    sequence.Append(moveY(icon, iconPlace.y - 35, iconPlace.y, 0.75f).SetEase(ease));
    sequence.Join(Platform::Tween::Value<float>(0, 1, 1.0f, [group](const float& a) {
                      if (group) group->SetAlpha(a);
                  }).SetEase(ease));
    // The factor multiplies the original scale instead of replacing it, so an icon scaled to 0.8
    // grows from 0.4 back to 0.8 and uneven scales keep their proportions.
    sequence.Join(Platform::Tween::Value<float>(0.5f, 1, 0.5f, [icon, iconScale](const float& f) {
                      if (icon) icon->SetLocalScale({iconScale.x * f, iconScale.y * f, iconScale.z * f});
                  }).SetEase(ease));
    sequence.Append(moveY(icon, iconPlace.y, iconPlace.y - 2, 1.5f).SetEase(Ease::InOutSine));
    // Starts where the settling tween ended, so "from" must match its end value: with a resting y
    // of 0 the icon bobs between -2 and 2. The loop count of -1 means no end, hence a separate
    // tween linked to the icon's life.
    sequence.AppendCallback([icon, moveY, from = iconPlace.y - 2] {
        if (!icon) return;
        moveY(icon, from, from + 4, 3.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, Platform::Tween::LoopType::Yoyo)
            .SetLink([icon] { return icon != nullptr; });
    });
    // Insert takes a time from the start of the sequence, so the delay has to be added: with 0.45
    // the amount begins at 1.10 s, with 0.1 at 0.75 s.
    sequence.Insert(delay + TEXT_AFTER, Platform::Tween::Value<float>(0, 1, 0.25f, [label](const float& a) {
                                            SetRewardAlpha(label.Get(), a);
                                        }));
    sequence.Insert(delay + TEXT_AFTER, moveY(text, textPlace.y - 7, textPlace.y, 0.4f).SetEase(ease));
    // Linked only if there is an icon; with none, the condition would be false from the start and
    // would end the amount's tweens too.
    if (icon) sequence.SetLink([icon] { return icon != nullptr; });
    _activeRewardSequence = sequence;
}

void TempleStoneRewardView::OnDisable() { _activeRewardSequence.Kill(); }

void TempleStoneRewardView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseRewardView::RemapReferences(map);
    map.Remap(rewardCg);
}

}  // namespace Game
