/*
 * Pins the list of remote config keys, with its size, order, categories and some exact spellings,
 * and then checks that reading through a key object matches reading by text. Adding, removing or
 * moving a key means updating the total and the category counts together, and the first or last
 * key if an end of the list changes.
 */
#include "sdk/analytics/RC.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sdk/tests/support/RemoteConfigFixture.h"

namespace Lanmere::Corvane::GameData {
namespace {

TEST(RC, HoldsItsKeysInDeclarationOrderWithTheirCategories) {
    const auto all = RC::All();
    ASSERT_EQ(all.size(), 133u);
    std::vector<std::string> categories;
    std::map<std::string, int> counts;
    std::set<std::string> texts;
    for (const RC* key : all) {
        EXPECT_TRUE(key->IsUsed()) << key->ToString();
        // The set drops duplicates, so its size equals the list's size only if no text occurs
        // twice.
        texts.emplace(key->ToString());
        const std::string category(key->GetCategory());
        // A category is recorded only when it differs from the one before. If its keys were split
        // into two runs, its name would appear twice and the comparison below would fail.
        if (categories.empty() || categories.back() != category) categories.push_back(category);
        ++counts[category];
    }
    EXPECT_EQ(texts.size(), 133u) << "every key once";
    EXPECT_EQ(categories, (std::vector<std::string>{"Active Version", "Corvane", "Botanik", "Daily Gift", "Daily Owl",
                                                    "Extra Words", "Gameplay", "Holders", "Inter", "KOI Pond", "Kintsugi",
                                                    "Levels", "Matcha Dash", "Mini Game", "Obsolete", "Old Parameters",
                                                    "Old User", "Rewarded", "Segmentation", "Streak", "Others"}))
        << "each category in one run, in this order";
    // These counts add up to the 133 keys expected above, so a new key changes both places.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"Active Version", 10}, {"Corvane", 26}, {"Botanik", 1}, {"Daily Gift", 2},
                                                  {"Daily Owl", 4}, {"Extra Words", 2}, {"Gameplay", 2}, {"Holders", 3},
                                                  {"Inter", 7}, {"KOI Pond", 7}, {"Kintsugi", 1}, {"Levels", 4},
                                                  {"Matcha Dash", 1}, {"Mini Game", 1}, {"Obsolete", 7},
                                                  {"Old Parameters", 15}, {"Old User", 1}, {"Rewarded", 6},
                                                  {"Segmentation", 3}, {"Streak", 4}, {"Others", 26}}));
    // Addresses are compared, so the list must point at the static key objects themselves and not
    // at copies.
    EXPECT_EQ(all.front(), &RC::accuracy_segmentation_economy_multipliers_parameters);
    EXPECT_EQ(all.back(), &RC::user_action_logger);
    // Spellings the service knows, kept as they are.
    for (const RC* odd : {&RC::tile_rewarde_active, &RC::segmentation_paramaters, &RC::alternative_asset_bundle_URL,
                          &RC::ingame_rewarded_parameters_V2, &RC::ingame_rewarded_parameters_V4}) {
        EXPECT_TRUE(texts.contains(std::string(odd->ToString())));
    }
    EXPECT_EQ(RC::tile_rewarde_active.ToString(), "tile_rewarde_active");
    EXPECT_EQ(RC::ExtraKeys.size(), 7u);
    // The extra keys are kept apart from the list: they share a prefix, and none of them may also
    // appear among the 133 texts.
    for (const std::string_view extra : RC::ExtraKeys) {
        EXPECT_TRUE(extra.starts_with("CRV_"));
        EXPECT_FALSE(texts.contains(std::string(extra)));
    }
}

using RCReadTest = Tests::RemoteConfigFixture;

TEST_F(RCReadTest, AKeyObjectReadsAsItsTextDoes) {
    // Puts the value straight into the cached values, so the read needs no fetch.
    Internal::BaseRemoteConfigManager::SetLastFetchedForTests("initial_coin", "250");
    EXPECT_EQ(RC::initial_coin.GetIntValue(), RemoteConfigManager::GetIntValue("initial_coin", 0));
    EXPECT_EQ(RC::initial_coin.GetIntValue(), 250);
    // The 3 is only a fallback; the key has a value, so 250 comes back.
    EXPECT_EQ(RemoteConfigManager::GetIntValue(RC::initial_coin, 3), 250);
    // This key has no value in the test, so each typed read without a caller's default gives the
    // empty value of its type: 0, false or empty text.
    EXPECT_EQ(RC::hint_coin_value.GetIntValue(), 0) << "the neutral default";
    EXPECT_FALSE(RC::hint_coin_value.GetBoolValue());
    EXPECT_EQ(RC::hint_coin_value.GetStringValue(), "");
}

}  // namespace
}  // namespace Lanmere::Corvane::GameData
