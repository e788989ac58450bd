/*
 * Runs the AppsFlyer functions against an AttributionClient installed on the fixture's data
 * folder, with the analytics placeholder recording what is reported there. Outgoing calls end as
 * lines in the client's record, which Sent() filters by call name. Conversion data travels the
 * other way, from DeliverConversionData to an analytics event, a user property and the listeners.
 * EarlyInit sets the client up and reports the install id, and Init starts the client and lets
 * held events out. Configuration is process-wide, so it has to be in place before EarlyInit.
 */
#include "sdk/analytics/AppsflyerAttributionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/engine/PreferenceStore.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/OutsideServices.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/trackers/FastConversionTracker.h"
#include "sdk/trackers/RevenueTracker.h"

namespace Lanmere::Corvane::Data {
namespace {

using AttributionClient = Platform::Services::AttributionClient;
using GameData::AppsFlyer;
using GameData::EventParam;
using GameData::Internal::AnalyticsManagerPlaceholder;

class AppsflyerAttributionManagerTest : public Tests::CorvaneFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so the client and this configuration
    // are in place before the test body runs. A test that installs its own CorvaneData replaces
    // the key and id given here.
    AppsflyerAttributionManagerTest() {
        AttributionClient::Install(DataFolder());
        auto data = std::make_unique<Core::CorvaneData>();
        data->AppsflyerDevKey = "dev-key-from-the-package";
        data->AppleAppId = "app-id-from-the-package";
        Core::CorvaneData::SetInstanceForTests(std::move(data));
        Core::Log::SetLogRate(Core::LogLevel::Info);
    }

    static std::vector<std::string> Sent(std::string_view call) {
        std::vector<std::string> lines;
        // The marker includes the closing quote of the call name, so "event" does not match a
        // longer name that starts the same way. It relies on "call" being the first field of a
        // record line.
        const std::string marker = "{\"call\":\"" + std::string(call) + "\"";
        for (const std::string& line : AttributionClient::Record().Lines()) {
            // rfind with position 0 can only match at the start, which makes it a prefix test.
            if (line.rfind(marker, 0) == 0) lines.push_back(line);
        }
        return lines;
    }
    static AnalyticsManagerPlaceholder& Analytics() { return *AnalyticsManagerPlaceholder::Current(); }
};

TEST_F(AppsflyerAttributionManagerTest, EarlyInitSetsTheClientUpReplaysTheQueueAndReportsTheIdOnce) {
    // Set ahead of EarlyInit, because that is the call that reports the id.
    AttributionClient::SetInstallId("install-1");
    AppsFlyer::LogEvent("before_1");
    // The null parameter is dropped and the number becomes text, so the values sent are {"n":"2"}.
    AppsFlyer::LogEvent("before_2", {EventParam("n", 2), EventParam("gone", nullptr)});
    EXPECT_TRUE(Sent("event").empty());
    AppsFlyer::EarlyInit();

    EXPECT_EQ(AttributionClient::Host(), (std::pair<std::string, std::string>("", std::string(AppsflyerHostData::DEFAULT_NAME))));
    EXPECT_TRUE(AttributionClient::IsSetUp());
    EXPECT_FALSE(AttributionClient::IsStarted());
    // The record says only whether a key and an app id were given, not what they are.
    EXPECT_EQ(Sent("setup"), (std::vector<std::string>{R"({"call":"setup","dev_key_given":true,"app_id_given":true})"}));
    EXPECT_TRUE(Sent("event").empty());  // the client holds them until it starts
    AppsFlyer::Init();
    // Comparing whole vectors checks the order too: the events leave in the order they were
    // logged. An event without parameters has null as its values.
    EXPECT_EQ(Sent("event"), (std::vector<std::string>{R"({"call":"event","name":"before_1","values":null})",
                                                        R"({"call":"event","name":"before_2","values":{"n":"2"}})"}));
    // Exactly one event must exist before the next line takes element 0.
    ASSERT_EQ(Analytics().EventsNamed("af_id_set").size(), 1u);
    EXPECT_EQ(*Analytics().EventsNamed("af_id_set")[0].Parameters, (std::vector<EventParam>{EventParam("id", "install-1")}));
    EXPECT_EQ(Analytics().UserProperty("af_id"), "install-1");

    // The key and id are never written, neither to the log nor to the client's record.
    for (const auto& entry : Entries()) {
        EXPECT_EQ(entry.Message.find("dev-key-from-the-package"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find("app-id-from-the-package"), std::string::npos) << entry.Message;
    }
    for (const std::string& line : AttributionClient::Record().Lines()) EXPECT_EQ(line.find("from-the-package"), std::string::npos);

}

TEST_F(AppsflyerAttributionManagerTest, TheClientsOwnInstallIdIsReportedOnceAndKeptAcrossStarts) {
    AppsFlyer::EarlyInit();
    const auto id = Analytics().UserProperty("af_id");
    // The id is dereferenced below, so a missing property has to end the test here.
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->size(), 32u);
    ASSERT_EQ(Analytics().EventsNamed("af_id_set").size(), 1u);
    EXPECT_EQ(*Analytics().EventsNamed("af_id_set")[0].Parameters, (std::vector<EventParam>{EventParam("id", *id)}));

    // The next start of the same install: the same id, and no second "af_id_set".
    AppsFlyer::ResetForTests();
    // Reinstalling the client on the same DataFolder() is what lets the second start find the id
    // of the first. The placeholder's records are cleared so that the "af_id_set" check sees only
    // the second start.
    AttributionClient::Uninstall();
    AttributionClient::Install(DataFolder());
    Analytics().ClearRecords();
    AppsFlyer::EarlyInit();
    EXPECT_EQ(Analytics().UserProperty("af_id"), id);
    EXPECT_TRUE(Analytics().EventsNamed("af_id_set").empty());
}

TEST_F(AppsflyerAttributionManagerTest, AnEmptyInstallIdSkipsTheIdEventAndClearsTheProperty) {
    AttributionClient::SetInstallId("");
    AppsFlyer::EarlyInit();
    EXPECT_TRUE(Analytics().EventsNamed("af_id_set").empty());
    // UserProperty gives an optional, so this passes only if the property was really set to an
    // empty text; a property that was never set would fail.
    EXPECT_EQ(Analytics().UserProperty("af_id"), "");
    EXPECT_FALSE(App().Preferences().HasKey(AppsflyerAttributionManager::CRV_APPSFLYER_ID_SET));
}

TEST_F(AppsflyerAttributionManagerTest, ConversionDataIsMappedStoredOnceAndHandedToListeners) {
    AppsFlyer::EarlyInit();
    int heard = 0;
    AppsFlyer::AddConversionListener(AppsFlyer::ConversionListener::FromCallable(
        [&heard](const GameData::ConversionData& data) {
            ++heard;
            // Runs on every call of this listener, so the later deliveries that reach it keep the
            // campaign "spring".
            EXPECT_EQ(data.CampaignName, "spring");
        }));
    // Only two of the five entries become event parameters. The "af_cpi" text does not read as a
    // number, so CPI stays 0 and no "cpi" parameter is sent; the entry without a value and the
    // unknown key are left out.
    const AttributionClient::ConversionMap answer{{"campaign", "spring"}, {"media_source", "net"}, {"af_cpi", "not a number"},
                                       {"af_channel", std::nullopt}, {"unrelated", "x"}};
    AttributionClient::DeliverConversionData(answer);
    // The same answer again changes nothing: one event and one listener call for two deliveries.
    AttributionClient::DeliverConversionData(answer);

    const auto conversions = Analytics().EventsNamed("af_conversion");
    ASSERT_EQ(conversions.size(), 1u);
    EXPECT_EQ(*conversions[0].Parameters,
              (std::vector<EventParam>{EventParam("campaign", "spring"), EventParam("media_source", "net")}));
    EXPECT_EQ(Analytics().UserProperty("campaign_name"), "spring");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(AppsFlyer::GetConversionDataRecord().CPI, 0);

    // A listener added once data is stored is called at once.
    AppsFlyer::AddConversionListener(AppsFlyer::ConversionListener::FromCallable(
        [&heard](const GameData::ConversionData&) { ++heard; }));
    // One call from the first delivery plus one for the new listener gives 2; the first listener
    // is not called again.
    EXPECT_EQ(heard, 2);
    // The same campaign and source with a readable "af_cpi" count as new data, so a second
    // "af_conversion" goes out, with "cpi" 0.35 as its last parameter.
    AttributionClient::DeliverConversionData({{"af_cpi", "0.35"}, {"campaign", "spring"}, {"media_source", "net"}});
    EXPECT_EQ(Analytics().EventsNamed("af_conversion").back().Parameters->back(), EventParam("cpi", 0.35));
    // A delivery without a known key sends no event, so the count stays at 2.
    AttributionClient::DeliverConversionData({{"nothing", "known"}});
    EXPECT_EQ(Analytics().EventsNamed("af_conversion").size(), 2u);
}

TEST_F(AppsflyerAttributionManagerTest, MilestonesGoOutWithoutAValueMapAndWithTheirOwnLine) {
    // Replaces the whole configuration from the constructor, and does so before the managers and
    // trackers are initialized.
    auto data = std::make_unique<Core::CorvaneData>();
    data->AppsflyerRevenueEventLevels = {1};
    data->AppsflyerRecurringRevenueEventLevels = {1};
    data->SKAdNetworkIAPRevenueThreshold = 1;
    Core::CorvaneData::SetInstanceForTests(std::move(data));
    AppsFlyer::EarlyInit();
    AppsFlyer::Init();
    GameData::FastConversionTracker::Init();
    // 1.5 is above the value 1 used in both level lists and in the threshold. The three events
    // must appear in exactly this order, and level 1 shows as 100 in the event names.
    GameData::RevenueTracker::AddIAPRevenue(1.5f);
    EXPECT_EQ(Sent("event"), (std::vector<std::string>{R"({"call":"event","name":"Revenue_Reached_100","values":null})",
                                                        R"({"call":"event","name":"Revenue_Recurred_100","values":null})",
                                                        R"({"call":"event","name":"first_iap_completed","values":null})"}));
    const auto lines = SdkLines();
    // This line carries the CORVANE/IAP tag, while the af_purchase line in the next test carries
    // CORVANE/DATA.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CORVANE/IAP: AF event is logged: first_iap_completed"), lines.end());
}

TEST_F(AppsflyerAttributionManagerTest, DebugBuildsSendNoEventsButStillSendAdRevenue) {
    AppsFlyer::EarlyInit();
    // Switched on after EarlyInit, so the flag is looked at when an event is logged and not only
    // during set-up.
    Core::Internal::BuildFlags::IsDebug = true;
    AppsFlyer::LogPurchaseEvent("t-1", "gems", 1.99f, "USD");
    AppsFlyer::LogAdRevenue("net", GameData::Mediations::LevelPlay, 0.01, "USD", {});
    EXPECT_TRUE(Sent("event").empty());
    // Ad revenue reaches the record although Init is not called in this test.
    EXPECT_EQ(Sent("ad_revenue").size(), 1u);
    const auto lines = SdkLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // Compared only up to the opening bracket, so the test does not fix how the parameters are
        // written in the log.
        return line.rfind("CORVANE/DATA: AF event is logged: af_purchase (", 0) == 0;
    }));
}

TEST_F(AppsflyerAttributionManagerTest, AnAmazonBuildIsMarkedOutOfStore) {
    auto resources = std::make_unique<Core::ResourceData>();
    resources->BuildStore = Core::Store::Amazon;
    // Installed before EarlyInit, since the out-of-store mark is already expected once EarlyInit
    // returns.
    Core::ResourceData::SetInstanceForTests(std::move(resources));
    AppsFlyer::EarlyInit();
    EXPECT_EQ(AttributionClient::OutOfStore(), "amazon");
    AppsFlyer::Init();
    // The mark does not keep the client from starting in the usual way.
    EXPECT_TRUE(AttributionClient::IsStarted());
}

}  // namespace
}  // namespace Lanmere::Corvane::Data
