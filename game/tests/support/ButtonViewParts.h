#pragma once

#include <string>

#include "framework/ui/Button.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"

// Button views built in code for the buttons' tests: the parts every view has, children with a
// rectangle, and a tap on the framework button. What each family needs besides stays in its test.
namespace Game::Tests::ButtonViewParts {

// A child object of `parent` with a rectangle.
inline Platform::Engine::GameObject& Child(Platform::Engine::GameObject& parent, const std::string& name) {
    Platform::Engine::GameObject& child = Platform::Engine::GameObject::Create(name);
    child.AddComponent<Platform::Engine::RectTransform>().SetParent(&parent);
    return child;
}

// An image on a child of `parent` whose rectangle has that size.
inline Platform::Engine::Image& ImageChild(Platform::Engine::GameObject& parent, const std::string& name,
                                           Platform::Engine::Vector2 size = {20, 20}) {
    Platform::Engine::GameObject& child = Child(parent, name);
    child.GetComponent<Platform::Engine::RectTransform>()->SetSizeDelta(size);
    return child.AddComponent<Platform::Engine::Image>();
}

// The view on a new object of that name, its rectangle of that size (the view's own and its
// background's), a canvas group when asked (before the rest), the background image and the
// framework button.
template <class TView>
TView& Make(const std::string& name, Platform::Engine::Vector2 size, bool withCanvasGroup = false) {
    Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create(name);
    auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
    rect.SetSizeDelta(size);
    auto& view = object.AddComponent<TView>();
    view.selfRectTransform = &rect;
    view.backGroundRectTransform = &rect;
    if (withCanvasGroup) view.selfCanvasGroup = &object.AddComponent<Platform::Engine::CanvasGroup>();
    view.backgroundImage = &object.AddComponent<Platform::Engine::Image>();
    view.button = &object.AddComponent<Lanmere::Tandrel::View::Button>();
    return view;
}

// A press, a release and a click on the view's framework button.
inline void Tap(BaseSoviButtonView& view) {
    Platform::Engine::PointerEventData data;
    view.Button()->OnPointerDown(data);
    view.Button()->OnPointerUp(data);
    view.Button()->OnPointerClick(data);
}

}  // namespace Game::Tests::ButtonViewParts
