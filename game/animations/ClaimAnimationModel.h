#pragma once

#include <cstdint>
#include <functional>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BaseAnimationModel.h"

namespace Platform::Engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class VFXController;

// What the claim popups' opening moves: the title, description (absent for a gift box) and
// tap-to-claim texts, the overlay glow with its scale-in preset, the popup's rectangle where the
// wave is spawned, the wave and tap pulse templates with the pulse's sorting override, the open
// sound to play and the background service to calm. Of the base it reads the fade panel, the delay,
// FadeInOutDuration, the sort data and the background glow's template and parent. Nothing is owned.
struct ClaimAnimationModel : BaseUIAnimationModel {
    Platform::Engine::Graphic* claimTitleText = nullptr;
    Platform::Engine::Graphic* tapToClaimText = nullptr;
    Platform::Engine::Graphic* descriptionText = nullptr;
    Platform::Engine::Image* overlayGlowImage = nullptr;
    AnimationPreset overlayGlowScaleInPreset;
    std::function<void()> popupOpenSound;
    const VFXController* waveVFX = nullptr;
    Platform::Engine::RectTransform* claimPopupRt = nullptr;
    const VFXController* tapPulseVFX = nullptr;
    bool overridePulseSortingOrder = false;
    std::int32_t pulseSortingOrder = 0;
    BackgroundAnimationService* backgroundAnimationService = nullptr;
};

}  // namespace Game
