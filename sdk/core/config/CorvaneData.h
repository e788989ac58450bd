/*
 * Holds the service settings as plain public fields and ties them to the packaged JSON through one
 * visitor method, Describe, which names each field by its key. Data flows one way: the asset base
 * reads the resource into the fields, OnLoaded then drops what must not be kept, and callers read
 * fields directly or through the getters. The getters exist where one setting has several fields
 * and the platform or store decides between them. A new setting therefore needs a field and a
 * Describe entry, and a getter as well when it varies by platform.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/config/detail/ConfigurationAsset.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Core {

// The SDK's per-application service settings: the outside SDKs' ids and keys, the ad unit ids per
// platform and store, and the analytics milestone levels. Read from the packaged resource
// "CorvaneData" on first use (Instance, nullptr while it is missing) and kept for the process;
// read-only at run time. The getters pick the field for the running platform and store.
//
// Secrets stay out of the app: RussianStoreSecretKey must ship empty (a key found in the package is
// dropped when the asset is read, with a warning that names the field, never its value), and no
// id or key of this asset is ever written to the log.
class CorvaneData final : public detail::ConfigurationAsset<CorvaneData> {
public:
    // DeveloperData declares a constant of the same name with its own resource name, so keep the
    // name and type alike across the assets; the text has to match the packaged resource.
    static constexpr std::string_view RESOURCE_PATH = "CorvaneData";
    // Serves as the initial value of PrivacyPolicy below.
    static constexpr std::string_view DEFAULT_PRIVACY_POLICY = "https://lanmere.example/privacy";

    using StrFloatDict = std::map<std::string, float>;

    // One of the maker's other apps, for cross-promotion.
    struct AppRelatedIds {
        // Plain texts that start empty, so an entry may be partly filled and a reader should
        // expect an empty id.
        std::string appName;
        // The spelling differs from the usual iOSBundleId with its capital B, and the JSON key
        // below has the same small b. AppIconData keys its icons by iOS bundle id.
        std::string iOSbundleId;
        std::string androidBundleId;
        std::string appStoreId;

        // Lets the reader of the outer asset handle the elements of AllAppRelatedIds in the same
        // way as the asset itself.
        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("appName", appName);
            // The key is matched as text, so correcting its capitals here alone would part it from
            // the packaged data.
            v("iOSbundleId", iOSbundleId);
            v("androidBundleId", androidBundleId);
            v("appStoreId", appStoreId);
        }
    };

    // The first word, up to the first space, goes into the app group and iCloud container ids, so
    // editing this name is more than a change of display text.
    std::string PublisherName;
    std::string ApplicationName;
    // The conversion is written out because a std::string does not convert implicitly from a
    // std::string_view. The default stands until a value is read over it.
    std::string PrivacyPolicy = std::string(DEFAULT_PRIVACY_POLICY);
    std::string AppleAppId;
    // The Levels lists start empty, which means no milestones. Those for interstitials, rewarded
    // ads and progress hold whole numbers, and those for revenue hold floats.
    std::vector<std::int32_t> AppsflyerInterstitialEventLevels;
    std::vector<std::int32_t> AppsflyerRewardedEventLevels;
    std::vector<std::int32_t> AppsflyerProgressEventLevels;
    std::vector<std::int32_t> AppsflyerDailyProgressEventLevels;
    // Decimal levels are rounded to the nearest float on reading: 0.1 is held as about
    // 0.100000001. Compare with at-least or at-most, not with equality.
    std::vector<float> AppsflyerRevenueEventLevels;
    std::vector<float> AppsflyerRevenueWithRewardedEventLevels;
    std::vector<float> AppsflyerRecurringRevenueEventLevels;
    // Keyed by text with one level for each key. Look up with find: operator[] on a missing key
    // would insert a level of 0.
    StrFloatDict AppsflyerEqualizedRevenueEventLevels;
    StrFloatDict AppsflyerEqualizedFilteredRevenueEventLevels;
    // Falls under the class's rule on logging, as do the other keys and tokens below; leave it out
    // of any diagnostic text.
    std::string AppsflyerDevKey;
    std::vector<std::int32_t> FacebookInterstitialEventLevels;
    std::vector<std::int32_t> FacebookRewardedEventLevels;
    std::vector<std::int32_t> FacebookProgressEventLevels;
    std::vector<float> FacebookRevenueEventLevels;
    std::string FacebookClientToken;
    std::vector<std::int32_t> FirebaseInterstitialEventLevels;
    std::vector<std::int32_t> FirebaseRewardedEventLevels;
    std::vector<std::int32_t> FirebaseProgressEventLevels;
    // The Firebase set has a recurring progress list, where the AppsFlyer set has a daily one; the
    // two providers' lists are not mirror images, so check the names before copying code from one
    // to the other.
    std::vector<std::int32_t> FirebaseRecurringProgressEventLevels;
    std::vector<float> FirebaseRevenueEventLevels;
    std::vector<float> FirebaseRevenueWithRewardedEventLevels;
    std::vector<float> FirebaseRecurringRevenueEventLevels;
    StrFloatDict FirebaseEqualizedRevenueEventLevels;
    StrFloatDict FirebaseEqualizedFilteredRevenueEventLevels;
    // The three Firebase ids are alternatives: GetFirebaseAppId returns exactly one of them for a
    // given build.
    std::string FirebaseAndroidAppId;
    std::string FirebaseIOSAppId;
    std::string FirebaseArcadeAppId;
    // Each AppLovin format has seven fields: plain, A/B test and multi-mediation for Android, the
    // same three for iOS, and a single one for Galaxy. The fields are read through the getters so
    // that the choice stays in one place.
    std::string ApplovinAndroidBannerAdUnitId;
    std::string ApplovinAndroidBannerABTestAdUnitId;
    std::string ApplovinAndroidBannerMultiMediationAdUnitId;
    // Stands for the plain, the A/B test and the multi-mediation banner alike on Samsung builds,
    // so a change here moves all three.
    std::string ApplovinGalaxyBannerAdUnitId;
    std::string ApplovinIOSBannerAdUnitId;
    std::string ApplovinIOSBannerABTestAdUnitId;
    std::string ApplovinIOSBannerMultiMediationAdUnitId;
    std::string ApplovinAndroidInterstitialAdUnitId;
    std::string ApplovinAndroidInterstitialABTestAdUnitId;
    std::string ApplovinAndroidInterstitialMultiMediationAdUnitId;
    // Plays the same part for interstitials as the Galaxy banner field does for banners.
    std::string ApplovinGalaxyInterstitialAdUnitId;
    std::string ApplovinIOSInterstitialAdUnitId;
    std::string ApplovinIOSInterstitialABTestAdUnitId;
    std::string ApplovinIOSInterstitialMultiMediationAdUnitId;
    std::string ApplovinAndroidRewardedAdUnitId;
    std::string ApplovinAndroidRewardedABTestAdUnitId;
    std::string ApplovinAndroidRewardedMultiMediationAdUnitId;
    // Shared by the three rewarded getters on Samsung builds.
    std::string ApplovinGalaxyRewardedAdUnitId;
    std::string ApplovinIOSRewardedAdUnitId;
    std::string ApplovinIOSRewardedABTestAdUnitId;
    std::string ApplovinIOSRewardedMultiMediationAdUnitId;
    // The Amazon ids come in Android and iOS pairs with no Galaxy field.
    std::string AmazonAndroidAppId;
    std::string AmazonIOSAppId;
    std::string AmazonAndroidBannerSlotUUID;
    std::string AmazonIOSBannerSlotUUID;
    // The leader slot has fields and a getter for the Max side only; the LP group below has no
    // counterpart.
    std::string AmazonAndroidLeaderSlotUUID;
    std::string AmazonIOSLeaderSlotUUID;
    std::string AmazonAndroidVideoInterstitialSlotUUID;
    std::string AmazonIOSVideoInterstitialSlotUUID;
    std::string AmazonAndroidRewardedSlotUUID;
    std::string AmazonIOSRewardedSlotUUID;
    // LP marks the slots that the LevelPlay getters return; the slots above without it are
    // returned by the Max getters.
    std::string AmazonAndroidLPBannerSlotUUID;
    std::string AmazonIOSLPBannerSlotUUID;
    std::string AmazonAndroidLPVideoInterstitialSlotUUID;
    std::string AmazonIOSLPVideoInterstitialSlotUUID;
    std::string AmazonAndroidLPRewardedSlotUUID;
    std::string AmazonIOSLPRewardedSlotUUID;
    // Unlike the Amazon and LevelPlay app ids, this pair has no getter in the class, so a reader
    // has to choose the platform itself.
    std::string AdMobAndroidAppId;
    std::string AdMobIOSAppId;
    // AdMob has a plain and a multi-mediation unit for each format and platform, and no A/B test
    // variant.
    std::string AdMobAndroidBannerAdUnitId;
    std::string AdMobAndroidBannerMultiMediationAdUnitId;
    std::string AdMobIOSBannerAdUnitId;
    std::string AdMobIOSBannerMultiMediationAdUnitId;
    std::string AdMobAndroidInterstitialAdUnitId;
    std::string AdMobAndroidInterstitialMultiMediationAdUnitId;
    std::string AdMobIOSInterstitialAdUnitId;
    std::string AdMobIOSInterstitialMultiMediationAdUnitId;
    std::string AdMobAndroidRewardedAdUnitId;
    std::string AdMobAndroidRewardedMultiMediationAdUnitId;
    std::string AdMobIOSRewardedAdUnitId;
    std::string AdMobIOSRewardedMultiMediationAdUnitId;
    // This pair is what GetIronsourceMediationKey returns, in spite of the getter's name.
    std::string LevelPlayAndroidAppId;
    std::string LevelPlayIOSAppId;
    std::string ApplovinSDKKey;
    // Not the source of the getter with the matching name, which reads the LevelPlay pair above;
    // setting this field does not change that getter's result.
    std::string IronsourceMediationKey;
    std::string ZendeskURL;
    std::string ZendeskAppID;
    std::string ZendeskClientID;
    std::string RussianStoreShopID;
    // Empty once OnLoaded has run, whatever the package held, so no code can rely on a value here.
    std::string RussianStoreSecretKey;
    std::vector<float> SKAdNetworkRevenueLevels;
    // The numbers and the switch below have explicit initial values because built-in types would
    // otherwise start indeterminate; the strings and lists start empty by themselves.
    float SKAdNetworkIAPRevenueThreshold = 0;
    std::int32_t SKAdNetworkProgressThreshold = 0;
    bool IsSKANActive = false;
    std::string DidomiApiKey;
    std::string DidomiNoticeId;
    // Elements are read through AppRelatedIds::Describe and keep the order of the list.
    std::vector<AppRelatedIds> AllAppRelatedIds;
    std::vector<float> RevenueEqualizerFactors;
    std::vector<float> FilteredRevenueEqualizerFactors;
    std::vector<std::int32_t> ProgressiveReportLevels;
    // JSON held inside a string: the asset keeps it as text and GetEarlyClassRewardedLevels parses
    // it on request. Malformed content thus costs only that lookup, which gives none, and not the
    // reading of the whole asset.
    std::string EarlyClassRewardedLevels;
    // One key for each of three stores, with no getter to choose; the caller picks the field.
    std::string RevenueCatAPIKeyApple;
    std::string RevenueCatAPIKeyGoogle;
    std::string RevenueCatAPIKeyAmazon;
    std::string GooglePlayGamesAppId;

    // The second mediation's app key for the platform.
    const std::string& GetIronsourceMediationKey() const;
    // The primary mediation's unit ids: the iOS field off Android; on Android the Galaxy field of the
    // format (for every variant) when the store is Samsung, else the Android field.
    const std::string& GetApplovinBannerAdUnit() const;
    // Differs from the plain getter only where the build is not for Samsung. There, an empty A/B
    // test field is returned as it is and not replaced by the plain unit, so the caller has to
    // handle an empty id.
    const std::string& GetApplovinBannerABTestAdUnit() const;
    // Selects by device alone; whether multi-mediation is in use is for the caller to know before
    // it asks for this unit instead of the plain one.
    const std::string& GetApplovinBannerMultiMediationAdUnit() const;
    const std::string& GetApplovinInterstitialAdUnit() const;
    const std::string& GetApplovinInterstitialABTestAdUnit() const;
    const std::string& GetApplovinInterstitialMultiMediationAdUnit() const;
    const std::string& GetApplovinRewardedAdUnit() const;
    const std::string& GetApplovinRewardedABTestAdUnit() const;
    const std::string& GetApplovinRewardedMultiMediationAdUnit() const;
    // Header-bidding and AdMob ids: the Android field on Android, else the iOS field.
    const std::string& GetAmazonAppId() const;
    // The returned reference points into the asset, as with the other id getters; copy the string
    // if it has to outlive the asset.
    const std::string& GetAmazonMaxBannerSlotUUID() const;
    const std::string& GetAmazonMaxLeaderSlotUUID() const;
    const std::string& GetAmazonMaxVideoInterstitialSlotUUID() const;
    const std::string& GetAmazonMaxRewardedSlotUUID() const;
    // Takes the LP slot, which is a separate field from the Max banner slot, so filling one does
    // not fill the other.
    const std::string& GetAmazonLevelPlayBannerSlotUUID() const;
    const std::string& GetAmazonLevelPlayVideoInterstitialSlotUUID() const;
    const std::string& GetAmazonLevelPlayRewardedSlotUUID() const;
    const std::string& GetAdMobBannerAdUnit() const;
    // Returns its own field even when that is empty; there is no step back to
    // GetAdMobBannerAdUnit.
    const std::string& GetAdMobBannerMultiMediationAdUnit() const;
    const std::string& GetAdMobInterstitialAdUnit() const;
    const std::string& GetAdMobInterstitialMultiMediationAdUnit() const;
    const std::string& GetAdMobRewardedAdUnit() const;
    const std::string& GetAdMobRewardedMultiMediationAdUnit() const;
    // On Android the Android id; else the subscription edition's id on Arcade builds, the iOS id otherwise.
    const std::string& GetFirebaseAppId() const;
    // EarlyClassRewardedLevels read as {country code: [levels]}: the country's list; none when the
    // text gives nothing or the country is absent.
    std::optional<std::vector<float>> GetEarlyClassRewardedLevels(std::string_view country) const;
    // Refreshes the full-screen ad configuration and answers its interstitial first-session skip.
    bool GetFirstSessionSkip() const;
    // "group.com." + the publisher name's first word in invariant lower case + ".corvane".
    std::string GetAppGroupId() const;
    // The same with "iCloud.com." in front.
    std::string GetCloudContainerId() const;

    // A template so that one list of fields serves whatever visitor is passed in. It takes no
    // branches, so the same keys are presented in the same order each time.
    template <class V>
    void Describe(V& v) {
        // The marker goes to the visitor before the first field, as in the other described types;
        // keep it at the top.
        v(Tools::JsonSerializable());
        // Each entry pairs a JSON key with the member of the same name, and the entries follow the
        // order of the declarations, which makes a gap easy to spot. A field without an entry
        // would be skipped by the visitor and keep its initial value. Renaming a member is
        // harmless to the data as long as the quoted key stays.
        v("PublisherName", PublisherName);
        v("ApplicationName", ApplicationName);
        v("PrivacyPolicy", PrivacyPolicy);
        v("AppleAppId", AppleAppId);
        v("AppsflyerInterstitialEventLevels", AppsflyerInterstitialEventLevels);
        v("AppsflyerRewardedEventLevels", AppsflyerRewardedEventLevels);
        v("AppsflyerProgressEventLevels", AppsflyerProgressEventLevels);
        v("AppsflyerDailyProgressEventLevels", AppsflyerDailyProgressEventLevels);
        v("AppsflyerRevenueEventLevels", AppsflyerRevenueEventLevels);
        v("AppsflyerRevenueWithRewardedEventLevels", AppsflyerRevenueWithRewardedEventLevels);
        v("AppsflyerRecurringRevenueEventLevels", AppsflyerRecurringRevenueEventLevels);
        // The visitor has to handle a map from text to float here, besides the strings, numbers,
        // switches and lists of the other entries.
        v("AppsflyerEqualizedRevenueEventLevels", AppsflyerEqualizedRevenueEventLevels);
        v("AppsflyerEqualizedFilteredRevenueEventLevels", AppsflyerEqualizedFilteredRevenueEventLevels);
        v("AppsflyerDevKey", AppsflyerDevKey);
        v("FacebookInterstitialEventLevels", FacebookInterstitialEventLevels);
        v("FacebookRewardedEventLevels", FacebookRewardedEventLevels);
        v("FacebookProgressEventLevels", FacebookProgressEventLevels);
        v("FacebookRevenueEventLevels", FacebookRevenueEventLevels);
        v("FacebookClientToken", FacebookClientToken);
        v("FirebaseInterstitialEventLevels", FirebaseInterstitialEventLevels);
        v("FirebaseRewardedEventLevels", FirebaseRewardedEventLevels);
        v("FirebaseProgressEventLevels", FirebaseProgressEventLevels);
        v("FirebaseRecurringProgressEventLevels", FirebaseRecurringProgressEventLevels);
        v("FirebaseRevenueEventLevels", FirebaseRevenueEventLevels);
        v("FirebaseRevenueWithRewardedEventLevels", FirebaseRevenueWithRewardedEventLevels);
        v("FirebaseRecurringRevenueEventLevels", FirebaseRecurringRevenueEventLevels);
        v("FirebaseEqualizedRevenueEventLevels", FirebaseEqualizedRevenueEventLevels);
        v("FirebaseEqualizedFilteredRevenueEventLevels", FirebaseEqualizedFilteredRevenueEventLevels);
        v("FirebaseAndroidAppId", FirebaseAndroidAppId);
        v("FirebaseIOSAppId", FirebaseIOSAppId);
        v("FirebaseArcadeAppId", FirebaseArcadeAppId);
        v("ApplovinAndroidBannerAdUnitId", ApplovinAndroidBannerAdUnitId);
        v("ApplovinAndroidBannerABTestAdUnitId", ApplovinAndroidBannerABTestAdUnitId);
        v("ApplovinAndroidBannerMultiMediationAdUnitId", ApplovinAndroidBannerMultiMediationAdUnitId);
        // Only one Galaxy entry per format is listed, matching the single field that the three
        // variants share.
        v("ApplovinGalaxyBannerAdUnitId", ApplovinGalaxyBannerAdUnitId);
        v("ApplovinIOSBannerAdUnitId", ApplovinIOSBannerAdUnitId);
        v("ApplovinIOSBannerABTestAdUnitId", ApplovinIOSBannerABTestAdUnitId);
        v("ApplovinIOSBannerMultiMediationAdUnitId", ApplovinIOSBannerMultiMediationAdUnitId);
        v("ApplovinAndroidInterstitialAdUnitId", ApplovinAndroidInterstitialAdUnitId);
        v("ApplovinAndroidInterstitialABTestAdUnitId", ApplovinAndroidInterstitialABTestAdUnitId);
        v("ApplovinAndroidInterstitialMultiMediationAdUnitId", ApplovinAndroidInterstitialMultiMediationAdUnitId);
        v("ApplovinGalaxyInterstitialAdUnitId", ApplovinGalaxyInterstitialAdUnitId);
        v("ApplovinIOSInterstitialAdUnitId", ApplovinIOSInterstitialAdUnitId);
        v("ApplovinIOSInterstitialABTestAdUnitId", ApplovinIOSInterstitialABTestAdUnitId);
        v("ApplovinIOSInterstitialMultiMediationAdUnitId", ApplovinIOSInterstitialMultiMediationAdUnitId);
        v("ApplovinAndroidRewardedAdUnitId", ApplovinAndroidRewardedAdUnitId);
        v("ApplovinAndroidRewardedABTestAdUnitId", ApplovinAndroidRewardedABTestAdUnitId);
        v("ApplovinAndroidRewardedMultiMediationAdUnitId", ApplovinAndroidRewardedMultiMediationAdUnitId);
        v("ApplovinGalaxyRewardedAdUnitId", ApplovinGalaxyRewardedAdUnitId);
        v("ApplovinIOSRewardedAdUnitId", ApplovinIOSRewardedAdUnitId);
        v("ApplovinIOSRewardedABTestAdUnitId", ApplovinIOSRewardedABTestAdUnitId);
        v("ApplovinIOSRewardedMultiMediationAdUnitId", ApplovinIOSRewardedMultiMediationAdUnitId);
        v("AmazonAndroidAppId", AmazonAndroidAppId);
        v("AmazonIOSAppId", AmazonIOSAppId);
        v("AmazonAndroidBannerSlotUUID", AmazonAndroidBannerSlotUUID);
        v("AmazonIOSBannerSlotUUID", AmazonIOSBannerSlotUUID);
        v("AmazonAndroidLeaderSlotUUID", AmazonAndroidLeaderSlotUUID);
        v("AmazonIOSLeaderSlotUUID", AmazonIOSLeaderSlotUUID);
        v("AmazonAndroidVideoInterstitialSlotUUID", AmazonAndroidVideoInterstitialSlotUUID);
        v("AmazonIOSVideoInterstitialSlotUUID", AmazonIOSVideoInterstitialSlotUUID);
        v("AmazonAndroidRewardedSlotUUID", AmazonAndroidRewardedSlotUUID);
        v("AmazonIOSRewardedSlotUUID", AmazonIOSRewardedSlotUUID);
        v("AmazonAndroidLPBannerSlotUUID", AmazonAndroidLPBannerSlotUUID);
        v("AmazonIOSLPBannerSlotUUID", AmazonIOSLPBannerSlotUUID);
        v("AmazonAndroidLPVideoInterstitialSlotUUID", AmazonAndroidLPVideoInterstitialSlotUUID);
        v("AmazonIOSLPVideoInterstitialSlotUUID", AmazonIOSLPVideoInterstitialSlotUUID);
        v("AmazonAndroidLPRewardedSlotUUID", AmazonAndroidLPRewardedSlotUUID);
        v("AmazonIOSLPRewardedSlotUUID", AmazonIOSLPRewardedSlotUUID);
        v("AdMobAndroidAppId", AdMobAndroidAppId);
        v("AdMobIOSAppId", AdMobIOSAppId);
        v("AdMobAndroidBannerAdUnitId", AdMobAndroidBannerAdUnitId);
        v("AdMobAndroidBannerMultiMediationAdUnitId", AdMobAndroidBannerMultiMediationAdUnitId);
        v("AdMobIOSBannerAdUnitId", AdMobIOSBannerAdUnitId);
        v("AdMobIOSBannerMultiMediationAdUnitId", AdMobIOSBannerMultiMediationAdUnitId);
        v("AdMobAndroidInterstitialAdUnitId", AdMobAndroidInterstitialAdUnitId);
        v("AdMobAndroidInterstitialMultiMediationAdUnitId", AdMobAndroidInterstitialMultiMediationAdUnitId);
        v("AdMobIOSInterstitialAdUnitId", AdMobIOSInterstitialAdUnitId);
        v("AdMobIOSInterstitialMultiMediationAdUnitId", AdMobIOSInterstitialMultiMediationAdUnitId);
        v("AdMobAndroidRewardedAdUnitId", AdMobAndroidRewardedAdUnitId);
        v("AdMobAndroidRewardedMultiMediationAdUnitId", AdMobAndroidRewardedMultiMediationAdUnitId);
        v("AdMobIOSRewardedAdUnitId", AdMobIOSRewardedAdUnitId);
        v("AdMobIOSRewardedMultiMediationAdUnitId", AdMobIOSRewardedMultiMediationAdUnitId);
        v("LevelPlayAndroidAppId", LevelPlayAndroidAppId);
        v("LevelPlayIOSAppId", LevelPlayIOSAppId);
        v("ApplovinSDKKey", ApplovinSDKKey);
        v("IronsourceMediationKey", IronsourceMediationKey);
        v("ZendeskURL", ZendeskURL);
        v("ZendeskAppID", ZendeskAppID);
        v("ZendeskClientID", ZendeskClientID);
        v("RussianStoreShopID", RussianStoreShopID);
        // The entry has to stay although the value is never kept: reading it is what lets OnLoaded
        // notice a shipped key, clear it and warn.
        v("RussianStoreSecretKey", RussianStoreSecretKey);
        v("SKAdNetworkRevenueLevels", SKAdNetworkRevenueLevels);
        v("SKAdNetworkIAPRevenueThreshold", SKAdNetworkIAPRevenueThreshold);
        v("SKAdNetworkProgressThreshold", SKAdNetworkProgressThreshold);
        v("IsSKANActive", IsSKANActive);
        v("DidomiApiKey", DidomiApiKey);
        v("DidomiNoticeId", DidomiNoticeId);
        // Makes the visitor go one level deeper, into a list of described objects.
        v("AllAppRelatedIds", AllAppRelatedIds);
        v("RevenueEqualizerFactors", RevenueEqualizerFactors);
        v("FilteredRevenueEqualizerFactors", FilteredRevenueEqualizerFactors);
        v("ProgressiveReportLevels", ProgressiveReportLevels);
        // Passed as a plain string, so the quotes of the inner JSON must be escaped in the
        // resource.
        v("EarlyClassRewardedLevels", EarlyClassRewardedLevels);
        v("RevenueCatAPIKeyApple", RevenueCatAPIKeyApple);
        v("RevenueCatAPIKeyGoogle", RevenueCatAPIKeyGoogle);
        v("RevenueCatAPIKeyAmazon", RevenueCatAPIKeyAmazon);
        v("GooglePlayGamesAppId", GooglePlayGamesAppId);
    }

    // Drops a shipped secret key of the regional payment provider.
    void OnLoaded();
};

}  // namespace Lanmere::Corvane::Core
