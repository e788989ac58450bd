/*
 * Builds the bell badge's appearance and its idle swing. AnimateBellBadgeAppear prepares and
 * animates the badge, then nests BellAppearSequence, which does the same for the bell; BellSwing
 * serves both that sequence and the idle. Start values are written while the sequences are built,
 * and the tweens written here hold ObjectRefs that they test before they touch a rectangle.
 */
#include "game/animations/NotificationBellAnimation.h"

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/BaseAnimation.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/GraphicFade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
namespace Tween = Platform::Tween;

void ClearBellGraphic(Platform::Engine::Graphic* graphic) {
    // Null is accepted, so callers pass optional graphics unchecked.
    if (graphic != nullptr) graphic->SetColor(ColorHelper::SetAlpha01(graphic->GetColor(), 0));
}

Tween::Tweener BellSwing(const NotificationBellAnimationModel& model) {
    const ObjectRef<RectTransform> bell(model.bellView.bellRt);
    // The starting angle is read when the tween is built, not when it plays; without a bell it is
    // 0 and the tween runs without writing anything.
    const float start = bell ? bell.Get()->LocalRotationZ() : 0.0f;
    Tween::Tweener swing = Tween::Value<float>(0, 1, NotificationBellAnimation::BELL_SWING_SECONDS,
                                               [bell, start](const float& t) {
                                                   // The value t is a share of the way from the
                                                   // starting angle to 15 degrees: from 5 degrees, t =
                                                   // 0.5 gives 5 + 10 * 0.5 = 10. A curve that ends at
                                                   // 0 therefore brings the bell back to its starting
                                                   // angle.
                                                   if (bell)
                                                       bell.Get()->SetLocalRotationZ(
                                                           start + (NotificationBellAnimation::BELL_SWING_DEGREES - start) * t);
                                               });
    // The curve gives the swing and where it ends; without one the bell leans over evenly.
    if (model.bellView.bellAnimationCurve) swing.SetEase(model.bellView.bellAnimationCurve);
    else swing.SetEase(Tween::Ease::Linear);
    return swing;
}

}  // namespace

Tween::Sequence NotificationBellAnimation::AnimateBellBadgeAppear(const NotificationBellAnimationModel& model) {
    // Records the request itself, whether or not the sequence is ever played.
    if (AnimationRecording::IsOn()) Requests().push_back(Kind::Appear);
    Tween::Sequence sequence = Tween::NewSequence();
    const ObjectRef<RectTransform> badge(model.badgeRt);
    if (badge) {
        // The badge grows from its lower left corner, where it stays on screen.
        BaseAnimation::SetPivotPreservePosition(badge.Get(), {0, 0});
        badge.Get()->GetGameObject().SetActive(true);
        // Applied at once, so the badge is already small when it becomes active and does not flash
        // at full size before the first step.
        badge.Get()->SetLocalScale({BADGE_START_SCALE, BADGE_START_SCALE, 1});
        sequence.Insert(0, Tween::Value<float>(BADGE_START_SCALE, 1, BADGE_SCALE_SECONDS, [badge](const float& scale) {
                               if (badge) badge.Get()->SetLocalScale({scale, scale, 1});
                           }).SetEase(model.badgeAppearPreset.ease));
    }
    ClearBellGraphic(model.badgeImage);
    ClearBellGraphic(model.badgeBorder);
    ClearBellGraphic(model.badgeText);
    if (model.badgeImage != nullptr) sequence.Insert(0, GraphicFade::To(model.badgeImage, 1, BADGE_FADE_SECONDS));
    if (model.badgeBorder != nullptr)
        sequence.Insert(0, GraphicFade::To(model.badgeBorder, BORDER_ALPHA, BADGE_FADE_SECONDS));
    // The bell's delay lies inside the nested sequence, which is why it goes in at 0; with a bell
    // the swing ends last, at 0.12 + 1 = 1.12 s.
    sequence.Insert(0, BellAppearSequence(model, BELL_DELAY));
    return sequence;
}

Tween::Sequence NotificationBellAnimation::BellAppearSequence(const NotificationBellAnimationModel& model, float delay) {
    Tween::Sequence sequence = Tween::NewSequence();
    const ObjectRef<RectTransform> bell(model.bellView.bellRt);
    // Cleared outside the tweens, so the bell stays invisible during the delay too.
    ClearBellGraphic(model.bellView.bellImage);
    if (bell) {
        const Vector2 place = bell.Get()->AnchoredPosition();
        bell.Get()->SetAnchoredPosition({place.x, place.y - 1});
        // The getter falls back to a zero vector, so the tween can still ask for a position after
        // the bell is gone.
        sequence.Insert(delay, Tween::To<Vector2>([bell] { return bell ? bell.Get()->AnchoredPosition() : Vector2{}; },
                                                  [bell](const Vector2& position) {
                                                      if (bell) bell.Get()->SetAnchoredPosition(position);
                                                  },
                                                  Vector2{0, 0}, BELL_DROP_SECONDS)
                                   .SetEase(model.badgeAppearPreset.ease));
        sequence.Insert(delay, BellSwing(model));
    }
    if (model.bellView.bellImage != nullptr)
        sequence.Insert(delay, GraphicFade::To(model.bellView.bellImage, 1, BADGE_FADE_SECONDS));
    return sequence;
}

Tween::Tweener NotificationBellAnimation::AnimateBellBadgeIdle(const NotificationBellAnimationModel& model) {
    if (AnimationRecording::IsOn()) Requests().push_back(Kind::Idle);
    // Starts from the bell's angle at this call, so an idle requested while the bell leans begins
    // from that lean.
    return BellSwing(model);
}

}  // namespace Game
