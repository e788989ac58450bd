#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class UIAlphaAdjuster;

// What the profile popup's opening moves and calls, filled by its view. Missing parts are left out,
// empty actions skipped.
struct ProfilePanelAnimationModel {
    std::vector<UIAlphaAdjuster*> profileCards;   // each card's fader
    Platform::Engine::Image* editIconImage = nullptr;
    Platform::Engine::Image* backIconImage = nullptr;
    Platform::Engine::Image* backButtonBgImage = nullptr;
    Platform::Engine::Text* nameText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::CanvasGroup* iconAreaCg = nullptr;
    Platform::Engine::Image* glowImage = nullptr;
    Platform::Engine::Image* backGlowImage = nullptr;
    Platform::Engine::RectTransform* iconAreaRt = nullptr;
    Platform::Engine::Text* footerText = nullptr;
    float easeOutPresetDuration = 0.5f;   // the emphasized appear preset's length
    float waitTime = 1;                   // seconds the name alone shows before the rest
    std::string profileName;
    std::function<void()> fadeInIntroNameTextAction;
    std::function<void()> fadeOutIntroNameTextAction;
};

}  // namespace Game
