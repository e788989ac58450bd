/*
 * Builds template objects in two ways: with a fixed size around one anchor point, or spanning a
 * range of the parent between two anchors. Anchored is the base of the first and Place of the
 * second; the text and image helpers add a component to the same object and set its look. The
 * functions return a reference to what they made or changed, so a caller can go on configuring it.
 */
#include "game/ui/layout/TemplateLayout.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::TemplateLayout {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

GameObject& TemplateChild(GameObject& parent, std::string name) {
    GameObject& child = GameObject::CreateTemplate(std::move(name));
    child.SetParent(&parent);
    return child;
}

RectTransform& Anchored(GameObject& parent, std::string name, Vector2 position, Vector2 size, Vector2 anchor) {
    auto& rect = TemplateChild(parent, std::move(name)).AddComponent<RectTransform>();
    // Equal minimum and maximum anchors give the rectangle no span of its own, so the size delta
    // below is its full size.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Centred(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    return Anchored(parent, std::move(name), position, size, {0.5f, 0.5f});
}

Platform::Engine::Text& CentredText(GameObject& parent, std::string name, Vector2 position, Vector2 size, int fontSize,
                                    Platform::Engine::TextAnchor alignment) {
    auto& text = Centred(parent, std::move(name), position, size).GetGameObject().AddComponent<Platform::Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetColor({1, 1, 1, 1});
    // With raycasts off, a touch on the label reaches whatever lies behind it, such as the button
    // it names.
    text.SetRaycastTarget(false);
    return text;
}

RectTransform& Stretch(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    // With the anchors at the parent's corners the size delta is a difference from the parent's
    // size, so zero means equally large, also after the parent is resized.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

RectTransform& Place(GameObject& object, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&parent);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0, 0});
    return rect;
}

Platform::Engine::Image& AddImage(GameObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                                  Platform::Engine::Color color) {
    // Created without a parent; Place attaches it once it has its rectangle.
    auto& object = GameObject::CreateTemplate(std::move(name));
    Place(object, parent, anchorMin, anchorMax);
    auto& image = object.AddComponent<Platform::Engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// Unlike AddImage and CentredText, this leaves the raycast setting at the component's default;
// switch it off on the returned label if touches should pass through.
Platform::Engine::Text& AddText(GameObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax,
                                std::string text, int size) {
    auto& object = GameObject::CreateTemplate(std::move(name));
    Place(object, parent, anchorMin, anchorMax);
    auto& label = object.AddComponent<Platform::Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    label.SetColor({1, 1, 1, 1});
    return label;
}

}  // namespace Game::TemplateLayout
