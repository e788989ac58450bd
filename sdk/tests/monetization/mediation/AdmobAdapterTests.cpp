/*
 * Runs the AdMob manager and its three controllers against the second mediation SDK's test
 * implementation, from load to paid impression and close. The SDK answers on its own thread and
 * the adapter carries on only on the main thread, so tests alternate WaitForCallbacks, which lets
 * the SDK finish, with Step, which runs what was queued. Inventory has to be set before a
 * controller initialises, since that starts the first load. Results are read from the controllers,
 * the show callbacks, the log and the Ad_Revenue events sent.
 */
#include "sdk/monetization/mediation/AdmobAdManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/services/SecondMediationSdk.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/mediation/AdmobBannerController.h"
#include "sdk/monetization/mediation/AdmobInterstitialController.h"
#include "sdk/monetization/mediation/AdmobRewardedController.h"
#include "sdk/tests/monetization/mediation/MaxFixture.h"

namespace Lanmere::Corvane::Monetization::Internal::Admob {
namespace {

using ::testing::ElementsAre;
using Platform::Services::SecondMediationAdapterResponse;
using Platform::Services::SecondMediationInventory;
using Platform::Services::SecondMediationResponseInfo;
using Platform::Services::SecondMediationSdk;

// Each test starts from a reset manager and a freshly installed SDK, because both keep static
// state. The ad unit ids set here are the keys under which tests place their inventory. The
// destructor resets both again so that nothing reaches the next test.
class AdmobAdapterTest : public Max::Tests::MaxFixture {
protected:
    AdmobAdapterTest() {
        Tools::Misc::Internal::MainThreadDispatcher::Init();
        AdmobAdManager::ResetForTests();
        SecondMediationSdk::ResetForTests();
        SecondMediationSdk::Install(DataFolder());
        Configure([](Core::CorvaneData& data) {
            data.AdMobAndroidInterstitialAdUnitId = "admob-inter";
            data.AdMobAndroidRewardedAdUnitId = "admob-rewarded";
            data.AdMobAndroidBannerAdUnitId = "admob-banner";
        });
        // No cooldown and no level interval, so that a test can show several interstitials in a
        // row.
        Remote("CRV_inter_config", R"({"min_level":1,"cooldown":0,"level_interval":0})");
    }
    ~AdmobAdapterTest() override {
        SecondMediationSdk::ResetForTests();
        AdmobAdManager::ResetForTests();
    }

    // The SDK's threads finish and the main thread runs what they queued.
    void Settle() {
        // One round is not enough where an answer leads to another request. After a close, the
        // first Step runs the close and asks for the next ad, and a later round delivers that
        // load.
        for (int i = 0; i < 3; ++i) {
            SecondMediationSdk::WaitForCallbacks();
            Step();
        }
    }

    // The instance name carries the price, so "NetB_2.5" stands for an eCPM of 2.5. With
    // paidMicros 0 the impression has no value of its own and the revenue has to be estimated from
    // that name.
    static SecondMediationInventory Filled(std::string instanceName, std::int64_t paidMicros = 0) {
        SecondMediationInventory inventory;
        SecondMediationAdapterResponse adapter{"NetB", instanceName, "instance-7", 240};
        // The loaded adapter is also the last one listed. The entry before it has no number after
        // its underscore, so it can't supply a price.
        inventory.response = SecondMediationResponseInfo{adapter, {{"NetA", "floor_x", "instance-1", 10}, adapter}};
        inventory.paid.valueMicros = paidMicros;
        inventory.paid.currencyCode = "EUR";
        return inventory;
    }
};

TEST_F(AdmobAdapterTest, TheRevenueOfALoadIsReadFromTheLastAdSourceNamedWithANumber) {
    struct Case {
        std::vector<std::string> names;
        double revenue;
        std::string placement;
    };
    // The number after the last underscore is an eCPM, so 2.5 becomes 0.0025 per impression. In
    // the second case b_x has no number and the earlier a_1 stays in force, in the third the later
    // bidder_x_4 wins with 0.004, and in the last neither a plain word nor a bare 7 counts.
    for (const Case& c : {Case{{"NetA_2.5"}, 0.0025, "NetA_2.5"}, Case{{"a_1", "b_x"}, 0.001, "a_1"},
                          Case{{"a_1", "bidder_x_4"}, 0.004, "bidder_x_4"}, Case{{"plain", "7"}, 0, ""}}) {
        SecondMediationResponseInfo info;
        // Network, creative and latency are expected from this loaded adapter, as the 300 ms show;
        // the listed responses have latency 0 and supply only the revenue and placement.
        info.loadedAdapter = SecondMediationAdapterResponse{"NetB", "", "creative-9", 300};
        for (const std::string& name : c.names) info.adapterResponses.push_back({"NetB", name, "", 0});
        const AdmobLoadInfo load = AdmobAdManager::GetLoadInfoFromResponse(info);
        EXPECT_DOUBLE_EQ(load.Revenue, c.revenue) << c.names.back();
        EXPECT_EQ(load.PlacementName, c.placement);
        EXPECT_EQ(load.NetworkName, "NetB");
        EXPECT_EQ(load.CreativeId, "creative-9");
        EXPECT_EQ(load.LatencyMillis, 300);
    }
    // Emptied first so that the error list below can be compared exactly: one line for the absent
    // response, one for a response without a loaded adapter.
    ClearLog();
    EXPECT_EQ(AdmobAdManager::GetLoadInfoFromResponse(std::nullopt).NetworkName, "unknown");
    EXPECT_EQ(AdmobAdManager::GetLoadInfoFromResponse(SecondMediationResponseInfo{}).PlacementName, "unknown");
    EXPECT_THAT(SdkLines(Platform::Engine::LogType::Error),
                ElementsAre("CORVANE/ADS: AdMob ResponseInfo is null, cannot extract load info.",
                            "CORVANE/ADS: AdMob AdapterResponseInfo is null, cannot extract load info."));
}

TEST_F(AdmobAdapterTest, TheSdksInitialisationCompletionGoesOnOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    // Added before the SDK is up, so it has to wait for the completion instead of running at once.
    AdmobAdManager::AddOnSdkInitialized([&] { ranOn.push_back(std::this_thread::get_id()); });
    AdmobInterstitialController inter;
    inter.Initialize();
    AdmobAdManager manager;
    manager.InitializeSDK();
    // Deliberately without a Step: the SDK has answered by now, but the main thread has not run
    // its queue, so the manager and the controller must still look uninitialised.
    SecondMediationSdk::WaitForCallbacks();
    EXPECT_NE(SecondMediationSdk::LastCallbackThread(), mainThread) << "the SDK answers on a thread of its own";
    EXPECT_FALSE(AdmobAdManager::IsInitialized()) << "nothing runs on the SDK's thread";
    EXPECT_TRUE(ranOn.empty());
    EXPECT_FALSE(inter.IsActivated());
    Step();
    EXPECT_TRUE(AdmobAdManager::IsInitialized());
    EXPECT_THAT(ranOn, ElementsAre(mainThread));
    EXPECT_TRUE(inter.IsActivated()) << "the controller started on the main thread";
    EXPECT_THAT(SdkLines(), ::testing::Contains("CORVANE/ADS: AdMob adapter StandInNetwork: Ready"));
    // A callback added afterwards runs at once.
    AdmobAdManager::AddOnSdkInitialized([&] { ranOn.push_back(std::this_thread::get_id()); });
    // One run for each callback added; the first one is not run again.
    EXPECT_EQ(ranOn.size(), 2u);
}

TEST_F(AdmobAdapterTest, APaidImpressionWithoutAValueIsEstimatedFromTheLoadAndOneWithAValueIsTaken) {
    AdmobAdManager manager;
    manager.InitializeSDK();
    Settle();
    struct Case {
        std::int64_t micros;
        const char* value;
        const char* currency;
        const char* precision;
    };
    // With 0 micros the name NetB_2.5 gives 2.5 / 1000 = 0.0025 in USD, marked as estimated. With
    // 1500 micros the SDK's own value is used, 1500 / 1,000,000 = 0.0015, in the inventory's EUR.
    for (const Case& c : {Case{0, "value=0.002500", "currency=USD", "precision=WF_Estimated"},
                          Case{1500, "value=0.001500", "currency=EUR", "precision=Precise"}}) {
        SCOPED_TRACE(c.micros);
        // Drops the events of the previous case, so that exactly one Ad_Revenue event is expected
        // in each.
        Sent().ClearRecords();
        SecondMediationSdk::SetInventory("admob-inter", Filled("NetB_2.5", c.micros));
        AdmobInterstitialController inter;
        inter.Initialize();
        Settle();
        ASSERT_TRUE(inter.IsReady());
        EXPECT_DOUBLE_EQ(inter.LoadedAdEcpm(), 2.5);
        inter.Show(GameData::ScreenInternal("Level"), "level_end", nullptr, {});
        Settle();
        const auto events = EventParameters("Ad_Revenue");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_THAT(events[0], ElementsAre("ad_platform=AdMob", "ad_source=NetB", "ad_unit_name=admob-inter",
                                           "ad_format=Fullscreen", c.value, c.currency, c.precision));
        // Ends this case's show before the next case puts up its own ad.
        SecondMediationSdk::TapClose();
        Settle();
    }
}

TEST_F(AdmobAdapterTest, ClosingAnInterstitialDestroysItUntilTheNextLoadCompletes) {
    AdmobAdManager manager;
    manager.InitializeSDK();
    Settle();
    SecondMediationSdk::SetInventory("admob-inter", Filled("NetB_3"));
    AdmobInterstitialController inter;
    inter.Initialize();
    Settle();
    std::vector<AdAttemptResult> results;
    inter.Show(GameData::ScreenInternal("Level"), "level_end", [&](AdAttemptResult r) { results.push_back(r); }, {});
    Settle();
    ASSERT_TRUE(SecondMediationSdk::TapClose());
    // A single round instead of Settle, to stop between the close and the arrival of the next ad.
    // Settle would already deliver that load and hide the moment without an ad.
    SecondMediationSdk::WaitForCallbacks();
    Step();  // the close reaches the controller, which asks for the next ad
    EXPECT_THAT(results, ElementsAre(AdAttemptResult::Success));
    EXPECT_FALSE(inter.HoldsAd());
    EXPECT_FALSE(inter.IsReady());
    Settle();
    EXPECT_TRUE(inter.IsReady()) << "the next load";

    // A failed show destroys the ad as well, and the base's one silent retry finds none.
    SecondMediationSdk::FailNextShow("display timed out");
    // Cleared so that the list below shows one answer for the failed show, although the base tries
    // twice.
    results.clear();
    inter.Show(GameData::ScreenInternal("Level"), "level_end", [&](AdAttemptResult r) { results.push_back(r); }, {});
    Settle();
    EXPECT_THAT(results, ElementsAre(AdAttemptResult::FailedToPlay));
    EXPECT_THAT(SdkLines(), ::testing::Contains("CORVANE/INT: Failed to play: display timed out"));
}

TEST_F(AdmobAdapterTest, ARewardedAdRewardsThroughItsOwnCallbackAndReportsItsFormat) {
    AdmobAdManager manager;
    manager.InitializeSDK();
    Settle();
    // The eCPM of 8 without a paid value leads to the estimated 0.008 checked below.
    SecondMediationSdk::SetInventory("admob-rewarded", Filled("NetB_8", 0));
    AdmobRewardedController rewarded;
    rewarded.Initialize();
    Settle();
    ASSERT_TRUE(rewarded.IsReady());
    std::vector<RewardedAttemptResult> results;
    rewarded.Show(GameData::ScreenInternal("Level"), "hint", [&](RewardedAttemptResult r) { results.push_back(r); });
    Settle();
    // The ad has to be closed before the checks: the close destroys it and brings in the next
    // load, which HoldsAd then confirms.
    ASSERT_TRUE(SecondMediationSdk::TapClose());
    Settle();
    EXPECT_THAT(results, ElementsAre(RewardedAttemptResult::Success));
    const auto events = EventParameters("Ad_Revenue");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], ::testing::IsSupersetOf({"ad_format=Rewarded Ad", "value=0.008000", "precision=WF_Estimated"}));
    int destroyed = 0;
    // Adds one for each record line that mentions the quoted word, so the sum is the number of
    // destroy entries.
    for (const std::string& line : SecondMediationSdk::Record().Lines()) destroyed += line.find("\"destroy\"") != std::string::npos;
    EXPECT_EQ(destroyed, 1) << "the closed ad is destroyed";
    EXPECT_TRUE(rewarded.HoldsAd()) << "and the next one loaded";
}

TEST_F(AdmobAdapterTest, ABannerIsSizedForTheDeviceAndReportsItsRevenueFromTheMainThread) {
    EXPECT_TRUE(AdmobBannerController::ViewSize().adaptive) << "adaptive by default";
    Remote("CRV_banner_config", R"({"adaptive_banner":false})");
    // The remote value takes effect on the banner size only after this refresh.
    BannerConfig::Refresh();
    EXPECT_EQ(AdmobBannerController::ViewSize().width, 320);
    Tools::NativeData::ResetInstance();  // forgets the device's answers so far
    auto* device = Tools::Internal::NativeDataPlaceholder::Current();
    ASSERT_NE(device, nullptr);
    Tools::Internal::NativeDataPlaceholder::Facts facts;
    facts.tablet = true;
    device->SetFacts(facts);
    // Both conditions still hold when the banner is created further down, which is why its view is
    // 728 wide there too.
    EXPECT_EQ(AdmobBannerController::ViewSize().width, 728) << "a tablet without adaptive banners";
    EXPECT_EQ(AdmobBannerController::ViewSize().height, 90);

    AdmobAdManager manager;
    manager.InitializeSDK();
    Settle();
    // 0.4 / 1000 gives the 0.0004 expected in the event.
    SecondMediationSdk::SetInventory("admob-banner", Filled("NetB_0.4", 0));
    AdmobBannerController banner;
    banner.Initialize();
    // Showing is enough for the revenue event. A banner needs no tap or close, unlike the
    // full-screen tests above.
    banner.Show();
    Settle();
    ASSERT_TRUE(banner.HasView());
    EXPECT_TRUE(banner.IsLoaded());
    EXPECT_EQ(SecondMediationSdk::CurrentBanner()->Size().width, 728);
    const auto events = EventParameters("Ad_Revenue");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0], ::testing::IsSupersetOf({"ad_platform=AdMob", "ad_format=Banner", "value=0.000400"}));
    // Takes effect at once, so no Settle is needed before the check.
    banner.Destroy();
    EXPECT_FALSE(banner.HasView());
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
