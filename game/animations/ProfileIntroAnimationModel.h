#pragma once

#include <functional>

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the profile introduction's animation moves and calls, filled by its view. Every pointer may
// be missing (that step is left out); every action may be empty (skipped).
struct ProfileIntroAnimationModel {
    using Action = std::function<void()>;

    Action fadeInText1Action, fadeOutText1Action;   // the first intro text
    Action fadeInText2Action, fadeOutText2Action;   // the second intro text
    Action fadeInText3Action;                       // the name step's title
    Action introTextChangeCallback;                 // swaps the first intro text for the second
    Action showProfileCallback;                     // the name step's texts and field
    Action activateInputFieldCallback;              // focuses the name field
    Action avatarUpdateUIElementsCallback;          // the avatar step's texts
    Platform::Engine::Image* highlightGlowFrontImage = nullptr;
    Platform::Engine::Image* highlightGlowBackImage = nullptr;
    Platform::Engine::GameObject* highlightParticles = nullptr;
    Platform::Engine::RectTransform* nameChangeHeaderRt = nullptr;   // the title's rectangle
    Platform::Engine::Image* nameInputFieldBgImage = nullptr;
    Platform::Engine::Image* nameInputFieldBorderImage = nullptr;
    Platform::Engine::Text* inputText = nullptr;
    Platform::Engine::Text* placeholderText = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* subtitleText = nullptr;
    Platform::Engine::RectTransform* inputFieldRt = nullptr;
    Platform::Engine::RectTransform* inputPanelRt = nullptr;
    Platform::Engine::GameObject* avatarSelectionRow = nullptr;
    Platform::Engine::CanvasGroup* avatarHolderCg = nullptr;
    Platform::Engine::RectTransform* continueButtonRt = nullptr;   // the continue button, its graphics faded
    float easeOutPresetDuration = 0.5f;                  // the emphasized appear preset's length
    float continueButtonAvatarSequenceYOffset = -264;    // the button's move into the avatar step
};

}  // namespace Game
