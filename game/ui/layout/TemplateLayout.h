#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/TextLayout.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The small steps every template built in code is made of: a named child object, a rectangle that
// fills its parent or spans given anchors, an image or a text label on such a rectangle. Objects
// made here are templates (never awoken, outside every scene) until something copies them.
namespace TemplateLayout {

// A new template object of that name under `parent`.
Platform::Engine::GameObject& TemplateChild(Platform::Engine::GameObject& parent, std::string name);
// The rectangle made to fill its parent: anchors at the corners, no size difference, no offset.
Platform::Engine::RectTransform& Stretch(Platform::Engine::RectTransform& rect);
// A rectangle on `object` under `parent`, spanning the anchors with no size difference.
Platform::Engine::RectTransform& Place(Platform::Engine::GameObject& object, Platform::Engine::GameObject& parent,
                                       Platform::Engine::Vector2 anchorMin, Platform::Engine::Vector2 anchorMax);
// A template child of `parent` with a rectangle of that size, anchored at the point `anchor` of the
// parent and placed at `position` from it.
Platform::Engine::RectTransform& Anchored(Platform::Engine::GameObject& parent, std::string name,
                                          Platform::Engine::Vector2 position, Platform::Engine::Vector2 size,
                                          Platform::Engine::Vector2 anchor);
// A template child of `parent` with a rectangle of that size, anchored at the parent's centre and
// placed at `position` from it.
Platform::Engine::RectTransform& Centred(Platform::Engine::GameObject& parent, std::string name,
                                         Platform::Engine::Vector2 position, Platform::Engine::Vector2 size);
// A template child of `parent` placed as Centred, showing white text of that font size, aligned as
// asked (centred unless said), that takes no touches.
Platform::Engine::Text& CentredText(Platform::Engine::GameObject& parent, std::string name, Platform::Engine::Vector2 position,
                                    Platform::Engine::Vector2 size, int fontSize,
                                    Platform::Engine::TextAnchor alignment = Platform::Engine::TextAnchor::MiddleCenter);
// A template child of `parent`, placed on the anchors, showing an image of that colour that takes
// no touches.
Platform::Engine::Image& AddImage(Platform::Engine::GameObject& parent, std::string name,
                                  Platform::Engine::Vector2 anchorMin, Platform::Engine::Vector2 anchorMax,
                                  Platform::Engine::Color color);
// A template child of `parent`, placed on the anchors, showing the text in white at that font size,
// centred.
Platform::Engine::Text& AddText(Platform::Engine::GameObject& parent, std::string name,
                                Platform::Engine::Vector2 anchorMin, Platform::Engine::Vector2 anchorMax,
                                std::string text, int size);

}  // namespace TemplateLayout

}  // namespace Game
