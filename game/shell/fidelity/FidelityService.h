#pragma once

#include <memory>
#include <string_view>

#include "framework/context/Hooks.h"

namespace Game {

struct FidelityTierConfig;
struct FidelityTierSettings;

// The device's rendering quality tier, Tier1 the best.
enum class FidelityLevel {
    Tier1 = 0,
    Tier2 = 1,
    Tier3 = 2,
    Tier4 = 3,
};

// The enumerator's name ("Tier3").
std::string_view FidelityLevelName(FidelityLevel level);

// Decides, once at initialisation, the device's quality tier from the device classifier's score and
// the tier thresholds of the remote record "fidelity_parameters", applies that tier's render scale
// and (when above 0) target frame rate, and answers the visual services' questions from the current
// tier's settings. Without a record (or without the current tier's settings) the tier is Tier2, the
// render scale 1 and the frame rate is left as it is; the queries then answer false. App-wide, lazy.
// Main thread only.
class FidelityService final : public Lanmere::Tandrel::IInitializable {
public:
    void Initialize() override;

    FidelityLevel GetFidelityLevel() const { return _fidelityLevel; }
    void SetFidelityLevel(FidelityLevel level) { _fidelityLevel = level; }

    std::shared_ptr<FidelityTierConfig> TierConfig() const;
    FidelityLevel GetAndroidFidelityLevel() const;

    const FidelityTierSettings* GetTier1Settings() const;
    const FidelityTierSettings* GetTier2Settings() const;
    const FidelityTierSettings* GetTier3Settings() const;
    const FidelityTierSettings* GetTier4Settings() const;
    const FidelityTierSettings* GetCurrentTierSettings() const;

    // Changes the tier for the queries; the render scale and frame rate applied at start stay.
    void OverrideFidelityLevel(FidelityLevel level);

    bool IsWaterHighQuality() const;
    bool IsFogOpen() const;
    bool IsLowQualityBackground() const;
    bool IsIdleAnimClosed() const;

private:
    FidelityLevel _fidelityLevel = FidelityLevel::Tier2;
};

}  // namespace Game
