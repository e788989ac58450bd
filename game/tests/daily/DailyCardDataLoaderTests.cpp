#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/daily/DailyCardDataLoader.h"
#include "game/daily/DailyCardLocalizationScriptableObject.h"
#include "game/daily/DailyCardRouteMapScriptableObject.h"
#include "game/presentation/AlternativeAssetBundleLoader.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/utilities/SheetsRoot.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/tests/support/LoopbackServer.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/device/AssetBundleManager.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Tools::AssetBundleManager;
using Platform::Engine::Sprite;

// The card loader over the packaged card content (twelve cards, 101 to 112, English texts, a picture
// each) and the SDK's bundle cache, with no bundle server.
class DailyCardDataLoaderTest : public GameFixture {
protected:
    void InstallProject(Context& context) override {
        EventRegistration::Register(context, EventScope::App);
        context.Register<DailyCardDataLoader>().FromNew();
    }
    DailyCardDataLoader& Loader() { return Resolve<DailyCardDataLoader>(); }
    bool Logged(const std::string& text) const {
        const auto log = CaptureLog();
        return std::any_of(log.begin(), log.end(), [&](const auto& entry) { return entry.Message.find(text) != std::string::npos; });
    }
    // A bundle of the card's picture in the SDK's cache.
    static std::shared_ptr<Sprite> CacheBundle(int cardId) {
        const std::string name = std::to_string(cardId);
        auto bundle = std::make_shared<Platform::Engine::AssetBundle>(name);
        auto picture = Sprite::Create(Platform::Engine::Texture2D::Solid(4, 4, {1, 0, 0, 1}));
        bundle->Add<Sprite>(name, picture);
        AssetBundleManager::AddLoadedBundle(AssetBundleManager::GetPath(name, DailyCardSOLoader::ROOT_PATH), bundle);
        return picture;
    }
};

TEST_F(DailyCardDataLoaderTest, TheCurrentCardIsTheFirstNotCollectedAndThePreviousTheLastCollected) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> collected;
        std::int32_t current;
        std::int32_t previous;   // 0: none
    };
    const std::vector<Case> cases{
        {"nothing collected", {}, 101, 0},
        {"two collected", {101, 102}, 103, 102},
        {"out of order", {103, 101}, 102, 101},
        {"a last id the route lacks", {101, 555}, 102, 0},
        {"every card collected", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}, 112, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loader().LoadDailyCardData(c.collected, {});
        ASSERT_TRUE(Loader().CurrentDailyCardProgressData().has_value());
        EXPECT_EQ(Loader().CurrentDailyCardProgressData()->cardId, c.current);
        EXPECT_EQ(Loader().PreviousDailyCardProgressData().has_value() ? Loader().PreviousDailyCardProgressData()->cardId : 0,
                  c.previous);
    }
    Loader().LoadDailyCardData({}, {});
    const auto& first = *Loader().CurrentDailyCardProgressData();
    EXPECT_EQ(first.targetProgress, 10);
    EXPECT_EQ(first.dailyCardContentData.title, "The Lantern Owl");
    EXPECT_EQ(Loader().GetSubtitle(), "Keeper of the path");
}

// Texts of our own that lack a language or a card.
std::shared_ptr<DailyCardLocalizationScriptableObject> EnglishOnlyTexts() {
    DailyCardTextsSheet sheet;
    sheet.cards.push_back({101, {{"English", {"The Lantern Owl", "She keeps a small light.", "Keeper of the path"}}}});
    auto texts = std::make_shared<DailyCardLocalizationScriptableObject>();
    texts->ParseData(sheet);
    return texts;
}

// A player in any of the game's languages reads every card of the packaged route in it.
TEST_F(DailyCardDataLoaderTest, EveryPackagedCardHasItsTextsInEveryLanguage) {
    ASSERT_NE(Loader().route, nullptr);
    for (SoviLanguage language : {SoviLanguage::English, SoviLanguage::French, SoviLanguage::German, SoviLanguage::Hungarian,
                                  SoviLanguage::Indonesian, SoviLanguage::Italian, SoviLanguage::Polish,
                                  SoviLanguage::PortuguesePortugal, SoviLanguage::Russian, SoviLanguage::Spanish,
                                  SoviLanguage::Turkish, SoviLanguage::Ukrainian, SoviLanguage::Portuguese}) {
        for (const CardProgressData& entry : Loader().route->cardProgressDataList) {
            const DailyCardLocalizationData texts = Loader().texts->Texts(entry.CardId, language);
            SCOPED_TRACE(std::string(SoviLanguageName(language)) + " " + std::to_string(entry.CardId));
            EXPECT_NE(texts.Title, "%@");
            EXPECT_NE(texts.Description, "%@");
            EXPECT_FALSE(texts.SubTitle.empty());
        }
    }
}

TEST_F(DailyCardDataLoaderTest, ALanguageOrCardWithoutTextsGivesPlaceholders) {
    Loader().texts = EnglishOnlyTexts();
    Loader().language = SoviLanguage::German;
    Loader().LoadDailyCardData({}, {});
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->dailyCardContentData.title, "%@");
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->dailyCardContentData.description, "%@");
    EXPECT_EQ(Loader().GetSubtitle(), "");
    Loader().language = SoviLanguage::English;
    EXPECT_EQ(Loader().texts->Texts(999, SoviLanguage::English).Title, "%@");
}

// A route that arrives later replaces the packaged one and re-points the current card; one without
// an entry, or with a card that needs less than 1, is refused.
TEST_F(DailyCardDataLoaderTest, ALateRouteRepointsTheCurrentCardAndABadOneIsRefused) {
    Loader().LoadDailyCardData({101}, {});
    ASSERT_EQ(Loader().CurrentDailyCardProgressData()->cardId, 102);
    const auto packaged = Loader().route;

    for (auto bad : {std::vector<CardProgressData>{}, std::vector<CardProgressData>{{102, 5, 0}, {200, 0, 0}}}) {
        auto route = std::make_shared<DailyCardRouteMapScriptableObject>();
        route->cardProgressDataList = bad;
        Loader().OnRouteMapLoaded(route);
        EXPECT_EQ(Loader().route, packaged);
        EXPECT_EQ(Loader().CurrentDailyCardProgressData()->targetProgress, 12);
    }
    EXPECT_TRUE(Logged("[DailyCardDataLoader] Refused downloaded route"));

    auto route = std::make_shared<DailyCardRouteMapScriptableObject>();
    route->cardProgressDataList = {{301, 3, 0}, {302, 4, 0}};
    Loader().OnRouteMapLoaded(route);
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->cardId, 302) << "the route's last entry";
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->targetProgress, 4);
    Loader().OnRouteMapLoaded(nullptr);
    EXPECT_EQ(Loader().route, route) << "nothing arrived: the route stays";
}

TEST_F(DailyCardDataLoaderTest, APackagedPictureNeverTouchesBundles) {
    std::vector<std::shared_ptr<Sprite>> delivered;
    Loader().LoadDailyCardData({}, [&](std::shared_ptr<Sprite> picture) { delivered.push_back(picture); });
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_NE(delivered[0], Loader().GetFallbackSprite());
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->dailyCardContentData.backgroundSprite, delivered[0]);
    EXPECT_FALSE(Logged("RequestBackgroundAsync"));
    ASSERT_NE(Loader().GetFallbackSprite(), nullptr) << "the packaged fallback picture";
}

TEST_F(DailyCardDataLoaderTest, ACachedBundlePictureIsRememberedForTheNextRequest) {
    const auto picture = CacheBundle(900);
    AsyncRequestKey key;
    std::vector<std::shared_ptr<Sprite>> delivered;
    const auto callback = [&](std::shared_ptr<Sprite> sprite) { delivered.push_back(sprite); };
    EXPECT_EQ(Loader().GetDailyCardSpriteFromId(900, callback, &key), Loader().GetFallbackSprite());
    AssetBundleManager::ResetForTests();   // the bundle is gone from the cache
    Loader().GetDailyCardSpriteFromId(900, callback, &key);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0], picture);
    EXPECT_EQ(delivered[1], picture) << "answered from the last loaded picture";
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 0u);
}

// No bundle anywhere: the fallback at once; after 5 s without an answer the alternative source is
// tried once, and its failure gives the fallback again. A cancelled request gets nothing more.
TEST_F(DailyCardDataLoaderTest, ADownloadAnswersWithTheFallbackAndTriesTheAlternativeAfterFiveSeconds) {
    AsyncRequestKey key;
    AsyncRequestKey cancelled;
    std::vector<std::shared_ptr<Sprite>> delivered;
    int cancelledCalls = 0;
    Loader().GetDailyCardSpriteFromId(950, [&](std::shared_ptr<Sprite> sprite) { delivered.push_back(sprite); }, &key);
    Loader().GetDailyCardSpriteFromId(951, [&](std::shared_ptr<Sprite>) { ++cancelledCalls; }, &cancelled);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], Loader().GetFallbackSprite());
    EXPECT_EQ(Loader().SpriteLoader().LastLoadedCardId(), -1);
    EXPECT_TRUE(Logged("[DailyCardSpriteLoader] RequestBackgroundAsync: 950"));
    Loader().CancelRequest(&cancelled);
    for (int i = 0; i < 4 * 60; ++i) Step();
    EXPECT_FALSE(Logged("Timeout triggered alternative load for: 950")) << "not before 5 s";
    for (int i = 0; i < 2 * 60; ++i) Step();
    EXPECT_TRUE(Logged("[DailyCardSpriteLoader] 5s Timeout Check for '950': Callback received: False, AssetBundle is NULL, "
                       "Alternative already triggered: False"));
    EXPECT_TRUE(Logged("[DailyCardSpriteLoader] Timeout triggered alternative load for: 950"));
    ASSERT_EQ(delivered.size(), 2u) << "the alternative's failure gives the fallback";
    EXPECT_EQ(delivered[1], Loader().GetFallbackSprite());
    EXPECT_EQ(cancelledCalls, 1) << "only the first answer";
    EXPECT_TRUE(Logged("[DailyCardSOLoader] Timeout triggered alternative load for: metaroute"));
}

// The card loader over a bundle server on the loopback (the SDK's source; no alternative source is
// configured, so trying it fails at once), found as a player's game finds it: with the bundle service
// turned on, start-up reads the address from the remote setting "CRV_asset_bundle" and asks under the
// platform's folder, where tools/make_daily_cards.py --bundles writes. Its paths answer only what a
// test serves.
class DailyCardDownloadTest : public DailyCardDataLoaderTest {
protected:
    DailyCardDownloadTest() {
        auto developer = std::make_unique<Lanmere::Corvane::Core::DeveloperData>();
        developer->AssetBundleManagerActive = true;
        Lanmere::Corvane::Core::DeveloperData::SetInstanceForTests(std::move(developer));
        Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests("CRV_asset_bundle",
                                                                                             R"({"ServerURL":")" + server_.Url() + R"("})");
        AssetBundleManager::Init();
    }
    ~DailyCardDownloadTest() override {
        for (const std::string& path : held_) server_.Release(path);
        Lanmere::Corvane::Core::DeveloperData::ResetInstance();
    }
    static std::string Path(const std::string& bundle) { return std::string("/android/") + DailyCardSOLoader::ROOT_PATH + "/" + bundle; }
    void ServeHeld(const std::string& bundle, std::string body) {
        server_.Serve(Path(bundle), 200, std::move(body));
        server_.Hold(Path(bundle));
        held_.push_back(Path(bundle));
    }
    static std::string BluePng() {
        const auto bytes = Platform::Engine::Texture2D::Solid(4, 4, {0, 0, 1, 1})->EncodePng();
        return {bytes.begin(), bytes.end()};
    }
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
    }
    // Steps frames, with real time between them for the server's and the downloads' threads, until
    // `done`. A loaded machine (the whole suite at once) can hold a loopback answer back for seconds,
    // so it waits up to 30 s of real time; on a timeout it tells what the loaders logged meanwhile.
    ::testing::AssertionResult StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
        }
        if (done()) return ::testing::AssertionSuccess();
        std::string logged;
        for (const auto& entry : CaptureLog()) {
            if (entry.Message.find("Bundle") != std::string::npos || entry.Message.find("DailyCard") != std::string::npos) {
                logged += "\n  " + entry.Message;
            }
        }
        return ::testing::AssertionFailure() << "not done after 30 s; logged:" << logged;
    }

    Platform::Engine::Tests::LoopbackServer server_;
    std::vector<std::string> held_;
};

// The primary source answers card 960's picture only after the 5 s check has tried the alternative
// source, which failed: the fallback comes at once and on that failure, and the late picture still
// reaches the request's callback, which then stops waiting.
TEST_F(DailyCardDownloadTest, ALatePrimaryPictureIsStillDeliveredAfterTheAlternativeFailed) {
    ServeHeld("960", BluePng());
    AsyncRequestKey key;
    std::vector<std::shared_ptr<Sprite>> delivered;
    Loader().GetDailyCardSpriteFromId(960, [&](std::shared_ptr<Sprite> sprite) { delivered.push_back(sprite); }, &key);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], Loader().GetFallbackSprite());
    StepSeconds(5.1);
    EXPECT_TRUE(Logged("[DailyCardSpriteLoader] Timeout triggered alternative load for: 960"));
    ASSERT_EQ(delivered.size(), 2u) << "the alternative's failure gives the fallback";
    EXPECT_EQ(delivered[1], Loader().GetFallbackSprite());
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 1u) << "the request still waits for the primary source";

    server_.Release(Path("960"));
    ASSERT_TRUE(StepUntil([&] { return delivered.size() == 3; })) << "the late primary bundle";
    ASSERT_NE(delivered[2], nullptr);
    EXPECT_NE(delivered[2], Loader().GetFallbackSprite());
    EXPECT_EQ(delivered[2]->Texture()->GetPixel(1, 1).b, 255);
    EXPECT_EQ(Loader().SpriteLoader().PendingRequests(), 0u);
    EXPECT_EQ(Loader().SpriteLoader().LastLoadedCardId(), 960);
    StepSeconds(1);
    EXPECT_EQ(delivered.size(), 3u) << "nothing after the picture";
}

// A late answer of a request that was cancelled does not reach a newer request under the same key.
TEST_F(DailyCardDownloadTest, ALateAnswerOfACancelledRequestDoesNotReachTheKeysNextRequest) {
    ServeHeld("961", BluePng());
    ServeHeld("962", BluePng());
    AsyncRequestKey key;
    std::vector<std::int32_t> answered;
    Loader().GetDailyCardSpriteFromId(961, [&](std::shared_ptr<Sprite>) { answered.push_back(961); }, &key);
    Loader().CancelRequest(&key);
    Loader().GetDailyCardSpriteFromId(962, [&](std::shared_ptr<Sprite>) { answered.push_back(962); }, &key);
    server_.Release(Path("961"));
    ASSERT_TRUE(StepUntil([&] { return server_.Hits(Path("961")) == 1 && Loader().SpriteLoader().LastLoadedCardId() == 961; }));
    StepSeconds(0.2);
    EXPECT_EQ(answered, (std::vector<std::int32_t>{961, 962})) << "each fallback at once, and nothing of 961's picture";
}

// The route and the texts arrive as the JSON texts of their stored form (what tools/make_daily_cards.py
// --bundles writes): the texts replace the packaged ones at once, the route, answered only after the
// 5 s check, still replaces the packaged one and re-points the current card.
TEST_F(DailyCardDownloadTest, TheRouteAndTextsArriveAsJsonTextsAndALateRouteStillReplacesThePackagedOne) {
    server_.Serve(Path(DailyCardSOLoader::META_LOCALIZATION_KEY), 200,
                  R"({"cards":[{"CardId":101,"texts":{"German":{"Title":"Die Laterneneule","Description":"Sie hält ein Licht.","SubTitle":"Hüterin"}}}]})");
    ServeHeld(DailyCardSOLoader::META_ROUTE_KEY,
              R"({"cardProgressDataList":[{"CardId":201,"RequiredProgress":4,"Category":0},{"CardId":202,"RequiredProgress":6,"Category":1}]})");
    Loader().texts = EnglishOnlyTexts();   // the texts in use before the download have no German
    Loader().language = SoviLanguage::German;
    Loader().LoadDailyCardData({}, {});
    const auto packagedRoute = Loader().route;
    ASSERT_EQ(Loader().CurrentDailyCardProgressData()->cardId, 101);
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->dailyCardContentData.title, "%@");

    ASSERT_TRUE(StepUntil([&] { return Loader().CurrentDailyCardProgressData()->dailyCardContentData.title != "%@"; }));
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->dailyCardContentData.title, "Die Laterneneule");
    EXPECT_EQ(Loader().GetSubtitle(), "Hüterin");

    StepSeconds(5.1);
    EXPECT_TRUE(Logged("[DailyCardSOLoader] 5s Timeout Check for 'metaroute': Callback received: False, AssetBundle is NULL, "
                       "Alternative already triggered: False"));
    EXPECT_TRUE(Logged("[DailyCardSOLoader] Timeout triggered alternative load for: metaroute"));
    EXPECT_EQ(Loader().route, packagedRoute) << "the alternative's failure keeps the packaged route";

    server_.Release(Path(DailyCardSOLoader::META_ROUTE_KEY));
    ASSERT_TRUE(StepUntil([&] { return Loader().route != packagedRoute; })) << "the late primary route";
    ASSERT_EQ(Loader().route->cardProgressDataList.size(), 2u);
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->cardId, 202) << "101 is not in the new route: its last entry";
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->targetProgress, 6);
}

// A downloaded text that does not read as its record is no asset: a warning, and the packaged one stays.
TEST_F(DailyCardDownloadTest, ADownloadedTextThatDoesNotReadKeepsThePackagedOne) {
    server_.Serve(Path(DailyCardSOLoader::META_LOCALIZATION_KEY), 200, R"({"cards":[{"CardId":)");
    Loader().LoadDailyCardData({}, {});
    const auto packaged = Loader().texts;
    ASSERT_TRUE(StepUntil([&] { return Logged("[DailyCardSOLoader] The text of bundle 'metalocalization' cannot be read"); }));
    StepSeconds(0.2);
    EXPECT_EQ(Loader().texts, packaged);
    EXPECT_EQ(Loader().CurrentDailyCardProgressData()->dailyCardContentData.title, "The Lantern Owl");
}

}  // namespace
}  // namespace Game::Tests
