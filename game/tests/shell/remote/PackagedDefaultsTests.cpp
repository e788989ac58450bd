// The packaged remote-configuration defaults (content/CorvaneRemoteDefaults.txt, made by
// tools/make_remote_defaults.py): every registry key and every key the SDK reads by text has a
// default, and every game record reads from its default with no member the record does not know.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/parameters/AccentPopupParameters.h"
#include "game/shell/parameters/AccuracySegmentationEconomyMultipliersParameters.h"
#include "game/shell/parameters/AccuracySegmentationParameters.h"
#include "game/shell/parameters/AccuracySegmentationParametersV2.h"
#include "game/shell/parameters/AlternativeAssetBundleParameters.h"
#include "game/shell/parameters/AlternativeWordParameters.h"
#include "game/shell/parameters/ArenaParameters.h"
#include "game/shell/parameters/BannerParameters.h"
#include "game/shell/parameters/BotanicParameters.h"
#include "game/shell/parameters/ButtonLockParameters.h"
#include "game/shell/parameters/CellFoundHintParameters.h"
#include "game/shell/parameters/DailyGiftHourlyParameters.h"
#include "game/shell/parameters/DailyGiftParameters.h"
#include "game/shell/parameters/DailyParameters.h"
#include "game/shell/parameters/DailyQuestCollectionConfig.h"
#include "game/shell/parameters/DailyQuestMainRewardConfig.h"
#include "game/shell/parameters/DailyQuestParameters.h"
#include "game/shell/parameters/DailyStartingHintParameters.h"
#include "game/shell/parameters/DifficultyBadgeConfigParameters.h"
#include "game/shell/parameters/DifficultyBadgeConfigParametersV2.h"
#include "game/shell/parameters/EndgamePopupParameters.h"
#include "game/shell/parameters/EventLogParameters.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/parameters/FeedbackMessageConfig.h"
#include "game/shell/parameters/FidelityTierConfig.h"
#include "game/shell/parameters/FirstAdRewardParameters.h"
#include "game/shell/parameters/HintCoinValueAdaptiveParameters.h"
#include "game/shell/parameters/HintTutorialParameters.h"
#include "game/shell/parameters/InGameRewardedParameters.h"
#include "game/shell/parameters/InaccurateUserParameters.h"
#include "game/shell/parameters/InterstitialBannerDayConfig.h"
#include "game/shell/parameters/InterstitialIntervalParameters.h"
#include "game/shell/parameters/InterstitialParameters.h"
#include "game/shell/parameters/KintsugiParameters.h"
#include "game/shell/parameters/LevelABParameters.h"
#include "game/shell/parameters/MatchaDashParameters.h"
#include "game/shell/parameters/MilestoneReachParameters.h"
#include "game/shell/parameters/MiniGameParameters.h"
#include "game/shell/parameters/MultipleHintParameters.h"
#include "game/shell/parameters/NoAdConfig.h"
#include "game/shell/parameters/NoAdsButtonConfig.h"
#include "game/shell/parameters/PopoverParameters.h"
#include "game/shell/parameters/ProfilePageParameters.h"
#include "game/shell/parameters/PushOfferConfig.h"
#include "game/shell/parameters/RateUsConfig.h"
#include "game/shell/parameters/RewardedOfferConfig.h"
#include "game/shell/parameters/SegmentationParameters.h"
#include "game/shell/parameters/SetRewardParameters.h"
#include "game/shell/parameters/StreakConfig.h"
#include "game/shell/parameters/StreakNotificationParameters.h"
#include "game/shell/parameters/SuperAccurateUserParameters.h"
#include "game/shell/parameters/TileRewardedParameters.h"
#include "game/shell/parameters/TimedOfferConfigParameters.h"
#include "game/shell/parameters/WelcomeBackParameters.h"
#include "game/shell/parameters/WheelComboAnimationParameters.h"
#include "game/tests/support/GameFixture.h"
#include "sdk/analytics/BaseRemoteConfigManager.h"
#include "sdk/analytics/RC.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/BannerConfig.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::RC;
using Lanmere::Corvane::GameData::RemoteConfigManager;
using Lanmere::Corvane::GameData::Internal::BaseRemoteConfigManager;
using Lanmere::Corvane::Tools::CorvaneJson;
using Lanmere::Corvane::Tools::JsonObject;

// The member names of `original` that `written` lacks, recursively ("a.b[0].c"). A record written
// back holds each field under its JSON name, so a default member that no field reads shows here.
void UnknownMembers(const JsonObject& original, const JsonObject& written, const std::string& path,
                    std::vector<std::string>& unknown) {
    // Walks both trees together and compares names, not values: a plain value is neither map nor
    // list, so it ends the descent with nothing reported. A default whose number or text changes
    // on the way through the record therefore still passes.
    if (const auto* map = original.AsMap()) {
        const auto* back = written.AsMap();
        for (const auto& [name, value] : *map) {
            // `back` is null when the written side is not a map here. Each member then counts as
            // missing and is reported instead of being looked up through a null pointer.
            const JsonObject* match = back != nullptr ? back->Find(name) : nullptr;
            const std::string at = path + "." + std::string(name);
            // A missing member is reported once and its contents are not visited. With
            // {"a":{"b":1}} under "k", a written {} gives "k.a", while a written {"a":{}} gives
            // "k.a.b".
            if (match == nullptr) unknown.push_back(at);
            else UnknownMembers(value, *match, at, unknown);
        }
    } else if (const auto* list = original.AsList()) {
        const auto* back = written.AsList();
        // Elements are matched by position. Those beyond the end of the written list are reported
        // by index, such as "k[2]" when three were given and two came back; extra written elements
        // are not reported.
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (back == nullptr || i >= back->size()) unknown.push_back(path + "[" + std::to_string(i) + "]");
            else UnknownMembers((*list)[i], (*back)[i], path + "[" + std::to_string(i) + "]", unknown);
        }
    }
}

// Pairs a key with a check that runs later. The std::function hides the record's type, which lets
// records of different types stand in one table. The key is a view, so its text must outlive the
// entry; the table uses string literals.
struct RecordCheck {
    std::string_view key;
    // Empty when the default reads into the record with every member known; else what is wrong.
    std::function<std::vector<std::string>()> check;
};

// Finds members the record ignores by a round trip: the text is parsed into a tree and also read
// into T, then T is written out, parsed again and compared with the first tree. It needs T to be
// both readable and writable as JSON.
template <class T>
std::vector<std::string> CheckText(std::string_view key, std::string_view text) {
    const JsonObject tree = CorvaneJson::Deserialize(text);
    // Stops before the comparison, because a null tree has no members and would otherwise pass
    // with an empty list. This is also where a key without a default ends up, as its callers then
    // hand over an empty text.
    if (tree.IsNull()) return {std::string(key) + " has no JSON default"};
    const T record = CorvaneJson::Deserialize<T>(text);
    std::vector<std::string> unknown;
    // The default goes first, since only what the second tree lacks is reported. A field of T that
    // the default leaves out is therefore no error: it is merely written back with the value the
    // record gives it.
    UnknownMembers(tree, CorvaneJson::Deserialize(CorvaneJson::Serialize(record)), std::string(key), unknown);
    return unknown;
}

// Builds the entry for a key whose default is a single object. The lambda copies the key's view
// and reads the defaults only when called, so they must be loaded before the check runs, not
// before the entry is made.
template <class T>
RecordCheck Record(std::string_view key) {
    return {key, [key] {
                // Reads through RemoteConfigManager as a shared_ptr with null as the fallback. A
                // null result then means that the reading failed, which a plain record filled with
                // its own initial values could not show.
                if (RemoteConfigManager::GetJsonClass<std::shared_ptr<T>>(key, nullptr) == nullptr) {
                    return std::vector<std::string>{std::string(key) + " does not read as its record"};
                }
                // A missing default becomes an empty text, so it is reported by CheckText rather
                // than thrown from an empty optional.
                return CheckText<T>(key, BaseRemoteConfigManager::GetDefaultValue(key).value_or(""));
            }};
}

// The same for a default that is a JSON array of T. It goes straight to the round trip without the
// reading through RemoteConfigManager, and unknown members are reported with their element's
// index, such as "key[0].name".
template <class T>
RecordCheck RecordList(std::string_view key) {
    return {key, [key] {
                return CheckText<std::vector<T>>(key, BaseRemoteConfigManager::GetDefaultValue(key).value_or(""));
            }};
}

class PackagedDefaultsTest : public Tests::GameFixture {
protected:
    // The defaults are static state of BaseRemoteConfigManager, so they are loaded ahead of each
    // test body instead of relying on an earlier test having done it.
    PackagedDefaultsTest() { BaseRemoteConfigManager::LoadDefaults(); }
};

TEST_F(PackagedDefaultsTest, EveryRegistryKeyAndEveryKeyTheSdkReadsByTextHasADefault) {
    const auto& defaults = BaseRemoteConfigManager::Defaults();
    for (const RC* key : RC::All()) EXPECT_TRUE(defaults.contains(key->ToString())) << key->ToString();
    for (const std::string_view key : RC::ExtraKeys) EXPECT_TRUE(defaults.contains(key)) << key;
    // Together with the two loops this makes the defaults exactly the union of both lists. It also
    // needs the lists to be free of repeats: a key standing in both would count twice on the right
    // and once on the left, and the sizes would differ.
    EXPECT_EQ(defaults.size(), RC::All().size() + RC::ExtraKeys.size());   // nothing else
}

TEST_F(PackagedDefaultsTest, EveryDocumentDefaultIsJson) {
    for (const auto& [key, text] : BaseRemoteConfigManager::Defaults()) {
        // Defaults that open with neither bracket, such as true or a number, are plain values and
        // are left to the test of value keys. The empty case is tested first because front() needs
        // at least one character.
        if (text.empty() || (text.front() != '{' && text.front() != '[')) continue;
        EXPECT_FALSE(CorvaneJson::Deserialize(text).IsNull()) << key;
    }
}

TEST_F(PackagedDefaultsTest, EveryGameRecordReadsFromItsDefaultWithOnlyKnownMembers) {
    // Keys are matched by their exact text, suffixes and unusual spellings such as
    // "segmentation_paramaters" included. Changing one here without changing the packaged default
    // makes its check report a missing default. A new record is covered once it has a row here.
    const RecordCheck checks[] = {
        Record<LevelABParameters>("level_ab_parameters"),
        Record<CellFoundHintParameters>("cell_found_hint_parameters_v2"),
        Record<AlternativeWordParameters>("alternative_word_parameters_v2"),
        Record<DailyStartingHintParameters>("daily_starting_hint_parameters_v2"),
        Record<WheelComboAnimationParameters>("wheel_combo_anim_parameters"),
        Record<ExtraWordsConfig>("extra_words_config_v2"),
        Record<DifficultyBadgeConfigParameters>("difficulty_badge_config"),
        Record<DifficultyBadgeConfigParametersV2>("difficulty_badge_parameters_v2"),
        Record<EndgamePopupParameters>("endgame_popup_parameters_dummy"),
        Record<HintCoinValueAdaptiveParameters>("hint_coin_value_adaptive"),
        Record<HintTutorialParameters>("hint_tutorial_parameters"),
        Record<MultipleHintParameters>("multiple_hint_parameters"),
        Record<InaccurateUserParameters>("inaccurate_user_parameter"),
        Record<EventLogParameters>("user_action_logger"),
        Record<FeedbackMessageConfig>("feedback_message_config"),
        Record<AccentPopupParameters>("accent_popup_parameters"),
        Record<PopoverParameters>("popover_parameters"),
        Record<ProfilePageParameters>("profile_page_parameters"),
        Record<ButtonLockParameters>("button_lock_parameters"),
        Record<FidelityTierConfig>("fidelity_parameters"),
        Record<AlternativeAssetBundleParameters>("alternative_asset_bundle_URL"),
        RecordList<MilestoneReachParameters>("milestone_reach_parameters"),
        Record<RateUsConfig>("rate_us_config_v2"),
        Record<InterstitialParameters>("interstitial_parameters"),
        Record<BannerParameters>("banner_parameters"),
        Record<InterstitialIntervalParameters>("interstitial_interval_parameters_v3"),
        Record<InterstitialBannerDayConfig>("interstitial_banner_day_config"),
        Record<NoAdConfig>("recurring_no_ads_popup_config"),
        Record<NoAdsButtonConfig>("noads_button_config"),
        Record<FirstAdRewardParameters>("first_ad_reward_parameters"),
        Record<InGameRewardedParameters>("ingame_rewarded_parameters_V4"),
        Record<TileRewardedParameters>("tile_rewarded_parameters"),
        Record<RewardedOfferConfig>("rewarded_offer_config"),
        Record<TimedOfferConfigParameters>("timed_offer_config"),
        Record<PushOfferConfig>("push_offer_config"),
        Record<SetRewardParameters>("set_reward_parameters_v2"),
        Record<AccuracySegmentationParameters>("accuracy_segmentation_parameters"),
        Record<SuperAccurateUserParameters>("superaccurate_user_parameter"),
        Record<AccuracySegmentationParametersV2>("accuracy_segmentation_parameters_v2"),
        Record<AccuracySegmentationEconomyMultipliersParameters>(
            "accuracy_segmentation_economy_multipliers_parameters"),
        Record<SegmentationParameters>("segmentation_paramaters"),
        Record<DailyParameters>("meta_collection_config_v2"),
        Record<DailyGiftParameters>("daily_gift_parameters_v3"),
        Record<DailyGiftHourlyParameters>("daily_gift_hourly_parameters"),
        Record<StreakConfig>("streak_config"),
        Record<StreakNotificationParameters>("streak_notification_parameters"),
        Record<WelcomeBackParameters>("welcome_back"),
        Record<DailyQuestParameters>("daily_quest_config_v6"),
        Record<DailyQuestMainRewardConfig>("koi_pond_total_progress_reward"),
        Record<DailyQuestCollectionConfig>("daily_quest_collection_config"),
        Record<KintsugiParameters>("kintsugi_parameters"),
        Record<BotanicParameters>("botanic_parameters"),
        Record<MatchaDashParameters>("matcha_dash_parameters"),
        Record<ArenaParameters>("arena_parameters"),
        Record<MiniGameParameters>("mini_game_parameters_v2"),
    };
    // Each check is run with EXPECT, so one run lists the trouble of all the keys, and a failure
    // prints the offending paths beside the key.
    for (const auto& [key, check] : checks) EXPECT_THAT(check(), ::testing::IsEmpty()) << key;
}

// Tests the checker itself, so that the empty results above mean something. It needs no fixture
// because CheckText works on the text it is given and not on the loaded defaults.
TEST(PackagedDefaults, TheMemberCheckFindsMisspeltAndNestedUnknownMembers) {
    // LevelSuffix is a known member and comes back from the record; LevelSufix is read by no
    // field, is lost in the round trip and is the one name reported.
    EXPECT_THAT(CheckText<LevelABParameters>("k", R"({"LevelSuffix":"a","LevelSufix":"b"})"),
                ::testing::ElementsAre("k.LevelSufix"));
    // BypassParameters is found on both sides, so the walk goes down into it and reports the
    // unknown name with its full path.
    EXPECT_THAT(CheckText<CellFoundHintParameters>("k", R"({"BypassParameters":{"WordTreshold":1}})"),
                ::testing::ElementsAre("k.BypassParameters.WordTreshold"));
    // The table writes the JSON names, as the service does; a field's own name is reported too.
    EXPECT_THAT(CheckText<CellFoundHintParameters>("k", R"({"isActiveNormal":1,"NormalActive":1})"),
                ::testing::ElementsAre("k.isActiveNormal"));
}

TEST_F(PackagedDefaultsTest, ValueKeysHoldValuesOfTheirType) {
    // Used as the fallback, so getting it back is taken to mean that the key gave no integer. A
    // default that really held this number would fail too, so the value must stay outside what
    // these keys can hold.
    constexpr int kMissing = -99999;
    for (const auto key : {"portal_skip_start_set", "skip_main_menu_for_first_levels", "upcoming_chapter_text_mode",
                           "noads_before_inter_parameter", "initial_coin", "hint_coin_value", "streak_revive_coin",
                           "hint_difficulty_parameter", "CRV_rc_fetch_interval"}) {
        EXPECT_NE(RemoteConfigManager::GetIntValue(key, kMissing), kMissing) << key;
    }
    for (const auto key : {"use_alternative_set_slogans", "iap_user_no_ads", "tile_rewarde_active",
                           "noads_timed_offer_enabled", "can_show_ads_first_level"}) {
        // Compared as text, because a boolean fallback is itself true or false and could not be
        // told from a real value. A missing key turns into an empty text and fails, and so does
        // another spelling such as "True" or "1".
        const std::string text = BaseRemoteConfigManager::GetDefaultValue(key).value_or("");
        EXPECT_TRUE(text == "true" || text == "false") << key;
    }
    // The same fallback method with -1. The exact comparison of floats is sound here because -1 is
    // represented exactly.
    EXPECT_NE(RemoteConfigManager::GetFloatValue("serenity_timer", -1.0f), -1.0f);
    // With an empty fallback, a missing key and a default left empty fail alike.
    EXPECT_FALSE(RemoteConfigManager::GetStringValue("aws_background_folder", "").empty());
    EXPECT_EQ(RemoteConfigManager::GetStringValue("CRV_admin_key", "none"), "none");   // no admin key is packaged
}

// A kind start: the packaged defaults show no interstitial and no banner before level 10 (the SDK
// compares the player's progress, the level being played, with these minimums).
TEST_F(PackagedDefaultsTest, NoInterstitialAndNoBannerBeforeLevelTen) {
    using Lanmere::Corvane::Monetization::Ads;
    // Both refreshes come before the minimums are read, so that the values compared come from the
    // defaults the fixture has loaded and not from a configuration held since before.
    Lanmere::Corvane::Monetization::FullscreenAdConfig::Refresh();
    Lanmere::Corvane::Monetization::BannerConfig::Refresh();
    // Checked for equality and not as a lower bound, so moving the packaged minimum either way has
    // to be matched here.
    EXPECT_EQ(Ads::InterstitialMinimumLevel(), 10);
    EXPECT_EQ(Ads::BannerMinimumLevel(), 10);
}

}  // namespace
}  // namespace Game
