/*
 * A static facade that turns remote configuration keys into numbers, switches and typed records.
 * Some getters ask RemoteConfigManager on each call, some keep their first successful record, and
 * some also register a callback that runs after later fetches. All of them share one process-wide
 * FacadeState. Init hooks OnFetchUpdated to the manager, and that runs the registered callbacks.
 * Once SetUserAccuracy has marked the player as inaccurate, four getters can return built-in easy
 * values instead of the remote ones, each under its own remote switch.
 */
#include "game/shell/remote/RemoteConfigController.h"

#include <algorithm>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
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
#include "game/telemetry/types/AccuracySegmentation.h"
#include "platform/engine/LogConsole.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/RC.h"
#include "sdk/analytics/RemoteConfigManager.h"

namespace Game {
namespace {

using Lanmere::Corvane::GameData::RC;
using Lanmere::Corvane::GameData::RCInternal;
using Lanmere::Corvane::GameData::RemoteConfigManager;

// The facade's whole mutable state, kept in one struct so that ResetForTests can replace it in one
// assignment; state kept elsewhere would survive that reset. Nothing here takes a lock, so callers
// must not use the facade from several threads at once.
struct FacadeState {
    // None until SetUserAccuracy is called. Only the value Inaccurate changes what the getters
    // here return.
    AccuracySegmentation accuracy = AccuracySegmentation::None;
    // Holds the switches that InaccurateSwitch tests. It is replaced after each fetch once
    // SetUserAccuracy has run, and null turns all the switches off.
    std::shared_ptr<InaccurateUserParameters> inaccurateUserParameters;
    // This slot and the others passed to CachedOnce keep their first successful record through
    // later fetches. Null means that no read has succeeded yet.
    std::shared_ptr<FidelityTierConfig> fidelityTierConfig;
    std::shared_ptr<EventLogParameters> wordLogParameters;
    std::shared_ptr<InterstitialParameters> interstitialParameters;
    std::shared_ptr<HintTutorialParameters> hintTutorialParameters;
    std::shared_ptr<BannerParameters> bannerParameters;
    std::shared_ptr<RateUsConfig> rateUsConfig;
    std::shared_ptr<FeedbackMessageConfig> feedbackMessageConfig;
    std::shared_ptr<HintCoinValueAdaptiveParameters> hintCoinValueAdaptiveParameters;
    std::shared_ptr<FirstAdRewardParameters> firstAdRewardParameters;
    std::shared_ptr<MiniGameParameters> miniGameParameters;
    // Not a CachedOnce slot: each GetTimedOfferConfig call overwrites it, with null too when the
    // read fails.
    std::shared_ptr<TimedOfferConfigParameters> timedOfferConfig;
    // The last remote value read. The easy value given to inaccurate players is not stored here.
    std::int32_t hintDifficulty = 0;
    std::int32_t upcomingChapterTextMode = 0;
    std::string awsBackgroundFolder;
    Lanmere::Tandrel::ListenerList<void()> onRemoteConfigUpdated;
};

FacadeState& TheRemoteConfigControllerState() {
    // Built on first use, so a call made while other static objects are still being constructed
    // finds a ready state.
    static FacadeState state;
    return state;
}

// The handlers the facade hooks itself, each made once so that it keeps one identity.
const RemoteConfigController::Callback& FetchUpdatedHandler() {
    static const auto handler =
        RemoteConfigController::Callback::FromCallable(&RemoteConfigController::OnFetchUpdated, "OnFetchUpdated");
    return handler;
}
const RemoteConfigController::Callback& InaccurateUserHandler() {
    // SetInaccurateUserParameters registers this on each run, and it also runs as a callback
    // itself. The one identity lets RegisterCallback find and replace the earlier entry; a new one
    // each time would make the list grow with each fetch.
    static const auto handler = RemoteConfigController::Callback::FromCallable(
        &RemoteConfigController::SetInaccurateUserParameters, "SetInaccurateUserParameters");
    return handler;
}

// The built-in easy parameters served to inaccurate players, made once.
struct EasyParameters {
    // The easy records are shared, not copied: each diverted call returns a pointer to the same
    // object, so a caller that changed a field would change it for all later callers too. Treat
    // them as read-only.
    std::shared_ptr<LevelABParameters> levelAb = [] {
        auto easy = std::make_shared<LevelABParameters>();
        easy->levelSuffix = "easy";
        easy->dailySuffix = "easy";
        return easy;
    }();
    std::shared_ptr<ExtraWordsConfig> extraWords = [] {
        auto easy = std::make_shared<ExtraWordsConfig>();
        easy->IsEnabled = true;
        easy->ExtraWordCount = 10;
        easy->UseHint = false;
        return easy;
    }();
    std::shared_ptr<CellFoundHintParameters> cellFoundHint = [] {
        auto easy = std::make_shared<CellFoundHintParameters>();
        easy->isActiveNormal = 1;
        easy->isActiveDaily = 1;
        easy->minLevel = 0;
        easy->distribution = 0;
        easy->bypassParameters = BypassParameters{100, 0, 0};
        return easy;
    }();
    // Equal to the fallback that GetHintDifficulty uses for a key without a value, so a result of
    // 0 does not tell which way it came.
    static constexpr std::int32_t hintDifficulty = 0;
};

const EasyParameters& Easy() {
    static const EasyParameters easy;
    return easy;
}

// A record of the key, or null when the key has no value or its text does not read.
template <class T>
std::shared_ptr<T> Read(const RCInternal& key) {
    // Nothing is kept here, so two calls around a fetch can give different records. Code that
    // needs steady values should hold on to one result.
    return RemoteConfigManager::GetJsonClass<std::shared_ptr<T>>(key, nullptr);
}

// Fills the slot on the first read that succeeds and returns it from then on. A failed read leaves
// the slot null, so the next call tries again. If the first record holds 5 and a later fetch
// brings 7, callers still see 5 until the slot is reset.
template <class T>
std::shared_ptr<T> CachedOnce(std::shared_ptr<T>& slot, const RCInternal& key) {
    if (slot == nullptr) slot = Read<T>(key);
    return slot;
}

}  // namespace

// Until this has run, callbacks can be registered, but no fetch reaches them through the facade.
// The same handler serves both the ordinary and the periodic fetches.
void RemoteConfigController::Init() {
    RemoteConfigManager::AddFetchListener(FetchUpdatedHandler());
    RemoteConfigManager::AddPeriodicFetchListener(FetchUpdatedHandler());
}

// Runs each registered callback, whichever key has changed. Callbacks may call the getters that
// register again, as SetInaccurateUserParameters does directly, so the stored list can be replaced
// while its callbacks run.
void RemoteConfigController::OnFetchUpdated() {
    // Each callback on its own: one that fails is reported and the rest still run.
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(TheRemoteConfigControllerState().onRemoteConfigUpdated);
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) Platform::Engine::LogConsole::Info("Fetch completed");
}

void RemoteConfigController::RegisterCallback(const Callback& callback) {
    // Lets a caller pass an empty callback to a getter when it wants just the value and no notice
    // of later fetches.
    if (callback.IsEmpty()) return;
    auto& list = TheRemoteConfigControllerState().onRemoteConfigUpdated;
    // Removing before adding keeps each callback in the list once, however often its getter is
    // called. It also moves the callback to the end: registering A again in the list A, B gives B,
    // A. Callbacks must therefore not depend on the order in which they run.
    list = list.Remove(callback).Add(callback);
}

// The list lives as long as the process, so a callback bound to an object has to be removed here
// before that object goes. It must compare equal to the one that was registered.
void RemoteConfigController::UnregisterCallback(const Callback& callback) {
    if (callback.IsEmpty()) return;
    auto& list = TheRemoteConfigControllerState().onRemoteConfigUpdated;
    list = list.Remove(callback);
}

void RemoteConfigController::SetUserAccuracy(AccuracySegmentation segmentation) {
    // Sets the segment and then loads the switches, so the next getter call sees both. The
    // registered callbacks are not run, so code that already holds a record keeps it until it asks
    // again.
    TheRemoteConfigControllerState().accuracy = segmentation;
    SetInaccurateUserParameters();
}

void RemoteConfigController::SetInaccurateUserParameters() {
    // Assigned even when the read gives null, so losing the remote record ends the easy values
    // rather than leaving old switches in force.
    TheRemoteConfigControllerState().inaccurateUserParameters = Read<InaccurateUserParameters>(RC::inaccurate_user_parameter);
    // Registers itself, so that each later fetch reloads the switches without another
    // SetUserAccuracy call.
    RegisterCallback(InaccurateUserHandler());
}

// The member pointer names which switch to test, so the four diverted getters share one rule. An
// inaccurate player with levelDifficultyActive at 1 gets the easy level parameters; with 0, or
// without the record, that player gets the remote ones like everyone else.
bool RemoteConfigController::InaccurateSwitch(std::int32_t InaccurateUserParameters::*field) {
    const FacadeState& state = TheRemoteConfigControllerState();
    // The null test must stay ahead of the field access, which dereferences the record.
    return state.accuracy == AccuracySegmentation::Inaccurate && state.inaccurateUserParameters != nullptr &&
           (*state.inaccurateUserParameters).*field > 0;
}

// Makes the next GetMiniGameParameters call read the key again. Callers that still hold the
// earlier record keep it alive and unchanged.
void RemoteConfigController::ResetMiniGameParametersCache() { TheRemoteConfigControllerState().miniGameParameters = nullptr; }

std::int32_t RemoteConfigController::GetAdaptiveHintPrice(std::int32_t usageCount) {
    const auto adaptive = GetHintCoinValueAdaptiveParameters();
    // Without a table the flat price applies. The empty case has to leave here: `last` would be -1
    // below, and std::clamp is undefined when its upper bound is under its lower one.
    if (adaptive == nullptr || adaptive->prices.empty()) return GetHintPrice();
    const auto last = static_cast<std::int32_t>(adaptive->prices.size()) - 1;
    // Uses beyond the table keep paying its last price. With prices 50, 75, 100, a count of 0
    // costs 50, 1 costs 75, and 2 or 5 costs 100; a negative count costs 50.
    return adaptive->prices[static_cast<std::size_t>(std::clamp(usageCount, 0, last))];
}

// This getter and the plain ones below read the key on each call, so they follow a fetch at once.
// The second argument is the value returned when the key has none: false or 0.
bool RemoteConfigController::useAlternativeSetSlogans() { return RemoteConfigManager::GetBoolValue(RC::use_alternative_set_slogans, false); }
float RemoteConfigController::serenityTimer() { return RemoteConfigManager::GetFloatValue(RC::serenity_timer, 0.0f); }
std::int32_t RemoteConfigController::portalSkipStartSet() { return RemoteConfigManager::GetIntValue(RC::portal_skip_start_set, 0); }
std::int32_t RemoteConfigController::skipMainMenuForFirstLevels() { return RemoteConfigManager::GetIntValue(RC::skip_main_menu_for_first_levels, 0); }
bool RemoteConfigController::GetIAPUserNoAds() { return RemoteConfigManager::GetBoolValue(RC::iap_user_no_ads, false); }
std::int32_t RemoteConfigController::GetInitialCoin() { return RemoteConfigManager::GetIntValue(RC::initial_coin, 0); }
// The flat price, and also what GetAdaptiveHintPrice falls back to. It is read anew each time,
// while the adaptive table stays as first read.
std::int32_t RemoteConfigController::GetHintPrice() { return RemoteConfigManager::GetIntValue(RC::hint_coin_value, 0); }
bool RemoteConfigController::GetTileRewardedButtonStatus() { return RemoteConfigManager::GetBoolValue(RC::tile_rewarde_active, false); }
bool RemoteConfigController::IsTimedNoAdOfferActive() { return RemoteConfigManager::GetBoolValue(RC::noads_timed_offer_enabled, false); }
bool RemoteConfigController::CanShowAdsFirstLevel() { return RemoteConfigManager::GetBoolValue(RC::can_show_ads_first_level, false); }
std::int32_t RemoteConfigController::GetStreakReviveCoin() { return RemoteConfigManager::GetIntValue(RC::streak_revive_coin, 0); }

std::int32_t RemoteConfigController::GetUpcomingChapterTextMode() {
    TheRemoteConfigControllerState().upcomingChapterTextMode = RemoteConfigManager::GetIntValue(RC::upcoming_chapter_text_mode, 0);
    return TheRemoteConfigControllerState().upcomingChapterTextMode;
}

bool RemoteConfigController::GetIsNoAdBeforeInter() {
    // A number used as a switch: 1 or more means yes, 0 or a negative number means no.
    return RemoteConfigManager::GetIntValue(RC::noads_before_inter_parameter, 0) > 0;
}

std::string RemoteConfigController::awsBackgroundFolder() {
    auto& folder = TheRemoteConfigControllerState().awsBackgroundFolder;
    // The first non-empty folder is kept for the rest of the process, so a later fetch does not
    // change it between two uses. While it is empty, each call asks again.
    if (folder.empty()) folder = RemoteConfigManager::GetStringValue(RC::aws_background_folder, "");
    return folder;
}

// This getter and the following ones up to GetMiniGameParameters go through CachedOnce. Their
// callers share one record and must handle null, and they do not see values fetched after the
// first successful read.
std::shared_ptr<FidelityTierConfig> RemoteConfigController::GetFidelityTierConfig() {
    return CachedOnce(TheRemoteConfigControllerState().fidelityTierConfig, RC::fidelity_parameters);
}
std::shared_ptr<EventLogParameters> RemoteConfigController::GetWordLogParameters() {
    return CachedOnce(TheRemoteConfigControllerState().wordLogParameters, RC::user_action_logger);
}
std::shared_ptr<InterstitialParameters> RemoteConfigController::GetInterstitialParameters() {
    return CachedOnce(TheRemoteConfigControllerState().interstitialParameters, RC::interstitial_parameters);
}
std::shared_ptr<HintTutorialParameters> RemoteConfigController::GetHintTutorialParameters() {
    return CachedOnce(TheRemoteConfigControllerState().hintTutorialParameters, RC::hint_tutorial_parameters);
}
std::shared_ptr<BannerParameters> RemoteConfigController::GetBannerParameters() {
    return CachedOnce(TheRemoteConfigControllerState().bannerParameters, RC::banner_parameters);
}
std::shared_ptr<RateUsConfig> RemoteConfigController::GetRateUsConfig() {
    return CachedOnce(TheRemoteConfigControllerState().rateUsConfig, RC::rate_us_config_v2);
}
std::shared_ptr<FeedbackMessageConfig> RemoteConfigController::GetFeedbackMessageConfig() {
    return CachedOnce(TheRemoteConfigControllerState().feedbackMessageConfig, RC::feedback_message_config);
}
std::shared_ptr<HintCoinValueAdaptiveParameters> RemoteConfigController::GetHintCoinValueAdaptiveParameters() {
    return CachedOnce(TheRemoteConfigControllerState().hintCoinValueAdaptiveParameters, RC::hint_coin_value_adaptive);
}
std::shared_ptr<FirstAdRewardParameters> RemoteConfigController::GetFirstAdRewardParameters() {
    return CachedOnce(TheRemoteConfigControllerState().firstAdRewardParameters, RC::first_ad_reward_parameters);
}
std::shared_ptr<MiniGameParameters> RemoteConfigController::GetMiniGameParameters() {
    // The one cached record that can be dropped on its own, through ResetMiniGameParametersCache.
    return CachedOnce(TheRemoteConfigControllerState().miniGameParameters, RC::mini_game_parameters_v2);
}

// From here to GetAlternativeAssetBundleParameters the record is read on each call and is null
// when the key has no readable value. These getters register nothing, so a caller that wants newer
// values has to ask again.
std::shared_ptr<SetRewardParameters> RemoteConfigController::GetSetRewardParameters() { return Read<SetRewardParameters>(RC::set_reward_parameters_v2); }
std::shared_ptr<StreakConfig> RemoteConfigController::GetStreakConfig() { return Read<StreakConfig>(RC::streak_config); }
std::shared_ptr<DailyStartingHintParameters> RemoteConfigController::GetDailyStartingHintParameters() { return Read<DailyStartingHintParameters>(RC::daily_starting_hint_parameters_v2); }
std::shared_ptr<AccentPopupParameters> RemoteConfigController::GetAccentPopupParameters() { return Read<AccentPopupParameters>(RC::accent_popup_parameters); }
std::shared_ptr<EndgamePopupParameters> RemoteConfigController::GetEndgamePopupParameters() { return Read<EndgamePopupParameters>(RC::endgame_popup_parameters_dummy); }
std::shared_ptr<RewardedOfferConfig> RemoteConfigController::GetRewardedOfferConfig() { return Read<RewardedOfferConfig>(RC::rewarded_offer_config); }
std::shared_ptr<ButtonLockParameters> RemoteConfigController::GetButtonLockParameters() { return Read<ButtonLockParameters>(RC::button_lock_parameters); }
std::shared_ptr<MultipleHintParameters> RemoteConfigController::GetMultipleHintParameters() { return Read<MultipleHintParameters>(RC::multiple_hint_parameters); }
// The key is named after the koi pond, not the daily quest, so look for this reward under that
// name in the remote configuration.
std::shared_ptr<DailyQuestMainRewardConfig> RemoteConfigController::GetDailyQuestMainRewardConfig() { return Read<DailyQuestMainRewardConfig>(RC::koi_pond_total_progress_reward); }
std::shared_ptr<DailyQuestCollectionConfig> RemoteConfigController::GetDailyQuestCollectionConfig() { return Read<DailyQuestCollectionConfig>(RC::daily_quest_collection_config); }
std::shared_ptr<PopoverParameters> RemoteConfigController::GetPopoverParameters() { return Read<PopoverParameters>(RC::popover_parameters); }
std::shared_ptr<ProfilePageParameters> RemoteConfigController::GetProfilePageParameters() { return Read<ProfilePageParameters>(RC::profile_page_parameters); }
std::shared_ptr<ArenaParameters> RemoteConfigController::GetArenaData() { return Read<ArenaParameters>(RC::arena_parameters); }
std::shared_ptr<TileRewardedParameters> RemoteConfigController::GetTileRewardedParameters() { return Read<TileRewardedParameters>(RC::tile_rewarded_parameters); }
std::shared_ptr<DifficultyBadgeConfigParameters> RemoteConfigController::GetDifficultyBadgeSetParameters() { return Read<DifficultyBadgeConfigParameters>(RC::difficulty_badge_config); }
std::shared_ptr<DifficultyBadgeConfigParametersV2> RemoteConfigController::GetDifficultyBadgeParametersV2() { return Read<DifficultyBadgeConfigParametersV2>(RC::difficulty_badge_parameters_v2); }
std::shared_ptr<KintsugiParameters> RemoteConfigController::GetKintsugiConfig() { return Read<KintsugiParameters>(RC::kintsugi_parameters); }
// The key is spelled this way in the configuration too; correcting the spelling only here would
// leave the record unread.
std::shared_ptr<SegmentationParameters> RemoteConfigController::GetSegmentationConfig() { return Read<SegmentationParameters>(RC::segmentation_paramaters); }
std::shared_ptr<MatchaDashParameters> RemoteConfigController::GetMatchaDashParameters() { return Read<MatchaDashParameters>(RC::matcha_dash_parameters); }
std::shared_ptr<BotanicParameters> RemoteConfigController::GetBotanicParameters() { return Read<BotanicParameters>(RC::botanic_parameters); }
// GetMatchingTier returns a pointer into this record, so keep the shared pointer for as long as
// the tier is in use.
std::shared_ptr<WelcomeBackParameters> RemoteConfigController::GetWelcomeBackParameters() { return Read<WelcomeBackParameters>(RC::welcome_back); }
std::shared_ptr<AlternativeAssetBundleParameters> RemoteConfigController::GetAlternativeAssetBundleParameters() { return Read<AlternativeAssetBundleParameters>(RC::alternative_asset_bundle_URL); }

std::vector<MilestoneReachParameters> RemoteConfigController::GetMilestoneConfig() {
    // Falls back to an empty list, so callers need no null check but cannot tell a missing key
    // from a list without entries.
    return RemoteConfigManager::GetJsonArray<MilestoneReachParameters>(RC::milestone_reach_parameters, {});
}

// Returns what the last GetTimedOfferConfig call stored, without reading or registering. It is
// null before the first such call.
std::shared_ptr<TimedOfferConfigParameters> RemoteConfigController::timedOfferConfig() { return TheRemoteConfigControllerState().timedOfferConfig; }

std::shared_ptr<PushOfferConfig> RemoteConfigController::GetPushOfferConfig(const Callback& callback) {
    // Registering does not run the callback. The caller uses the returned record now and calls the
    // getter again from its callback to get the next one, which is harmless because registering
    // twice keeps one entry. A callback given to several getters still runs once per pass over the
    // list. The getters below that take a callback work the same way.
    RegisterCallback(callback);
    return Read<PushOfferConfig>(RC::push_offer_config);
}
std::shared_ptr<NoAdsButtonConfig> RemoteConfigController::GetNoAdsButtonConfig(const Callback& callback) {
    RegisterCallback(callback);
    return Read<NoAdsButtonConfig>(RC::noads_button_config);
}
std::shared_ptr<NoAdConfig> RemoteConfigController::GetNoAdConfig(const Callback& callback) {
    RegisterCallback(callback);
    return Read<NoAdConfig>(RC::recurring_no_ads_popup_config);
}
std::shared_ptr<DailyParameters> RemoteConfigController::GetDailyParameters(const Callback& callback) {
    RegisterCallback(callback);
    // The daily record comes from the meta collection key, so a change to that key reaches the
    // users of DailyParameters.
    return Read<DailyParameters>(RC::meta_collection_config_v2);
}
std::shared_ptr<InterstitialBannerDayConfig> RemoteConfigController::GetInterBannerLevelConfig(const Callback& callback) {
    RegisterCallback(callback);
    return Read<InterstitialBannerDayConfig>(RC::interstitial_banner_day_config);
}
std::shared_ptr<DailyGiftParameters> RemoteConfigController::GetDailyGiftParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<DailyGiftParameters>(RC::daily_gift_parameters_v3);
}
std::shared_ptr<DailyGiftHourlyParameters> RemoteConfigController::GetDailyGiftHourlyParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<DailyGiftHourlyParameters>(RC::daily_gift_hourly_parameters);
}
std::shared_ptr<StreakNotificationParameters> RemoteConfigController::GetStreakNotificationConfig(const Callback& callback) {
    RegisterCallback(callback);
    return Read<StreakNotificationParameters>(RC::streak_notification_parameters);
}
std::shared_ptr<InGameRewardedParameters> RemoteConfigController::GetInGameRewardedParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<InGameRewardedParameters>(RC::ingame_rewarded_parameters_V4);
}
std::shared_ptr<InterstitialIntervalParameters> RemoteConfigController::GetInterstitialIntervalParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<InterstitialIntervalParameters>(RC::interstitial_interval_parameters_v3);
}
std::shared_ptr<AlternativeWordParameters> RemoteConfigController::GetAlternativeWordParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<AlternativeWordParameters>(RC::alternative_word_parameters_v2);
}
std::shared_ptr<AccuracySegmentationParameters> RemoteConfigController::GetAccuracySegmentationParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<AccuracySegmentationParameters>(RC::accuracy_segmentation_parameters);
}
// Reads its own key and does not fall back to the earlier parameters; a caller that wants either
// has to ask both getters.
std::shared_ptr<AccuracySegmentationParametersV2> RemoteConfigController::GetAccuracySegmentationParametersV2(const Callback& callback) {
    RegisterCallback(callback);
    return Read<AccuracySegmentationParametersV2>(RC::accuracy_segmentation_parameters_v2);
}
std::shared_ptr<AccuracySegmentationEconomyMultipliersParameters> RemoteConfigController::GetAccuracySegmentationEconomyMultipliersParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<AccuracySegmentationEconomyMultipliersParameters>(RC::accuracy_segmentation_economy_multipliers_parameters);
}
std::shared_ptr<SuperAccurateUserParameters> RemoteConfigController::GetSuperAccurateUserParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<SuperAccurateUserParameters>(RC::superaccurate_user_parameter);
}
std::shared_ptr<DailyQuestParameters> RemoteConfigController::GetDailyQuestParameters(const Callback& callback) {
    RegisterCallback(callback);
    return Read<DailyQuestParameters>(RC::daily_quest_config_v6);
}

std::shared_ptr<TimedOfferConfigParameters> RemoteConfigController::GetTimedOfferConfig(const Callback& callback) {
    RegisterCallback(callback);
    // Stored so that timedOfferConfig() can give the same record without registering. A failed
    // read replaces an earlier offer with null.
    TheRemoteConfigControllerState().timedOfferConfig = Read<TimedOfferConfigParameters>(RC::timed_offer_config);
    return TheRemoteConfigControllerState().timedOfferConfig;
}

std::shared_ptr<WheelComboAnimationParameters> RemoteConfigController::GetWheelComboAnimationParameters(
    const Callback& callback) {
    RegisterCallback(callback);
    auto parameters = Read<WheelComboAnimationParameters>(RC::wheel_combo_anim_parameters);
    // Unlike the other record getters with a callback, this one does not return null: a missing
    // record becomes a new default one, with the animation inactive and the begin level at 0.
    return parameters != nullptr ? parameters : std::make_shared<WheelComboAnimationParameters>();
}

std::shared_ptr<ExtraWordsConfig> RemoteConfigController::GetExtraWordsConfig(const Callback& callback) {
    // Registered before the switch is tested, so that a caller served the easy record still hears
    // of the fetch that may turn the switch off. The three getters after this one keep the same
    // order.
    RegisterCallback(callback);
    // The easy record turns extra words on with a count of 10 and without the hint, whatever the
    // remote key holds.
    if (InaccurateSwitch(&InaccurateUserParameters::extraWordProgressActive)) return Easy().extraWords;
    return Read<ExtraWordsConfig>(RC::extra_words_config_v2);
}

std::shared_ptr<CellFoundHintParameters> RemoteConfigController::GetCellFoundHintParameters(const Callback& callback) {
    RegisterCallback(callback);
    // The easy record is active for both normal and daily play, with a minimum level of 0.
    if (InaccurateSwitch(&InaccurateUserParameters::cellFoundHintActive)) return Easy().cellFoundHint;
    return Read<CellFoundHintParameters>(RC::cell_found_hint_parameters_v2);
}

std::shared_ptr<LevelABParameters> RemoteConfigController::GetLevelABParameters(const Callback& callback) {
    RegisterCallback(callback);
    // The easy record gives the suffix "easy" to both the levels and the dailies.
    if (InaccurateSwitch(&InaccurateUserParameters::levelDifficultyActive)) return Easy().levelAb;
    return Read<LevelABParameters>(RC::level_ab_parameters);
}

std::int32_t RemoteConfigController::GetHintDifficulty(const Callback& callback) {
    RegisterCallback(callback);
    // Returns before the state is written. If 3 was read earlier and the switch then applies, the
    // result is 0 while LastHintDifficulty still says 3.
    if (InaccurateSwitch(&InaccurateUserParameters::hintDifficultyActive)) return EasyParameters::hintDifficulty;
    TheRemoteConfigControllerState().hintDifficulty = RemoteConfigManager::GetIntValue(RC::hint_difficulty_parameter, 0);
    return TheRemoteConfigControllerState().hintDifficulty;
}

AccuracySegmentation RemoteConfigController::UserAccuracy() { return TheRemoteConfigControllerState().accuracy; }
// Counts the facade's own handler as well: after SetUserAccuracy on an empty list the count is 1.
std::size_t RemoteConfigController::FetchCallbackCount() { return TheRemoteConfigControllerState().onRemoteConfigUpdated.Count(); }
std::int32_t RemoteConfigController::LastHintDifficulty() { return TheRemoteConfigControllerState().hintDifficulty; }
// Clears the segment, the cached records and the registered callbacks. The listeners that Init
// added to the manager remain, so a later fetch still reaches OnFetchUpdated, now with an empty
// list.
void RemoteConfigController::ResetForTests() { TheRemoteConfigControllerState() = FacadeState{}; }

}  // namespace Game
