/*
 * Checks how asset bundles are named, looked up in memory, downloaded and configured. Name and
 * folder become one path, which serves both as the key of a loaded bundle and as the tail of the
 * download address. GetAsset answers at once from loaded bundles and may start a fetch, while
 * LoadAsync hands the bundle to a callback, for downloads during a later Step. Tests that download
 * use a loopback server and keep stepping the application until the answers arrive. The start-up
 * tests run Init against a replaced developer setting and a stored remote value, both static state
 * that outlives a single call.
 */
#include "sdk/device/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Texture2D.h"
#include "platform/tests/support/LoopbackServer.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/device/AssetBundleHooks.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tools {
namespace {

using namespace std::string_literals;

struct CardText {
    // This text stands for the type in the "Couldn't find" warning; int, which has no such member,
    // is reported there as "int".
    static constexpr std::string_view SystemTypeName = "Game.Daily.CardText";
    std::string Text;
};

struct PathCase {
    std::string name;
    std::string folder;
    // An empty string can mark refusal because an accepted path always contains at least the
    // bundle name.
    std::string path;  // empty: refused
};

class AssetBundlePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(AssetBundlePathTest, NameAndFolderMakeALocalPathOrAreRefused) {
    const auto& c = GetParam();
    if (c.path.empty()) {
        EXPECT_THROW(AssetBundleManager::GetPath(c.name, c.folder), std::logic_error);
    } else {
        EXPECT_EQ(AssetBundleManager::GetPath(c.name, c.folder), c.path);
    }
}

// Slashes around the folder are trimmed, so "/daily/week/" gives "daily/week/cards" and "///"
// counts as no folder. Refused are a "/" or "\" in the name, ".." as a name or as a folder part, a
// drive such as "C:", and a zero character in either part. The s suffix matters in the last two
// cases: it makes a std::string that can hold the zero character, where a plain literal plus a
// char would be pointer arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Paths, AssetBundlePathTest,
    ::testing::Values(PathCase{"cards", "", "cards"}, PathCase{"cards", "daily", "daily/cards"},
                      PathCase{"cards", "/daily/week/", "daily/week/cards"}, PathCase{"cards", "///", "cards"},
                      PathCase{"a/b", "daily", ""}, PathCase{"..", "daily", ""}, PathCase{"cards", "../../etc", ""},
                      PathCase{"cards", "daily/../..", ""}, PathCase{"ca\\rds", "", ""}, PathCase{"cards", "C:/games", ""},
                      PathCase{"cards"s + '\0' + "x", "", ""}, PathCase{"cards", "da"s + '\0' + "ily", ""}));

TEST(AssetBundlePath, ASlashInTheNameIsTheInvalidOperationOfThePathRule) {
    // EXPECT_THROW checks the type alone, so the exception is caught by hand here to compare its
    // message as well.
    try {
        (void)AssetBundleManager::GetPath("daily/cards", "");
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Bundle name should not contain '/': daily/cards");
    }
}

class AssetBundleManagerTest : public Tests::CorvaneFixture {
protected:
    // The log rate is verbose because tests below count information lines as well as warnings.
    AssetBundleManagerTest() {
        Step();
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
    }
    // Reads how often the fetch method was entered, looked up by its full name in text form.
    // Renaming or moving that method means changing this string too.
    static int Downloads() {
        return Core::Internal::EntryPoints::Count("Lanmere.Corvane.Tools.AssetBundleManager.FetchAssetBundleAsync");
    }
};

TEST_F(AssetBundleManagerTest, ABundleNotInTheCacheAnswersNoneAndIsFetchedUnlessOnlyTheCacheIsAsked) {
    // The fourth argument limits the search to the cache: with true nothing is fetched, with false
    // the same miss starts one download. The answer is null either way, because GetAsset does not
    // wait for the fetch.
    EXPECT_EQ(AssetBundleManager::GetAsset<CardText>("monday", "cards", "daily", true, 0), nullptr);
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(AssetBundleManager::GetAsset<CardText>("monday", "cards", "daily", false, 3), nullptr);
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(AssetBundleManagerTest, AnAssetOfACachedBundleIsFoundByNameAndType) {
    auto bundle = std::make_shared<Platform::Engine::AssetBundle>("cards");
    bundle->Add("monday", std::make_shared<CardText>(CardText{"Bright start"}));
    // The key must equal what GetPath builds from name and folder, here "cards" and "daily", or
    // the lookups below would miss the bundle.
    AssetBundleManager::AddLoadedBundle("daily/cards", bundle);

    const auto found = AssetBundleManager::GetAsset<CardText>("monday", "cards", "daily");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Text, "Bright start");
    EXPECT_EQ(AssetBundleManager::GetAsset<CardText>("tuesday", "cards", "daily"), nullptr);
    EXPECT_EQ(AssetBundleManager::GetAsset<int>("monday", "cards", "daily"), nullptr) << "another type";
    const auto warnings = SdkLines(Platform::Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "CORVANE/ASSET: Couldn't find: tuesday (Game.Daily.CardText) in bundle: daily/cards");
    EXPECT_EQ(warnings[1], "CORVANE/ASSET: Couldn't find: monday (int) in bundle: daily/cards");
    const auto infos = SdkLines(Platform::Engine::LogType::Info);
    // Three lookups find the bundle, hence three lines, although two of them then fail to find the
    // asset and add one warning each.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "CORVANE/ASSET: Retrieved previously loaded bundle: daily/cards"), 3);
    EXPECT_EQ(Downloads(), 0);
}

TEST_F(AssetBundleManagerTest, ARefusedNameFailsBeforeAnythingIsLoaded) {
    EXPECT_THROW(AssetBundleManager::GetAsset<CardText>("monday", "../cards", "daily"), std::logic_error);
    EXPECT_EQ(Downloads(), 0);
}

// Downloads from a loopback bundle server: two requests for one bundle share its download, an
// answer that is no bundle calls back with none, a failed transfer calls nothing.
TEST_F(AssetBundleManagerTest, DownloadsAreSharedAndOnlyAWholeAnswerCallsBack) {
    Platform::Engine::Tests::LoopbackServer server;
    const auto png = Platform::Engine::Texture2D::Solid(2, 2)->EncodePng();
    server.Serve("/bundles/daily/cards", 200, std::string(png.begin(), png.end()), 0.2);
    server.Serve("/bundles/broken", 200, "no picture");
    AssetBundleManager::SetServerUrl(server.Url("/bundles"));
    std::vector<AssetBundleManager::Bundle> cards;
    std::vector<AssetBundleManager::Bundle> broken;
    int missing = 0;
    AssetBundleManager::LoadAsync("cards", "daily", [&](auto bundle) { cards.push_back(bundle); });
    // "/daily/" trims to the same path as "daily", so this request joins the transfer already
    // started by the one above. Both callbacks get the same bundle and the server counts one hit.
    AssetBundleManager::LoadAsync("cards", "/daily/", [&](auto bundle) { cards.push_back(bundle); });
    AssetBundleManager::LoadAsync("broken", "", [&](auto bundle) { broken.push_back(bundle); });
    // Nothing is served under this name, so the transfer fails. Unlike the unreadable answer for
    // "broken", which calls back with null, this must leave the counter at 0.
    AssetBundleManager::LoadAsync("gone", "", [&](auto) { ++missing; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The transfer takes real time while callbacks arrive through Step, so the loop does both: it
    // steps and sleeps briefly. The ten-second limit turns a lost callback into a failed assertion
    // instead of a hang.
    while ((cards.size() < 2 || broken.empty()) && std::chrono::steady_clock::now() < until) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The loop ends as soon as the expected answers are in. These extra frames give an unwanted
    // callback, such as a third card or one for "gone", time to show up before the counts are
    // checked.
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NE(cards[0], nullptr);
    EXPECT_EQ(cards[0], cards[1]);
    // A served picture becomes a bundle with one texture filed under the bundle's name, without
    // the folder.
    EXPECT_NE(cards[0]->LoadAsset<Platform::Engine::Texture2D>("cards"), nullptr);
    EXPECT_EQ(server.Hits("/bundles/daily/cards"), 1);
    EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("cards", "daily"));
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], nullptr);
    EXPECT_EQ(missing, 0);
    EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("gone", ""));

    // In memory now: answered at once.
    AssetBundleManager::LoadAsync("cards", "daily", [&](auto bundle) { cards.push_back(bundle); });
    // Checked without a Step in between, so the callback has to run inside LoadAsync itself.
    EXPECT_EQ(cards.size(), 3u);
    // A server that is not https (nor loopback) is never asked.
    AssetBundleManager::SetServerUrl("http://bundles.invalid");
    AssetBundleManager::LoadAsync("other", "", [&](auto) { ++missing; });
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(missing, 0);
}

// The bundle server of a configured address: a trailing "/" added when missing, then the
// platform's folder; no address, no server.
TEST(AssetBundleServer, TheConfiguredAddressGetsThePlatformsFolder) {
    struct Case {
        const char* url;
        bool iPhone;
        const char* server;
    };
    // With or without a final "/", the address gives the same result, which itself ends in "/". An
    // empty address stays empty for both platforms and does not turn into a bare "/android/".
    for (const Case& c : {Case{"", false, ""}, Case{"", true, ""}, Case{"https://cdn.example/sovi", false, "https://cdn.example/sovi/android/"},
                          Case{"https://cdn.example/sovi/", false, "https://cdn.example/sovi/android/"},
                          Case{"https://cdn.example/sovi", true, "https://cdn.example/sovi/ios/"}}) {
        EXPECT_EQ(AssetBundleManager::PlatformServerUrl(c.url, c.iPhone), c.server) << c.url << (c.iPhone ? " on iPhone" : "");
    }
}

// Start-up reads the bundle settings from the remote configuration (the hook the SDK's registration
// fills) only with the service turned on, and downloads from the address it names, under the
// platform's folder.
class AssetBundleStartTest : public AssetBundleManagerTest {
protected:
    // TurnOn replaces the shared developer data, so it is reset here to keep the switch from
    // carrying over into later tests.
    ~AssetBundleStartTest() override { Core::DeveloperData::ResetInstance(); }
    static void TurnOn(bool active) {
        auto developer = std::make_unique<Core::DeveloperData>();
        developer->AssetBundleManagerActive = active;
        Core::DeveloperData::SetInstanceForTests(std::move(developer));
    }
    // Stores the text as if it had been fetched under this key; Init has to run afterwards for the
    // value to take effect.
    static void Configure(const std::string& json) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("CRV_asset_bundle", json);
    }
};

TEST_F(AssetBundleStartTest, StartUpTakesTheServerFromTheRemoteSettingsWhenTheServiceIsOn) {
    ASSERT_NE(AssetBundleHooks::ReadConfig, nullptr) << "filled when the SDK's types are registered";
    Platform::Engine::Tests::LoopbackServer server;
    const auto png = Platform::Engine::Texture2D::Solid(2, 2)->EncodePng();
    server.Serve("/bundles/android/DailyAssetBundles/960", 200, std::string(png.begin(), png.end()));
    // The raw string pieces join into one object, {"ServerURL":"<address>","RefreshInterval":3}.
    // The address is inserted in the middle because it comes from the running server.
    Configure(R"({"ServerURL":")" + server.Url("/bundles") + R"(","RefreshInterval":3})");

    TurnOn(false);
    // The remote value is already stored, so an empty server and the default interval of 7 show
    // that the switch alone keeps it from being used. The second Init then reads the same value
    // anew.
    AssetBundleManager::Init();
    EXPECT_EQ(AssetBundleManager::ServerUrl(), "") << "off: no server";
    EXPECT_EQ(AssetBundleManager::Config().RefreshInterval, 7);

    TurnOn(true);
    AssetBundleManager::Init();
    EXPECT_EQ(AssetBundleManager::ServerUrl(), server.Url("/bundles") + "/android/");
    EXPECT_EQ(AssetBundleManager::Config().RefreshInterval, 3);
    EXPECT_EQ(AssetBundleManager::Config().ExpirationTime, 30) << "a field the value leaves out keeps its default";
    AssetBundleManager::Bundle card;
    AssetBundleManager::LoadAsync("960", "DailyAssetBundles", [&](auto bundle) { card = bundle; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for a bundle that is not null. An unreadable answer would leave card null, run out the
    // ten seconds and fail at the assertion below.
    while (card == nullptr && std::chrono::steady_clock::now() < until) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->LoadAsset<Platform::Engine::Texture2D>("960"), nullptr);
    EXPECT_EQ(server.Hits("/bundles/android/DailyAssetBundles/960"), 1);
}

// A value without an address, one that does not read, or none at all names no server.
TEST_F(AssetBundleStartTest, SettingsWithoutAReadableAddressNameNoServer) {
    // The service must be on, because when it is off Init gives an empty address whatever the
    // settings say.
    TurnOn(true);
    for (const char* json : {"{}", "not json", R"({"ServerURL":""})", R"(["https://cdn.example"])"}) {
        // A leftover address is set before each Init, so the test passes only if Init clears it
        // and not merely because none was ever set.
        AssetBundleManager::SetServerUrl("https://left.example");
        Configure(json);
        AssetBundleManager::Init();
        EXPECT_EQ(AssetBundleManager::ServerUrl(), "") << json;
    }
    const auto filled = AssetBundleHooks::ReadConfig;
    AssetBundleHooks::ReadConfig = nullptr;
    AssetBundleManager::SetServerUrl("https://left.example");
    AssetBundleManager::Init();
    // The hook is a global pointer that later tests rely on, so it is put back straight after
    // Init, before the result is checked.
    AssetBundleHooks::ReadConfig = filled;
    EXPECT_EQ(AssetBundleManager::ServerUrl(), "") << "no hook: the defaults";
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
