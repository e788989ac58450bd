#pragma once

#include <functional>

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// What the word preview's verdict animations work on: the background image and rectangle, the
// preview's root rectangle, the row of letters, and what to call at the end (when the animation
// has one).
struct WordPreviewAnimationModel {
    Platform::Engine::Image* wordPreviewBg = nullptr;
    Platform::Engine::RectTransform* wordPreviewRt = nullptr;
    Platform::Engine::RectTransform* wordPreviewParentRt = nullptr;
    Platform::Engine::GameObject* wordContainer = nullptr;
    std::function<void()> onCompleteCallback;
};

}  // namespace Game
