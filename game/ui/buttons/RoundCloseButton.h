#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Game {

class IconButtonView;

// A popup's round close button built in a template: 44 units square, centred at `position` in
// `parent`, taking touches on its whole square (an almost transparent background), with a clear
// round background and the cross in `iconColor`; hidden until the popup shows it.
IconButtonView& MakeRoundCloseButton(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 position,
                                     Platform::Engine::Color iconColor);

}  // namespace Game
