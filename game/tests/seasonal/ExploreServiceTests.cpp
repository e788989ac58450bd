/*
 * Checks the explore feature's saved favourites, its level gates and its packaged gallery
 * configuration. The favourites tests write or read the preference text directly and compare it
 * with what a newly initialised service holds, so both the stored format and the loading are
 * pinned. The gate test takes its service from the project's container beside a player inventory,
 * whose level item it moves. The configuration test walks the shipped items in order.
 */
#include "game/seasonal/ExploreConfig.h"
#include "game/seasonal/ExploreService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using ExploreServiceTest = Tests::GameFixture;

// Initialize is what reads the stored favourites, so text put in the preferences beforehand shows
// up in the returned service, and text written afterwards does not.
ExploreService Loaded() {
    ExploreService service;
    service.Initialize();
    return service;
}

TEST_F(ExploreServiceTest, FavouritesKeepTheirOrderAcrossARestart) {
    {
        // The inner scope ends this service before the restart, so the list checked afterwards can
        // come from the preferences alone. Adding 3, 8, 5 and removing 8 leaves 3, 5 in the order
        // of adding.
        ExploreService service;
        service.Initialize();
        service.AddFavorite(3);
        service.AddFavorite(8);
        service.AddFavorite(5);
        service.RemoveFavorite(8);
        service.RemoveFavorite(40);   // not a favourite: nothing changes
        EXPECT_TRUE(service.IsFavorite(5));
        EXPECT_FALSE(service.IsFavorite(8));
    }
    EXPECT_EQ(Platform::Engine::Application::Current().Preferences().GetString(ExploreService::SAVED_FAVORITES_KEY, ""),
              "[3,5]");
    Restart();
    EXPECT_EQ(Loaded().favoriteSets, (std::vector<std::int32_t>{3, 5}));
}

TEST_F(ExploreServiceTest, AValueThatIsNotAListOfIntegersStartsWithNoFavourites) {
    // Cut-off text, an object, a string element, a fraction, a bare number, null and a nested
    // list. One wrong element drops the whole list: "[\"3\",5]" does not keep its 5.
    for (const char* text : {"[3,", "{\"a\":1}", "[\"3\",5]", "[1.5]", "17", "null", "[[3]]"}) {
        Platform::Engine::Application::Current().Preferences().SetString(ExploreService::SAVED_FAVORITES_KEY, text);
        ExploreService service = Loaded();
        EXPECT_TRUE(service.favoriteSets.empty()) << text;
        EXPECT_FALSE(service.IsFavorite(3)) << text;
    }
    // A valid list keeps its stored order and is not sorted: 17 stays ahead of 5.
    Platform::Engine::Application::Current().Preferences().SetString(ExploreService::SAVED_FAVORITES_KEY, "[3,17,5]");
    EXPECT_EQ(Loaded().GetFavorites(), (std::vector<std::int32_t>{3, 17, 5}));
}

TEST_F(ExploreServiceTest, ClearingStoresAnEmptyArrayAndRemovingANonFavouriteWritesNothing) {
    auto& prefs = Platform::Engine::Application::Current().Preferences();
    prefs.SetString(ExploreService::SAVED_FAVORITES_KEY, "[3,17,5]");
    ExploreService service = Loaded();
    // A marker put in after loading: any write by the service would replace it, so finding it
    // intact proves that removing 4 stored nothing.
    prefs.SetString(ExploreService::SAVED_FAVORITES_KEY, "untouched");
    service.RemoveFavorite(4);
    EXPECT_EQ(prefs.GetString(ExploreService::SAVED_FAVORITES_KEY, ""), "untouched");
    service.ClearFavorites();
    // The key stays and holds "[]"; had it been deleted, the default "" would come back.
    EXPECT_EQ(prefs.GetString(ExploreService::SAVED_FAVORITES_KEY, ""), "[]");
    for (std::int32_t set : {3, 17, 5, 0}) EXPECT_FALSE(service.IsFavorite(set)) << set;
}

class ExploreGateTest : public Tests::GameFixture {
protected:
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<ExploreService>().FromNew().NonLazy();
    }
};

TEST_F(ExploreGateTest, TheButtonShowsFromLevel13AndItsBadgeOnlyBelow73) {
    struct Case {
        int level;
        bool button, badge;
    };
    auto& inventory = Resolve<PlayerInventory>();
    // The values on both sides of the two limits, 13 and 73. At level 12 the badge check is
    // already true while the button is hidden: it does not look at the button's own gate, so a
    // true badge does not mean there is a button to put it on.
    for (const Case& c : {Case{12, false, true}, Case{13, true, true}, Case{72, true, true}, Case{73, true, false}}) {
        // Add takes an amount, not a level, so the difference is added: going from 13 to 72 adds
        // 59.
        inventory.Add<LevelNumberItem>(c.level - inventory.Get<LevelNumberItem>(), "test");
        EXPECT_EQ(Resolve<ExploreService>().ShouldExploreButtonVisible(), c.button) << c.level;
        EXPECT_EQ(Resolve<ExploreService>().CanShowExploreBadge(), c.badge) << c.level;
    }
}

// The packaged gallery: the intro, every set in order and the nirvana portal, each with a
// low-resolution picture whose full name is what is left without "lowres", and English locations.
TEST_F(ExploreServiceTest, ThePackagedConfigurationHasAPortalPerSet) {
    const ExploreConfig config = ExploreConfig::Load(Platform::Engine::Application::Current().Content());
    EXPECT_TRUE(SdkLines(Platform::Engine::LogType::Error).empty());
    ASSERT_EQ(config.exploreItems.size(), 374u);
    // Starts below zero so that a first item starting at 0 passes. The comparison is strict, so
    // two items may not share a start level.
    std::int32_t previousStart = -1;
    for (std::size_t i = 0; i < config.exploreItems.size(); ++i) {
        const ExploreContentItem& item = config.exploreItems[i];
        EXPECT_NE(item.lowResImage.find("lowres"), std::string::npos) << i;
        EXPECT_GT(item.levelStartIndex, previousStart) << i;
        previousStart = item.levelStartIndex;
        EXPECT_FLOAT_EQ(item.darkPrimary.a, 1) << i;
        const std::string location = Lanmere::Corvane::Tools::Localization::GetText(item.location);
        // The intro, at index 0, must have a location without a comma; the others need one, the
        // closing portal included.
        EXPECT_EQ(location.find(',') != std::string::npos, i != 0) << i << " " << location;
    }
    EXPECT_EQ(config.exploreItems[1].lowResImage, "Meadow01lowres");
}

}  // namespace
}  // namespace Game
