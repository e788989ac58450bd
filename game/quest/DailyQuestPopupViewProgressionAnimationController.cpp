/*
 * Builds the timed tween sequences that play when a quest row reports a completed quest. The
 * listener added to each row hands the row and its continuation to QuestCompleteAnimation, which
 * stores the row's holders and the bar's target in members; TokenEarnAnimation and its helpers
 * read those members while they build, so they have to be set first. Callbacks that fire later
 * capture their own references instead, so a second row may overwrite the members while an earlier
 * flight is still playing. Flights and their holders stay listed until StopAllTokenFlyAnimations
 * kills and clears them.
 */
#include "game/quest/DailyQuestPopupViewProgressionAnimationController.h"

#include <algorithm>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/quest/DailyQuestKoiProgressView.h"
#include "game/quest/DailyQuestPopupView.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace Tween = Platform::Tween;
using Platform::Engine::AnimationCurve;
using Platform::Engine::GameObject;
using Platform::Engine::Keyframe;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector3;

namespace {

template <class T>
T& WithCurve(T& tween, const AnimationCurve& curve) {
    // A curve with fewer than two keys describes no movement, so such a tween keeps the ease it
    // already has.
    if (curve.Length() >= 2) tween.SetEase(curve.AsEase());
    return tween;
}

RectTransform* RectOf(Platform::Engine::Graphic* graphic) { return graphic != nullptr ? graphic->GetRectTransform() : nullptr; }

// A holder that is switched off, itself or through a parent, counts as absent, just like null.
bool Usable(const KoiRewardHolderView* holder) { return holder != nullptr && holder->GetGameObject().ActiveInHierarchy(); }

// An amount text swelling to 1.15 over `upSeconds` on the ease-in preset from `upAt`, and back to 1
// over `downSeconds` (InOutSine) from `downAt`.
void AmountSwell(Tween::Sequence& sequence, Platform::Engine::Text* text, const AnimationPreset& easeIn, float upAt, float upSeconds,
                 float downAt, float downSeconds) {
    RectTransform* rect = RectOf(text);
    if (rect == nullptr) return;
    const float s = DailyQuestPopupViewProgressionAnimationController::AMOUNT_SCALE;
    Tween::Tweener up = PresentationTweens::LocalScale(rect, {s, s, s}, upSeconds);
    // The two scale tweens are placed independently, so their windows may touch or overlap: 0.15 +
    // 0.35 meets a return at 0.5 exactly, while 0 + 0.5 overlaps a return that starts at 0.35.
    sequence.Insert(upAt, easeIn.ApplyEase(up));
    sequence.Insert(downAt, PresentationTweens::LocalScale(rect, {1, 1, 1}, downSeconds).SetEase(Tween::Ease::InOutSine));
}

}  // namespace

CurvedAnimationPreset DailyQuestPopupViewProgressionAnimationController::DefaultTokenTravelPreset() {
    CurvedAnimationPreset preset;
    preset.displacementDuration = 0.8f;
    preset.scaleDuration = 0.4f;
    // The two curves mirror each other's tangents: x starts at slope 0.3 and arrives at 2.2, y the
    // reverse, and this difference is what bends the path. Both run from 0 to 1, so the token
    // still ends exactly on the target.
    preset.horizontalPositionCurve = AnimationCurve({Keyframe{0, 0, 0, 0.3f}, Keyframe{1, 1, 2.2f, 0}});
    preset.verticalPositionCurve = AnimationCurve({Keyframe{0, 0, 0, 2.2f}, Keyframe{1, 1, 0.3f, 0}});
    preset.scaleCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    return preset;
}

AnimationCurve DailyQuestPopupViewProgressionAnimationController::DefaultGlowCurve() { return AnimationCurve::EaseInOut(0, 0, 1, 1); }

DailyQuestPopupViewProgressionAnimationController::DailyQuestPopupViewProgressionAnimationController()
    : tokenTravelPreset(DefaultTokenTravelPreset()), glowCurve(DefaultGlowCurve()) {}

// Copies the references and authored settings only. The hooked flag, the current holders and the
// flight lists start fresh, so the clone hooks its own rows and never stops the original's
// flights. The copied pointers still refer to the original's objects until RemapReferences runs.
DailyQuestPopupViewProgressionAnimationController::DailyQuestPopupViewProgressionAnimationController(
    const DailyQuestPopupViewProgressionAnimationController& other)
    : Cloneable(other),
      popupView(other.popupView),
      progressViews(other.progressViews),
      mainProgressView(other.mainProgressView),
      testIndex(other.testIndex),
      soviEaseIn(other.soviEaseIn),
      tokenTravelPreset(other.tokenTravelPreset),
      glowCurve(other.glowCurve),
      soundManager(other.soundManager) {}

void DailyQuestPopupViewProgressionAnimationController::Start() { HookRows(); }

void DailyQuestPopupViewProgressionAnimationController::OnDestroy() { StopAllTokenFlyAnimations(); }

void DailyQuestPopupViewProgressionAnimationController::HookRows() {
    // The listeners are added with +=, so a second pass would play each completion twice. The flag
    // is set on the first call whatever the list holds, so progressViews must be filled before
    // then.
    if (_hooked) return;
    _hooked = true;
    const ObjectRef<DailyQuestPopupViewProgressionAnimationController> self(this);
    for (DailyQuestProgressView* row : progressViews) {
        if (row == nullptr) continue;
        row->OnQuestCompleted += DailyQuestProgressView::QuestCompletedListener::Entry::FromCallable(
            [self](DailyQuestProgressView* completed, Action continuation) {
                if (self) {
                    self.Get()->QuestCompleteAnimation(completed, std::move(continuation));
                } else {
                    // The row waits for its continuation, so it is run even when this controller
                    // has been destroyed in the meantime.
                    Lanmere::Tandrel::Tools::SafeInvoke(continuation);
                }
            },
            "QuestTokenFlight");
    }
}

// The continuation is run for a null row, for a row without a usable token and at the end of a
// flight, so the row's chain can go on in each case.
void DailyQuestPopupViewProgressionAnimationController::QuestCompleteAnimation(DailyQuestProgressView* row, Action continuation) {
    if (row == nullptr) {
        Lanmere::Tandrel::Tools::SafeInvoke(continuation);
        return;
    }
    _tokenHolder = row->GetRewardHolderForToken();
    // An inactive token holder is treated as none, which selects the glow-only path below.
    if (!Usable(_tokenHolder)) _tokenHolder = nullptr;
    _secondaryHolder = row->GetRewardHolderForCoin();
    _target = mainProgressView != nullptr ? RectOf(mainProgressView->TokenImage()) : nullptr;
    if (_tokenHolder == nullptr) {
        // Nothing flies: the rewards glow on their own and the row reports back at once.
        TokenEarnAnimation(row);
        Lanmere::Tandrel::Tools::SafeInvoke(continuation);
        return;
    }
    _holdersInFlight.push_back(_tokenHolder);
    // The outer sequence appends the whole animation first, so the continuation waits for its
    // longest part. With the default preset that is no earlier than 2.126 s, when the token image
    // has finished fading.
    Tween::Sequence flight = Tween::NewSequence();
    flight.Append(TokenEarnAnimation(row));
    flight.AppendCallback([continuation = std::move(continuation)] { Lanmere::Tandrel::Tools::SafeInvoke(continuation); });
    _runningFlights.push_back(flight);
}

Tween::Sequence DailyQuestPopupViewProgressionAnimationController::TokenEarnAnimation(DailyQuestProgressView* row) {
    Tween::Sequence sequence = Tween::NewSequence();
    KoiRewardHolderView* token = _tokenHolder;
    // The glows here are sequences of their own and are not inserted into the returned one, which
    // stays empty; the caller therefore has nothing to wait for.
    if (token == nullptr) {
        for (KoiRewardHolderView* holder : row->rewardHolders) {
            if (!Usable(holder)) continue;
            holder->SetCoinMaterial();
            CoinGlow(holder);
        }
        return sequence;
    }

    // GlowSweep takes whatever material the image has when it is called, so the token material
    // must be set before the amounts are animated.
    token->SetTokenMaterial();
    Platform::Engine::Image* image = token->GetRewardImage();
    RectTransform* imageRect = RectOf(image);
    if (imageRect != nullptr) {
        GameObject& imageObject = imageRect->GetGameObject();
        _tokenImageParent = imageObject.Parent();
        if (popupView != nullptr) imageObject.SetParent(&popupView->GetGameObject(), true);
    }
    // The target is read once, before the flight starts, so the token does not follow a bar that
    // moves afterwards.
    const Vector3 target = _target != nullptr ? _target->GetGameObject().Position() : Vector3{};
    token->PlayParticle(true);

    SoundManager* sound = soundManager;
    sequence.InsertCallback(0, [sound] {
        if (sound != nullptr) sound->PlayProgressBarFilled();
    });
    sequence.Insert(0, row->AnimateRewardCheckIcon(CHECK_ICON_DELAY));
    // The secondary holder is passed on only when it is active and differs from the token's,
    // otherwise one holder would get two sweeps and two swells at once.
    sequence.Insert(0, AnimateRewardAmounts(Usable(_secondaryHolder) && _secondaryHolder != token));
    sequence.Insert(0, AnimateSecondaryRewardAndText(row, SECONDARY_DELAY));

    const CurvedAnimationPreset& preset = tokenTravelPreset;
    if (imageRect != nullptr) {
        Tween::Tweener across = PresentationTweens::WorldAxis(imageRect, false, target.x, preset.displacementDuration);
        sequence.Insert(FLIGHT_START, WithCurve(across, preset.horizontalPositionCurve));
        Tween::Tweener up = PresentationTweens::WorldAxis(imageRect, true, target.y, preset.displacementDuration);
        sequence.Insert(FLIGHT_START, WithCurve(up, preset.verticalPositionCurve));
        Tween::Tweener grow = PresentationTweens::LocalScale(imageRect, {TOKEN_SCALE, TOKEN_SCALE, TOKEN_SCALE}, preset.scaleDuration);
        sequence.Insert(FLIGHT_START, WithCurve(grow, preset.scaleCurve));
        // With the default 0.8 s flight the fade starts at 0.8 × 0.97 + 1.25 = 2.026 s and ends at
        // 2.126 s, so the image is still vanishing as it lands at 2.05 s.
        sequence.Insert(preset.displacementDuration * IMAGE_FADE_AT + FLIGHT_START,
                        PresentationTweens::GraphicAlpha(image, 0, IMAGE_FADE_SECONDS).SetEase(Tween::Ease::Linear));
    }
    if (token->GetRewardText() != nullptr) {
        sequence.Insert(FLIGHT_START, PresentationTweens::GraphicAlpha(token->GetRewardText(), 0, TEXT_FADE_SECONDS).SetEase(Tween::Ease::Linear));
    }
    // The landing callback fires seconds later, when the row or the bar may already be destroyed,
    // so it holds checked references rather than plain pointers.
    const ObjectRef<KoiRewardHolderView> tokenRef(token);
    DailyQuestKoiProgressView* bar = mainProgressView;
    const ObjectRef<DailyQuestKoiProgressView> barRef(bar);
    sequence.InsertCallback(preset.displacementDuration + FLIGHT_START, [sound, barRef, tokenRef] {
        if (sound != nullptr) sound->PlayOrbHit();
        if (barRef) barRef.Get()->AnimateReflection();
        if (tokenRef) tokenRef.Get()->PlayParticle(false);
    });
    return sequence;
}

Tween::Tweener DailyQuestPopupViewProgressionAnimationController::GlowSweep(KoiRewardHolderView* holder, float seconds) const {
    Platform::Engine::Image* image = holder != nullptr ? holder->GetRewardImage() : nullptr;
    std::shared_ptr<Platform::Engine::Material> material = image != nullptr ? image->GetMaterial() : nullptr;
    // Without a material an idle tween of the same length stands in, so the enclosing sequence
    // keeps its timing.
    if (material == nullptr) return Tween::Value<float>(0, 0, seconds, [](const float&) {});
    // Set at build time, not when the sweep begins: the offset rests at its start value during the
    // 0.25 or 0.4 s before the inserted tween runs.
    material->SetFloat(SPECULAR_OFFSET, GLOW_FROM);
    Tween::Tweener sweep = Platform::Engine::TweenFloat(material, SPECULAR_OFFSET, GLOW_FROM, GLOW_TO, seconds);
    return WithCurve(sweep, glowCurve);
}

// Needs a non-null holder, which the caller ensures with Usable.
Tween::Sequence DailyQuestPopupViewProgressionAnimationController::CoinGlow(KoiRewardHolderView* holder) const {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0.25f, GlowSweep(holder, 1));
    AmountSwell(sequence, holder->GetRewardText(), soviEaseIn, 0, 0.5f, 0.35f, 0.35f);
    return sequence;
}

Tween::Sequence DailyQuestPopupViewProgressionAnimationController::AnimateRewardAmounts(bool hasSecondary) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (_tokenHolder != nullptr) {
        // The swell is back to normal size at 0.5 + 0.25 = 0.75 s, well before the amount starts
        // to fade at FLIGHT_START.
        AmountSwell(sequence, _tokenHolder->GetRewardText(), soviEaseIn, 0.15f, 0.35f, 0.5f, 0.25f);
        sequence.Insert(0.4f, GlowSweep(_tokenHolder, 0.5f));
    }
    if (hasSecondary && _secondaryHolder != nullptr) {
        _secondaryHolder->SetCoinMaterial();
        sequence.Insert(0.25f, GlowSweep(_secondaryHolder, 1));
        AmountSwell(sequence, _secondaryHolder->GetRewardText(), soviEaseIn, 0, 0.5f, 0.35f, 0.35f);
    }
    return sequence;
}

Tween::Sequence DailyQuestPopupViewProgressionAnimationController::AnimateSecondaryRewardAndText(DailyQuestProgressView* row, float delay) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (row == nullptr) return sequence;
    for (KoiRewardHolderView* holder : row->rewardHolders) {
        // The token's holder is left out because its image and amount are animated by the flight
        // itself.
        if (!Usable(holder) || holder == _tokenHolder) continue;
        holder->SetCoinMaterial();
        for (Platform::Engine::Graphic* part :
             {static_cast<Platform::Engine::Graphic*>(holder->GetRewardText()), static_cast<Platform::Engine::Graphic*>(holder->GetRewardImage())}) {
            if (part == nullptr) continue;
            if (RectTransform* rect = RectOf(part)) {
                sequence.Insert(delay, PresentationTweens::AnchoredY(rect, SECONDARY_RISE, 0.35f).SetEase(Tween::Ease::InOutSine));
            }
            // With SECONDARY_DELAY the fade ends at 1.0 + 0.35 = 1.35 s, which equals the delay
            // given to the check icon.
            sequence.Insert(delay, PresentationTweens::GraphicAlpha(part, 0, 0.35f).SetEase(Tween::Ease::InSine));
        }
    }
    return sequence;
}

void DailyQuestPopupViewProgressionAnimationController::StopAllTokenFlyAnimations() {
    for (Tween::Sequence& flight : _runningFlights) flight.Kill();
    _runningFlights.clear();
    // A killed flight no longer reaches its landing callback, which would have ended the trail, so
    // the particles are stopped and cleared here. Both lists end up empty, so a repeated call,
    // such as on destruction after a close, does nothing.
    for (KoiRewardHolderView* holder : _holdersInFlight) {
        if (holder == nullptr) continue;
        holder->PlayParticle(false);
        holder->ClearParticles();
    }
    _holdersInFlight.clear();
}

void DailyQuestPopupViewProgressionAnimationController::PlayTestAnimation() {
    // Valid indices run from 0 to size - 1; with three rows, 3 is ignored, and so is any index
    // while the list is empty.
    if (testIndex < 0 || testIndex >= static_cast<int>(progressViews.size())) return;
    QuestCompleteAnimation(progressViews[static_cast<std::size_t>(testIndex)], {});
}

void DailyQuestPopupViewProgressionAnimationController::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(popupView);
    // Each entry is taken by reference so that the vector itself is rewritten. The sound manager
    // is not remapped and stays shared with the original.
    for (DailyQuestProgressView*& row : progressViews) map.Remap(row);
    map.Remap(mainProgressView);
}

}  // namespace Game
