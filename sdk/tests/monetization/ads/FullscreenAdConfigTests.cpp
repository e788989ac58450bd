/*
 * Checks how the remote records for interstitials and for interstitials after a stay in the
 * background become pacing values. A test stores its records, calls FullscreenAdConfig::Refresh to
 * have them read, and then queries the static getters. Values that depend on the level are
 * computed from a base, a step and a bound.
 */
#include "sdk/monetization/ads/FullscreenAdConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/SceneManager.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization {
namespace {

using Inter = FullscreenAdConfig::InterstitialConfig;
using Background = FullscreenAdConfig::BackgroundInterConfig;

class FullscreenAdConfigTest : public Tests::CorvaneFixture {
protected:
    // Storing is all this does: a test that changes a record has to call Refresh before it reads
    // the getters.
    static void Remote(std::string key, std::string value) {
        GameData::Internal::BaseRemoteConfigManager::SetLastFetchedForTests(std::move(key), std::move(value));
    }
};

TEST_F(FullscreenAdConfigTest, WithoutRemoteValuesNothingIsPacedAndTheBackgroundHasNoTimeout) {
    FullscreenAdConfig::Refresh();
    EXPECT_EQ(Inter::MinLevel(), 0);
    EXPECT_EQ(Inter::MinRequiredDays(), 0);
    EXPECT_EQ(Inter::Cooldown(40), 0);
    EXPECT_EQ(Inter::LevelInterval(), 0);
    EXPECT_EQ(Inter::MaxInterPerSession(), 0);
    EXPECT_FALSE(Inter::FirstSessionSkip());
    EXPECT_EQ(Inter::ConstraintLogic(), "AND");
    EXPECT_EQ(Background::Timeout(), -1);
    EXPECT_TRUE(Background::RestrictedScenes().empty());
}

TEST_F(FullscreenAdConfigTest, TheCooldownStepsWithTheLevelDownToItsMinimum) {
    Remote("CRV_inter_config", R"({"min_level": 5, "default": 60, "change": -10, "every_x_levels": 10, "minimum": 30})");
    FullscreenAdConfig::Refresh();
    EXPECT_EQ(Inter::MinLevel(), 5);
    struct Case {
        int level;
        int cooldown;
    };
    // The step counts whole groups of ten levels: level 19 gives 60 - 1 × 10 = 50, the same as
    // level 10. Level 90 would give -30 and is held at the minimum of 30.
    for (const Case& c : {Case{0, 60}, Case{9, 60}, Case{10, 50}, Case{19, 50}, Case{20, 40}, Case{30, 30}, Case{90, 30}}) {
        EXPECT_EQ(Inter::Cooldown(c.level), c.cooldown) << "level " << c.level;
    }

    // A negative interval turns the sign of the step, so a positive change still lowers the
    // cooldown: level 10 gives 100 + (10 / -1) × 2 = 80. Level 45 would give 10 and is held at 40.
    Remote("CRV_inter_config", R"({"default": 100, "change": 2, "every_x_levels": -1, "minimum": 40})");
    FullscreenAdConfig::Refresh();
    EXPECT_EQ(Inter::MinLevel(), 0) << "each refresh starts from the defaults";
    EXPECT_EQ(Inter::Cooldown(10), 80);
    EXPECT_EQ(Inter::Cooldown(30), 40);
    EXPECT_EQ(Inter::Cooldown(45), 40);
}

TEST_F(FullscreenAdConfigTest, FieldNamesBeatAliasesAndTheLogicTextIsCompared) {
    // Both spellings of the level are present with different values, so 7 can come only from the
    // field name. The lower-case "or" is handed back as written.
    Remote("CRV_inter_config", R"({"minLevel": 7, "min_level": 3, "constraint_logic": "or"})");
    Remote("CRV_background_interstitial",
           R"({"required_time": 100, "required_time_change": 10, "every_x_levels": 5, "maximum_required_time": 120,)"
           R"("timeout": 600, "restrictions": ["Game"]})");
    FullscreenAdConfig::Refresh();
    EXPECT_EQ(Inter::MinLevel(), 7);
    EXPECT_EQ(Inter::ConstraintLogic(), "or");
    EXPECT_EQ(Background::Timeout(), 600);
    // Here the time grows with the level: 100 + 5 / 5 × 10 = 110. Level 50 would reach 200, above
    // the maximum of 120.
    EXPECT_EQ(Background::RequiredBackgroundTime(5), 110);
    EXPECT_EQ(Background::RequiredBackgroundTime(50), 120) << "capped by the maximum";

    App().Scenes().Register("Game", [] {});
    App().Scenes().Register("Menu", [] {});
    App().Start("Menu");
    EXPECT_FALSE(Background::IsActiveSceneRestricted());
    App().Scenes().LoadScene("Game");
    Step();
    EXPECT_TRUE(Background::IsActiveSceneRestricted());
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization
