/*
 * Checks the layer between the controllers and the two ad SDKs: how a platform word leads to a
 * locator and from there to an interpreter, and what the Android and placeholder interpreters pass
 * on. Each test calls OnPlatform first, which drops cached services and installs fresh recording
 * clients, and then asks the reflection helpers for interpreters. Calls are made on those
 * directly, and the results are read from the clients' records or from the callbacks.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/engine/LogEntry.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/HeaderBiddingClient.h"
#include "platform/services/MediationSdk.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/monetization/ModuleReflectionHelper.h"
#include "sdk/monetization/mediation/BaseAmazonInterpreter.h"
#include "sdk/monetization/mediation/BaseMaxInterpreter.h"
#include "sdk/monetization/mediation/MaxInterpreterAndroid.h"
#include "sdk/monetization/mediation/MediationLocators.h"
#include "sdk/tests/monetization/ads/ScriptedAdManagers.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {

// A locator of a platform module this build lacks, known by its class name alone.
class AssemblyLocatorIOS final : public BaseAssemblyLocator {
public:
    // Names the Android interpreter on purpose: without this locator the iOS word ends at the
    // placeholder, so getting the Android class proves that this locator was found and used.
    std::string MaxInterpreter() const override { return "Lanmere.Corvane.Monetization.Internal.Max.MaxInterpreterAndroid"; }
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using Platform::Services::HeaderBiddingClient;
using Platform::Services::MediationSdk;

// Builds on the general fixture rather than the Max one, because these tests need neither ad units
// nor a manager, and they choose the platform themselves.
class MediationBridgeTest : public Tests::CorvaneFixture {
protected:
    MediationBridgeTest() { Step(); }
    ~MediationBridgeTest() override {
        Forget();
        // One test adds a locator to the global registry. If it stayed there, the iOS case that
        // expects placeholders would find it.
        ScriptedAds::RestoreTypeRegistry();
    }

    static void Forget() {
        // The helpers keep the instances they created, so without these resets a lookup after a
        // change of platform would return the previous platform's interpreter.
        MaxReflectionHelper::ResetForTests();
        MediationModuleReflectionHelper::ResetForTests();
        MediationSdk::ResetForTests();
        HeaderBiddingClient::ResetForTests();
    }
    void OnPlatform(std::string word) {
        // The word is changed first, so that the next lookup resolves for it, and the clients are
        // installed last, since Forget resets them.
        Core::Internal::ReflectionHelper::ResetForTests(std::move(word));
        Forget();
        MediationSdk::Install(DataFolder());
        HeaderBiddingClient::Install(DataFolder());
    }
};

TEST_F(MediationBridgeTest, EachPlatformGetsItsInterpretersThroughItsModulesLocator) {
    struct Case {
        const char* word;
        const char* max;
        const char* amazon;
    };
    // Just Android has modules of its own in this build; the other words fall back to the
    // placeholders.
    for (const Case& c : {Case{"Android", "MaxInterpreterAndroid", "AmazonInterpreterAndroid"},
                          Case{"IOS", "MaxInterpreterPlaceholder", "AmazonInterpreterPlaceholder"},
                          Case{"Placeholder", "MaxInterpreterPlaceholder", "AmazonInterpreterPlaceholder"},
                          Case{"Editor", "MaxInterpreterPlaceholder", "AmazonInterpreterPlaceholder"}}) {
        SCOPED_TRACE(c.word);
        OnPlatform(c.word);
        // Three of the cases create the same placeholder classes, so the log is emptied to count
        // one creation per case.
        ClearLog();
        const auto max = MaxReflectionHelper::GetServiceInstance<Max::BaseMaxInterpreter>();
        const auto amazon = MediationModuleReflectionHelper::GetServiceInstance<BaseAmazonInterpreter>();
        ASSERT_NE(max, nullptr);
        ASSERT_NE(amazon, nullptr);
        // Dereferenced before typeid, so that no call stands inside its operand.
        const auto& maxInterpreter = *max;
        const auto& amazonInterpreter = *amazon;
        // typeid on a reference to a polymorphic object gives its dynamic type, so the name found
        // is that of the class behind the base pointer.
        EXPECT_EQ(Platform::TypeRegistry::Global().Find(typeid(maxInterpreter))->Name(), c.max);
        EXPECT_EQ(Platform::TypeRegistry::Global().Find(typeid(amazonInterpreter))->Name(), c.amazon);
        EXPECT_EQ(CountEntries(Platform::Engine::LogType::Debug, std::string("Instance created: ") + c.max), 1);
        EXPECT_EQ(CountEntries(Platform::Engine::LogType::Debug, std::string("Instance created: ") + c.amazon), 1);
    }
    // The mediation core has no editor part; the primary mediation's editor word stays its own.
    EXPECT_EQ(MaxReflectionHelper::PlatformSuffix(), "Editor");
    EXPECT_EQ(MediationModuleReflectionHelper::PlatformSuffix(), "Placeholder");
}

TEST_F(MediationBridgeTest, ALocatorOutsideItsModuleIsFoundByItsClassNameAlone) {
    // The locator has to be registered before the lookup, and under its base type, through which
    // the module asks for it.
    Platform::TypeRegistry::Global().Add<Max::AssemblyLocatorIOS, Max::BaseAssemblyLocator>();
    OnPlatform("IOS");
    const auto max = MaxReflectionHelper::GetServiceInstance<Max::BaseMaxInterpreter>();
    EXPECT_NE(dynamic_cast<Max::MaxInterpreterAndroid*>(max.get()), nullptr);
}

TEST_F(MediationBridgeTest, ThePlaceholdersAnswerNeutrallyAndDropEveryBid) {
    OnPlatform("Placeholder");
    const auto max = MaxReflectionHelper::GetServiceInstance<Max::BaseMaxInterpreter>();
    const auto amazon = MediationModuleReflectionHelper::GetServiceInstance<BaseAmazonInterpreter>();
    max->InitializeSdk({});
    max->LoadInterstitial("inter");
    StepFrames(5);
    // The placeholders report that they are initialised, so callers waiting for the SDK can go on,
    // but no ad ever becomes ready after a load.
    EXPECT_TRUE(max->IsInitialized());
    EXPECT_FALSE(max->IsInterstitialReady("inter"));
    EXPECT_FALSE(max->IsRewardedAdReady("rewarded"));
    EXPECT_TRUE(amazon->IsInitialized());
    int answers = 0;
    amazon->RequestBanner("banner", "slot", [&](const std::string&, const std::string&, const std::any&) { ++answers; }, false,
                          Mediations::Max);
    amazon->RequestVideoAd("inter", "slot", [&](const std::string&, const std::string&, const std::any&) { ++answers; },
                           Mediations::Max);
    StepFrames(5);
    // Bid callbacks are dropped, not answered with an error, so a caller on a placeholder platform
    // must not depend on an answer coming.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(HeaderBiddingClient::Requests().empty());
    EXPECT_TRUE(MediationSdk::Record().Lines().empty()) << "nothing reaches the SDK";
}

TEST_F(MediationBridgeTest, HeaderBiddingAsksTheSlotsSizeAndAnswersOnceWithItsKey) {
    OnPlatform("Android");
    const auto amazon = MediationModuleReflectionHelper::GetServiceInstance<BaseAmazonInterpreter>();
    // The other slots get no bid, so their requests fail and show the error path next to the
    // successful one.
    HeaderBiddingClient::SetBid("leader-slot", 3.5);
    struct Answer {
        std::string unit;
        std::string key;
        std::any value;
    };
    std::vector<Answer> answers;
    // All three requests share this callback, which fills the list in the order of the answers.
    // The list is captured by reference and must live until the frames below have run.
    auto relay = [&](const std::string& unit, const std::string& key, const std::any& value) {
        answers.push_back({unit, key, value});
    };
    amazon->RequestBanner("banner-unit", "leader-slot", relay, true, Mediations::Max);
    amazon->RequestBanner("banner-unit", "banner-slot", relay, false, Mediations::Max);
    // A video request takes its size from the screen, so the resolution is set before it is made.
    // The banner requests take theirs from the leader flag: 728 by 90 when true, 320 by 50 when
    // false.
    Platform::Engine::Screen::SetResolution(1080, 2340);
    amazon->RequestVideoAd("inter-unit", "video-slot", relay, Mediations::LevelPlay);
    StepFrames(3);

    const auto& requests = HeaderBiddingClient::Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].width, 728);
    EXPECT_EQ(requests[0].height, 90);
    EXPECT_EQ(requests[1].width, 320);
    EXPECT_EQ(requests[1].height, 50);
    EXPECT_EQ(requests[2].width, 1080);
    EXPECT_EQ(requests[2].height, 2340);
    EXPECT_TRUE(requests[2].video);
    // The mediation passed with each request chooses the network the bidding client is told about.
    EXPECT_EQ(requests[0].network, Platform::Services::HeaderBiddingNetwork::PrimaryMediation);
    EXPECT_EQ(requests[2].network, Platform::Services::HeaderBiddingNetwork::LevelPlay);

    ASSERT_EQ(answers.size(), 3u) << "one answer per request, failures included";
    EXPECT_EQ(answers[0].unit, "banner-unit");
    EXPECT_EQ(answers[0].key, "amazon_ad_response");
    // std::any_cast throws if the value holds another type, so this also checks that a successful
    // bid hands over the response object itself.
    EXPECT_DOUBLE_EQ(std::any_cast<Platform::Services::HeaderBiddingResponse>(answers[0].value).price, 3.5);
    EXPECT_EQ(answers[1].key, "amazon_ad_error");
    EXPECT_EQ(answers[2].unit, "inter-unit");
    EXPECT_EQ(answers[2].key, "amazon_ad_error");
}

TEST_F(MediationBridgeTest, TheAndroidInterpreterSetsABannersPlacementOnlyWhenItHasOne) {
    OnPlatform("Android");
    const auto max = MaxReflectionHelper::GetServiceInstance<Max::BaseMaxInterpreter>();
    // The two overloads place a banner at a named position or at a point; an empty placement
    // stands for having none.
    max->CreateBanner("plain", Max::BannerPosition::BottomCenter, "");
    max->CreateBanner("placed", 10.0f, 20.0f, "1.2.3");
    max->SetBannerAutoRefresh("placed", false);
    EXPECT_EQ(MediationSdk::Banner("plain")->placement, "");
    EXPECT_EQ(MediationSdk::Banner("placed")->placement, "1.2.3");
    EXPECT_FALSE(MediationSdk::Banner("placed")->autoRefresh);
    // An empty placement on the banner would look the same whether it was set to "" or not set at
    // all, so the recorded calls are counted: two banners, one call.
    int placements = 0;
    for (const std::string& line : MediationSdk::Record().Lines()) {
        placements += line.find("set_banner_placement") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(placements, 1);
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization::Internal
