// Stand-in: plays the ad break's fade, its loading orb and wave, and closes the orb (comes with the feature animations)
#pragma once

#include <string>
#include <vector>

#include "game/presentation/VFXSortData.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class FadeViewController;

struct AdBreakAnimationModel {
    FadeViewController* fadePanel = nullptr;
    const Platform::Engine::GameObject* orbLoadingVFXController = nullptr;   // effect template
    Platform::Engine::RectTransform* viewRectTransform = nullptr;
    VFXSortData sortData;
    float delay = 0;
    const Platform::Engine::GameObject* waveVFXController = nullptr;   // effect template
    // The view's own loading orb, which stands for the orb effect here.
    Platform::Engine::Image* loadingOrb = nullptr;
};

// Stand-in of the ad break's animations. AnimateFadeIn fades the lent fade panel in (0.25 s);
// AnimateAdBreakLoading shows the view's loading orb and pulses it (scale 1 to 1.2 and back,
// 0.5 s each way, endless) after the delay; CloseOrbVFX stops the pulse and hides the orb. While
// AnimationRecording is on each call is recorded by name ("fade in", "loading", "close orb"), for
// tests; the effect templates are kept in the model, not spawned.
class AdBreakAnimation {
public:
    AdBreakAnimation() = delete;

    static constexpr float FADE_IN_SECONDS = 0.25f;
    static constexpr float ORB_PULSE_SECONDS = 0.5f;
    static constexpr float ORB_PULSE_SCALE = 1.2f;

    static Platform::Tween::Sequence AnimateFadeIn(const AdBreakAnimationModel& model);
    static Platform::Tween::Sequence AnimateAdBreakLoading(const AdBreakAnimationModel& model);
    static void CloseOrbVFX(const AdBreakAnimationModel& model, Platform::Tween::Sequence& loading);

    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    static void Reset() { Calls().clear(); }
};

}  // namespace Game
