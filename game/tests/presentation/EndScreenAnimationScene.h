#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game::Tests {

// Parts of a level-end screen for its animations' tests: images, texts and canvas groups under one
// canvas, each at full alpha, and a clock that steps 10 ms frames from the test's start.
class EndScreenAnimationScene {
public:
    EndScreenAnimationScene() {
        canvas_ = &Platform::Engine::GameObject::Create("Canvas");
        canvas_->AddComponent<Platform::Engine::RectTransform>();
        canvas_->AddComponent<Platform::Engine::Canvas>();
    }

    Platform::Engine::GameObject& Part(const char* name, Platform::Engine::Vector2 size = {100, 100}) {
        Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create(name);
        auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
        rect.SetParent(canvas_);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(size);
        return object;
    }
    Platform::Engine::Image& Image(const char* name, Platform::Engine::Vector2 size = {100, 100}) {
        return Part(name, size).AddComponent<Platform::Engine::Image>();
    }
    Platform::Engine::Text& Text(const char* name) { return Part(name).AddComponent<Platform::Engine::Text>(); }
    Platform::Engine::CanvasGroup& Group(const char* name) { return Part(name).AddComponent<Platform::Engine::CanvasGroup>(); }

    Platform::Engine::GameObject& Canvas() const { return *canvas_; }

private:
    Platform::Engine::GameObject* canvas_ = nullptr;
};

}  // namespace Game::Tests
