/*
 * Turns each registered key text into a named constant, so a misspelt name at a reading site fails
 * to compile instead of quietly reading a default. The class body declares the constants, and the
 * lines after the class give them their text, category and flag. A read goes from the constant
 * through the methods inherited from RCInternal to RemoteConfigManager, which is handed the stored
 * text; the constants themselves hold no fetched value. A new key needs four edits that agree: the
 * declaration, the definition, its place in All() and Count.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "sdk/analytics/RCInternal.h"
#include "sdk/analytics/RemoteConfigManager.h"

namespace Lanmere::Corvane::GameData {

// The registry of the program's remote-configuration keys: one key object per key, named exactly as
// the key text (the service and the packaged defaults know the keys under these spellings, odd ones
// included), with its admin-panel category and the used flag, so that game code spells a key once
// (RC::initial_coin.GetIntValue()). All() walks the keys in declaration order, categories in the
// order below. Every object is a compile-time constant: nothing to create at start-up, nothing that
// changes. The SDK reads seven more keys by text (ExtraKeys).
class RC final : public RCInternal {
public:
    // Both texts are kept as views, not copied, so they must outlive the object; the string
    // literals used below live as long as the program. Nothing compares value with the name of the
    // constant, so a slip in the literal compiles and makes the constant read another key.
    constexpr RC(std::string_view value, std::string_view category, bool isUsed) : RCInternal(value, category, isUsed) {}

    // "Active Version" (10)
    static const RC accuracy_segmentation_economy_multipliers_parameters;
    // A separate key from accuracy_segmentation_parameters in "Segmentation". The registry holds
    // no link between versions: RCInternal hands over this one text with a neutral default and
    // does not go on to try the other key.
    static const RC accuracy_segmentation_parameters_v2;
    static const RC can_show_ads_first_level;
    static const RC daily_gift_parameters_v3;
    // The highest version of the daily quest keys sits here, while the unversioned key and v2 to
    // v5 are under "KOI Pond". Moving a key to another category means moving its declaration, its
    // definition and its place in All() together.
    static const RC daily_quest_config_v6;
    static const RC first_ad_reward_parameters;
    static const RC hint_coin_value_adaptive;
    static const RC interstitial_interval_parameters_v3;
    static const RC skip_main_menu_for_first_levels;
    static const RC use_alternative_set_slogans;

    // "Corvane" (26)
    static const RC CRV_active_mediations;
    static const RC CRV_admin_key;
    static const RC CRV_af_event_sample_rate;
    static const RC CRV_appsflyer_host;
    static const RC CRV_asset_bundle;
    static const RC CRV_background_interstitial;
    static const RC CRV_banner_config;
    static const RC CRV_consent_manager;
    static const RC CRV_device_classification_config;
    static const RC CRV_event_sample_rate;
    static const RC CRV_flow_banner;
    static const RC CRV_flow_inter;
    static const RC CRV_flow_rewarded;
    static const RC CRV_force_update;
    static const RC CRV_help_center_config;
    static const RC CRV_iap_config;
    static const RC CRV_inter_config;
    static const RC CRV_interstitial_interval;
    static const RC CRV_max_ads_muted;
    static const RC CRV_network_connectivity;
    static const RC CRV_notification;
    static const RC CRV_penalty;
    // Hours, compared with "above" when the application goes to the background: with a value of 2,
    // a pause 2 h 59 min after the last fetch does not fetch again, and one at 3 h does.
    static const RC CRV_rc_fetch_interval;
    static const RC CRV_rewardedinter_coefficient;
    static const RC CRV_user_data_config;
    static const RC CRV_user_property_configs;

    // "Botanik" (1)
    static const RC botanic_parameters;

    // "Daily Gift" (2)
    static const RC daily_gift_parameters_v2;
    static const RC daily_gift_parameters;

    // "Daily Owl" (4)
    static const RC daily_parameters_v2;
    static const RC daily_parameters_v3;
    static const RC daily_parameters;
    // Its unversioned counterpart, meta_collection_config, is under "Old Parameters", so looking
    // through one category finds just one of the two.
    static const RC meta_collection_config_v2;

    // "Extra Words" (2)
    static const RC extra_words_config_v2;
    static const RC extra_words_config;

    // "Gameplay" (2)
    static const RC feedback_message_config;
    static const RC wheel_combo_anim_parameters;

    // "Holders" (3)
    static const RC button_lock_parameters;
    static const RC difficulty_badge_config;
    static const RC noads_button_config;

    // "Inter" (7)
    static const RC iap_user_no_ads;
    static const RC interstitial_banner_day_config;
    static const RC interstitial_interval_parameters_v2;
    static const RC interstitial_interval_parameters;
    static const RC interstitial_parameters;
    static const RC noads_timed_offer_enabled;
    static const RC recurring_no_ads_popup_config;

    // "KOI Pond" (7)
    static const RC daily_quest_collection_config;
    static const RC daily_quest_config_v2;
    static const RC daily_quest_config_v3;
    static const RC daily_quest_config_v4;
    static const RC daily_quest_config_v5;
    static const RC daily_quest_config;
    static const RC koi_pond_total_progress_reward;

    // "Kintsugi" (1)
    static const RC kintsugi_parameters;

    // "Levels" (4)
    static const RC alternative_word_parameters_v2;
    static const RC alternative_word_parameters;
    static const RC level_ab_parameters;
    static const RC starting_level_skip_parameters;

    // "Matcha Dash" (1)
    static const RC matcha_dash_parameters;

    // "Mini Game" (1)
    static const RC mini_game_parameters_v2;

    // "Obsolete" (7)
    static const RC CRV_banner_background;
    // The CRV_ prefix does not tell the category: four CRV_ keys are grouped here and 26 under
    // "Corvane". Code that wants one of these groups has to compare GetCategory(), not the start
    // of the key text.
    static const RC CRV_banner_min_level;
    static const RC CRV_banner_timer;
    static const RC CRV_inter_min_level;
    static const RC mini_game_parameters;
    static const RC no_ads_pricing;
    static const RC no_three_letter_parameters;

    // "Old Parameters" (15)
    static const RC daily_gift_hourly_parameters;
    static const RC daily_starting_hint_parameters_v2;
    static const RC daily_starting_hint_parameters;
    static const RC meta_collection_config;
    static const RC no_ads_popup_config;
    static const RC noads_before_inter_parameter;
    static const RC push_offer_config;
    static const RC rewarded_segmentation_parameters;
    static const RC serenity_timer;
    static const RC set_reward_parameters;
    static const RC superaccurate_user_parameter;
    static const RC timed_offer_config;
    static const RC uncrossed_parameters;
    // The two sovi keys stand after uncrossed_parameters, out of alphabetical order. The walk
    // follows the declared order, so sorting this list would call for the same change in All().
    static const RC sovi_point_visibility_v2;
    static const RC sovi_point_visibility;

    // "Old User" (1)
    static const RC welcome_back;

    // "Rewarded" (6)
    static const RC ingame_rewarded_parameters_V2;
    // The suffix has a capital V, unlike the _v2 keys elsewhere. Keys are compared character by
    // character, so "ingame_rewarded_parameters_v4" would be a different key.
    static const RC ingame_rewarded_parameters_V4;
    static const RC ingame_rewarded_parameters;
    static const RC rewarded_offer_config;
    // The text lacks the d that its neighbour tile_rewarded_parameters has. It must stay so in the
    // literal, because the service knows the key under this spelling and a corrected text would
    // ask for another key.
    static const RC tile_rewarde_active;
    static const RC tile_rewarded_parameters;

    // "Segmentation" (3)
    static const RC accuracy_segmentation_parameters;
    static const RC inaccurate_user_parameter;
    // Spelt "paramaters" in both name and text, and kept for the same reason as
    // tile_rewarde_active; a search for "parameters" does not find it.
    static const RC segmentation_paramaters;

    // "Streak" (4)
    static const RC streak_config;
    static const RC streak_notification_dummy;
    static const RC streak_notification_parameters;
    static const RC streak_revive_coin;

    // "Others" (26)
    static const RC accent_popup_parameters;
    static const RC alternative_asset_bundle_URL;
    static const RC arena_parameters;
    static const RC aws_background_folder;
    static const RC banner_parameters;
    static const RC cell_found_hint_parameters_v2;
    static const RC cell_found_hint_parameters;
    static const RC difficulty_badge_parameters_v2;
    static const RC endgame_popup_parameters_dummy;
    static const RC fidelity_parameters;
    static const RC hint_coin_value;
    static const RC hint_deplete_rewarded_parameter;
    static const RC hint_difficulty_parameter;
    static const RC hint_tutorial_parameters;
    static const RC initial_coin;
    static const RC milestone_reach_parameters;
    static const RC multiple_hint_parameters;
    static const RC popover_parameters;
    static const RC portal_skip_start_set;
    static const RC profile_page_parameters;
    static const RC rate_us_config_v2;
    static const RC rate_us_config;
    static const RC set_reward_parameters_v2;
    static const RC upcoming_chapter_text_enabled;
    static const RC upcoming_chapter_text_mode;
    static const RC user_action_logger;

    // The sum of the category counts above: 10 + 26 + 1 + 2 + 4 + 2 + 2 + 3 + 7 + 7 + 1 + 4 + 1 +
    // 1 + 7 + 15 + 1 + 6 + 3 + 4 + 26 = 133. It is part of the type that All() returns, so it has
    // to change in step with the list of keys. The ExtraKeys are not counted in it.
    static constexpr std::size_t Count = 133;
    // The key objects in declaration order.
    static std::span<const RC* const, Count> All();

    // The keys the SDK reads by text that are not in the registry.
    static constexpr std::array<std::string_view, 7> ExtraKeys = {
        "CRV_arcade_promotion_config", "CRV_event_param_rate_test_config", "CRV_last_level_update",
        "CRV_max_use_test_ad_units", "CRV_mediation_rules", "CRV_privacy_required_progress",
        "CRV_tracking_enable_popup"};
};

// RC is still incomplete inside its own body, so the members are declared const there and become
// constexpr here, where the type is complete. The inline keyword lets many source files include
// this header while each key stays one object with one address, which the pointers from All() rely
// on. Being initialised at compile time, the keys can be used by other static initialisers in any
// order.
inline constexpr RC RC::accuracy_segmentation_economy_multipliers_parameters{"accuracy_segmentation_economy_multipliers_parameters", "Active Version", true};
inline constexpr RC RC::accuracy_segmentation_parameters_v2{"accuracy_segmentation_parameters_v2", "Active Version", true};
// An entry states no value type; the reader chooses one by the method it calls. Text that does not
// fit the method raises no error: GetBoolValue gives false for anything but "true", "on" or "1",
// and GetIntValue gives 0 for text that is not an integer.
inline constexpr RC RC::can_show_ads_first_level{"can_show_ads_first_level", "Active Version", true};
inline constexpr RC RC::daily_gift_parameters_v3{"daily_gift_parameters_v3", "Active Version", true};
inline constexpr RC RC::daily_quest_config_v6{"daily_quest_config_v6", "Active Version", true};
inline constexpr RC RC::first_ad_reward_parameters{"first_ad_reward_parameters", "Active Version", true};
inline constexpr RC RC::hint_coin_value_adaptive{"hint_coin_value_adaptive", "Active Version", true};
inline constexpr RC RC::interstitial_interval_parameters_v3{"interstitial_interval_parameters_v3", "Active Version", true};
inline constexpr RC RC::skip_main_menu_for_first_levels{"skip_main_menu_for_first_levels", "Active Version", true};
inline constexpr RC RC::use_alternative_set_slogans{"use_alternative_set_slogans", "Active Version", true};

// The prefix is part of the text that is looked up; RCInternal neither adds nor strips it.
// RC::CRV_active_mediations therefore asks for "CRV_active_mediations" in full.
inline constexpr RC RC::CRV_active_mediations{"CRV_active_mediations", "Corvane", true};
inline constexpr RC RC::CRV_admin_key{"CRV_admin_key", "Corvane", true};
inline constexpr RC RC::CRV_af_event_sample_rate{"CRV_af_event_sample_rate", "Corvane", true};
inline constexpr RC RC::CRV_appsflyer_host{"CRV_appsflyer_host", "Corvane", true};
inline constexpr RC RC::CRV_asset_bundle{"CRV_asset_bundle", "Corvane", true};
inline constexpr RC RC::CRV_background_interstitial{"CRV_background_interstitial", "Corvane", true};
inline constexpr RC RC::CRV_banner_config{"CRV_banner_config", "Corvane", true};
inline constexpr RC RC::CRV_consent_manager{"CRV_consent_manager", "Corvane", true};
inline constexpr RC RC::CRV_device_classification_config{"CRV_device_classification_config", "Corvane", true};
inline constexpr RC RC::CRV_event_sample_rate{"CRV_event_sample_rate", "Corvane", true};
inline constexpr RC RC::CRV_flow_banner{"CRV_flow_banner", "Corvane", true};
inline constexpr RC RC::CRV_flow_inter{"CRV_flow_inter", "Corvane", true};
inline constexpr RC RC::CRV_flow_rewarded{"CRV_flow_rewarded", "Corvane", true};
inline constexpr RC RC::CRV_force_update{"CRV_force_update", "Corvane", true};
inline constexpr RC RC::CRV_help_center_config{"CRV_help_center_config", "Corvane", true};
inline constexpr RC RC::CRV_iap_config{"CRV_iap_config", "Corvane", true};
inline constexpr RC RC::CRV_inter_config{"CRV_inter_config", "Corvane", true};
inline constexpr RC RC::CRV_interstitial_interval{"CRV_interstitial_interval", "Corvane", true};
inline constexpr RC RC::CRV_max_ads_muted{"CRV_max_ads_muted", "Corvane", true};
inline constexpr RC RC::CRV_network_connectivity{"CRV_network_connectivity", "Corvane", true};
inline constexpr RC RC::CRV_notification{"CRV_notification", "Corvane", true};
inline constexpr RC RC::CRV_penalty{"CRV_penalty", "Corvane", true};
inline constexpr RC RC::CRV_rc_fetch_interval{"CRV_rc_fetch_interval", "Corvane", true};
inline constexpr RC RC::CRV_rewardedinter_coefficient{"CRV_rewardedinter_coefficient", "Corvane", true};
inline constexpr RC RC::CRV_user_data_config{"CRV_user_data_config", "Corvane", true};
inline constexpr RC RC::CRV_user_property_configs{"CRV_user_property_configs", "Corvane", true};

// The key text says "botanic" and the category "Botanik". The two do not have to match: a read
// passes on the key text alone, and the category takes no part in it.
inline constexpr RC RC::botanic_parameters{"botanic_parameters", "Botanik", true};

inline constexpr RC RC::daily_gift_parameters_v2{"daily_gift_parameters_v2", "Daily Gift", true};
inline constexpr RC RC::daily_gift_parameters{"daily_gift_parameters", "Daily Gift", true};

// The definitions repeat the order and grouping of the declarations. The language does not need
// this, since each definition names its member, but a key declared and never defined shows up as
// an error only where it is used, so lists that run in parallel make a gap easy to see.
inline constexpr RC RC::daily_parameters_v2{"daily_parameters_v2", "Daily Owl", true};
inline constexpr RC RC::daily_parameters_v3{"daily_parameters_v3", "Daily Owl", true};
inline constexpr RC RC::daily_parameters{"daily_parameters", "Daily Owl", true};
inline constexpr RC RC::meta_collection_config_v2{"meta_collection_config_v2", "Daily Owl", true};

inline constexpr RC RC::extra_words_config_v2{"extra_words_config_v2", "Extra Words", true};
inline constexpr RC RC::extra_words_config{"extra_words_config", "Extra Words", true};

inline constexpr RC RC::feedback_message_config{"feedback_message_config", "Gameplay", true};
inline constexpr RC RC::wheel_combo_anim_parameters{"wheel_combo_anim_parameters", "Gameplay", true};

inline constexpr RC RC::button_lock_parameters{"button_lock_parameters", "Holders", true};
inline constexpr RC RC::difficulty_badge_config{"difficulty_badge_config", "Holders", true};
inline constexpr RC RC::noads_button_config{"noads_button_config", "Holders", true};

inline constexpr RC RC::iap_user_no_ads{"iap_user_no_ads", "Inter", true};
inline constexpr RC RC::interstitial_banner_day_config{"interstitial_banner_day_config", "Inter", true};
inline constexpr RC RC::interstitial_interval_parameters_v2{"interstitial_interval_parameters_v2", "Inter", true};
inline constexpr RC RC::interstitial_interval_parameters{"interstitial_interval_parameters", "Inter", true};
inline constexpr RC RC::interstitial_parameters{"interstitial_parameters", "Inter", true};
// Key texts use both "noads" and "no_ads", in this category as well as across "Holders",
// "Obsolete" and "Old Parameters"; a search for related keys has to try both forms.
inline constexpr RC RC::noads_timed_offer_enabled{"noads_timed_offer_enabled", "Inter", true};
inline constexpr RC RC::recurring_no_ads_popup_config{"recurring_no_ads_popup_config", "Inter", true};

// Equality looks at the key text alone. daily_quest_config_v2 and daily_quest_config share their
// category and flag and are still unequal, while two constants given the same text by a copying
// slip would compare equal.
inline constexpr RC RC::daily_quest_collection_config{"daily_quest_collection_config", "KOI Pond", true};
inline constexpr RC RC::daily_quest_config_v2{"daily_quest_config_v2", "KOI Pond", true};
inline constexpr RC RC::daily_quest_config_v3{"daily_quest_config_v3", "KOI Pond", true};
inline constexpr RC RC::daily_quest_config_v4{"daily_quest_config_v4", "KOI Pond", true};
inline constexpr RC RC::daily_quest_config_v5{"daily_quest_config_v5", "KOI Pond", true};
inline constexpr RC RC::daily_quest_config{"daily_quest_config", "KOI Pond", true};
inline constexpr RC RC::koi_pond_total_progress_reward{"koi_pond_total_progress_reward", "KOI Pond", true};

inline constexpr RC RC::kintsugi_parameters{"kintsugi_parameters", "Kintsugi", true};

// The list and map reads of a key object pass an empty default, so an absent key looks the same to
// the caller as one whose value is an empty list or map.
inline constexpr RC RC::alternative_word_parameters_v2{"alternative_word_parameters_v2", "Levels", true};
inline constexpr RC RC::alternative_word_parameters{"alternative_word_parameters", "Levels", true};
inline constexpr RC RC::level_ab_parameters{"level_ab_parameters", "Levels", true};
inline constexpr RC RC::starting_level_skip_parameters{"starting_level_skip_parameters", "Levels", true};

inline constexpr RC RC::matcha_dash_parameters{"matcha_dash_parameters", "Matcha Dash", true};

inline constexpr RC RC::mini_game_parameters_v2{"mini_game_parameters_v2", "Mini Game", true};

// The flag is true here as well, as it is for all 133 keys, so IsUsed() does not set this category
// apart; on the object itself the category text is what marks it.
inline constexpr RC RC::CRV_banner_background{"CRV_banner_background", "Obsolete", true};
inline constexpr RC RC::CRV_banner_min_level{"CRV_banner_min_level", "Obsolete", true};
inline constexpr RC RC::CRV_banner_timer{"CRV_banner_timer", "Obsolete", true};
inline constexpr RC RC::CRV_inter_min_level{"CRV_inter_min_level", "Obsolete", true};
inline constexpr RC RC::mini_game_parameters{"mini_game_parameters", "Obsolete", true};
inline constexpr RC RC::no_ads_pricing{"no_ads_pricing", "Obsolete", true};
inline constexpr RC RC::no_three_letter_parameters{"no_three_letter_parameters", "Obsolete", true};

// These keys are read like the others, as RCInternal looks at neither category nor flag before a
// lookup. Removing one means removing its declaration, definition and All() entry and lowering
// Count, once no code names the constant.
inline constexpr RC RC::daily_gift_hourly_parameters{"daily_gift_hourly_parameters", "Old Parameters", true};
inline constexpr RC RC::daily_starting_hint_parameters_v2{"daily_starting_hint_parameters_v2", "Old Parameters", true};
inline constexpr RC RC::daily_starting_hint_parameters{"daily_starting_hint_parameters", "Old Parameters", true};
inline constexpr RC RC::meta_collection_config{"meta_collection_config", "Old Parameters", true};
inline constexpr RC RC::no_ads_popup_config{"no_ads_popup_config", "Old Parameters", true};
inline constexpr RC RC::noads_before_inter_parameter{"noads_before_inter_parameter", "Old Parameters", true};
inline constexpr RC RC::push_offer_config{"push_offer_config", "Old Parameters", true};
inline constexpr RC RC::rewarded_segmentation_parameters{"rewarded_segmentation_parameters", "Old Parameters", true};
inline constexpr RC RC::serenity_timer{"serenity_timer", "Old Parameters", true};
inline constexpr RC RC::set_reward_parameters{"set_reward_parameters", "Old Parameters", true};
inline constexpr RC RC::superaccurate_user_parameter{"superaccurate_user_parameter", "Old Parameters", true};
inline constexpr RC RC::timed_offer_config{"timed_offer_config", "Old Parameters", true};
inline constexpr RC RC::uncrossed_parameters{"uncrossed_parameters", "Old Parameters", true};
inline constexpr RC RC::sovi_point_visibility_v2{"sovi_point_visibility_v2", "Old Parameters", true};
inline constexpr RC RC::sovi_point_visibility{"sovi_point_visibility", "Old Parameters", true};

inline constexpr RC RC::welcome_back{"welcome_back", "Old User", true};

// V2 and V4 have constants and V3 has none, so the versions cannot be assumed to run without gaps.
inline constexpr RC RC::ingame_rewarded_parameters_V2{"ingame_rewarded_parameters_V2", "Rewarded", true};
inline constexpr RC RC::ingame_rewarded_parameters_V4{"ingame_rewarded_parameters_V4", "Rewarded", true};
inline constexpr RC RC::ingame_rewarded_parameters{"ingame_rewarded_parameters", "Rewarded", true};
inline constexpr RC RC::rewarded_offer_config{"rewarded_offer_config", "Rewarded", true};
inline constexpr RC RC::tile_rewarde_active{"tile_rewarde_active", "Rewarded", true};
inline constexpr RC RC::tile_rewarded_parameters{"tile_rewarded_parameters", "Rewarded", true};

inline constexpr RC RC::accuracy_segmentation_parameters{"accuracy_segmentation_parameters", "Segmentation", true};
inline constexpr RC RC::inaccurate_user_parameter{"inaccurate_user_parameter", "Segmentation", true};
inline constexpr RC RC::segmentation_paramaters{"segmentation_paramaters", "Segmentation", true};

inline constexpr RC RC::streak_config{"streak_config", "Streak", true};
// The _dummy ending belongs to the key text and makes this a different key from
// streak_notification_parameters, which is registered too.
inline constexpr RC RC::streak_notification_dummy{"streak_notification_dummy", "Streak", true};
inline constexpr RC RC::streak_notification_parameters{"streak_notification_parameters", "Streak", true};
inline constexpr RC RC::streak_revive_coin{"streak_revive_coin", "Streak", true};

inline constexpr RC RC::accent_popup_parameters{"accent_popup_parameters", "Others", true};
// The upper-case URL counts: RemoteConfigValues orders its keys with std::less, which is
// case-sensitive, so a text ending in "_url" would not match this key there.
inline constexpr RC RC::alternative_asset_bundle_URL{"alternative_asset_bundle_URL", "Others", true};
inline constexpr RC RC::arena_parameters{"arena_parameters", "Others", true};
inline constexpr RC RC::aws_background_folder{"aws_background_folder", "Others", true};
inline constexpr RC RC::banner_parameters{"banner_parameters", "Others", true};
inline constexpr RC RC::cell_found_hint_parameters_v2{"cell_found_hint_parameters_v2", "Others", true};
inline constexpr RC RC::cell_found_hint_parameters{"cell_found_hint_parameters", "Others", true};
inline constexpr RC RC::difficulty_badge_parameters_v2{"difficulty_badge_parameters_v2", "Others", true};
inline constexpr RC RC::endgame_popup_parameters_dummy{"endgame_popup_parameters_dummy", "Others", true};
inline constexpr RC RC::fidelity_parameters{"fidelity_parameters", "Others", true};
inline constexpr RC RC::hint_coin_value{"hint_coin_value", "Others", true};
inline constexpr RC RC::hint_deplete_rewarded_parameter{"hint_deplete_rewarded_parameter", "Others", true};
inline constexpr RC RC::hint_difficulty_parameter{"hint_difficulty_parameter", "Others", true};
inline constexpr RC RC::hint_tutorial_parameters{"hint_tutorial_parameters", "Others", true};
// RC::initial_coin.GetIntValue() passes "initial_coin" and 0 to RemoteConfigManager: a value of
// "250" gives 250, while an absent key, unreadable text and "0" all give 0. A reader that must
// tell these apart needs the text from GetStringValue(), or RemoteConfigManager with a default of
// its own.
inline constexpr RC RC::initial_coin{"initial_coin", "Others", true};
inline constexpr RC RC::milestone_reach_parameters{"milestone_reach_parameters", "Others", true};
inline constexpr RC RC::multiple_hint_parameters{"multiple_hint_parameters", "Others", true};
inline constexpr RC RC::popover_parameters{"popover_parameters", "Others", true};
inline constexpr RC RC::portal_skip_start_set{"portal_skip_start_set", "Others", true};
inline constexpr RC RC::profile_page_parameters{"profile_page_parameters", "Others", true};
inline constexpr RC RC::rate_us_config_v2{"rate_us_config_v2", "Others", true};
inline constexpr RC RC::rate_us_config{"rate_us_config", "Others", true};
inline constexpr RC RC::set_reward_parameters_v2{"set_reward_parameters_v2", "Others", true};
inline constexpr RC RC::upcoming_chapter_text_enabled{"upcoming_chapter_text_enabled", "Others", true};
inline constexpr RC RC::upcoming_chapter_text_mode{"upcoming_chapter_text_mode", "Others", true};
// The last key declared and so the last of the walk, at index 132 with Count at 133.
inline constexpr RC RC::user_action_logger{"user_action_logger", "Others", true};

}  // namespace Lanmere::Corvane::GameData
