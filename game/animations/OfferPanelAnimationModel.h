#pragma once

#include <functional>
#include <string>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/VFXSortData.h"

namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class FadeViewController;

// What an offer popup's opening and its rewarded stage move: the titles, the close button's parts
// and its scale-in preset, the fade panel, the effects' sorting, the close button's switches, the
// parent and its effect templates, the footer, the rewarded stage's texts and the coin holder.
struct OfferPanelAnimationModel {
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* subTitleText = nullptr;
    Platform::Engine::RectTransform* panelCloseButtonRt = nullptr;
    Platform::Engine::Image* panelCloseButtonImage = nullptr;
    Platform::Engine::Image* panelCloseButtonIconImage = nullptr;
    Platform::Engine::Image* panelCloseButtonMaskImage = nullptr;
    AnimationPreset panelCloseButtonScaleInPreset;
    FadeViewController* fadePanel = nullptr;
    VFXSortData sortData;
    std::function<void()> disableCloseButton;
    std::function<void()> enableCloseButton;
    Platform::Engine::RectTransform* parentRectTransform = nullptr;
    const Platform::Engine::GameObject* waveVFXController = nullptr;
    const Platform::Engine::GameObject* backgroundGlowVFXController = nullptr;
    Platform::Engine::Text* footerText = nullptr;
    std::string rewardedTitle;
    std::string rewardedDescription;
    Platform::Engine::CanvasGroup* coinHolderCanvasGroup = nullptr;
};

}  // namespace Game
