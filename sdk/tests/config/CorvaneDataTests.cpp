/*
 * Checks how CorvaneData picks identifiers for the running platform and store, and how it derives
 * others from its own text fields. The fixture fills the ad unit fields with their own names, so a
 * wrong pick shows directly which field was read. Use() then sets the platform, build store and
 * install source that the getters consult. Further tests cover levels by country, group ids, the
 * remotely configured first session skip, and the pairing of screenshot languages with their
 * values.
 */
#include "sdk/core/config/CorvaneData.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/config/ScreenShotData.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/device/NativeData.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/device/NativeDataPlaceholder.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::RuntimePlatform;

// A CorvaneData whose every unit id names its own field, and a ResourceData with a chosen store.
class CorvaneDataTest : public Tests::CorvaneFixture {
protected:
    CorvaneDataTest() {
        Tools::NativeData::ResetInstance();
        // Seven fields for each of three formats make 21 entries, collected as JSON text. Building
        // them by name avoids a list of assignments in which one slip would defeat the test.
        for (const char* format : {"Banner", "Interstitial", "Rewarded"}) {
            const std::string f = format;
            Field("ApplovinAndroid" + f + "AdUnitId");
            Field("ApplovinAndroid" + f + "ABTestAdUnitId");
            Field("ApplovinAndroid" + f + "MultiMediationAdUnitId");
            Field("ApplovinGalaxy" + f + "AdUnitId");
            Field("ApplovinIOS" + f + "AdUnitId");
            Field("ApplovinIOS" + f + "ABTestAdUnitId");
            Field("ApplovinIOS" + f + "MultiMediationAdUnitId");
        }
        // json_ begins with the opening brace and Field() never closes it, so the closing brace is
        // added here. The fields set below must come after this assignment, which replaces the
        // whole object.
        data_ = Tools::CorvaneJson::Deserialize<CorvaneData>(json_ + "}");
        data_.FirebaseAndroidAppId = "fb-android";
        data_.FirebaseIOSAppId = "fb-ios";
        data_.FirebaseArcadeAppId = "fb-arcade";
        data_.LevelPlayAndroidAppId = "lp-android";
        data_.LevelPlayIOSAppId = "lp-ios";
        data_.AmazonAndroidLPRewardedSlotUUID = "amazon-lp-rewarded-android";
        data_.AmazonIOSLPRewardedSlotUUID = "amazon-lp-rewarded-ios";
        data_.AdMobAndroidInterstitialMultiMediationAdUnitId = "admob-inter-mm-android";
        data_.AdMobIOSInterstitialMultiMediationAdUnitId = "admob-inter-mm-ios";
    }
    // Use() installs a process-wide ResourceData, which would otherwise decide the store in later
    // tests.
    ~CorvaneDataTest() override {
        ResourceData::ResetInstance();
        Tools::NativeData::ResetInstance();
    }

    // A length above 1 means that something already follows the opening brace, so a comma is
    // needed. The first call appends
    // "ApplovinAndroidBannerAdUnitId":"ApplovinAndroidBannerAdUnitId" without one, and later calls
    // put the comma in front.
    void Field(const std::string& name) { json_ += (json_.size() > 1 ? "," : "") + ("\"" + name + "\":\"" + name + "\""); }

    // May be called several times in a test; each call replaces platform, build store and install
    // source together. Leaving out installSource sets it back to Unknown, so nothing carries over
    // from the call before.
    void Use(RuntimePlatform platform, Store buildStore, Store installSource = Store::Unknown) {
        App().Settings().PlatformKind = platform;
        auto resource = std::make_unique<ResourceData>();
        resource->BuildStore = buildStore;
        ResourceData::SetInstanceForTests(std::move(resource));
        Tools::Internal::NativeDataPlaceholder::Current()->SetInstallSource(installSource);
    }

    std::string json_ = "{";
    CorvaneData data_;
};

TEST_F(CorvaneDataTest, TheBuildStoreWinsOverTheInstallSourceUnlessUnknown) {
    // Both sources name a store here and the build store must win. In the second call it is
    // Unknown, so the install source decides.
    Use(RuntimePlatform::Android, Store::Amazon, Store::Huawei);
    EXPECT_EQ(ResourceData::Instance()->GetStore(), Store::Amazon);
    Use(RuntimePlatform::Android, Store::Unknown, Store::Huawei);
    EXPECT_EQ(ResourceData::Instance()->GetStore(), Store::Huawei);
    EXPECT_EQ(ResourceData::CurrentStore(), Store::Huawei);
}

// One row of inputs and the field names expected from five getters. These cover the plain, AB test
// and multi-mediation variants as well as all three ad formats, without listing each combination.
struct UnitCase {
    RuntimePlatform platform;
    Store store;
    const char* banner;
    const char* bannerABTest;
    const char* bannerMultiMediation;
    const char* rewarded;
    const char* interstitialABTest;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the row in
// messages, instead of dumping the struct's bytes.
void PrintTo(const UnitCase& c, std::ostream* out) {
    *out << Platform::Engine::RuntimePlatformName(c.platform) << " " << StoreName(c.store);
}

// The fixture already derives from the GoogleTest base class, so just the parameter interface is
// added. TestWithParam would bring in that base a second time.
class ApplovinUnitTest : public CorvaneDataTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(ApplovinUnitTest, PickedByPlatformAndStore) {
    const UnitCase& c = GetParam();
    Use(c.platform, c.store);
    EXPECT_EQ(data_.GetApplovinBannerAdUnit(), c.banner);
    EXPECT_EQ(data_.GetApplovinBannerABTestAdUnit(), c.bannerABTest);
    EXPECT_EQ(data_.GetApplovinBannerMultiMediationAdUnit(), c.bannerMultiMediation);
    EXPECT_EQ(data_.GetApplovinRewardedAdUnit(), c.rewarded);
    EXPECT_EQ(data_.GetApplovinInterstitialABTestAdUnit(), c.interstitialABTest);
}

// The Galaxy fields have no AB test or multi-mediation variants, so the second row expects the
// plain id for each of them. The third row keeps the same store on an iPhone and expects the iOS
// ids, so the platform is decided before the store.
INSTANTIATE_TEST_SUITE_P(
    Platforms, ApplovinUnitTest,
    ::testing::Values(
        UnitCase{RuntimePlatform::Android, Store::PlayStore, "ApplovinAndroidBannerAdUnitId",
                 "ApplovinAndroidBannerABTestAdUnitId", "ApplovinAndroidBannerMultiMediationAdUnitId",
                 "ApplovinAndroidRewardedAdUnitId", "ApplovinAndroidInterstitialABTestAdUnitId"},
        UnitCase{RuntimePlatform::Android, Store::Samsung, "ApplovinGalaxyBannerAdUnitId",
                 "ApplovinGalaxyBannerAdUnitId", "ApplovinGalaxyBannerAdUnitId", "ApplovinGalaxyRewardedAdUnitId",
                 "ApplovinGalaxyInterstitialAdUnitId"},
        UnitCase{RuntimePlatform::IPhonePlayer, Store::Samsung, "ApplovinIOSBannerAdUnitId",
                 "ApplovinIOSBannerABTestAdUnitId", "ApplovinIOSBannerMultiMediationAdUnitId",
                 "ApplovinIOSRewardedAdUnitId", "ApplovinIOSInterstitialABTestAdUnitId"}),
    [](const auto& info) {
        // Test names must be unique and made of letters and digits. Two rows share the platform
        // and two share the store, so neither part would do alone.
        return std::string(Platform::Engine::RuntimePlatformName(info.param.platform)) +
               std::string(StoreName(info.param.store));
    });

TEST_F(CorvaneDataTest, OtherIdsFollowThePlatform) {
    Use(RuntimePlatform::Android, Store::Unknown);
    EXPECT_EQ(data_.GetIronsourceMediationKey(), "lp-android");
    EXPECT_EQ(data_.GetAmazonLevelPlayRewardedSlotUUID(), "amazon-lp-rewarded-android");
    EXPECT_EQ(data_.GetAdMobInterstitialMultiMediationAdUnit(), "admob-inter-mm-android");
    EXPECT_EQ(data_.GetFirebaseAppId(), "fb-android");

    Use(RuntimePlatform::IPhonePlayer, Store::AppStore);
    EXPECT_EQ(data_.GetIronsourceMediationKey(), "lp-ios");
    EXPECT_EQ(data_.GetAmazonLevelPlayRewardedSlotUUID(), "amazon-lp-rewarded-ios");
    EXPECT_EQ(data_.GetAdMobInterstitialMultiMediationAdUnit(), "admob-inter-mm-ios");
    EXPECT_EQ(data_.GetFirebaseAppId(), "fb-ios");

    // Same platform as just before, but the Arcade store has a Firebase id of its own.
    Use(RuntimePlatform::IPhonePlayer, Store::Arcade);
    EXPECT_EQ(data_.GetFirebaseAppId(), "fb-arcade");
}

TEST_F(CorvaneDataTest, EarlyClassRewardedLevelsByCountry) {
    data_.EarlyClassRewardedLevels = R"({"US":[1.5,2],"DE":[]})";
    EXPECT_EQ(data_.GetEarlyClassRewardedLevels("US"), (std::vector<float>{1.5f, 2.0f}));
    // A country listed with no levels gives an empty list, while an unlisted one gives nullopt;
    // callers can tell the two apart.
    EXPECT_EQ(data_.GetEarlyClassRewardedLevels("DE"), std::vector<float>{});
    EXPECT_EQ(data_.GetEarlyClassRewardedLevels("FR"), std::nullopt);
    // Text that is not a complete JSON object gives nullopt, just as an unlisted country does, and
    // does not throw.
    for (const char* nothing : {"", "null", "[1,2]", R"({"US":[1)"}) {
        data_.EarlyClassRewardedLevels = nothing;
        EXPECT_EQ(data_.GetEarlyClassRewardedLevels("US"), std::nullopt) << nothing;
    }
}

TEST_F(CorvaneDataTest, GroupAndContainerIdsUseThePublishersFirstWord) {
    data_.PublisherName = "Blue Harbor";
    // The publisher's first word is put in lower case: a two-word name contributes "blue", and a
    // name without a space is used whole.
    EXPECT_EQ(data_.GetAppGroupId(), "group.com.blue.corvane");
    EXPECT_EQ(data_.GetCloudContainerId(), "iCloud.com.blue.corvane");
    data_.PublisherName = "Lanmere";
    EXPECT_EQ(data_.GetAppGroupId(), "group.com.lanmere.corvane");
}

TEST_F(CorvaneDataTest, FirstSessionSkipIsReadFreshFromTheInterstitialRecord) {
    EXPECT_FALSE(data_.GetFirstSessionSkip()) << "no remote value: the default";
    const auto remote = [](std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
    };
    remote("CRV_inter_config", R"({"first_session_skip":True,"min_level":3})");
    // Seen without any reset in between, so the record is read again at each call. The same holds
    // for the changes below.
    EXPECT_TRUE(data_.GetFirstSessionSkip());
    remote("CRV_inter_config", R"({"first_session_skip":True,"firstSessionSkip":False})");
    EXPECT_FALSE(data_.GetFirstSessionSkip()) << "the field's own name wins";
    remote("CRV_background_interstitial", R"({"timeout":30})");
    // Breaking one record sends the skip back to its default of false but leaves the background
    // record readable, so Timeout() still gives 30.
    remote("CRV_inter_config", "not json");
    EXPECT_FALSE(data_.GetFirstSessionSkip());
    EXPECT_EQ(Monetization::FullscreenAdConfig::BackgroundInterConfig::Timeout(), 30);
    Monetization::FullscreenAdConfig::ResetForTests();
    EXPECT_EQ(Monetization::FullscreenAdConfig::BackgroundInterConfig::Timeout(), -1);
}

TEST(ScreenShotData, LanguageDictPairsKeysWithValues) {
    using GameData::Language;
    ScreenShotData data;
    // Four keys meet three values. English occurs twice and the later "two" replaces "one", while
    // German, the fourth key, has no value and is left out.
    data.LanguageKeys = {Language::English, Language::French, Language::English, Language::German};
    data.LanguageValues = {"one", "deux", "two"};
    EXPECT_EQ(data.LanguageDict(),
              (std::map<Language, std::string>{{Language::English, "two"}, {Language::French, "deux"}}));
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
