// Stand-in: a plant template of the plant-growing event with its growth animations (comes with the feature animations)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

// Stand-in of the plant's growth animations: the steps asked of it are recorded (the stage it was
// set to, each transition and the intro growth, the holds and the darkening's target); the rain,
// the water loop's sound and the sequences come with the feature animations.
class PlantAnimationController {
public:
    // A hold of the tap button: the rain, the darkening to its hold alpha; its end takes them back.
    void OnHoldStarted() {
        holding = true;
        ++holdsStarted;
        AnimateDarkeningOverlay(holdDarkeningAlpha);
    }
    void OnHoldEnded() {
        holding = false;
        AnimateDarkeningOverlay(0);
    }
    void AnimateDarkeningOverlay(float targetAlpha) { darkeningAlpha = targetAlpha; }
    void SetInitialStateToStage(std::int32_t stageIndex) { stage = stageIndex; }
    void StartGrowthTransition(bool isSkip) {
        ++stage;
        ++growthTransitions;
        lastWasSkip = isSkip;
    }
    void PlayIntroGrowthSequence() { ++introGrowths; }

    float holdDarkeningAlpha = 0.25f;
    std::int32_t stage = 0;
    bool holding = false;
    int holdsStarted = 0;
    float darkeningAlpha = 0;
    int growthTransitions = 0;
    int introGrowths = 0;
    bool lastWasSkip = false;
};

// A plant template: its name, the names of its growth states from seed to bloom with the colour
// of each, and its animations. Stand-in as far as the scene object goes: the pot effect's switch
// is kept, the drawing comes with the feature animations.
struct PlantFeatureController {
    struct GrowthState {
        std::string name;
        std::uint32_t color = 0;   // 0xRRGGBB
    };

    std::string name;
    std::vector<GrowthState> growthStates;
    PlantAnimationController animation;
    bool potVfxActive = false;

    void SetPotVFX(bool isActive) { potVfxActive = isActive; }
};

}  // namespace Game
