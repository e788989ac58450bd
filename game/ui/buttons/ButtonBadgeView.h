#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class NotificationBellView;
struct ButtonBadgeViewData;

// The count badge in a corner of a menu feature button: a coloured background with a faint white
// stroke and a text, optionally with a bell. Initialize colours it from its owner's record and,
// when asked, anchors it at the button's upper left (mirrored, so its art faces inwards) or upper
// right corner. Mirroring flips the badge's x scale (the rectangles turn only about z); the text is
// not flipped back, so a left badge's template keeps its text under a child of its own scale -1 when
// the text must read. The parts are set by the template; copies remap them.
class ButtonBadgeView final : public Platform::Engine::Cloneable<ButtonBadgeView> {
public:
    static constexpr float POSITION_X = 34.0f;
    static constexpr float POSITION_Y = 34.0f;
    static constexpr float STROKE_ALPHA = 0.2f;
    static constexpr float TEXT_PADDING = 16.0f;
    static constexpr float POP_DELAY = 0.9f;

    void Initialize(const ButtonBadgeViewData& data, bool isLeftSide, bool handlePosition);
    // The badge pop, 0.9 s from now.
    Platform::Tween::Sequence AnimateButtonBadge();
    // Sets the text and widens the badge to the text's preferred width plus 16, height unchanged.
    void SetTextWithDynamicBackground(const std::string& text);

    Platform::Engine::Image* BgImage() const { return bgImage; }
    Platform::Engine::Text* Text() const { return text; }
    Platform::Engine::RectTransform* BadgeRectTransform() const { return badgeRectTransform; }
    Platform::Engine::Image* StrokeImage() const { return strokeImage; }
    NotificationBellView* GetNotificationBellView() const { return notificationBellView; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* bgImage = nullptr;
    Platform::Engine::Image* strokeImage = nullptr;
    Platform::Engine::Text* text = nullptr;
    Platform::Tween::EaseFunction animationCurve;
    Platform::Engine::RectTransform* badgeRectTransform = nullptr;
    NotificationBellView* notificationBellView = nullptr;   // none on most badges
};

}  // namespace Game
