#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class CloneMap;
class Text;
}  // namespace Platform::Engine

namespace Game {

// A button that widens with its label: its width is the label's drawn width plus padding.x (the
// height is kept), sized when it starts and again in each frame in which the label's text changed.
// Without a label set it takes the first text among its children.
class DynamicButtonSize : public Platform::Engine::Cloneable<DynamicButtonSize> {
public:
    Platform::Engine::Text* buttonText = nullptr;
    Platform::Engine::Vector2 padding{20, 10};

    void Start() override;
    void Update() override;
    void Resize();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    std::string _lastText;
};

}  // namespace Game
