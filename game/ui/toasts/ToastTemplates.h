#pragma once

#include "platform/engine/math/Vector2.h"

namespace Lanmere::Tandrel::View {
class Button;
}
namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game::ToastTemplates {

// The parts every toast template shares: a root stretched over its parent (the toast's panel), and
// under it the sliding background of `size`, anchored at the middle of the top edge, with the
// framework button that takes the early-close touch over the whole of it.
struct ToastFrame {
    Platform::Engine::GameObject* root = nullptr;
    Platform::Engine::RectTransform* rootRect = nullptr;
    Platform::Engine::RectTransform* background = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;
    Lanmere::Tandrel::View::Button* earlyCloseButton = nullptr;
};

ToastFrame MakeFrame(const char* name, Platform::Engine::Vector2 size);
// A text of `fontSize` under `parent`, `size` large at `position` from the parent's middle.
Platform::Engine::Text& AddText(Platform::Engine::GameObject& parent, const char* name, Platform::Engine::Vector2 size,
                                Platform::Engine::Vector2 position, int fontSize);

}  // namespace Game::ToastTemplates
