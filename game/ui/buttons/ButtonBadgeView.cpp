/*
 * Colours, places, resizes and pops a button's badge. Initialize places and mirrors the rectangle
 * of the badge's own object, while the pop and the resizing work on badgeRectTransform, which the
 * template sets. Missing images or text are skipped in colouring.
 */
#include "game/ui/buttons/ButtonBadgeView.h"

#include <cmath>

#include "game/animations/BadgeAnimation.h"
#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/NotificationBellView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {

void ButtonBadgeView::Initialize(const ButtonBadgeViewData& data, bool isLeftSide, bool handlePosition) {
    using Platform::Engine::Color;
    if (bgImage != nullptr) bgImage->SetColor(data.bgColor);
    if (text != nullptr) {
        text->SetColor(data.textColor);
        text->SetText(data.badgeText);
    }
    if (strokeImage != nullptr) strokeImage->SetColor(Color{1, 1, 1, STROKE_ALPHA});

    auto* rect = GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    if (rect == nullptr) return;
    // Without handlePosition the template's position stays, but the mirroring below still applies.
    if (handlePosition) rect->SetAnchoredPosition({isLeftSide ? -POSITION_X : POSITION_X, POSITION_Y});
    auto scale = rect->LocalScale();
    // Taking the absolute value first makes repeated calls harmless: a left badge already at -1
    // stays at -1, where a plain negation would turn it back to 1.
    scale.x = isLeftSide ? -std::fabs(scale.x) : std::fabs(scale.x);
    rect->SetLocalScale(scale);
    rect->SetLocalRotationZ(0);
}

Platform::Tween::Sequence ButtonBadgeView::AnimateButtonBadge() {
    BadgeAnimationModel model;
    model.badgeRt = badgeRectTransform;
    // The badge's own rectangle also serves as the animation's parent.
    model.parentRt = badgeRectTransform;
    model.badgeBg = bgImage;
    model.badgeStroke = strokeImage;
    model.badgeText = text;
    model.animationCurve = animationCurve;
    model.delay = POP_DELAY;
    return BadgeAnimation::AnimateButtonBadge(model);
}

void ButtonBadgeView::SetTextWithDynamicBackground(const std::string& value) {
    // The text goes in before PreferredWidth is read, so the new value is measured: a preferred
    // width of 20 gives a badge 36 wide, and a badge without a text gets 16.
    if (text != nullptr) text->SetText(value);
    if (badgeRectTransform == nullptr) return;
    badgeRectTransform->SetSizeDelta({text != nullptr ? text->PreferredWidth() + TEXT_PADDING : TEXT_PADDING, badgeRectTransform->SizeDelta().y});
}

void ButtonBadgeView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(bgImage);
    map.Remap(strokeImage);
    map.Remap(text);
    map.Remap(badgeRectTransform);
    map.Remap(notificationBellView);
}

}  // namespace Game
