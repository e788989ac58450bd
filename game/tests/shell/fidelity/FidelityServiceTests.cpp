/*
 * Exercises the choice of a fidelity tier from a remote-config record and a device score, and the
 * render settings that follow from it. Tests go through Start, which plants both inputs and
 * initializes a new service, then read the outcome from the service's queries, the application's
 * settings and the captured log. Application settings and log carry over between the cases of a
 * looping test, so Start also puts them back to known values.
 */
#include "game/shell/fidelity/FidelityService.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/shell/parameters/FidelityTierConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/tests/support/GameFixture.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/device/DeviceClassifier.h"
#include "sdk/device/DeviceClassifierPlaceholder.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;

// Tier scores 60/40/20; each tier its own render scale, frame rate, water, fog and art.
constexpr const char* kTiers =
    R"({"tier1":{"lowres":false,"defaultIdles":true,"water":"high","fog":true,"renderScale":100,"targetFps":60,"score":80},)"
    R"("tier2":{"lowres":false,"defaultIdles":true,"water":"High","fog":true,"renderScale":90,"targetFps":45,"score":60},)"
    R"("tier3":{"lowres":true,"defaultIdles":false,"water":"simple","fog":false,"renderScale":75,"targetFps":0,"score":40},)"
    R"("tier4":{"lowres":true,"defaultIdles":false,"water":"simple","fog":false,"renderScale":50,"targetFps":30,"score":20}})";

class FidelityServiceTest : public Tests::GameFixture {
protected:
    // A fresh service on a fresh read of the record and of the device score, the frame rate at 120.
    FidelityService& Start(double score, const std::string& record = kTiers) {
        // The controller and the classifier hold state outside the service, so a new
        // FidelityService alone would not be enough: both are reset before the new record and
        // score are planted, and all of it has to precede Initialize.
        RemoteConfigController::ResetForTests();
        BaseRemoteConfigManager::SetLastFetchedForTests("fidelity_parameters", record);
        Lanmere::Corvane::Tools::DeviceClassifier::ResetInstance();
        Lanmere::Corvane::Tools::DeviceClassifierPlaceholder::Current()->SetScore(score);
        // No tier in kTiers asks for 120, so a test that still reads 120 knows the service left
        // the frame rate alone.
        App().SetTargetFrameRate(120);
        App().Settings().RenderScale = 1.0f;
        // Cleared before Initialize, so the lines a test finds come from its own start and not
        // from an earlier case.
        ClearLog();
        service_ = FidelityService();
        service_.Initialize();
        return service_;
    }

    FidelityService service_;

    // Returns copies of the messages of exactly one log type, in the order they were captured.
    std::vector<std::string> Lines(Platform::Engine::LogType type) const {
        std::vector<std::string> lines;
        for (const auto& entry : CaptureLog()) {
            if (entry.Type == type) lines.push_back(entry.Message);
        }
        return lines;
    }
};

// A tier's score in the record is the first value that no longer belongs to it. Below 20 is Tier4,
// from 20 to under 40 Tier3, from 40 to under 60 Tier2, and 60 already gives Tier1. A negative
// score falls into Tier4 like any other low one.
TEST_F(FidelityServiceTest, TierFollowsTheDeviceScoreWithStrictThresholds) {
    struct Case {
        double score;
        FidelityLevel tier;
    };
    const Case cases[] = {{20, FidelityLevel::Tier3}, {19.9, FidelityLevel::Tier4}, {60, FidelityLevel::Tier1},
                          {59.99, FidelityLevel::Tier2}, {40, FidelityLevel::Tier2}, {-1, FidelityLevel::Tier4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        auto& service = Start(c.score);
        EXPECT_EQ(service.GetFidelityLevel(), c.tier);
    }
}

TEST_F(FidelityServiceTest, AppliesTheTiersRenderScaleAndLeavesAZeroFrameRate) {
    auto& service = Start(30);  // Tier3: 75 %, target 0
    EXPECT_EQ(service.GetFidelityLevel(), FidelityLevel::Tier3);
    EXPECT_FLOAT_EQ(App().Settings().RenderScale, 0.75f);
    // A target of 0 means "do not touch", so the 120 set by Start is still there.
    EXPECT_EQ(App().TargetFrameRate(), 120);
    EXPECT_THAT(Lines(Platform::Engine::LogType::Warning), testing::Contains("Render Scale Value : 0.75"));
}

TEST_F(FidelityServiceTest, AppliesAPositiveFrameRate) {
    auto& service = Start(10);  // Tier4: 50 %, 30 fps
    EXPECT_EQ(service.GetFidelityLevel(), FidelityLevel::Tier4);
    EXPECT_FLOAT_EQ(App().Settings().RenderScale, 0.5f);
    EXPECT_EQ(App().TargetFrameRate(), 30);
}

TEST_F(FidelityServiceTest, QueriesFollowTheCurrentTierAndTheOverride) {
    auto& service = Start(50);  // Tier2, whose water is "High": only the exact "high" counts
    EXPECT_FALSE(service.IsWaterHighQuality());
    EXPECT_TRUE(service.IsFogOpen());
    EXPECT_FALSE(service.IsLowQualityBackground());
    EXPECT_FALSE(service.IsIdleAnimClosed());
    // An override redirects the queries at once, without another Initialize. Tier1 spells its
    // water "high", so the exact comparison now succeeds.
    service.OverrideFidelityLevel(FidelityLevel::Tier1);
    EXPECT_TRUE(service.IsWaterHighQuality());
    service.OverrideFidelityLevel(FidelityLevel::Tier4);
    EXPECT_FALSE(service.IsFogOpen());
    EXPECT_TRUE(service.IsLowQualityBackground());
    EXPECT_TRUE(service.IsIdleAnimClosed());
    // The render settings applied at start stay.
    EXPECT_FLOAT_EQ(App().Settings().RenderScale, 0.9f);
    EXPECT_EQ(App().TargetFrameRate(), 45);
    // Two overrides ran without an error line: they are reported only in admin mode, which the
    // next test switches on.
    EXPECT_TRUE(Lines(Platform::Engine::LogType::Error).empty());
}

TEST_F(FidelityServiceTest, AdminModeLogsTheTierAndOverrides) {
    // Switched on before Start, so that admin mode is already active while the service
    // initializes. The score 45 lies between 40 and 60, hence Tier2 in the expected line.
    Lanmere::Corvane::Admin::SuperUser::SetActiveForTests(true);
    auto& service = Start(45);
    service.OverrideFidelityLevel(FidelityLevel::Tier4);
    EXPECT_THAT(Lines(Platform::Engine::LogType::Warning),
                testing::Contains("Device tier: Unknown Fidelity Level: Tier2"));
    EXPECT_THAT(Lines(Platform::Engine::LogType::Error), testing::Contains("Fidelity Level overridden: Tier4"));
}

// The score 10 would give Tier4 with kTiers, so reading Tier2 proves that the fallback ignores the
// device score. Closed fog together with running idles matches no tier of kTiers either: these are
// the service's own defaults.
TEST_F(FidelityServiceTest, WithoutARecordTheMiddleTierAndFullScaleAndTheFrameRateStays) {
    for (const std::string record : {"", "{}", "not json"}) {
        SCOPED_TRACE(record);
        auto& service = Start(10, record);
        EXPECT_EQ(service.GetFidelityLevel(), FidelityLevel::Tier2);
        EXPECT_FLOAT_EQ(App().Settings().RenderScale, 1.0f);
        EXPECT_EQ(App().TargetFrameRate(), 120);
        EXPECT_FALSE(service.IsFogOpen());
        EXPECT_FALSE(service.IsIdleAnimClosed());
        EXPECT_THAT(Lines(Platform::Engine::LogType::Warning), testing::Contains("Render Scale Value : 1"));
    }
}

}  // namespace
}  // namespace Game
