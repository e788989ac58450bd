/*
 * Checks the Max manager against the test SDK: the order of start-up calls, the header-bidding
 * start, revenue events, waterfall test reports and the placeholder interpreter. Most tests
 * initialise a manager, set inventory for an ad unit and call the interpreter directly, then use
 * Wait to let loads and shows happen before reading the events sent. Start-up is judged by the
 * SDK's call record, so tests that start more than once call Forget between the starts. Platform,
 * registry and preferences are shared state that some tests change on purpose.
 */
#include "sdk/monetization/mediation/MaxAdManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/TypeRegistry.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/mediation/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/mediation/MediationLocators.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/tests/monetization/ads/ScriptedAdManagers.h"
#include "sdk/tests/monetization/mediation/MaxFixture.h"

namespace Lanmere::Corvane::Monetization::Internal {

// A header-bidding add-on whose start fails, served by a locator known by its class name alone.
class ThrowingAmazonInterpreter final : public BaseAmazonInterpreter {
public:
    // The message reappears at the end of the logged error, which is how the test recognises this
    // failure.
    void Initialize(std::string_view) override { throw std::runtime_error("no bidders"); }
    bool IsInitialized() override { return false; }
    void RequestBanner(std::string_view, std::string_view, Callback, bool, Mediations) override {}
    void RequestVideoAd(std::string_view, std::string_view, Callback, Mediations) override {}
};
// Comes into play once the test switches the platform to "IOS". It returns the full name of the
// throwing interpreter, so that type has to be in the registry as well for the name to lead
// anywhere.
class AssemblyLocatorIOS final : public BaseAssemblyLocator {
public:
    std::string AmazonInterpreter() const override { return Platform::TypeOf<ThrowingAmazonInterpreter>().FullName(); }
};

}  // namespace Lanmere::Corvane::Monetization::Internal

namespace Lanmere::Corvane::Monetization::Internal::Max::Tests {
namespace {

using ::testing::ElementsAre;
using Platform::Services::MediationCallback;
using Platform::Services::MediationEvent;
using Platform::Services::MediationFormat;

class MaxAdManagerTest : public MaxFixture {};

TEST_F(MaxAdManagerTest, StartUpCallsTheSdkInOrderWithConsentUnlessThePlayerDeclined) {
    // -1 is a refusal and the only status that sends consent as false; 0, no answer yet, and 1
    // both send true.
    for (const int status : {-1, 0, 1}) {
        SCOPED_TRACE(status);
        // Each status gets a fresh SDK record, as the exact call list below would otherwise also
        // hold the calls of the round before.
        Forget();
        Sdk::Install(DataFolder());
        Privacy::GdprManager::SetStatus(status);
        MaxAdManager manager;
        manager.InitializeSDK();
        // The second call must add nothing: the list below has each SDK call once.
        manager.InitializeSDK();
        EXPECT_THAT(SdkCalls(), ElementsAre("set_has_user_consent", "set_sdk_key", "initialize_sdk", "set_muted",
                                            "set_extra_parameter"));
        EXPECT_EQ(Sdk::UserConsent(), status != -1) << "no answer yet counts as consent";
        EXPECT_EQ(Sdk::Muted(), true);
        EXPECT_EQ(Sdk::SdkExtraParameter("enable_autorotate_crash_fix"), "true");
    }
    Forget();
    Sdk::Install(DataFolder());
    // Overrides the muted default seen in the loop. The active super user is what adds the two
    // debugging calls, checked as a subset because the usual start-up calls are in the record too.
    Remote("CRV_max_ads_muted", "false");
    Admin::SuperUser::SetActiveForTests(true);
    MaxAdManager manager;
    manager.InitializeSDK();
    EXPECT_EQ(Sdk::Muted(), false);
    EXPECT_THAT(SdkCalls(), ::testing::IsSupersetOf({"set_creative_debugger_enabled", "set_verbose_logging"}));
}

TEST_F(MaxAdManagerTest, TheHeaderBiddingStartIsSkippedWithoutAnAppIdAndAFailureOnlyLogged) {
    {
        MaxAdManager manager;
        manager.InitializeSDK();
        // With an app id configured, the start leaves one line in the bidding record; this is the
        // baseline for the empty record below.
        ASSERT_EQ(Bidding::Record().Lines().size(), 1u);
    }
    Forget();
    Bidding::Install(DataFolder());
    Configure([](Core::CorvaneData& data) { data.AmazonAndroidAppId.clear(); });
    {
        MaxAdManager manager;
        manager.InitializeSDK();
        EXPECT_TRUE(Bidding::Record().Lines().empty());
    }
    // The platform is about to become iOS, so the iOS id has to be filled. Without one the start
    // would be skipped and the interpreter would never throw.
    Configure([](Core::CorvaneData& data) { data.AmazonIOSAppId = "bidding-app"; });
    // Both types are needed: the locator gives the interpreter's name and the registry turns that
    // name into an object.
    Platform::TypeRegistry::Global().Add<Internal::ThrowingAmazonInterpreter, BaseAmazonInterpreter>();
    Platform::TypeRegistry::Global().Add<Internal::AssemblyLocatorIOS, Internal::BaseAssemblyLocator>();
    Core::Internal::ReflectionHelper::ResetForTests("IOS");
    Forget();
    ClearLog();
    MaxAdManager manager;
    manager.InitializeSDK();
    const auto errors = SdkLines(Platform::Engine::LogType::Error);
    // The exception stays inside InitializeSDK: it ends as this single error, and the Max SDK
    // itself still reports that it is initialised.
    EXPECT_THAT(errors, ElementsAre("CORVANE/ADS: Failed to initialize Amazon Max SDK: no bidders"));
    EXPECT_THAT(SdkLines(), ::testing::Contains("CORVANE/ADS: Max SDK is initialized."));
    // The registry is global, so the throwing interpreter and its locator would otherwise still be
    // there for later tests.
    ScriptedAds::RestoreTypeRegistry();
}

TEST_F(MaxAdManagerTest, EveryPaidImpressionReportsItsRevenueByFormat) {
    MaxAdManager manager;
    manager.InitializeSDK();
    // The last number is an eCPM, and events carry a thousandth of it: 2.0 is reported as 0.002000
    // and 0.5 as 0.000500.
    Inventory("inter-unit", "NetA", 2.0);
    Inventory("rewarded-unit", "NetB", 4.0);
    Inventory("banner-unit", "NetC", 0.5);
    // Set by hand because the shows below go straight to the interpreter and not through a
    // controller's Show. They come back as the screen and reason of the interstitial event.
    BaseInterstitialController::ScreenName() = "Level";
    BaseInterstitialController::Reason() = "level_end";
    manager.Interpreter().LoadInterstitial("inter-unit");
    manager.Interpreter().LoadRewardedAd("rewarded-unit");
    manager.Interpreter().CreateBanner("banner-unit", BannerPosition::BottomCenter, "1.0.0");
    manager.Interpreter().ShowBanner("banner-unit");
    // The banner goes on screen during this wait, before any full-screen ad is shown, so its event
    // is the first of the four.
    Wait(0.5);
    manager.Interpreter().ShowInterstitial("inter-unit", "1.0.0", "");
    Wait(0.2);
    Sdk::TapClose();
    Wait(0.2);
    manager.Interpreter().ShowRewardedAd("rewarded-unit", "1.0.0", "");
    Wait(0.2);
    Sdk::TapClose();
    Wait(0.2);
    // Changes how the next interstitial is reported: the same ad unit gave ad_format=Fullscreen
    // before and now gives RewardedInter.
    Ads::SetLastShownFullscreenAdType(AdType::RewardedInter);
    manager.Interpreter().LoadInterstitial("inter-unit");
    Wait(0.5);
    manager.Interpreter().ShowInterstitial("inter-unit", "1.0.0", "");
    Wait(0.2);
    // A revenue callback without ad information reports nothing.
    MediationCallback bare;
    bare.format = MediationFormat::Interstitial;
    bare.event = MediationEvent::RevenuePaid;
    Sdk::DeliverForTests(bare);

    const auto events = EventParameters("Ad_Revenue");
    // Banner, interstitial, rewarded ad and second interstitial, in the order they were shown. The
    // bare callback has added none.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_THAT(events[0], ElementsAre("ad_platform=Max", "ad_source=NetC", "ad_unit_name=banner-unit", "ad_format=Banner",
                                       "value=0.000500", "currency=USD", "precision=exact", ::testing::StartsWith("creative_id=")));
    EXPECT_THAT(events[1], ElementsAre("ad_platform=Max", "ad_source=NetA", "ad_unit_name=inter-unit",
                                       "ad_format=Fullscreen", "value=0.002000", "currency=USD", "precision=exact",
                                       "screen=Level", "reason=level_end", ::testing::StartsWith("creative_id=")));
    EXPECT_THAT(events[2], ::testing::Contains("ad_format=Rewarded Ad"));
    EXPECT_THAT(events[3], ::testing::Contains("ad_format=RewardedInter"));
    EXPECT_THAT(SdkLines(), ::testing::Contains("CORVANE/ADS: Tracked impression with placement name: 1.0.0"));
}

TEST_F(MaxAdManagerTest, AWaterfallTestIsReportedOncePerNewTestNameAndKept) {
    {
        MaxAdManager manager;
        manager.InitializeSDK();
        // "Control" is not reported: it is loaded first, yet the first event below is the one for
        // "Low floors".
        Inventory("inter-unit", "NetA", 2.0, "Control");
        manager.Interpreter().LoadInterstitial("inter-unit");
        Wait(0.5);
        manager.Interpreter().ShowInterstitial("inter-unit", "", "");
        Wait(6);  // closes by itself
        Inventory("inter-unit", "NetA", 2.0, "Low floors");
        // The same test name is loaded twice but yields one event, since only a change of name is
        // reported.
        for (int i = 0; i < 2; ++i) {
            manager.Interpreter().LoadInterstitial("inter-unit");
            Wait(0.5);
            manager.Interpreter().ShowInterstitial("inter-unit", "", "");
            Wait(6);
        }
        Inventory("inter-unit", "NetA", 2.0, "High floors");
        // Loaded but not shown, and reported all the same: the event belongs to the load.
        manager.Interpreter().LoadInterstitial("inter-unit");
        Wait(0.5);
        const auto events = EventParameters("waterfall_test");
        ASSERT_EQ(events.size(), 2u);
        EXPECT_THAT(events[0], ElementsAre("ad_format=Inter", "waterfall_name=Default Waterfall", "test_name=Low floors"));
        EXPECT_THAT(events[1], ::testing::Contains("test_name=High floors"));
        EXPECT_THAT(SdkLines(), ::testing::Contains("CORVANE/ADS: Inter waterfall: Default Waterfall test: High floors"));
    }
    // The stored value maps each waterfall to its latest test name, so "High floors" has replaced
    // "Low floors".
    EXPECT_EQ(App().Preferences().GetString("CRV.Inter.MaxWaterfallTest", ""), R"({"Default Waterfall":"High floors"})");
    // A new manager has the names without InitializeSDK or a load, so they come from the
    // preferences. Each ad type has its own map, and the banner's is still empty.
    MaxAdManager again;
    EXPECT_EQ(again.WaterfallTests(AdType::Inter).at("Default Waterfall"), "High floors");
    EXPECT_TRUE(again.WaterfallTests(AdType::Banner).empty());
}

TEST_F(MaxAdManagerTest, WithThePlaceholderInterpreterEveryShowAnswersTheFirstRequestsNoFill) {
    // Selects the placeholder interpreter, and has to happen before the manager is created.
    Core::Internal::ReflectionHelper::ResetForTests("Placeholder");
    Forget();
    Remote("CRV_inter_config", R"({"min_level":1})");
    MaxAdManager manager;
    manager.InitializeSDK();
    manager.LoadInterstitialComponent();
    IInterstitialController* inter = manager.Interstitial();
    ASSERT_NE(dynamic_cast<MaxInterstitialController*>(inter), nullptr);
    // Checked without a Wait, as no SDK answer is needed here for the controller to start.
    EXPECT_TRUE(static_cast<MaxInterstitialController*>(inter)->IsActivated()) << "initialised at once";
    std::vector<AdAttemptResult> results;
    inter->Show(GameData::ScreenInternal("Level"), "level_end", [&](AdAttemptResult r) { results.push_back(r); }, {});
    // Only the connection differs between the two shows. Offline, the answer is NoConnection
    // although the first request's missing fill still stands, so the connection takes precedence.
    Core::ConnectionListener::CompareStatus(false);
    inter->Show(GameData::ScreenInternal("Level"), "level_end", [&](AdAttemptResult r) { results.push_back(r); }, {});
    EXPECT_THAT(results, ElementsAre(AdAttemptResult::NoFillFirstRequest, AdAttemptResult::NoConnection));
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal::Max::Tests
