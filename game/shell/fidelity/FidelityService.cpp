/*
 * Grades the device into a quality tier by comparing its classifier score with remotely configured
 * thresholds, then answers rendering questions from that tier's settings. Initialize runs the
 * grading, stores the tier and applies the render scale and frame rate. The boolean queries share
 * one path: the stored tier selects a settings getter, which asks RemoteConfigController for the
 * configuration again on each call. Before Initialize they therefore work from the default tier.
 */
#include "game/shell/fidelity/FidelityService.h"

#include <charconv>
#include <string>

#include "game/shell/parameters/FidelityTierConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/device/DeviceClassifier.h"

namespace Game {

namespace {

// The member pointer picks which tier to read, so one null check serves all four. Null means
// either no configuration or a tier left unset in it. The result points into the configuration and
// does not keep it alive.
const FidelityTierSettings* TierOf(const std::shared_ptr<FidelityTierConfig>& config,
                                   std::optional<FidelityTierSettings> FidelityTierConfig::*tier) {
    if (config == nullptr) return nullptr;
    const auto& settings = (*config).*tier;
    return settings ? &*settings : nullptr;
}

// The shortest text that reads back as the same float ("0.75", "1").
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the string is built from the range up to result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string_view FidelityLevelName(FidelityLevel level) {
    switch (level) {
        case FidelityLevel::Tier1: return "Tier1";
        case FidelityLevel::Tier2: return "Tier2";
        case FidelityLevel::Tier3: return "Tier3";
        case FidelityLevel::Tier4: return "Tier4";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

void FidelityService::Initialize() {
    // Used only in the log line below; the grading reads the classifier's score instead.
    const auto deviceClass = Lanmere::Corvane::Tools::DeviceClassifier::GetDeviceType();
    // Must come before GetCurrentTierSettings, which selects by this field.
    _fidelityLevel = GetAndroidFidelityLevel();
    // Without settings for the tier the display keeps drawing at full resolution.
    const FidelityTierSettings* settings = GetCurrentTierSettings();
    // The configured scale is a percentage: 75 becomes 0.75.
    const float renderScale = settings != nullptr ? static_cast<float>(settings->renderScale) / 100.0f : 1.0f;
    Platform::Engine::LogConsole::Warning("Render Scale Value : " + FloatText(renderScale));
    auto& application = Platform::Engine::Application::Current();
    application.Settings().RenderScale = renderScale;
    if (settings != nullptr && settings->targetFps > 0) application.SetTargetFrameRate(settings->targetFps);
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) {
        Platform::Engine::LogConsole::Warning(
            "Device tier: " + std::string(Lanmere::Corvane::Tools::DeviceClassName(deviceClass)) +
            " Fidelity Level: " + std::string(FidelityLevelName(_fidelityLevel)));
    }
}

std::shared_ptr<FidelityTierConfig> FidelityService::TierConfig() const {
    return RemoteConfigController::fidelityTierConfig();
}

FidelityLevel FidelityService::GetAndroidFidelityLevel() const {
    // The local keeps the configuration alive while the three pointers into it are compared.
    const auto config = TierConfig();
    const FidelityTierSettings* tier2 = TierOf(config, &FidelityTierConfig::tier2);
    const FidelityTierSettings* tier3 = TierOf(config, &FidelityTierConfig::tier3);
    const FidelityTierSettings* tier4 = TierOf(config, &FidelityTierConfig::tier4);
    // Without the thresholds there is nothing to grade against: the middle tier.
    if (tier2 == nullptr || tier3 == nullptr || tier4 == nullptr) return FidelityLevel::Tier2;
    const double score = Lanmere::Corvane::Tools::DeviceClassifier::Score();
    // Checked from the lowest threshold up, so the thresholds must rise from tier4 to tier2. With
    // 20, 40 and 60, a score of 40 fails the first two tests and gives Tier2: a score equal to a
    // threshold gets the better tier. Tier1 needs no settings of its own to be chosen.
    if (score < static_cast<double>(tier4->score)) return FidelityLevel::Tier4;
    if (score < static_cast<double>(tier3->score)) return FidelityLevel::Tier3;
    if (score < static_cast<double>(tier2->score)) return FidelityLevel::Tier2;
    return FidelityLevel::Tier1;
}

const FidelityTierSettings* FidelityService::GetTier1Settings() const {
    return TierOf(TierConfig(), &FidelityTierConfig::tier1);
}
const FidelityTierSettings* FidelityService::GetTier2Settings() const {
    return TierOf(TierConfig(), &FidelityTierConfig::tier2);
}
const FidelityTierSettings* FidelityService::GetTier3Settings() const {
    return TierOf(TierConfig(), &FidelityTierConfig::tier3);
}
const FidelityTierSettings* FidelityService::GetTier4Settings() const {
    return TierOf(TierConfig(), &FidelityTierConfig::tier4);
}

const FidelityTierSettings* FidelityService::GetCurrentTierSettings() const {
    switch (_fidelityLevel) {
        case FidelityLevel::Tier1: return GetTier1Settings();
        case FidelityLevel::Tier3: return GetTier3Settings();
        case FidelityLevel::Tier4: return GetTier4Settings();
        // Takes Tier2 and any value outside the enumerators.
        default: return GetTier2Settings();
    }
}

void FidelityService::OverrideFidelityLevel(FidelityLevel level) {
    _fidelityLevel = level;
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) {
        Platform::Engine::LogConsole::Error("Fidelity Level overridden: " + std::string(FidelityLevelName(level)));
    }
}

bool FidelityService::IsWaterHighQuality() const {
    const auto* settings = GetCurrentTierSettings();
    // The match is exact and case-sensitive: "High" counts as not high.
    return settings != nullptr && settings->water == "high";
}
bool FidelityService::IsFogOpen() const {
    const auto* settings = GetCurrentTierSettings();
    return settings != nullptr && settings->fog;
}
bool FidelityService::IsLowQualityBackground() const {
    const auto* settings = GetCurrentTierSettings();
    return settings != nullptr && settings->lowres;
}
bool FidelityService::IsIdleAnimClosed() const {
    const auto* settings = GetCurrentTierSettings();
    // Inverts the setting, so missing settings must be tested first: they answer false, meaning
    // idle animations are not closed.
    return settings != nullptr && !settings->defaultIdles;
}

}  // namespace Game
