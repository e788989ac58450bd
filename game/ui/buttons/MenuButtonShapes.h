#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BaseDoubleIconButtonView;
class BaseEventProgressButtonView;
class ButtonBadgeView;
class ButtonLockView;

// The shapes the menu's feature buttons are built of, as each button's binder builds its view into
// the menu's button template (laid out on the 390 x 844 reference screen). Round buttons are circles
// in their background colour with a back and a front icon; the ring buttons add their ring and
// holder, the badge buttons a hidden badge, the daily buttons a lock.
namespace MenuButtonShapes {

inline constexpr float ROUND_BUTTON_SIZE = 56;
// The left column's buttons hang from its top-left corner, the right column's from its top-right.
inline constexpr Platform::Engine::Vector2 LEFT_COLUMN_CORNER{0, 1};
inline constexpr Platform::Engine::Vector2 RIGHT_COLUMN_CORNER{1, 1};

// A square rectangle of that size anchored (and pivoted) at the anchor, at the position from it.
Platform::Engine::RectTransform& AnchoredSquare(Platform::Engine::GameObject& object, Platform::Engine::Vector2 anchor,
                                                Platform::Engine::Vector2 position, float size);

// The count badge at the button's upper corner, hidden.
ButtonBadgeView& CountBadge(Platform::Engine::GameObject& button);

// The lock over the daily buttons: its background, halo and lock picture.
ButtonLockView& LockOver(Platform::Engine::GameObject& button);

// The ring and the holder of the progress buttons: the ring over the circle, and under the icon a
// small group with its circle, check and counter, transparent until the view shows it.
struct Holder {
    Platform::Engine::Image* ring = nullptr;
    Platform::Engine::CanvasGroup* group = nullptr;
    Platform::Engine::Image* circle = nullptr;
    Platform::Engine::Image* check = nullptr;
    Platform::Engine::Text* counter = nullptr;
};
Holder RingAndHolder(Platform::Engine::GameObject& button);

// A staged event's button: its ring, holder and badge.
void EventProgressParts(BaseEventProgressButtonView& view);

// The round button's object under the parent: its square rectangle at the anchor and position.
Platform::Engine::GameObject& RoundButtonObject(Platform::Engine::GameObject& parent, const char* name,
                                                Platform::Engine::Vector2 anchor, Platform::Engine::Vector2 position);
// The round button's parts on its view: the circle taking the taps in its background colour, the
// back icon (its ring or frame) and the front pictogram, the named icon.
void FillRoundButton(BaseDoubleIconButtonView& view, const char* icon);

// A round feature button of that view type.
template <class TView>
TView& RoundButton(Platform::Engine::GameObject& parent, const char* name, const char* icon, Platform::Engine::Vector2 anchor,
                   Platform::Engine::Vector2 position) {
    Platform::Engine::GameObject& object = RoundButtonObject(parent, name, anchor, position);
    auto& view = object.AddComponent<TView>();
    FillRoundButton(view, icon);
    return view;
}

}  // namespace MenuButtonShapes

}  // namespace Game
