#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/daily/DailyCardDataLoader.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/utilities/SheetsRoot.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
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

TEST_F(DailyCardDataLoaderTest, ALanguageOrCardWithoutTextsGivesPlaceholders) {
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

}  // namespace
}  // namespace Game::Tests
