/*
 * Builds the template objects of the consent views and finds them again by name. Each builder adds
 * to a simpler one: a panel is a box with an image, and a button is a panel with a click component
 * and a label. A view then looks up its buttons by name and gives them actions, and a click
 * reaches the stored action through Press.
 */
#include "sdk/monetization/privacy/PrivacyViews.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Lanmere::Corvane::Privacy::Internal {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

void PrivacyButton::Press() {
    // Calling an empty std::function throws, so a button whose action was never set ignores the
    // click.
    if (action_) action_();
}

void PrivacyButton::OnPointerClick(const Platform::Engine::PointerEventData&) { Press(); }

GameObject& PrivacyViews::Root(std::string name) {
    GameObject& root = GameObject::CreateTemplate(std::move(name));
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return root;
}

GameObject& PrivacyViews::Box(GameObject& parent, std::string name, Platform::Engine::Vector2 min,
                              Platform::Engine::Vector2 max) {
    GameObject& object = GameObject::CreateTemplate(std::move(name));
    auto& rect = object.AddComponent<RectTransform>();
    object.SetParent(&parent);
    rect.SetAnchors(min, max);
    // Zero offsets put the edges exactly on the anchors: from 0.02 to 0.98, the box covers 96% of
    // the parent's width.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return object;
}

GameObject& PrivacyViews::Panel(GameObject& parent, std::string name, Platform::Engine::Vector2 min,
                                Platform::Engine::Vector2 max, Platform::Engine::Color color) {
    GameObject& object = Box(parent, std::move(name), min, max);
    object.AddComponent<Platform::Engine::Image>().SetColor(color);
    return object;
}

Platform::Engine::Text& PrivacyViews::Label(GameObject& parent, std::string name, std::string text,
                                            Platform::Engine::Vector2 min, Platform::Engine::Vector2 max, int fontSize,
                                            Platform::Engine::Color color) {
    auto& label = Box(parent, std::move(name), min, max).AddComponent<Platform::Engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetResizeTextForBestFit(true);  // fits the canvas it lands on, whatever its scale
    label.SetResizeTextMinSize(8);
    // The requested size is only the upper bound: at fontSize 40 the text may shrink to any size
    // from 40 down to 8.
    label.SetResizeTextMaxSize(fontSize);
    label.SetAlignment(Platform::Engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    // Keeps the text out of pointer hit tests, so a tap on a button's label meets the button's own
    // image.
    label.SetRaycastTarget(false);
    return label;
}

GameObject& PrivacyViews::Button(GameObject& parent, std::string name, std::string text, Platform::Engine::Vector2 min,
                                 Platform::Engine::Vector2 max, Platform::Engine::Color color) {
    GameObject& object = Panel(parent, std::move(name), min, max, color);
    object.AddComponent<PrivacyButton>();
    Label(object, "Label", std::move(text), {0.02f, 0}, {0.98f, 1}, 40, {1, 1, 1, 1});
    return object;
}

void PrivacyViews::EnsureEventSystem() {
    if (Platform::Engine::EventSystem::Current() == nullptr) {
        GameObject::Create("EventSystem").AddComponent<Platform::Engine::EventSystem>();
    }
}

GameObject* PrivacyViews::Find(GameObject& root, std::string_view name) {
    // Depth first: one child's whole subtree is searched before the next sibling, so among equal
    // names an early deep match beats a later shallow one.
    if (root.Name() == name) return &root;
    for (GameObject* child : root.Children()) {
        if (GameObject* found = Find(*child, name)) return found;
    }
    return nullptr;
}

PrivacyButton* PrivacyViews::FindButton(GameObject& root, std::string_view name) {
    GameObject* object = Find(root, name);
    // A missing object and an object without a button both give nullptr, so one check by the
    // caller covers both.
    return object != nullptr ? object->GetComponent<PrivacyButton>() : nullptr;
}

}  // namespace Lanmere::Corvane::Privacy::Internal
