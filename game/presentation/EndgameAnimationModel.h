#pragma once

#include <functional>

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the end-of-level screen's UI animations are given by its view: the play button (its button
// and the canvas group it fades), the title
// and tap-to-skip texts, the portal's button, the pulse picture, the set's state and the
// button-appear sound. Nothing is owned: the parts belong to the view, whose tweens end with it.
struct EndgameAnimationModel {
    Lanmere::Tandrel::View::Button* playButton = nullptr;
    Platform::Engine::CanvasGroup* playButtonCanvasGroup = nullptr;
    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* tapToSkip = nullptr;
    Lanmere::Tandrel::View::Button* portalButton = nullptr;
    Platform::Engine::Image* pulse = nullptr;
    bool isSetFinished = false;
    bool isLastLevel = false;
    std::function<void()> buttonAppearSound;
};

}  // namespace Game
