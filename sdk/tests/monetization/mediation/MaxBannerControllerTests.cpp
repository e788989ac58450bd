/*
 * These tests drive the banner controller against the recording mediation SDK: how it places a
 * banner, how it shows and hides one, and which header-bidding slot it asks for. Each test sets
 * the remote banner config, the screen or the configuration asset first, then builds a controller,
 * since building one is enough to start its bid request. Time then passes through Wait, and the
 * checks read what the SDK, the bidding client and the analytics recorded.
 */
#include "sdk/monetization/mediation/MaxBannerController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "sdk/device/NativeData.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/tests/monetization/mediation/MaxFixture.h"

namespace Lanmere::Corvane::Monetization::Internal::Max::Tests {
namespace {

using ::testing::ElementsAre;
using Platform::Services::MediationFormat;

class MaxBannerControllerTest : public MaxFixture {
protected:
    MaxBannerControllerTest() {
        manager.InitializeSDK();
        // This set is static, so it outlives a controller and a test. The base fixture's Forget
        // leaves it alone, which is why this class clears it at both ends.
        MaxBannerController::InitializedAmazonAdUnitIds().clear();
    }
    ~MaxBannerControllerTest() override { MaxBannerController::InitializedAmazonAdUnitIds().clear(); }
    static void Banner(std::string json) {
        // Remote stores the value but refreshes just the fullscreen config, so the banner config
        // needs its own refresh to pick up the new JSON.
        Remote("CRV_banner_config", std::move(json));
        BannerConfig::Refresh();
    }
    MaxBannerController Make() { return MaxBannerController(manager.Interpreter(), manager.AmazonInterpreter()); }

    MaxAdManager manager;
};

TEST_F(MaxBannerControllerTest, AShiftRangeOfFiveOnADensityOfTwoMovesTheBannerByHalvesToEven) {
    std::vector<int> offsets;
    // At density 2 a raw 5 is 2.5 and rounds to 2, while a raw 3 is 1.5 and also rounds to 2; a
    // raw 1 is 0.5 and rounds to 0.
    for (int raw = -5; raw <= 5; ++raw) offsets.push_back(MaxBannerController::ShiftOffset(raw, 2.0f));
    EXPECT_THAT(offsets, ElementsAre(-2, -2, -2, -1, 0, 0, 0, 1, 2, 2, 2));

    Banner(R"({"adaptive_banner":false,"shift":true,"shift_range":5})");
    const Platform::Engine::Rect safe = Tools::NativeData::SafeArea();
    // The raw shift 3 becomes 1.5 and then 2, the amount added to the centred x below. The safe
    // area is halved because it is in pixels and the placement is in density-independent units.
    const MaxBannerController::Placement placement = MaxBannerController::ShiftedPlacement(3);
    EXPECT_EQ(placement.width, 320);
    EXPECT_FLOAT_EQ(placement.x, (safe.width / 2 - 320) * 0.5f + 2);
    EXPECT_FLOAT_EQ(placement.y, safe.height / 2 - 50);
    Sdk::SetScreen(2.0f, true);
    EXPECT_EQ(MaxBannerController::ShiftedPlacement(0).width, 728);
    Banner(R"({"adaptive_banner":true,"shift":true,"shift_range":5})");
    EXPECT_EQ(MaxBannerController::ShiftedPlacement(0).width, static_cast<int>(std::nearbyint(safe.width / 2)));

    // A shifted banner is made at its point, with its width.
    Banner(R"({"adaptive_banner":false,"shift":true,"shift_range":5})");
    Sdk::SetScreen(2.0f, false);
    // No inventory is set, as these checks need the banner to be created, not filled.
    MaxBannerController banner = Make();
    banner.Initialize();
    banner.Show();
    Wait(0.5);
    const auto made = Sdk::Banner("banner-unit");
    ASSERT_TRUE(made.has_value());
    EXPECT_FALSE(made->position.has_value());
    EXPECT_EQ(made->width, 320);
    // The test doesn't fix the shift drawn by Show, but a range of 5 at density 2 moves the banner
    // by at most 2 either way.
    EXPECT_NEAR(made->x, (safe.width / 2 - 320) * 0.5f, 2.0f);
    EXPECT_EQ(Sdk::AdUnitExtraParameter(MediationFormat::Banner, "banner-unit", "adaptive_banner"), "false");
    EXPECT_THAT(SdkLines(), ::testing::Contains("CORVANE/BNR: Adaptive banner disabled"));
}

TEST_F(MaxBannerControllerTest, AShownBannerAppearsAtTheBottomCentreAndReportsItsRevenue) {
    Inventory("banner-unit", "NetC", 0.5);
    MaxBannerController banner = Make();
    banner.Initialize();
    banner.Show();
    Wait(0.5);
    const auto made = Sdk::Banner("banner-unit");
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->position, Platform::Services::MediationBannerPosition::BottomCenter);
    EXPECT_EQ(made->placement, "1.0.0");
    EXPECT_TRUE(made->visible);
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_EQ(banner.LoadedAdUnitId(), "banner-unit");
    EXPECT_EQ(Sdk::AdUnitExtraParameter(MediationFormat::Banner, "banner-unit", "adaptive_banner"), "true");
    EXPECT_EQ(Sent().EventsNamed("Banner_Impression").size(), 1u);
    const auto revenue = EventParameters("Ad_Revenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_THAT(revenue[0], ::testing::Contains("ad_format=Banner"));
    banner.Hide();
    // The banner is still looked up after Hide, so hiding must keep it in the SDK and just turn it
    // invisible.
    EXPECT_FALSE(Sdk::Banner("banner-unit")->visible);
}

TEST_F(MaxBannerControllerTest, ItsHeaderBiddingAsksTheLeaderboardSlotOnTablets) {
    Configure([](Core::CorvaneData& data) { data.AmazonAndroidLeaderSlotUUID = "leader-slot"; });
    Sdk::SetScreen(2.0f, true);
    MaxBannerController tablet = Make();
    Wait(0.5);
    ASSERT_EQ(Bidding::Requests().size(), 1u);
    EXPECT_EQ(Bidding::Requests()[0].slotId, "leader-slot");
    EXPECT_EQ(Bidding::Requests()[0].width, 728);
    // Without a leaderboard slot the banner slot serves, still at the leader size.
    MaxBannerController::InitializedAmazonAdUnitIds().clear();
    Configure([](Core::CorvaneData&) {});
    MaxBannerController again = Make();
    Wait(0.5);
    ASSERT_EQ(Bidding::Requests().size(), 2u);
    EXPECT_EQ(Bidding::Requests()[1].slotId, "banner-slot");
    EXPECT_EQ(Bidding::Requests()[1].width, 728);
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal::Max::Tests
