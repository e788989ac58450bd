// The SDK's own analytics events: the builders of the Analytics facade.
#include <algorithm>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/BaseAnalyticsManager.h"
#include "sdk/analytics/FacebookSDK.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/config/Store.h"
#include "sdk/core/base/AnalyticsHooks.h"

namespace Lanmere::Corvane::GameData {
namespace {

using Parameters = Analytics::Parameters;

// The fixed parameters followed by the caller's extra ones.
Parameters With(Parameters fixed, const Parameters& extra) {
    // The extras go after the fixed ones and nothing is merged: a key that is in both lists stays
    // in twice, the fixed value first. The fixed list is taken by value, so only this function's
    // own copy grows.
    fixed.insert(fixed.end(), extra.begin(), extra.end());
    return fixed;
}

// Adds no separator, so the suffix brings its own: Inter with "_Loaded" gives "Inter_Loaded",
// Inter with "Seen" gives "InterSeen". Unknown, or a number that names no type, gives
// "Unknown_Loaded".
std::string Name(AdType type, std::string_view suffix) { return std::string(AdTypeName(type)) + std::string(suffix); }

// Plain search for an exact value; an empty list contains nothing, so an empty milestone list
// reports nothing.
bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A text argument of a builder; a missing one would be null, which C++ callers cannot pass.
EventParam Text(std::string key, std::string_view value) { return EventParam(std::move(key), value); }

}  // namespace

void Analytics::LogLevelStartEvent(std::string_view mode, std::int32_t levelId, const Parameters& extraParams) {
    LogEvent("level_start", With({Text("mode", mode), EventParam("id", levelId)}, extraParams));
}

void Analytics::LogLevelEndEvent(std::int32_t levelId, bool success, float duration, const Parameters& extraParams) {
    // The outcome goes out as 1 or -1, not as 1 or 0; both overloads of this event must keep the
    // same two numbers.
    LogEvent("level_advanced", With({EventParam("id", levelId), EventParam("status", std::int32_t{success ? 1 : -1}),
                                     EventParam(std::string(LEVEL_DURATION_PARAM_KEY), duration)},
                                    extraParams));
}

// Sends the same event name as the overload without a mode, so "level_advanced" can arrive with or
// without "mode".
void Analytics::LogLevelEndEvent(std::string_view mode, std::int32_t levelId, bool success, float duration,
                                 const Parameters& extraParams) {
    LogEvent("level_advanced",
             With({Text("mode", mode), EventParam("id", levelId), EventParam("status", std::int32_t{success ? 1 : -1}),
                   EventParam(std::string(LEVEL_DURATION_PARAM_KEY), duration)},
                  extraParams));
}

void Analytics::LogLastLevelPlayedEvent(const Parameters& extraParams) {
    // The level is not given by the caller but read from the hook at this moment, so progress has
    // to be up to date before the call.
    LogEvent("last_level_played", With({EventParam("level", Core::Internal::AnalyticsHooks::UserProgress())}, extraParams));
    // The attribution service gets the bare event under its own spelling; the level and the extra
    // parameters go only to analytics.
    AppsFlyer::LogEvent("Last_Level_Played");
}

void Analytics::LogGameCurrencyChangeEvent(std::string_view screen, std::string_view currency, std::int32_t value,
                                           std::string_view reason, const Parameters& extraParams) {
    LogEvent("game_currency_change",
             With({Text("screen", screen), Text("cur", currency), EventParam("value", value), Text("reason", reason)},
                  extraParams));
}

void Analytics::LogGameCurrencyChangeEvent(std::string_view screen, std::string_view currency, std::int32_t diffValue,
                                           std::int32_t finalValue, std::string_view reason,
                                           const Parameters& extraParams) {
    // Here "value" is the change and "final" the balance after it: a spend of 50 that leaves 200
    // sends value -50 and final 200. The overload above sends the same event without "final".
    LogEvent("game_currency_change", With({Text("screen", screen), Text("cur", currency), EventParam("value", diffValue),
                                           EventParam("final", finalValue), Text("reason", reason)},
                                          extraParams));
}

void Analytics::LogIAPAttemptEvent(std::string_view productId, IAPAttemptResult result) {
    // The enum's number itself is sent, for example -104 for UserCancelled, so renumbering
    // IAPAttemptResult changes what is reported.
    LogEvent("IAP_Attempt", {Text("productId", productId), EventParam("status", static_cast<std::int32_t>(result)),
                             Text("store", Core::StoreName(Core::ResourceData::CurrentStore()))});
}

void Analytics::LogIAPEvent(std::string_view transactionId, std::string_view name, float localRevenue,
                            std::string_view localCurrency, float usdRevenue, std::int32_t purchaseCount) {
    // Handed to the serving manager as a whole instead of being built as an event here. With the
    // placeholder it therefore shows up in PurchaseEvents(), not in Events().
    Instance().LogIAPEvent(transactionId, name, localRevenue, localCurrency, usdRevenue, purchaseCount);
}

void Analytics::LogAdImpressionEvent(std::string_view platform, std::string_view source, std::string_view adUnitName,
                                     std::string_view format, std::optional<double> value, std::string_view currency) {
    // An absent value is passed on as absent, not turned into 0, so the manager can tell "no
    // value" from "zero".
    Instance().LogAdImpressionEvent(platform, source, adUnitName, format, value, currency);
}

// Reports the impression, then counts it, then publishes the count as a user property, and last
// compares it with the configured milestones.
void Analytics::LogFullscreenAdImpressionEvent(AdType adType, float cpm, std::string_view screen,
                                               std::string_view reason) {
    LogEvent(Name(adType, "_Impression"), {EventParam("cpm", cpm), Text("screen", screen), Text("reason", reason)});
    // Called once, and its result serves both the user property and the milestones; a second call
    // would count the same impression again. The counter is keyed by the type name, such as
    // "Rewarded".
    const std::int32_t count = Internal::BaseAnalyticsManager::IncreaseImpressionCount(AdTypeName(adType));
    SetUserProperty(Name(adType, "Seen"), static_cast<std::int64_t>(count));
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    // Without configuration there are no milestone lists to compare with; the event and the user
    // property have already gone out by then.
    if (data == nullptr) return;
    const std::string number = std::to_string(count);
    // Each service has its own list, so one count may be reported to one, two, three or none of
    // them. With count 10 in all three lists for a rewarded ad, Firebase gets
    // "Rewarded_Reached_10" and the other two get "rewarded_reached_10".
    auto milestones = [&](const std::vector<std::int32_t>& firebase, const std::vector<std::int32_t>& facebook,
                          const std::vector<std::int32_t>& appsflyer, std::string_view upper, std::string_view lower) {
        // The count must equal a listed number, not just exceed it. That keeps a milestone from
        // repeating at later counts, but a number added to the list below the present count is not
        // caught up.
        if (Contains(firebase, count)) LogEvent(std::string(upper) + "_Reached_" + number);
        if (Contains(facebook, count)) FacebookSDK::LogEvent(std::string(lower) + "_reached_" + number);
        if (Contains(appsflyer, count)) AppsFlyer::LogEvent(std::string(lower) + "_reached_" + number);
    };
    // Only Rewarded and Inter have milestone lists; other types, RewardedInter among them, stop
    // after the event and the user property.
    if (adType == AdType::Rewarded) {
        milestones(data->FirebaseRewardedEventLevels, data->FacebookRewardedEventLevels,
                   data->AppsflyerRewardedEventLevels, "Rewarded", "rewarded");
    } else if (adType == AdType::Inter) {
        milestones(data->FirebaseInterstitialEventLevels, data->FacebookInterstitialEventLevels,
                   data->AppsflyerInterstitialEventLevels, "Inter", "inter");
    }
}

void Analytics::LogBannerImpressionEvent(float cpm, std::int64_t latencyMillis) {
    // A cpm is the price of a thousand impressions, so the revenue of this one is a thousandth of
    // it: a cpm of 2.5 gives 0.0025.
    LogEvent("Banner_Impression",
             {EventParam("cpm", cpm), EventParam("revenue", cpm / 1000.0f), EventParam("latency", latencyMillis)});
    // "Banner" is the text AdTypeName gives for AdType::Banner, and "BannerSeen" follows the
    // pattern of the fullscreen types. Banners have no milestones.
    SetUserProperty("BannerSeen", static_cast<std::int64_t>(Internal::BaseAnalyticsManager::IncreaseImpressionCount("Banner")));
}

void Analytics::LogFullscreenAdAttemptEvent(AdType adType, std::string_view screenName, std::string_view reason,
                                            AdAttemptResult result) {
    // The reason code goes out as its number: an interstitial refused with NoFill sends
    // "Inter_Attempt" with status -99.
    LogEvent(Name(adType, "_Attempt"), {Text("screen", screenName), Text("reason", reason),
                                        EventParam("status", static_cast<std::int32_t>(result))});
}

void Analytics::LogInterAdAttemptEvent(AdType adType, std::string_view screenName, std::string_view reason,
                                       AdAttemptResult result) {
    // The event name still comes from adType, not from this method: RewardedInter passed here logs
    // "RewardedInter_Attempt".
    LogFullscreenAdAttemptEvent(adType, screenName, reason, result);
}

void Analytics::LogRewardedAdAttemptEvent(AdType adType, std::string_view screenName, std::string_view reason,
                                          AdAttemptResult result) {
    LogFullscreenAdAttemptEvent(adType, screenName, reason, result);
}

void Analytics::LogAdLoadedEvent(AdType adType, std::string_view network, double revenue, double latencyMillis) {
    // Latency is a double here, whereas the banner impression sends it as a whole number under the
    // same key.
    LogEvent(Name(adType, "_Loaded"),
             {Text("network", network), EventParam("revenue", revenue), EventParam("latency", latencyMillis)});
}

void Analytics::LogAdRequestEvent(AdType adType, double ceilingRef) {
    LogEvent(Name(adType, "_Request"), {EventParam("ceiling", ceilingRef)});
}

void Analytics::LogBannerClickEvent(std::string_view network, std::string_view placementName,
                                    std::string_view creativeId, double revenue) {
    LogEvent("Banner_Clicked", {Text("network", network), Text("placement", placementName),
                                Text("creative", creativeId), EventParam("revenue", revenue)});
}

void Analytics::LogFullscreenAdClickEvent(AdType adType, std::string_view network, std::string_view placementName,
                                          std::string_view creativeId, double revenue) {
    // Sends the same four parameters as the banner click; only the name depends on the type, as in
    // "Rewarded_Clicked".
    LogEvent(Name(adType, "_Clicked"), {Text("network", network), Text("placement", placementName),
                                        Text("creative", creativeId), EventParam("revenue", revenue)});
}

void Analytics::LogUserIdSetEvent(std::string_view id, std::string_view source) {
    LogEvent("user_id_set", {Text("id", id), Text("source", source)});
}

void Analytics::LogUserIdAttemptEvent(std::int32_t result, std::string_view attemptType) {
    // The bare number goes out under "result", not under "status" as for ad and purchase attempts.
    LogEvent("user_id_attempt", {EventParam("result", result), Text("type", attemptType)});
}

void Analytics::LogUserDataAttemptEvent(std::int32_t result, std::string_view attemptType) {
    LogEvent("user_data_attempt", {EventParam("result", result), Text("type", attemptType)});
}

void Analytics::LogUserMadeProgressEvent(std::int32_t progress) { Instance().LogUserMadeProgressEvent(progress); }

std::int32_t Analytics::GetImpressionCount(AdType adType) {
    // Asked of the manager base class rather than of Instance(), just as the counting above is, so
    // reading and counting do not go through the serving manager.
    return Internal::BaseAnalyticsManager::GetImpressionCount(adType);
}

}  // namespace Lanmere::Corvane::GameData
