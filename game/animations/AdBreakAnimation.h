#pragma once

#include <string>
#include <vector>

#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/OrbVFXController.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// What the ad break's loading gets: the loading orb's template, the wave's template (a pulse effect
// whose colour is forced; another effect keeps its own) and the popup's animated background, the
// parent of both. A `delay` of its own is carried and not read: the wait is the base model's.
struct AdBreakAnimationModel : BaseUIAnimationModel {
    const Platform::Engine::GameObject* orbLoadingVFXController = nullptr;   // effect template
    const Platform::Engine::GameObject* waveVFXController = nullptr;         // effect template
    Platform::Engine::RectTransform* viewRectTransform = nullptr;
};

// The ad break's steps. AnimateFadeIn: the base fade-panel block with a linear ease.
// AnimateAdBreakLoading spawns the loading orb (kept until CloseOrbVFX) and the wave under the
// popup's background, hides the orb, its trail image (alpha 0) and its trail material's
// "_EmissionPower" (0), fades the wave's particles in over 0.65 s outside the sequence, and plays the
// orb loop of d + 1 s (d = the model's delay) under one InOutSine over the loop as a whole: at d the
// orb shows, its parent turns once (-360 degrees, 0.8 s) and the trail fades in (0.3 s, InSine),
// whose end starts the emission's rise to 1.5 (0.2 s); at d + 0.7 the orb shoots 3 units sideways
// (0.3 s). On the plain timeline at d + 0.7 the orb's particles fade out and the trail is hidden.
// CloseOrbVFX stops the tweens on the orb and destroys it; without an orb it does nothing. The popup
// keeps the animation as long as it lives. Each call is recorded by name ("fade in", "loading",
// "close orb") while AnimationRecording is on, for tests.
class AdBreakAnimation final : public BaseUIAnimation {
public:
    static constexpr const char* EMISSION_POWER = "_EmissionPower";
    static constexpr float LOOP_EXTRA = 1.0f;
    static constexpr float SPIN_SECONDS = 0.8f;
    static constexpr float TRAIL_FADE = 0.3f;
    static constexpr float EMISSION_TARGET = 1.5f;
    static constexpr float EMISSION_SECONDS = 0.2f;
    static constexpr float SHOT_AT = 0.7f;
    static constexpr float SHOT_SECONDS = 0.3f;
    static constexpr float SHOT_DISTANCE = 3.0f;
    static constexpr float WAVE_FADE = 0.65f;

    Platform::Tween::Sequence AnimateFadeIn(const BaseUIAnimationModel& model);
    Platform::Tween::Sequence AnimateAdBreakLoading(const AdBreakAnimationModel& model);
    Platform::Tween::Sequence GetOrbLoop(const AdBreakAnimationModel& model);
    void CloseOrbVFX();

    // The orb of the last loading, until it is closed or gone.
    OrbVFXController* Orb() const;

    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    static void Reset() { Calls().clear(); }

private:
    Platform::Engine::ObjectRef<OrbVFXController> orbVFXController;
};

}  // namespace Game
