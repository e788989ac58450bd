#pragma once

#include "game/core/touch/RectTapArea.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelScaler.h"
#include "game/core/wheel/WheelView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {

// The letter wheel's scene objects as the game scene lays them out: an event system, an overlay
// canvas with the wheel rectangle (width × height, centred) holding its scaler, background, letter
// container, the tap area over it and the view, and a letter template of a rectangle and a text.
inline WheelView& MakeWheelObjects(float width = 300, float height = 300) {
    using namespace Platform::Engine;
    if (EventSystem::Current() == nullptr) GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    GameObject& wheelObject = GameObject::Create("Wheel");
    wheelObject.SetParent(&canvas);
    auto& wheelRect = wheelObject.AddComponent<RectTransform>();
    wheelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    wheelRect.SetSizeDelta({width, height});
    wheelObject.AddComponent<Image>();
    wheelObject.AddComponent<RectTapArea>();
    auto& scaler = wheelObject.AddComponent<WheelScaler>();
    scaler.wheelRectTransform = &wheelRect;
    GameObject& bg = GameObject::Create("WheelBg");
    bg.SetParent(&wheelObject);
    auto& bgRect = bg.AddComponent<RectTransform>();
    bgRect.SetAnchors({0, 0}, {1, 1});
    GameObject& container = GameObject::Create("Letters");
    container.SetParent(&wheelObject);
    container.AddComponent<RectTransform>();

    GameObject& letterObject = GameObject::CreateTemplate("Letter");
    auto& letterRect = letterObject.AddComponent<RectTransform>();
    GameObject& textObject = GameObject::CreateTemplate("Text");
    textObject.SetParent(&letterObject);
    textObject.AddComponent<RectTransform>();
    auto& letter = letterObject.AddComponent<Letter>();
    letter.selfRectTransform = &letterRect;
    letter.text = &textObject.AddComponent<Text>();

    auto& view = wheelObject.AddComponent<WheelView>();
    view.wheelScaler = &scaler;
    view.letterTemplate = &letter;
    view.letterContainer = &container;
    view.wheelBg = &bgRect;
    view.wheel = &wheelRect;
    return view;
}

}  // namespace Game::Tests
