/*
 * Chooses, for the running device, one value out of the parallel per-platform and per-store
 * settings the asset holds, and derives a few more from its texts. Nearly all id getters go
 * through two small selectors, one that looks at the platform alone and one that also asks for the
 * store; the Firebase id makes its own choice. They return references to the asset's own strings,
 * so an empty field comes back empty instead of falling back to another. The early rewarded levels
 * are parsed, and the first-session answer is fetched, anew at each call.
 */
#include "sdk/core/config/CorvaneData.h"

#include "platform/runtime/Culture.h"
#include "sdk/core/config/ConfigHooks.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Core {
namespace {

using detail::RunsOnAndroid;

// The result refers to one of the two arguments, so both must outlive its use: the getters pass
// members, which last as long as the asset, while a temporary would leave the caller with a
// dangling reference.
const std::string& ByPlatform(const std::string& android, const std::string& ios) {
    return RunsOnAndroid() ? android : ios;
}

// The primary mediation's rule: iOS off Android, Galaxy on Samsung builds, else Android.
const std::string& ByPlatformAndStore(const std::string& android, const std::string& galaxy, const std::string& ios) {
    // The platform is settled first, so the store is asked for only on Android and cannot alter
    // the iOS choice.
    if (!RunsOnAndroid()) return ios;
    // There is no second step from Galaxy to Android: a Samsung build whose Galaxy field is empty
    // gets the empty text.
    return ResourceData::CurrentStore() == Store::Samsung ? galaxy : android;
}

std::string PublisherPrefix(const std::string& publisherName) {
    // Without a space find gives npos and substr takes the whole name. "Blue Fox Games" has its
    // first space at 4, so substr(0, 4) gives "Blue", lowered to "blue" below.
    const std::string firstWord = publisherName.substr(0, publisherName.find(' '));
    // The invariant culture keeps the identifier the same on every device; Turkish casing, for
    // one, would turn "I" into a dotless letter.
    return Platform::Culture::Invariant().ToLower(firstWord);
}

}  // namespace

void CorvaneData::OnLoaded() {
    // An empty field is the expected case and leaves without a warning.
    if (RussianStoreSecretKey.empty()) return;
    RussianStoreSecretKey.clear();
    Log::Warning(Internal::Tag::IAP,
                 "CorvaneData ships a RussianStoreSecretKey; secret keys stay on the server, the field is ignored");
}

// Reads the LevelPlay app ids; the field named IronsourceMediationKey plays no part here.
const std::string& CorvaneData::GetIronsourceMediationKey() const {
    return ByPlatform(LevelPlayAndroidAppId, LevelPlayIOSAppId);
}

const std::string& CorvaneData::GetApplovinBannerAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidBannerAdUnitId, ApplovinGalaxyBannerAdUnitId, ApplovinIOSBannerAdUnitId);
}
// On a Samsung build this gives the same id as GetApplovinBannerAdUnit, since both pass the one
// Galaxy banner field; the A/B variant only shows on other Android stores and on iOS.
const std::string& CorvaneData::GetApplovinBannerABTestAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidBannerABTestAdUnitId, ApplovinGalaxyBannerAdUnitId,
                              ApplovinIOSBannerABTestAdUnitId);
}
const std::string& CorvaneData::GetApplovinBannerMultiMediationAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidBannerMultiMediationAdUnitId, ApplovinGalaxyBannerAdUnitId,
                              ApplovinIOSBannerMultiMediationAdUnitId);
}
const std::string& CorvaneData::GetApplovinInterstitialAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidInterstitialAdUnitId, ApplovinGalaxyInterstitialAdUnitId,
                              ApplovinIOSInterstitialAdUnitId);
}
const std::string& CorvaneData::GetApplovinInterstitialABTestAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidInterstitialABTestAdUnitId, ApplovinGalaxyInterstitialAdUnitId,
                              ApplovinIOSInterstitialABTestAdUnitId);
}
const std::string& CorvaneData::GetApplovinInterstitialMultiMediationAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidInterstitialMultiMediationAdUnitId, ApplovinGalaxyInterstitialAdUnitId,
                              ApplovinIOSInterstitialMultiMediationAdUnitId);
}
const std::string& CorvaneData::GetApplovinRewardedAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidRewardedAdUnitId, ApplovinGalaxyRewardedAdUnitId, ApplovinIOSRewardedAdUnitId);
}
const std::string& CorvaneData::GetApplovinRewardedABTestAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidRewardedABTestAdUnitId, ApplovinGalaxyRewardedAdUnitId,
                              ApplovinIOSRewardedABTestAdUnitId);
}
const std::string& CorvaneData::GetApplovinRewardedMultiMediationAdUnit() const {
    return ByPlatformAndStore(ApplovinAndroidRewardedMultiMediationAdUnitId, ApplovinGalaxyRewardedAdUnitId,
                              ApplovinIOSRewardedMultiMediationAdUnitId);
}

// The store is not asked for in this group, so a Samsung build uses the Android ids here even
// though its AppLovin units are the Galaxy ones.
const std::string& CorvaneData::GetAmazonAppId() const { return ByPlatform(AmazonAndroidAppId, AmazonIOSAppId); }
const std::string& CorvaneData::GetAmazonMaxBannerSlotUUID() const {
    return ByPlatform(AmazonAndroidBannerSlotUUID, AmazonIOSBannerSlotUUID);
}
const std::string& CorvaneData::GetAmazonMaxLeaderSlotUUID() const {
    return ByPlatform(AmazonAndroidLeaderSlotUUID, AmazonIOSLeaderSlotUUID);
}
const std::string& CorvaneData::GetAmazonMaxVideoInterstitialSlotUUID() const {
    return ByPlatform(AmazonAndroidVideoInterstitialSlotUUID, AmazonIOSVideoInterstitialSlotUUID);
}
const std::string& CorvaneData::GetAmazonMaxRewardedSlotUUID() const {
    return ByPlatform(AmazonAndroidRewardedSlotUUID, AmazonIOSRewardedSlotUUID);
}
// The LevelPlay getters read the LP fields, the Max getters above the fields without LP; mixing
// them would pair a slot with the wrong mediation.
const std::string& CorvaneData::GetAmazonLevelPlayBannerSlotUUID() const {
    return ByPlatform(AmazonAndroidLPBannerSlotUUID, AmazonIOSLPBannerSlotUUID);
}
const std::string& CorvaneData::GetAmazonLevelPlayVideoInterstitialSlotUUID() const {
    return ByPlatform(AmazonAndroidLPVideoInterstitialSlotUUID, AmazonIOSLPVideoInterstitialSlotUUID);
}
const std::string& CorvaneData::GetAmazonLevelPlayRewardedSlotUUID() const {
    return ByPlatform(AmazonAndroidLPRewardedSlotUUID, AmazonIOSLPRewardedSlotUUID);
}

const std::string& CorvaneData::GetAdMobBannerAdUnit() const {
    return ByPlatform(AdMobAndroidBannerAdUnitId, AdMobIOSBannerAdUnitId);
}
const std::string& CorvaneData::GetAdMobBannerMultiMediationAdUnit() const {
    return ByPlatform(AdMobAndroidBannerMultiMediationAdUnitId, AdMobIOSBannerMultiMediationAdUnitId);
}
const std::string& CorvaneData::GetAdMobInterstitialAdUnit() const {
    return ByPlatform(AdMobAndroidInterstitialAdUnitId, AdMobIOSInterstitialAdUnitId);
}
const std::string& CorvaneData::GetAdMobInterstitialMultiMediationAdUnit() const {
    return ByPlatform(AdMobAndroidInterstitialMultiMediationAdUnitId, AdMobIOSInterstitialMultiMediationAdUnitId);
}
const std::string& CorvaneData::GetAdMobRewardedAdUnit() const {
    return ByPlatform(AdMobAndroidRewardedAdUnitId, AdMobIOSRewardedAdUnitId);
}
const std::string& CorvaneData::GetAdMobRewardedMultiMediationAdUnit() const {
    return ByPlatform(AdMobAndroidRewardedMultiMediationAdUnitId, AdMobIOSRewardedMultiMediationAdUnitId);
}

const std::string& CorvaneData::GetFirebaseAppId() const {
    // Android returns before the store is looked at, so the Arcade id can only be chosen off
    // Android.
    if (RunsOnAndroid()) return FirebaseAndroidAppId;
    return ResourceData::CurrentStore() == Store::Arcade ? FirebaseArcadeAppId : FirebaseIOSAppId;
}

std::optional<std::vector<float>> CorvaneData::GetEarlyClassRewardedLevels(std::string_view country) const {
    std::map<std::string, std::vector<float>> levels;
    try {
        // With {"US": [1.5, 3]} as the text, "US" gives [1.5, 3] and "us" gives none, because the
        // lookup is by exact text.
        levels = Tools::CorvaneJson::Deserialize<std::map<std::string, std::vector<float>>>(EarlyClassRewardedLevels);
    } catch (const Tools::JsonException&) {
        return std::nullopt;  // a text cut short gives nothing
    }
    // The map compares std::string keys, so the view is copied into one for the search.
    const auto found = levels.find(std::string(country));
    if (found == levels.end()) return std::nullopt;
    // Returned by value because the map dies with this call. A country listed with an empty list
    // gives an engaged optional holding an empty vector, which differs from none.
    return found->second;
}

bool CorvaneData::GetFirstSessionSkip() const {
    // The null test must come first: the hook stays null until the SDK's types are registered, and
    // the answer until then is false.
    return Internal::ConfigHooks::FirstSessionSkip != nullptr && Internal::ConfigHooks::FirstSessionSkip();
}

// For the publisher name "Blue Fox Games" this gives "group.com.blue.corvane", so a change of the
// name's first word changes the identifier too.
std::string CorvaneData::GetAppGroupId() const { return "group.com." + PublisherPrefix(PublisherName) + ".corvane"; }

std::string CorvaneData::GetCloudContainerId() const {
    return "iCloud.com." + PublisherPrefix(PublisherName) + ".corvane";
}

}  // namespace Lanmere::Corvane::Core
