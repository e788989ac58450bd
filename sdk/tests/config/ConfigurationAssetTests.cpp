/*
 * Loads the four configuration assets from JSON resources and checks what their shared instances
 * hold. The first group of tests writes its own files into a temporary content folder, covering
 * missing assets, defaults, enumerations, unreadable text and a dropped secret. The second group
 * loads the assets the game ships and checks their values. A loaded instance stays for the
 * process, so both fixtures reset all four before and after each test. Within a test, the file has
 * to be written before the Instance() call meant to read it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/config/ScreenShotData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Core {
namespace {

using Platform::Engine::LogType;

// An application whose packaged resources are a temporary folder the test fills.
class ConfigurationAssetTest : public Tests::CorvaneFixture {
protected:
    // Instances left by an earlier test are dropped first, because a cached one would hide the
    // files written here. The content folder then points at the temporary one, and Verbose logging
    // keeps the warnings that some tests count.
    ConfigurationAssetTest() {
        ResetAssets();
        App().Content().SetContentFolder(content_.Path());
        Log::SetLogRate(LogLevel::Verbose);
    }
    // Resets again so that values read from the temporary folder do not reach the next test.
    ~ConfigurationAssetTest() override { ResetAssets(); }

    static void ResetAssets() {
        CorvaneData::ResetInstance();
        ResourceData::ResetInstance();
        DeveloperData::ResetInstance();
        ScreenShotData::ResetInstance();
    }

    // The stream is a temporary that closes at the end of the statement, so the text is complete
    // on disk before an Instance() call looks for it. Writing the same name again replaces the
    // file.
    void WriteResource(const std::string& name, const std::string& text) {
        std::ofstream(content_.Path() / (name + ".json")) << text;
    }

    // As a member it is created before the constructor body, which needs its path.
    Tests::TemporaryFolder content_;
};

TEST_F(ConfigurationAssetTest, AMissingAssetIsNoneAndIsLookedUpAgain) {
    // Finding nothing is not remembered: the next call looks again and picks up the file written
    // in between.
    EXPECT_EQ(CorvaneData::Instance(), nullptr);
    WriteResource("CorvaneData", R"({"PublisherName":"Blue Harbor"})");
    const CorvaneData* loaded = CorvaneData::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->PublisherName, "Blue Harbor");
    WriteResource("CorvaneData", R"({"PublisherName":"Changed"})");
    // Comparing pointers is enough here: the second file is ignored because the first instance is
    // still held.
    EXPECT_EQ(CorvaneData::Instance(), loaded) << "kept for the process once loaded";
}

TEST_F(ConfigurationAssetTest, FieldsTheJsonLeavesOutKeepTheirDefaults) {
    // The capitalised False is deliberate input: the reader accepts it as a boolean. The two
    // fields given must change while their neighbours, such as IsIAPAvailable(), keep their
    // defaults.
    WriteResource("ResourceData", R"({"CorvaneVersion":7,"AdsAvailable":False})");
    WriteResource("DeveloperData", "{}");
    WriteResource("ScreenShotData", "{}");
    WriteResource("CorvaneData", "{}");

    const ResourceData& resource = *ResourceData::Instance();
    EXPECT_EQ(resource.CorvaneVersion, 7);
    EXPECT_FALSE(resource.IsAdsAvailable());
    EXPECT_TRUE(resource.IsIAPAvailable());
    EXPECT_TRUE(resource.IsAnalyticsAvailable());
    EXPECT_EQ(resource.BuildStore, Store::Unknown);
    EXPECT_EQ(resource.GetEnvironment(), ProjectEnvironment::Dev);
    // A nested record the JSON leaves out stays without a value instead of becoming an empty
    // record.
    EXPECT_FALSE(resource.InternalLocalizationData.has_value());

    const DeveloperData& developer = *DeveloperData::Instance();
    EXPECT_TRUE(developer.DateTimeAPIAutoRequest);
    EXPECT_TRUE(developer.AutoLocalization);
    EXPECT_TRUE(developer.PushNotificationsActive);
    EXPECT_FALSE(developer.AssetBundleManagerActive);
    EXPECT_EQ(developer.LogAssetBundleResult, LogAssetBundleResult::None);
    EXPECT_FALSE(developer.UserIdentificationManual.Android);
    EXPECT_FALSE(developer.LocalizationData.has_value());

    const ScreenShotData& screenShots = *ScreenShotData::Instance();
    EXPECT_EQ(screenShots.ReloadTime, 0.5f);
    EXPECT_EQ(screenShots.SecondsBeforeScreenShot, 3.0f);
    EXPECT_EQ(screenShots.MenuSceneName, "Menu");
    EXPECT_EQ(screenShots.GameSceneName, "Game");

    EXPECT_EQ(CorvaneData::Instance()->PrivacyPolicy, CorvaneData::DEFAULT_PRIVACY_POLICY);
}

TEST_F(ConfigurationAssetTest, EnumerationsAndNestedRecordsReadByName) {
    WriteResource("ResourceData", R"({"Environment":"Prod","BuildStore":"Samsung",
        "AppIconData":{"Icons":{"com.lanmere.other":"Icons/Other"}}})");
    // Enumerations may be given by name or by number, even side by side in one list: 2 is read as
    // Verbose and 10 as English.
    WriteResource("DeveloperData", R"({"LogAssetBundleResult":2,
        "LocalizationData":{"Tables":[{"Language":"French","Table":"T/French"},{"Language":10,"Table":"T/English"}]}})");
    const ResourceData& resource = *ResourceData::Instance();
    EXPECT_EQ(resource.GetEnvironment(), ProjectEnvironment::Prod);
    EXPECT_EQ(resource.GetStore(), Store::Samsung);
    ASSERT_TRUE(resource.AppIconData.has_value());
    ASSERT_NE(resource.AppIconData->Find("com.lanmere.other"), nullptr);
    EXPECT_EQ(*resource.AppIconData->Find("com.lanmere.other"), "Icons/Other");
    // An unknown key gives a null pointer, so callers must check the result of Find before using
    // it.
    EXPECT_EQ(resource.AppIconData->Find("com.lanmere.none"), nullptr);

    const DeveloperData& developer = *DeveloperData::Instance();
    EXPECT_EQ(developer.LogAssetBundleResult, LogAssetBundleResult::Verbose);
    ASSERT_TRUE(developer.LocalizationData.has_value());
    // Languages come back in the order of the Tables list, not in numeric order.
    EXPECT_EQ(developer.LocalizationData->Languages(),
              (std::vector{GameData::Language::French, GameData::Language::English}));
    EXPECT_EQ(*developer.LocalizationData->TablePath(GameData::Language::English), "T/English");
    EXPECT_FALSE(developer.LocalizationData->Contains(GameData::Language::German));
}

// A text cut short, bytes that are no JSON text at all, or a JSON value that is no object: none, with
// an error line at every log level.
TEST_F(ConfigurationAssetTest, AnUnreadableAssetIsNoneWithAnError) {
    // Set to the most silent rate to prove that the error line does not depend on it.
    Log::SetLogRate(LogLevel::Suppress);
    for (const std::string& text : {std::string(R"({"PushNotificationsActive":)"), std::string("\x07\x9c\x01garbage\xff"),
                                   std::string("[1,2]")}) {
        // Both resets belong inside the loop: the instance so that each text is really read, and
        // the log so that the count of one error belongs to this text alone.
        DeveloperData::ResetInstance();
        ClearLog();
        WriteResource("DeveloperData", text);
        EXPECT_EQ(DeveloperData::Instance(), nullptr) << text;
        const auto errors = SdkLines(LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The rest of the message is free to vary with the text.
        EXPECT_EQ(errors[0].rfind("CORVANE/DATA: DeveloperData configuration can not be read: JSON parse failure", 0), 0u)
            << errors[0];
    }
}

TEST_F(ConfigurationAssetTest, AShippedPaymentSecretIsDroppedWithoutShowingIt) {
    WriteResource("CorvaneData", R"({"RussianStoreShopID":"shop-77","RussianStoreSecretKey":"s3cr3t-value"})");
    const CorvaneData& data = *CorvaneData::Instance();
    // The secret is emptied on loading while the shop id beside it is kept. Exactly one warning
    // marks the drop.
    EXPECT_EQ(data.RussianStoreSecretKey, "");
    EXPECT_EQ(data.RussianStoreShopID, "shop-77");
    ASSERT_EQ(SdkLines(LogType::Warning).size(), 1u);
    // Goes through the log entries of every type, not just the warning, since neither the secret
    // nor the shop id may appear in any of them.
    for (const auto& entry : Entries()) {
        EXPECT_EQ(entry.Message.find("s3cr3t-value"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find("shop-77"), std::string::npos) << entry.Message;
    }
}

// The assets the game ships: all present, our own neutral values, no secret, offline-friendly.
class ShippedConfigurationTest : public Tests::CorvaneFixture {
protected:
    ShippedConfigurationTest() { Reset(); }
    ~ShippedConfigurationTest() override { Reset(); }
    // Unlike the fixture above, this one sets no content folder, so the assets come from wherever
    // the base fixture's application reads them.
    static void Reset() {
        CorvaneData::ResetInstance();
        ResourceData::ResetInstance();
        DeveloperData::ResetInstance();
        ScreenShotData::ResetInstance();
    }
};

TEST_F(ShippedConfigurationTest, AllAssetsLoadWithOurOwnValues) {
    // All four are loaded before anything is checked, so the error check at the end covers each
    // load. The null checks are ASSERTs because the pointers are dereferenced below.
    const CorvaneData* corvane = CorvaneData::Instance();
    const ResourceData* resource = ResourceData::Instance();
    const DeveloperData* developer = DeveloperData::Instance();
    const ScreenShotData* screenShots = ScreenShotData::Instance();
    ASSERT_NE(corvane, nullptr);
    ASSERT_NE(resource, nullptr);
    ASSERT_NE(developer, nullptr);
    ASSERT_NE(screenShots, nullptr);

    EXPECT_EQ(corvane->PublisherName, "Lanmere Studio");
    EXPECT_EQ(corvane->GetAppGroupId(), "group.com.lanmere.corvane");
    EXPECT_EQ(corvane->RussianStoreSecretKey, "");
    EXPECT_EQ(corvane->ApplovinSDKKey, "");
    EXPECT_EQ(corvane->AppsflyerDevKey, "");
    EXPECT_EQ(corvane->GetApplovinBannerAdUnit(), "sovi-android-banner") << "the mediation stand-in's own unit";

    EXPECT_FALSE(developer->DateTimeAPIAutoRequest);
    EXPECT_FALSE(developer->PushNotificationsActive);
    EXPECT_FALSE(developer->AssetBundleManagerActive);
    EXPECT_FALSE(developer->PlayPassActive);
    ASSERT_TRUE(developer->LocalizationData.has_value());
    const std::string* english = developer->LocalizationData->TablePath(GameData::Language::English);
    ASSERT_NE(english, nullptr);
    // The configured path must lead to a real resource; a table entry alone would not show that
    // the English texts were shipped.
    EXPECT_TRUE(App().Content().Exists(*english)) << *english;

    EXPECT_EQ(screenShots->LanguageDict().size(), 1u);
    EXPECT_TRUE(SdkLines(LogType::Error).empty());
}

}  // namespace
}  // namespace Lanmere::Corvane::Core
