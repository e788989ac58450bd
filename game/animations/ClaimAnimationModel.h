#pragma once

#include <cstdint>
#include <functional>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/VFXSortData.h"

namespace Platform::Engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class FadeViewController;

// What the claim popups' appear sequence moves: the title, description (absent for a gift box) and
// tap-to-claim texts, the overlay glow with its scale-in preset, the popup's rectangle and the
// parent of its effects, the fade panel and the effects' sort data; the open sound to play; the
// background service to calm; the tap pulse's sorting override. Nothing is owned.
struct ClaimAnimationModel {
    Platform::Engine::Graphic* claimTitleText = nullptr;
    Platform::Engine::Graphic* tapToClaimText = nullptr;
    Platform::Engine::Graphic* descriptionText = nullptr;
    Platform::Engine::Image* overlayGlowImage = nullptr;
    std::function<void()> popupOpenSound;
    BackgroundAnimationService* backgroundAnimationService = nullptr;
    Platform::Engine::RectTransform* claimPopupRt = nullptr;
    Platform::Engine::RectTransform* parentRectTransform = nullptr;
    AnimationPreset overlayGlowScaleInPreset;
    bool overridePulseSortingOrder = false;
    std::int32_t pulseSortingOrder = 0;
    FadeViewController* fadePanel = nullptr;
    VFXSortData sortData;
};

}  // namespace Game
