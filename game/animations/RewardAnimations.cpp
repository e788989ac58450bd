// The reward item animations: the shared blocks of BaseRewardAnimation and its five subclasses.
#include <memory>

#include "game/animations/BaseRewardAnimation.h"
#include "game/animations/CoinRewardAnimation.h"
#include "game/animations/HintRewardAnimation.h"
#include "game/animations/MultipleHintRewardAnimation.h"
#include "game/animations/NoAdsRewardAnimation.h"
#include "game/animations/NoAdsV2RewardAnimation.h"
#include "game/animations/RewardAnimationModels.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Tween::Ease;
using Platform::Tween::LoopType;
using Platform::Tween::Sequence;
using Platform::Tween::Tweener;
namespace PT = PresentationTweens;

// Tweens that should run without end inside a sequence repeat this often.
constexpr int ENDLESS = 2147483647;

// The COUNT_AT times count from the start of the whole sequence, not from the end of the pause.
// With the normal pair the amount text starts 1.1 - 0.45 = 0.65 s into the appear; with the
// no-delay pair both start together at 0.1 s.
constexpr float PAUSE = 0.45f;
constexpr float NO_TEXT_DELAY_PAUSE = 0.1f;
constexpr float COUNT_AT = 1.1f;
constexpr float NO_TEXT_DELAY_COUNT_AT = 0.1f;

// Reaches the rectangle through the part's game object. Null goes through as null, so callers test
// the result once instead of testing the part as well.
RectTransform* RewardRectOf(const Platform::Engine::Component* part) {
    return part != nullptr ? part->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// Tweens of parts that are absent are empty and left out.
void Put(Sequence& sequence, float at, const Tweener& tween) {
    if (!tween.IsEmpty()) sequence.Insert(at, tween);
}

// The shift is relative to the present position, so a second call moves the rectangle further.
void MoveAnchoredY(RectTransform* rect, float by) {
    if (rect == nullptr) return;
    const auto p = rect->AnchoredPosition();
    rect->SetAnchoredPosition({p.x, p.y + by});
}

// Works on the local position, whose y can differ from the anchored y of the same rectangle; the
// two must not be mixed when a target is worked out.
void MoveLocalY(RectTransform* rect, float by) {
    if (rect == nullptr) return;
    auto p = rect->LocalPosition();
    p.y += by;
    rect->SetLocalPosition(p);
}

// The anchored y from `by` units off (written now) back to its place, eased by the preset.
Tweener AnchoredYFromOffset(RectTransform* rect, float by, float seconds, const AnimationPreset& preset) {
    // The place has to be read before the shift, since it is the tween's end. A y of 10 with `by`
    // -35 is written as -25 at once and tweened back to 10. Whoever needs the resting y must
    // therefore read it before calling this.
    if (rect == nullptr) return {};
    const float place = rect->AnchoredPosition().y;
    MoveAnchoredY(rect, by);
    Tweener tween = PT::AnchoredY(rect, place, seconds);
    return preset.ApplyEase(tween);
}

// A free-standing endless tween ends with its object.
template <class T>
Tweener& Endless(Tweener& tween, T* object) {
    // The link is asked through a reference that knows when the object is gone, so the loop holds
    // no bare pointer for its own lifetime check. The loop count of -1 is for tweens outside a
    // sequence; those inside one use ENDLESS.
    const ObjectRef<T> ref(object);
    tween.SetLoops(-1, LoopType::Yoyo).SetLink([ref] { return static_cast<bool>(ref); });
    return tween;
}

}  // namespace

// Shared blocks.

void BaseRewardAnimation::BaseRewardAnimationOnStartCallback() {
    // The stored model may be absent or of another kind; the cast then gives null and nothing is
    // touched.
    if (const auto* model = dynamic_cast<const BaseRewardAnimationModel*>(_model.get())) BaseRewardOnStart(*model);
}

// Lowers the reward by 12 units and hides icon and amount. The hint and no-ads animations run it
// from a callback at time 0, so it takes effect when the sequence plays and not when it is built.
void BaseRewardAnimation::BaseRewardOnStart(const BaseRewardAnimationModel& model) {
    MoveAnchoredY(model.rewardRt, -12);
    SetImageAlpha(model.rewardImage, 0);
    SetTMPAlpha(model.rewardCountText, 0);
}

Sequence BaseRewardAnimation::AnimateBaseRewardAppear(const BaseRewardAnimationModel& model) {
    RectTransform* image = RewardRectOf(model.rewardImage);
    // Read before the rise below shifts the icon, because the idle needs the resting y. With y at
    // 0 the icon is written to -35, rises to 0 and then hovers between -3 and 3.
    const float y = image != nullptr ? image->AnchoredPosition().y : 0.0f;
    const AnimationPreset& preset = model.rewardMoveInPreset;
    Sequence sequence = Platform::Tween::NewSequence();
    Put(sequence, 0, AnchoredYFromOffset(image, -APPEAR_RISE, 0.75f, preset));
    Tweener alpha = PT::GraphicAlpha(model.rewardImage, 1, 1.0f);
    // The preset is applied to real tweens; for a missing image the empty tween goes to Put
    // unchanged and is dropped there.
    Put(sequence, 0, model.rewardImage != nullptr ? preset.ApplyEase(alpha) : alpha);
    Tweener scale = image != nullptr ? PT::LocalScaleFrom(image, 0.6f, 0.5f) : Tweener{};
    Put(sequence, 0, image != nullptr ? preset.ApplyEase(scale) : scale);
    Tweener glow = PT::GraphicAlpha(model.overlayGlowImage, 0.4f, 0.75f);
    Put(sequence, 0, model.overlayGlowImage != nullptr ? glow.SetEase(Ease::Linear) : glow);
    // The rise ends at 0.75 s, so by 1.0 s nothing else writes the icon's anchored y. From here on
    // the sequence has in effect no end, and a step appended after it would not be reached.
    sequence.Insert(1.0f, AnimateBaseRewardIdle(model, y));
    return sequence;
}

Sequence BaseRewardAnimation::AnimateBaseRewardIdle(const BaseRewardAnimationModel& model, float targetYPosition) {
    RectTransform* image = RewardRectOf(model.rewardImage);
    Sequence sequence = Platform::Tween::NewSequence();
    if (image == nullptr) return sequence;
    // The first leg goes from the centre to the low point, 3 units in 1.5 s. The loop then covers
    // the 6 units between low and high in 3 s, which keeps the same mean speed, and it must start
    // from the low point for the yoyo to be even.
    sequence.Append(PT::AnchoredY(image, targetYPosition - 3, 1.5f).SetEase(Ease::InOutSine));
    sequence.Append(PT::AnchoredY(image, targetYPosition + 3, 3.0f).SetEase(Ease::InOutSine).SetLoops(ENDLESS, LoopType::Yoyo));
    return sequence;
}

Sequence BaseRewardAnimation::AnimateRewardCount(const BaseRewardAnimationModel& model) {
    Sequence sequence = Platform::Tween::NewSequence();
    if (model.rewardCountText == nullptr) return sequence;
    Put(sequence, 0, PT::GraphicAlphaFromTo(model.rewardCountText, 0, 1, 0.25f).SetEase(Ease::Linear));
    // The rise lasts longer than the fade, so the text is fully shown at 0.25 s while it still
    // moves until 0.4 s. Its offset is written during the build, not when the count starts.
    Put(sequence, 0, AnchoredYFromOffset(RewardRectOf(model.rewardCountText), -COUNT_RISE, 0.4f, model.rewardMoveInPreset));
    return sequence;
}

// Coin.

void CoinRewardAnimation::CoinRewardAnimationOnStartCallback(const CoinRewardAnimationModel& model) {
    // Runs directly during the build. The icon itself is made opaque because the canvas group
    // hides it: the group's fade in the appear is what reveals the coin.
    MoveAnchoredY(model.rewardRt, -8);
    SetTMPAlpha(model.rewardCountText, 0);
    SetImageAlpha(model.rewardImage, 1);
    SetCanvasGroupAlpha(model.rewardCg, 0);
}

Sequence CoinRewardAnimation::AnimateCoinRewardAppear(const CoinRewardAnimationModel& model) {
    RectTransform* coin = model.rewardImageRt;
    const AnimationPreset& preset = model.rewardMoveInPreset;
    // Read before the rise shifts the coin. The later settling step is measured from this resting
    // height, not from the lowered one.
    const float localY = coin != nullptr ? coin->LocalPosition().y : 0.0f;
    Sequence sequence = Platform::Tween::NewSequence();
    Put(sequence, 0, AnchoredYFromOffset(coin, -APPEAR_RISE, 0.75f, preset));
    if (model.rewardCg != nullptr) {
        Tweener group = PT::GroupAlpha(model.rewardCg, 1, 1.0f);
        Put(sequence, 0, preset.ApplyEase(group));
    }
    if (coin != nullptr) {
        Tweener scale = PT::LocalScaleFrom(coin, 0.5f, 0.5f);
        Put(sequence, 0, preset.ApplyEase(scale));
    }
    // Unlike the shared appear, which goes to a fixed 0.4, this fades from 0 to the alpha the glow
    // has now.
    if (model.overlayGlowImage != nullptr) Put(sequence, 0, PT::GraphicAlphaFrom(model.overlayGlowImage, 0, 0.75f).SetEase(Ease::Linear));
    if (model.rewardImage != nullptr) {
        // The shine sweeps the coin's own material copy, so that the other coins keep theirs.
        std::shared_ptr<Platform::Engine::Material> material = model.rewardImage->GetMaterial();
        if (material != nullptr) {
            // The copy has to be set on the image before the tween is made from it, so that the
            // tween drives the material that is drawn.
            material = Platform::Engine::Material::Instance(*material);
            model.rewardImage->SetMaterial(material);
            Tweener shine = TweenMaterialProperty(material, SHINE_PROPERTY, SHINE_FROM, SHINE_TO, 1.0f, Ease::Linear);
            // A curve given by the model replaces the linear ease; without one the sweep stays
            // linear.
            if (model.glowCurve) shine.SetEase(model.glowCurve);
            Put(sequence, 0.35f, shine.SetTarget(model.rewardImage));
        }
    }
    // Starts well after the 0.75 s rise and ends at 1.35 + 1.5 = 2.85 s, exactly when the callback
    // below takes over. A coin resting at local y 10 sinks to 8 here and then swings between 8 and
    // 12.
    if (coin != nullptr) Put(sequence, 1.35f, PT::LocalY(coin, localY - 2, 1.5f).SetEase(Ease::InOutSine));
    // References instead of bare pointers, because the callback fires seconds later and each part
    // may be gone by then.
    const ObjectRef<RectTransform> coinRef(coin);
    const ObjectRef<RectTransform> glowRef(model.animatedGlowRt);
    const ObjectRef<Platform::Engine::Image> glowImageRef(model.animatedGlowImage);
    // These three loops are free-standing tweens, not steps of the sequence, so each one ends
    // through its own link. Their targets are worked out from the values at that moment: the
    // coin's height after settling, the glow's present rotation and its present alpha.
    sequence.InsertCallback(2.85f, [coinRef, glowRef, glowImageRef] {
        if (RectTransform* rect = coinRef.Get()) {
            Tweener bob = PT::LocalY(rect, rect->LocalPosition().y + 4, 3.0f);
            Endless(bob.SetEase(Ease::InOutSine), rect);
        }
        if (RectTransform* rect = glowRef.Get()) {
            Tweener turn = PT::LocalRotationZ(rect, rect->LocalRotationZ() - 60, 3.0f);
            Endless(turn.SetEase(Ease::InOutSine), rect);
        }
        if (Platform::Engine::Image* image = glowImageRef.Get()) {
            Tweener brighten = PT::GraphicAlpha(image, image->GetColor().a + 0.25f, 4.0f);
            Endless(brighten.SetEase(Ease::InOutSine), image);
        }
    });
    return sequence;
}

Sequence CoinRewardAnimation::Build(const CoinRewardAnimationModel& model, float pause, float countAt) {
    // Works on its own copy, which is also handed to SetModel, so the caller's model need not
    // outlive this call.
    auto stored = std::make_shared<CoinRewardAnimationModel>(model);
    SetModel(stored);
    // Comes before the steps are built, so the group is already clear during the pause.
    CoinRewardAnimationOnStartCallback(*stored);
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(pause);
    // Every time within the appear moves by the pause. With PAUSE the coin starts at 0.45 s, its
    // shine at 0.8 s, the settling at 1.8 s and the loops at 3.3 s.
    sequence.Append(AnimateCoinRewardAppear(*stored));
    sequence.Insert(countAt, AnimateRewardCount(*stored));
    return sequence;
}

Sequence CoinRewardAnimation::AnimateCoinReward(const CoinRewardAnimationModel& model) { return Build(model, PAUSE, COUNT_AT); }

Sequence CoinRewardAnimation::AnimateCoinRewardNoTextDelay(const CoinRewardAnimationModel& model) {
    return Build(model, NO_TEXT_DELAY_PAUSE, NO_TEXT_DELAY_COUNT_AT);
}

// Hint.

Sequence HintRewardAnimation::Build(const HintRewardAnimationModel& model, float pause, float countAt) {
    auto stored = std::make_shared<HintRewardAnimationModel>(model);
    SetModel(stored);
    // Taken during the build and used for the loop's bright end below: a glow at 0.3 swings
    // between 0.3 and 0.7.
    const float glowAlpha = stored->animatedGlowImage != nullptr ? stored->animatedGlowImage->GetColor().a : 0.0f;
    Sequence sequence = Platform::Tween::NewSequence();
    // The callback shares ownership of the copy, so the model stays alive as long as the sequence
    // holds the callback. It has no length, so the pause still starts at 0.
    sequence.InsertCallback(0, [stored] { BaseRewardOnStart(*stored); });
    sequence.AppendInterval(pause);
    sequence.Append(AnimateBaseRewardAppear(*stored));
    // Inserted at an absolute time because the appended appear contains the endless idle.
    // Appending the count would put it after that loop.
    sequence.Insert(countAt, AnimateRewardCount(*stored));
    if (stored->animatedGlowImage != nullptr) {
        sequence.Insert(countAt, PT::GraphicAlpha(stored->animatedGlowImage, glowAlpha + 0.4f, 4.0f)
                                     .SetEase(Ease::InOutSine)
                                     .SetLoops(ENDLESS, LoopType::Yoyo));
    }
    return sequence;
}

Sequence HintRewardAnimation::AnimateHintReward(const HintRewardAnimationModel& model) { return Build(model, PAUSE, COUNT_AT); }

Sequence HintRewardAnimation::AnimateHintRewardNoTextDelay(const HintRewardAnimationModel& model) {
    return Build(model, NO_TEXT_DELAY_PAUSE, NO_TEXT_DELAY_COUNT_AT);
}

// Multiple hint.

void MultipleHintRewardAnimation::SetInitialValues(const MultipleHintRewardAnimationModel& model) {
    // The canvas group hides the icon here, so the icon's own alpha is left alone. The appear
    // brings the group back to 1 and AnimateRewardCount the text.
    SetCanvasGroupAlpha(model.rewardCanvasGroup, 0);
    SetTMPAlpha(model.rewardCountText, 0);
}

Sequence MultipleHintRewardAnimation::AnimateMultipleHintRewardAppear(const MultipleHintRewardAnimationModel& model) {
    RectTransform* rect = model.rewardRectTransform;
    const AnimationPreset& preset = model.rewardMoveInPreset;
    Sequence sequence = Platform::Tween::NewSequence();
    // Must stay ahead of the idle's building below, which adds APPEAR_RISE to the y it finds.
    // Built before this shift, the idle would hover 35 units too high.
    Put(sequence, 0, AnchoredYFromOffset(rect, -APPEAR_RISE, 0.75f, preset));
    if (model.rewardCanvasGroup != nullptr) {
        Tweener group = PT::GroupAlpha(model.rewardCanvasGroup, 1, 1.0f);
        Put(sequence, 0, preset.ApplyEase(group));
    }
    if (rect != nullptr) {
        Tweener scale = PT::LocalScaleFrom(rect, 0.6f, 0.5f);
        Put(sequence, 0, preset.ApplyEase(scale));
    }
    if (model.overlayGlowImage != nullptr) Put(sequence, 0, PT::GraphicAlpha(model.overlayGlowImage, 0.4f, 0.75f).SetEase(Ease::Linear));
    sequence.Insert(1.0f, AnimateMultipleHintRewardIdle(model));
    return sequence;
}

Sequence MultipleHintRewardAnimation::AnimateMultipleHintRewardIdle(const MultipleHintRewardAnimationModel& model) {
    RectTransform* rect = model.rewardRectTransform;
    Sequence sequence = Platform::Tween::NewSequence();
    if (rect == nullptr) return sequence;
    // Built right after the appear has written its from-value, so the y read here is 35 below the
    // place, which the idle adds back.
    const float place = rect->AnchoredPosition().y + APPEAR_RISE;
    // For a place of 0 the icon sinks to -2 and then loops between -2 and 2.
    sequence.Append(PT::AnchoredY(rect, place - 2, 1.5f).SetEase(Ease::InOutSine));
    sequence.Append(PT::AnchoredY(rect, place + 2, 3.0f).SetEase(Ease::InOutSine).SetLoops(ENDLESS, LoopType::Yoyo));
    return sequence;
}

Sequence MultipleHintRewardAnimation::Build(const MultipleHintRewardAnimationModel& model, float pause, float countAt) {
    auto stored = std::make_shared<MultipleHintRewardAnimationModel>(model);
    SetModel(stored);
    // Done during the build, so group and text are clear through the whole pause.
    SetInitialValues(*stored);
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(pause);
    sequence.Append(AnimateMultipleHintRewardAppear(*stored));
    sequence.Insert(countAt, AnimateRewardCount(*stored));
    return sequence;
}

Sequence MultipleHintRewardAnimation::AnimateHintReward(const MultipleHintRewardAnimationModel& model) {
    return Build(model, PAUSE, COUNT_AT);
}

Sequence MultipleHintRewardAnimation::AnimateHintRewardNoTextDelay(const MultipleHintRewardAnimationModel& model) {
    return Build(model, NO_TEXT_DELAY_PAUSE, NO_TEXT_DELAY_COUNT_AT);
}

// No ads.

Sequence NoAdsRewardAnimation::AnimateNoAdsRewardAppear(const NoAdsRewardAnimationModel& model) {
    auto stored = std::make_shared<NoAdsRewardAnimationModel>(model);
    SetModel(stored);
    const AnimationPreset& preset = stored->rewardMoveInPreset;
    Sequence sequence = Platform::Tween::NewSequence();
    // There is no pause in this one: start callback, appear and amount text all sit at time 0.
    sequence.InsertCallback(0, [stored] { BaseRewardOnStart(*stored); });
    sequence.Insert(0, AnimateBaseRewardAppear(*stored));
    // Background and halo fade from 0 to the alpha each has now, so their design alpha has to be
    // in place when this is called.
    for (Platform::Engine::Image* image : {stored->backgroundImage, stored->haloImage}) {
        if (image == nullptr) continue;
        Tweener fade = PT::GraphicAlphaFrom(image, 0, 1.0f);
        Put(sequence, 0, preset.ApplyEase(fade));
    }
    // Without text the amount stays at the alpha 0 that the start callback writes.
    if (stored->hasText) sequence.Insert(0, AnimateRewardCount(*stored));
    return sequence;
}

// Second no ads.

void NoAdsV2RewardAnimation::NoAdsV2AnimationOnStartCallback(const NoAdsV2RewardAnimationModel& model) {
    // The rise in AnimateMainReward ends at a fixed y read during the build, so this later shift
    // of 8 does not move its end.
    MoveAnchoredY(RewardRectOf(model.canvasGroup), -8);
    SetCanvasGroupAlpha(model.canvasGroup, 0);
    SetTMPAlpha(model.descriptionText, 0);
}

Sequence NoAdsV2RewardAnimation::AnimateMainReward(const NoAdsV2RewardAnimationModel& model) {
    RectTransform* rect = RewardRectOf(model.canvasGroup);
    const AnimationPreset& preset = model.rewardMoveInPreset;
    Sequence sequence = Platform::Tween::NewSequence();
    if (rect == nullptr) return sequence;
    // The heights come from the local y before the rise shifts it, so these lines must stay above
    // it. A local y of 100 gives rest 98, top 102 and bottom 94.
    const float rest = rect->LocalPosition().y - 2;
    const float top = rest + 4, bottom = rest - 4;
    Put(sequence, 0, AnchoredYFromOffset(rect, -APPEAR_RISE, 0.75f, preset));
    if (model.canvasGroup != nullptr) {
        // The start callback clears the group as well, but not until the sequence plays; this
        // hides it from the build on.
        SetCanvasGroupAlpha(model.canvasGroup, 0);
        Tweener group = PT::GroupAlpha(model.canvasGroup, 1, 1.0f);
        Put(sequence, 0, preset.ApplyEase(group));
    }
    Tweener scale = PT::LocalScaleFrom(rect, 0.5f, 0.5f);
    Put(sequence, 0, preset.ApplyEase(scale));
    Put(sequence, 1.0f, PT::LocalY(rect, rest, 1.5f).SetEase(Ease::InOutSine));
    // The bob starts after the settling step ends at 1.0 + 1.5 = 2.5 s. It is a free-standing
    // loop, so the rectangle is reached through a reference and checked again there.
    const ObjectRef<RectTransform> ref(rect);
    sequence.InsertCallback(2.5f, [ref, top, bottom] {
        RectTransform* r = ref.Get();
        if (r == nullptr) return;
        MoveLocalY(r, bottom - r->LocalPosition().y);
        Tweener bob = PT::LocalY(r, top, 3.0f);
        Endless(bob.SetEase(Ease::InOutSine), r);
    });
    return sequence;
}

Sequence NoAdsV2RewardAnimation::AnimateDescriptionText(const NoAdsV2RewardAnimationModel& model) {
    Sequence sequence = Platform::Tween::NewSequence();
    if (model.descriptionText == nullptr) return sequence;
    sequence.AppendInterval(0.55f);
    sequence.Append(PT::GraphicAlphaFromTo(model.descriptionText, 0, 1, 1.0f).SetEase(Ease::Linear));
    // The slide is vertical: the text rises 7 units into its place, as the amount texts do.
    Tweener slide = AnchoredYFromOffset(RewardRectOf(model.descriptionText), -COUNT_RISE, 0.4f, model.rewardMoveInPreset);
    // Join sets the slide beside the fade, so both start after the 0.55 s interval. Inserted at
    // COUNT_AT, the description begins to show at 1.65 s. A missing rectangle gives an empty
    // slide, which is left out.
    if (!slide.IsEmpty()) sequence.Join(slide);
    return sequence;
}

Sequence NoAdsV2RewardAnimation::AnimateNoAdsV2RewardAppear(const NoAdsV2RewardAnimationModel& model) {
    auto stored = std::make_shared<NoAdsV2RewardAnimationModel>(model);
    SetModel(stored);
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.InsertCallback(0, [stored] { NoAdsV2AnimationOnStartCallback(*stored); });
    sequence.AppendInterval(PAUSE);
    sequence.Append(AnimateMainReward(*stored));
    // Counted from the start of the whole sequence, 0.65 s after the main reward begins. Without
    // text the description keeps the alpha 0 from the start callback.
    if (stored->hasText) sequence.Insert(COUNT_AT, AnimateDescriptionText(*stored));
    return sequence;
}

}  // namespace Game
