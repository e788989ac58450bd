/*
 * Sets up the common ground of the Max controller tests: platform word, SDK and bidding client,
 * configuration asset, player level and connection, in an order where each step finds the earlier
 * ones in place. Derived fixtures add a manager and build controllers on it, and tests change the
 * setup through Configure, Remote and Inventory before they build one. Wait then moves time on,
 * and the remaining helpers turn recorded events and SDK calls into plain texts to compare. Much
 * of the state is static, so Forget wipes it before and after each test.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/PreferenceStore.h"
#include "platform/services/HeaderBiddingClient.h"
#include "platform/services/MediationSdk.h"
#include "sdk/analytics/AnalyticsManagerPlaceholder.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ModuleReflectionHelper.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/mediation/MaxAdManager.h"
#include "sdk/monetization/mediation/MaxInterstitialController.h"
#include "sdk/monetization/mediation/MaxRewardedController.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization::Internal::Max::Tests {

// The primary mediation on Android with its stand-in SDK and header-bidding add-on recording into the
// data folder, a configuration asset naming its ad units and slots, a player at level 50 online.
class MaxFixture : public Corvane::Tests::CorvaneFixture {
protected:
    using Sdk = Platform::Services::MediationSdk;
    using Bidding = Platform::Services::HeaderBiddingClient;

    MaxFixture() {
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        // The platform word comes before any interpreter is looked up, because it decides which
        // implementation the lookup returns.
        Core::Internal::ReflectionHelper::ResetForTests("Android");
        // Forget has to run before the two Install calls, since it resets the very SDK and bidding
        // client they set up.
        Forget();
        Sdk::Install(DataFolder());
        Bidding::Install(DataFolder());
        Configure([](Core::CorvaneData&) {});
        Step();
        Core::AppPauseTracker::Init();
        Core::SessionTracker::Init();
        App().Preferences().SetInt(Core::UserData::PROGRESS_KEY, 50);
        Core::ConnectionListener::CompareStatus(true);
        StepFrames(10, 1.0);  // past the start's own resume
    }
    // A derived fixture's members are destroyed before this body runs, so its manager is already
    // gone when the static state is wiped.
    ~MaxFixture() override { Forget(); }

    static void Forget() {
        MaxReflectionHelper::ResetForTests();
        MediationModuleReflectionHelper::ResetForTests();
        Sdk::ResetForTests();
        Bidding::ResetForTests();
        MaxInterstitialController::InitializedAmazonAdUnitIds().clear();
        MaxRewardedController::InitializedAmazonAdUnitIds().clear();
        // UseTestAdUnits returns a reference to a shared switch, so a test that turns it on would
        // otherwise change the ad units of the next one.
        MaxAdManager::UseTestAdUnits() = false;
    }

    // The configuration asset with the test's changes.
    template <class F>
    static void Configure(F change) {
        // Each call starts from a new asset, so changes don't add up: Configure with an empty
        // change drops a slot that an earlier call had set. The change runs before the asset is
        // handed over, and so can override the defaults above it.
        auto data = std::make_unique<Core::CorvaneData>();
        data->ApplovinSDKKey = "sdk-key";
        data->ApplovinAndroidBannerAdUnitId = "banner-unit";
        data->ApplovinAndroidInterstitialAdUnitId = "inter-unit";
        data->ApplovinAndroidRewardedAdUnitId = "rewarded-unit";
        data->AmazonAndroidAppId = "bidding-app";
        data->AmazonAndroidBannerSlotUUID = "banner-slot";
        data->AmazonAndroidVideoInterstitialSlotUUID = "inter-slot";
        data->AmazonAndroidRewardedSlotUUID = "rewarded-slot";
        change(*data);
        Core::CorvaneData::SetInstanceForTests(std::move(data));
    }

    static void Remote(std::string key, std::string value) {
        // The value must be stored before the refresh that reads it. A config other than the
        // fullscreen one has to be refreshed by the caller.
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
        FullscreenAdConfig::Refresh();
    }

    // One source of that network and eCPM that always fills.
    static void Inventory(std::string_view unit, std::string network, double ecpm, std::string test = "Control") {
        Platform::Services::MediationInventory inventory;
        inventory.sources = {{std::move(network), ecpm, 1.0, {}, {}}};
        inventory.testName = std::move(test);
        // Can be called between a failed load and its retry, to let the retry fill.
        Sdk::SetInventory(unit, std::move(inventory));
    }

    // Real time passing, frame by frame.
    void Wait(double seconds) { StepFrames(static_cast<int>(seconds * 10) + 1, 0.1); }

    static GameData::Internal::AnalyticsManagerPlaceholder& Sent() {
        return *GameData::Internal::AnalyticsManagerPlaceholder::Current();
    }
    // The parameters of the events of that name, as "key=value" texts.
    static std::vector<std::vector<std::string>> EventParameters(std::string_view name) {
        std::vector<std::vector<std::string>> events;
        for (const auto& event : Sent().EventsNamed(name)) {
            std::vector<std::string> texts;
            // An event without parameters yields an empty list instead of being skipped, so the
            // size of the result is still the number of events and the indexes follow the order of
            // sending.
            for (const auto& parameter : event.Parameters.value_or(std::vector<GameData::EventParam>{})) {
                texts.push_back(parameter.Key() + "=" + Text(parameter.Value()));
            }
            events.push_back(std::move(texts));
        }
        return events;
    }
    static std::string Text(const GameData::EventParam::ParamValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        // std::to_string writes six decimals for floating-point values, so 0.5 is compared as
        // "0.500000". A value of none of the types tested here comes out as "null".
        if (const auto* number = std::get_if<double>(&value)) return std::to_string(*number);
        if (const auto* number = std::get_if<float>(&value)) return std::to_string(*number);
        if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
        if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
        return "null";
    }
    // The calls the stand-in SDK recorded, by name.
    static std::vector<std::string> SdkCalls() {
        std::vector<std::string> calls;
        for (const std::string& line : Sdk::Record().Lines()) {
            // The 8 is the length of the searched text up to and including the opening quote of
            // the value, so a line with "call":"load_ad" gives load_ad. The lookup expects that
            // key in every recorded line.
            const auto start = line.find("\"call\":\"") + 8;
            calls.push_back(line.substr(start, line.find('"', start) - start));
        }
        return calls;
    }
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max::Tests
