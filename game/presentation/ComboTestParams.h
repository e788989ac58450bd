#pragma once

namespace Game {

// The wheel combo's targets as set on the wheel for trying looks out: with the model's test flag
// they replace the combo's own constants. The defaults equal those constants but for the two radii.
struct ComboInitialTestParams {
    float wheelSoftness = 1;
    float outlineWidth = 0;
    float outlineAlpha = 0;
    float innerWidth = 0;
    float glowPowerModifier = 1;
    float innerAlpha = 0;
    float emissionMultiplier = 0;
    float breathePower = 0;
    float breatheFrequency = 0;
    float radius = 0.414f;
};

// Stage 1 keeps the wheel's radius.
struct ComboStage1TestParams {
    float wheelSoftness = 5;
    float outlineWidth = 0.05f;
    float outlineAlpha = 0.6f;
    float innerWidth = 15;
    float glowPowerModifier = 0.8f;
    float innerAlpha = 0.09f;
    float emissionMultiplier = 1;
    float breathePower = 0.011f;
    float breatheFrequency = 1.66f;
};

struct ComboStage2TestParams {
    float wheelSoftness = 21;
    float outlineWidth = 0.117f;
    float outlineAlpha = 0.5f;
    float innerWidth = 13.5f;
    float glowPowerModifier = 0.6f;
    float innerAlpha = 0.047f;
    float emissionMultiplier = 2.5f;
    float breathePower = 0.014f;
    float breatheFrequency = 1.7f;
    float radius = 0.397f;
};

}  // namespace Game
