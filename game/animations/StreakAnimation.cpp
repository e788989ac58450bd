/*
 * Builds the timed sequences of a streak popup: the end-of-game opening, the menu opening and the
 * two outcomes of its revive panel. Each of these four stores the model, starts the flame on a
 * timer of its own and inserts smaller blocks at fixed times. Several blocks write start values
 * while they are being built, so building one already changes the view. The end-of-game opening
 * also carries state from one step to a later one: the spacing it measures between the first
 * indicators is read again once the check mark is done.
 */
#include "game/animations/StreakAnimation.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;
using Platform::Engine::Color;
using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

constexpr Tween::Ease STREAK_LINEAR = Tween::Ease::Linear;

void SetAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// The 0 for a missing rectangle is harmless to callers, since SetAnchoredY then ignores the same
// null.
float AnchoredY(const RectTransform* rect) { return rect != nullptr ? rect->AnchoredPosition().y : 0.0f; }

void SetAnchoredY(RectTransform* rect, float y) {
    if (rect != nullptr) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

RectTransform* RectOf(const Graphic* graphic) {
    return graphic != nullptr ? graphic->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// A text or image fades in from alpha 0 to the alpha it has now.
Tween::Tweener FadeIn(Graphic* graphic, float seconds) { return PT::GraphicAlphaFrom(graphic, 0, seconds).SetEase(STREAK_LINEAR); }

Tween::Tweener ColorTo(Graphic* graphic, Color to, float seconds) { return PT::GraphicColor(graphic, to, seconds).SetEase(STREAK_LINEAR); }

// The flame plays `state` after `seconds` on the unscaled clock (the popup may open while the game
// is slowed down or paused).
void PlayFlameAfter(Platform::Engine::Animator* animator, const char* state, float seconds) {
    if (animator == nullptr) return;
    const ObjectRef<Platform::Engine::Animator> flame(animator);
    Tween::Sequence wait = Tween::NewSequence();
    wait.AppendInterval(seconds);
    // `state` is kept as a bare pointer until the wait is over, so it must outlive this call; the
    // callers pass string literals. The animator may be gone by then and is checked through its
    // reference. The wait is not returned, so callers cannot stop it.
    wait.AppendCallback([flame, state] {
        if (flame) flame.Get()->Play(state);
    });
    wait.SetUpdate(true);
}

// Takes the tween by value and hands it back, so that a freshly made one can be eased inside a
// single Insert expression.
Tween::Tweener Eased(const AnimationPreset& preset, Tween::Tweener tween) {
    preset.ApplyEase(tween);
    return tween;
}

void Invoke(const BaseAnimationModel::Action& action) { Lanmere::Tandrel::Tools::SafeInvoke(action); }

const StreakIndicatorParts& Indicator(const StreakAnimationModel& model, std::size_t index) {
    // An index past the end gives this shared empty entry, which lives for the whole program, so
    // the returned reference stays valid. Callers then test the single parts for null and need no
    // check of the index.
    static const StreakIndicatorParts none;
    return index < model.dailyStreakIndicatorList.size() ? model.dailyStreakIndicatorList[index] : none;
}

}  // namespace

// Play counters shared by all instances: 0 counts menu openings, 1 end-of-game openings, 2 revives
// and 3 losses. The remainder keeps other kinds inside the array, so 5 counts as 1. A reference is
// returned so that callers can increment it.
int& StreakAnimation::Plays(int kind) {
    static std::array<int, 4> plays{};
    return plays[static_cast<std::size_t>(kind) % plays.size()];
}

void StreakAnimation::StreakAnimationOnStartCallback(const StreakAnimationModel& model) {
    Invoke(model.onStartCallback);
    // Sets up the roll: for a streak of 5 the outgoing text reads 4 and the incoming one 5, which
    // is hidden below until AnimateStreakCount shows it.
    if (model.previousStreakText != nullptr) model.previousStreakText->SetText(std::to_string(model.currentStreak - 1));
    if (model.streakText != nullptr) model.streakText->SetText(std::to_string(model.currentStreak));
    // Fully clear, so the check mark's colour tween fades the circle in while colouring it.
    if (model.dailyStreakIndicator.innerCircle != nullptr) model.dailyStreakIndicator.innerCircle->SetColor({0, 0, 0, 0});
    // Today's mark is drawn in by the check mark.
    SetAlpha(model.dailyStreakIndicator.completedIcon, 0);
    SetAlpha(model.streakText, 0);
    SetAlpha(model.headerText, 0);
}

void StreakAnimation::SetFirstThreeIndicatorsForIncrease(const StreakAnimationModel& model) {
    // AnimateDayIncrease undoes what is set up here and tests the same condition. The two tests
    // must stay equal, or the indicators would be shifted without being moved back, or the other
    // way round.
    if (model.currentStreak != MINIMIZED_VIEW_THRESHOLD || model.dailyStreakIndicatorList.size() < 5) return;
    // The opening reads this delay for its close button and tap text, so this method has to run
    // before those are inserted.
    delayForIncrease = 1.6f;
    RectTransform* first = Indicator(model, 0).positionRt;
    RectTransform* second = Indicator(model, 1).positionRt;
    // Measured while the indicators are still in their own places. Positions 0, 60, 120 and 180
    // give a distance of 60.
    distanceBetweenIndicators = first != nullptr && second != nullptr ? second->LocalPosition().x - first->LocalPosition().x : 0.0f;
    // Each of the first three takes the place of its right neighbour, so 0, 60, 120 become 60,
    // 120, 180. The order matters: going up, the neighbour has not moved yet, while going down
    // would stack all three on the fourth.
    for (std::size_t i = 0; i < 3; ++i) {
        RectTransform* rect = Indicator(model, i).positionRt;
        const RectTransform* next = Indicator(model, i + 1).positionRt;
        if (rect != nullptr && next != nullptr) rect->SetLocalPosition(next->LocalPosition());
    }
    // The fourth and fifth stay hidden until the day increase fades them in.
    for (std::size_t i = 3; i < 5; ++i) {
        if (auto* group = Indicator(model, i).group) group->SetAlpha(0);
    }
}

void StreakAnimation::SetReviveButtonInitialValues(const StreakAnimationModel& model) {
    // AnimateReviveButtonIn fades to fixed alphas and writes no start alpha, so this has to come
    // first or the buttons would be visible before their turn.
    for (const StreakTextButton* button : {&model.reviveButton, &model.closeReviveButton}) {
        SetAlpha(button->backgroundColorImage, 0);
        SetAlpha(button->backgroundImage, 0);
        SetAlpha(button->text, 0);
    }
}

void StreakAnimation::SetOffset(const StreakAnimationModel& model, bool animate) {
    if (model.isRevive || model.currentStreak < DAY_THRESHOLD || model.indicatorParentRt == nullptr) return;
    // The place of the streak within a block of four decides the row's offset. A streak of 10
    // gives 1 and an offset of three steps to the left, 11 gives 2 and two steps, 12 gives 3 and
    // one step. At 13 the remainder is 0.
    const int m = (model.currentStreak - 1) % 4;
    RectTransform* row = model.indicatorParentRt;
    if (m != 0) {
        row->SetAnchoredPosition({-ROW_STEP * static_cast<float>(4 - m), row->AnchoredPosition().y});
    } else if (animate) {
        // With remainder 0 the row stays put on the call without `animate` and slides on the later
        // one. The tween is free-standing, so it is not part of the popup's sequence.
        PT::LocalX(row, -ROW_STEP * 4, 0.65f).SetEase(Tween::Ease::InOutSine);
    }
}

Tween::Tweener StreakAnimation::AnimateHeaderText(const StreakAnimationModel& model) {
    // Outside the menu the header stops at a faint 0.25. In the end-of-game opening it gets there
    // at 0.7 s, and AnimateStreakCount lifts it to 1 from 0.85 s on.
    return PT::GraphicAlpha(model.headerText, model.isMenu ? 1.0f : 0.25f, 0.5f).SetEase(STREAK_LINEAR);
}

Tween::Sequence StreakAnimation::AnimateStreakCount(const StreakAnimationModel& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* streak = RectOf(model.streakText);
    RectTransform* previous = RectOf(model.previousStreakText);
    // Written when the roll starts and not during the build: the new number waits, clear, 20 units
    // below its place.
    sequence.InsertCallback(0, [streak, text = ObjectRef<Platform::Engine::Text>(model.streakText)] {
        SetAnchoredY(streak, -20);
        if (text) SetAlpha(text.Get(), 0);
    });
    // The old number leaves upwards between 0.5 and 0.75 s, and the new one rises into the place
    // it left by 1.0 s, so the two do not overlap.
    sequence.Insert(0.5f, PT::AnchoredY(previous, 20, 0.25f));
    sequence.Insert(0.5f, PT::GraphicAlpha(model.previousStreakText, 0, 0.25f));
    sequence.Insert(0.75f, PT::AnchoredY(streak, 0, 0.25f));
    sequence.Insert(0.75f, PT::GraphicAlpha(model.streakText, 1, 0.25f));
    sequence.Insert(0.75f, PT::GraphicAlpha(model.headerText, 1, 0.15f));
    sequence.InsertCallback(1.0f, [] {});   // the roll lasts 1 s
    return sequence;
}

// The roll where the streak text leaves by `leave` (-20 down, 20 up) and the previous text comes in
// from the other side.
namespace {

Tween::Sequence RollAway(const StreakAnimationModel& model, float leave) {
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* streak = RectOf(model.streakText);
    RectTransform* previous = RectOf(model.previousStreakText);
    const ObjectRef<Platform::Engine::Text> streakText(model.streakText);
    sequence.InsertCallback(0, [streak, previous, streakText, leave] {
        SetAnchoredY(streak, 0);
        if (streakText) SetAlpha(streakText.Get(), 0);
        // The incoming text starts on the side opposite to `leave`: with -20 it waits at 20 and
        // drops to 0 in the first quarter second.
        SetAnchoredY(previous, -leave);
    });
    sequence.Insert(0, PT::AnchoredY(previous, 0, 0.25f));
    sequence.Insert(0, PT::GraphicAlpha(model.previousStreakText, 1, 0.25f));
    sequence.Insert(0.25f, PT::AnchoredY(streak, leave, 0.25f));
    sequence.Insert(0.25f, PT::GraphicAlpha(model.streakText, 0, 0.25f));
    sequence.Insert(0.25f, PT::GraphicAlpha(model.headerText, 1, 0.15f));
    return sequence;
}

}  // namespace

Tween::Sequence StreakAnimation::AnimateStreakCountDown(const StreakAnimationModel& model) {
    // In the roll away this text holds the number that comes in, not the one that leaves: 0 in the
    // menu, 1 elsewhere.
    if (model.previousStreakText != nullptr) model.previousStreakText->SetText(model.isMenu ? "0" : "1");
    return RollAway(model, -20);
}

Tween::Sequence StreakAnimation::AnimateStreakCountUp(const StreakAnimationModel& model) {
    // The incoming number is one higher, so a streak of 5 rolls to 6.
    if (model.previousStreakText != nullptr) model.previousStreakText->SetText(std::to_string(model.currentStreak + 1));
    return RollAway(model, 20);
}

Tween::Sequence StreakAnimation::AnimateCheckMark(const StreakAnimationModel& model) {
    const StreakIndicatorParts& today = model.dailyStreakIndicator;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.InsertCallback(0, [sound = model.checkSound] { Invoke(sound); });
    sequence.Insert(0, ColorTo(today.innerCircle, model.targetColor, 0.3f));
    sequence.Insert(0, ColorTo(today.outerCircle, model.targetColor, 0.3f));
    // The circles swell until 0.7 s and shrink back to 1 from 0.72 to 0.92 s. The small gap keeps
    // two tweens from writing the same scale at once.
    sequence.Insert(0, Eased(model.animationPreset, PT::UniformScale(today.circleGroupRt, 1.09f, 0.7f)));
    sequence.Insert(0, Eased(model.animationPreset, PT::UniformScale(today.outerCircleRt, 1.01f, 0.7f)));
    RectTransform* icon = RectOf(today.completedIcon);
    if (icon != nullptr) {
        // From 0.75 to the scale it has now, written when the step starts.
        const Vector3 scale = icon->LocalScale();
        const ObjectRef<RectTransform> iconRef(icon);
        sequence.InsertCallback(0.2f, [iconRef] {
            if (iconRef) iconRef.Get()->SetLocalScale({0.75f, 0.75f, 0.75f});
        });
        sequence.Insert(0.2f, PT::LocalScale(icon, scale, 0.75f).SetEase(Tween::Ease::OutCubic));
    }
    // The last step to finish, at 0.2 + 0.75 = 0.95 s; a completion callback on this sequence
    // fires then.
    sequence.Insert(0.2f, PT::GraphicAlpha(today.completedIcon, 1, 0.75f).SetEase(STREAK_LINEAR));
    sequence.Insert(0.72f, PT::UniformScale(today.circleGroupRt, 1, 0.2f).SetEase(Tween::Ease::InQuad));
    sequence.Insert(0.72f, PT::UniformScale(today.outerCircleRt, 1, 0.2f).SetEase(Tween::Ease::InQuad));
    return sequence;
}

// Takes the indicator as an argument because the restored day need not be today's. The cross fades
// out by 0.3 s and the check comes in from 0.25 to 0.55 s, so they overlap briefly.
Tween::Sequence StreakAnimation::AnimateCheckMarkRestore(const StreakAnimationModel& model, const StreakIndicatorParts& indicator) {
    if (indicator.completedIcon != nullptr) {
        // The object has to be active for its fade to show; clearing it straight away keeps it
        // from appearing before its turn.
        indicator.completedIcon->GetGameObject().SetActive(true);
        SetAlpha(indicator.completedIcon, 0);
    }
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.InsertCallback(0, [sound = model.checkSound] { Invoke(sound); });
    sequence.Insert(0, PT::GraphicAlpha(indicator.crossIcon, 0, 0.3f).SetEase(STREAK_LINEAR));
    sequence.Insert(0, ColorTo(indicator.innerCircle, model.targetColor, 0.3f));
    sequence.Insert(0, ColorTo(indicator.outerCircle, model.targetColor, 0.3f));
    sequence.Insert(0, ColorTo(indicator.dayText, model.targetColor, 0.3f));
    sequence.Insert(0.25f, PT::GraphicAlpha(indicator.completedIcon, 1, 0.3f).SetEase(STREAK_LINEAR));
    return sequence;
}

Tween::Sequence StreakAnimation::AnimateDailyStreakProgressView(const StreakAnimationModel& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* rect = model.dailyStreakProgressRt;
    // The present y and alpha are taken as the resting values, so the view must be at rest when
    // this is built. At y 40 it is written to 25 at once and slides back to 40 over 1 s.
    const float y = AnchoredY(rect);
    SetAnchoredY(rect, y - 15);
    sequence.Insert(0, Eased(model.animationPreset, PT::AnchoredY(rect, y, 1)));
    if (model.dailyStreakProgressCg != nullptr) {
        const float alpha = model.dailyStreakProgressCg->Alpha();
        model.dailyStreakProgressCg->SetAlpha(0);
        sequence.Insert(0, PT::GroupAlpha(model.dailyStreakProgressCg, alpha, 0.25f).SetEase(STREAK_LINEAR));
    }
    return sequence;
}

Tween::Sequence StreakAnimation::AnimateTapToClaimText(const StreakAnimationModel& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    Platform::Engine::Text* text = model.tapToContinueText;
    if (text != nullptr) {
        // Made active during the build but clear, because the end-of-game opening switches this
        // object off before it builds the sequence.
        text->GetGameObject().SetActive(true);
        SetAlpha(text, 0);
    }
    sequence.Insert(0, PT::GraphicAlpha(text, 1, 0.5f).SetEase(STREAK_LINEAR));
    return sequence;
}

Tween::Sequence StreakAnimation::AnimateCloseButton(std::shared_ptr<StreakAnimationModel> model) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, AnimatePanelCloseButtonAppear(std::move(model)));
    return sequence;
}

Tween::Sequence StreakAnimation::AnimateReviveButtonIn(const StreakAnimationModel& model, const StreakTextButton& button) {
    Tween::Sequence sequence = Tween::NewSequence();
    // The button is lowered by 15 during the build, however late its sequence is inserted, so it
    // must already be clear; SetReviveButtonInitialValues sees to that.
    const float y = AnchoredY(button.rect);
    SetAnchoredY(button.rect, y - 15);
    sequence.Insert(0, Eased(model.buttonInPreset, PT::AnchoredY(button.rect, y, 1)));
    sequence.Insert(0, PT::GraphicAlpha(button.backgroundImage, 1, 0.25f).SetEase(STREAK_LINEAR));
    // The colour layer is raised to just 0.01, so it stays practically invisible while the
    // background image and the text become opaque.
    sequence.Insert(0, PT::GraphicAlpha(button.backgroundColorImage, 0.01f, 0.25f).SetEase(STREAK_LINEAR));
    sequence.Insert(0, PT::GraphicAlpha(button.text, 1, 0.5f).SetEase(STREAK_LINEAR));
    return sequence;
}

Tween::Sequence StreakAnimation::AnimateReviveButtonsIn(const StreakAnimationModel& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, AnimateReviveButtonIn(model, model.reviveButton));
    // The close button follows the revive button by 0.25 s, both with the same block.
    sequence.Insert(0.25f, AnimateReviveButtonIn(model, model.closeReviveButton));
    return sequence;
}

Tween::Sequence StreakAnimation::AnimateRevivePanelOut(std::shared_ptr<StreakAnimationModel> model) {
    if (model->closePanelObject != nullptr) model->closePanelObject->SetActive(true);
    Tween::Sequence sequence = Tween::NewSequence();
    // In the menu the popup goes on with its close button, elsewhere with the tap text. It is
    // built here although it plays at 0.3 s, so the tap text's object is active from now on.
    Tween::Sequence followUp = model->isMenu ? AnimateCloseButton(model) : AnimateTapToClaimText(*model);
    if (model->revivePanelCg != nullptr) {
        const ObjectRef<Platform::Engine::CanvasGroup> panel(model->revivePanelCg);
        // The panel's object is switched off after the fade, and not before, so that the fade can
        // be seen. It ends at 0.25 s, just before the follow-up starts.
        sequence.Insert(0, PT::GroupAlpha(model->revivePanelCg, 0, 0.25f).SetEase(STREAK_LINEAR).OnComplete([panel] {
            if (panel) panel.Get()->GetGameObject().SetActive(false);
        }));
    }
    sequence.Insert(0.3f, followUp);
    // Reports when the follow-up starts, not when it ends, and also when there is no panel to
    // fade.
    sequence.InsertCallback(0.3f, [done = model->onRevivePanelOutComplete] {
        if (done) done();
    });
    return sequence;
}

void StreakAnimation::AnimateDayIncrease(const StreakAnimationModel& model) {
    if (model.currentStreak != MINIMIZED_VIEW_THRESHOLD || model.dailyStreakIndicatorList.size() < 5) return;
    // Needs SetFirstThreeIndicatorsForIncrease to have run on this object, or on the one it was
    // copied from, with the indicators still in their shifted places.
    const float d = distanceBetweenIndicators;
    Tween::Sequence sequence = Tween::NewSequence();
    for (std::size_t i = 0; i < 3; ++i) {
        RectTransform* rect = Indicator(model, i).positionRt;
        if (rect == nullptr) continue;
        // Moves the first three back to their own places: with a distance of 60 the positions 60,
        // 120, 180 go to 0, 60, 120.
        sequence.Insert(0, PT::LocalX(rect, rect->LocalPosition().x - d, 0.65f).SetEase(Tween::Ease::InOutSine));
    }
    for (std::size_t i = 3; i < 5; ++i) {
        RectTransform* rect = Indicator(model, i).positionRt;
        if (rect == nullptr) continue;
        const Vector3 at = rect->LocalPosition();
        // The fourth and fifth rise into place from a third of the distance below, 20 units for a
        // distance of 60. They are still clear here, so the jump is not seen.
        rect->SetLocalPosition({at.x, at.y - d / 3, at.z});
        sequence.Insert(0, PT::LocalY(rect, at.y, 0.65f));
    }
    // The fifth fades in before the fourth, at 0.15 against 0.3 s. The sequence is not returned
    // and runs on by itself.
    sequence.Insert(0.15f, PT::GroupAlpha(Indicator(model, 4).group, 1, 0.5f).SetEase(STREAK_LINEAR));
    sequence.Insert(0.3f, PT::GroupAlpha(Indicator(model, 3).group, 1, 0.5f).SetEase(STREAK_LINEAR));
}

Tween::Sequence StreakAnimation::AnimateStreakPopupEndgameOpening(std::shared_ptr<StreakAnimationModel> model) {
    ++Plays(1);
    SetModel(model);
    const StreakAnimationModel& m = *model;
    StreakAnimationOnStartCallback(m);
    // The two set-ups exclude each other: a revive keeps the indicators in place and readies its
    // buttons instead.
    if (!m.isRevive) {
        SetFirstThreeIndicatorsForIncrease(m);
    } else {
        SetReviveButtonInitialValues(m);
    }
    PlayFlameAfter(m.streakFlameAnimator, "FlameOpening", 0.01f);
    if (m.tapToContinueText != nullptr) m.tapToContinueText->GetGameObject().SetActive(false);
    // Places the row at once for the streaks that need a fixed offset. The slide at a full block
    // of four waits for the second call, after the check mark.
    SetOffset(m, false);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.InsertCallback(0, [sound = m.popupOpenSound] { Invoke(sound); });
    sequence.Insert(0, AnimateFadePanelIn(model, STREAK_LINEAR));
    sequence.Insert(0.1f, AnimateStreakCount(m));
    sequence.Insert(0.2f, AnimateHeaderText(m));
    sequence.Insert(0.2f, PT::GraphicAlpha(m.previousStreakText, 1, 0.5f).SetEase(STREAK_LINEAR));
    // The roll inserted at 0.1 s is over at 1.1 s, so the texts and the progress view come in once
    // the number has settled.
    sequence.Insert(1.3f, FadeIn(m.descriptionText, 0.75f));
    sequence.Insert(1.3f, FadeIn(m.longestStreakText, 0.75f));
    sequence.Insert(1.3f, FadeIn(m.longestStreakValueText, 0.75f));
    sequence.Insert(1.3f, AnimateDailyStreakProgressView(m));
    Tween::Sequence check = AnimateCheckMark(m);
    // The day increase reads this opening's distance and delay when the mark ends: it runs on a copy
    // of the animation, which the caller need not keep.
    check.OnComplete([self = *this, model]() mutable {
        self.AnimateDayIncrease(*model);
        self.SetOffset(*model, true);
    });
    // The mark lasts 0.95 s, so the day increase begins at about 2.55 s.
    sequence.Insert(1.6f, check);
    if (!m.isRevive) {
        // At the threshold streak the delay is 1.6 s, so the close button comes together with the
        // mark and the tap text at 3.6 s.
        sequence.Insert(delayForIncrease, AnimateCloseButton(model));
        sequence.Insert(delayForIncrease + 2, AnimateTapToClaimText(m));
    } else {
        // The third indicator pulses to 1.2 and is back at 1 by 2.2 s. The revive button comes in
        // at 1.75 s, while the indicator is still shrinking.
        RectTransform* pulse = Indicator(m, 2).positionRt;
        sequence.Insert(1.35f, PT::UniformScale(pulse, 1.2f, 0.35f).SetEase(Tween::Ease::InOutSine));
        sequence.Insert(1.7f, PT::UniformScale(pulse, 1, 0.5f).SetEase(Tween::Ease::InOutSine));
        sequence.Insert(1.75f, AnimateReviveButtonsIn(m));
    }
    return sequence;
}

Tween::Sequence StreakAnimation::AnimateStreakPopupMenuOpening(std::shared_ptr<StreakAnimationModel> model) {
    ++Plays(0);
    SetModel(model);
    const StreakAnimationModel& m = *model;
    // This opening does not run StreakAnimationOnStartCallback: the model's start action is not
    // called and the number texts keep what they hold. A streak waiting for its revive shows the
    // flame already out.
    PlayFlameAfter(m.streakFlameAnimator, m.isRevive ? "ShutIdle" : "FlameIdle", 0.01f);
    if (m.isRevive) SetReviveButtonInitialValues(m);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, AnimateFadePanelIn(model, STREAK_LINEAR));
    sequence.Insert(0.05f, FadeIn(m.streakImage, 1));
    sequence.Insert(0.05f, AnimateTextFadeIn(m.streakText, 0));
    sequence.Insert(0.05f, AnimateTextFadeIn(m.headerText, 0));
    sequence.Insert(0.2f, AnimateHeaderText(m));
    sequence.Insert(0.3f, FadeIn(m.descriptionText, 0.75f));
    sequence.Insert(0.3f, FadeIn(m.longestStreakText, 0.75f));
    sequence.Insert(0.3f, FadeIn(m.longestStreakValueText, 0.75f));
    sequence.Insert(0.3f, AnimateDailyStreakProgressView(m));
    // With a revive on offer the close button is held back; AnimateRevivePanelOut brings it in
    // later, once the offer is settled.
    if (m.isRevive) {
        sequence.Insert(0.75f, AnimateReviveButtonsIn(m));
    } else {
        sequence.Insert(0.75f, AnimatePanelCloseButtonAppear(model));
    }
    return sequence;
}

void StreakAnimation::AnimateStageRevive(std::shared_ptr<StreakAnimationModel> model) {
    ++Plays(2);
    SetModel(model);
    const StreakAnimationModel& m = *model;
    PlayFlameAfter(m.streakFlameAnimator, "FlameOpening", 0.1f);
    // Picks the second indicator when the streak has just become three, or when it is 2 in the
    // menu, and the third otherwise: a streak of 2 outside the menu, without the flag, gives index
    // 2. A list too short for the index gives empty parts.
    const std::size_t index = m.isStreakJustThree || (m.currentStreak == 2 && m.isMenu) ? 1 : 2;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0.1f, AnimateCheckMarkRestore(m, Indicator(m, index)));
    // The restored mark ends at 0.1 + 0.55 = 0.65 s, so the panel starts to fade just before that.
    // The completion action comes at 0.5 + 0.3 = 0.8 s; as no sequence is returned, it is how the
    // caller learns of the progress.
    sequence.Insert(0.5f, AnimateRevivePanelOut(model));
}

void StreakAnimation::AnimateStageLost(std::shared_ptr<StreakAnimationModel> model) {
    ++Plays(3);
    SetModel(model);
    const StreakAnimationModel& m = *model;
    PlayFlameAfter(m.streakFlameAnimator, "FlameShut", 0.1f);
    Tween::Sequence sequence = Tween::NewSequence();
    // The number rolls back between 0.1 and 0.6 s while the panel starts to leave at 0.5 s. What
    // follows is the same as after a revive, with the same completion action at 0.8 s.
    sequence.Insert(0.1f, AnimateStreakCountDown(m));
    sequence.Insert(0.5f, AnimateRevivePanelOut(model));
}

}  // namespace Game
