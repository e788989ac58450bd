#pragma once

#include <memory>

#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
class Sprite;
}  // namespace Platform::Engine

namespace Game {

class IconButtonView;

// The parts the daily gift and streak popups and the gift cards build their templates from.
namespace DailyViewParts {

// A template child of `parent`: anchored at `anchor` (the middle by default), of `size`, at `position`.
Platform::Engine::RectTransform& Child(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 position,
                                       Platform::Engine::Vector2 size, Platform::Engine::Vector2 anchor = {0.5f, 0.5f});

// A rounded rectangle of `size` with corners of `radius`.
std::shared_ptr<Platform::Engine::Sprite> Rounded(Platform::Engine::Vector2 size, float radius);

// The round close button (48 across, the close icon in its middle) as a child of `parent`.
IconButtonView& CloseButton(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 position,
                            Platform::Engine::Vector2 anchor);

}  // namespace DailyViewParts
}  // namespace Game
