#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/telemetry/AccuracySegmentation.h"

namespace Game {

struct AccentPopupParameters;
struct AccuracySegmentationEconomyMultipliersParameters;
struct AccuracySegmentationParameters;
struct AccuracySegmentationParametersV2;
struct AlternativeAssetBundleParameters;
struct AlternativeWordParameters;
struct ArenaParameters;
struct BannerParameters;
struct BotanicParameters;
struct ButtonLockParameters;
struct CellFoundHintParameters;
struct DailyGiftHourlyParameters;
struct DailyGiftParameters;
struct DailyParameters;
struct DailyQuestCollectionConfig;
struct DailyQuestMainRewardConfig;
struct DailyQuestParameters;
struct DailyStartingHintParameters;
struct DifficultyBadgeConfigParameters;
struct DifficultyBadgeConfigParametersV2;
struct EndgamePopupParameters;
struct EventLogParameters;
struct ExtraWordsConfig;
struct FeedbackMessageConfig;
struct FidelityTierConfig;
struct FirstAdRewardParameters;
struct HintCoinValueAdaptiveParameters;
struct HintTutorialParameters;
struct InGameRewardedParameters;
struct InaccurateUserParameters;
struct InterstitialBannerDayConfig;
struct InterstitialIntervalParameters;
struct InterstitialParameters;
struct KintsugiParameters;
struct LevelABParameters;
struct MatchaDashParameters;
struct MilestoneReachParameters;
struct MiniGameParameters;
struct MultipleHintParameters;
struct NoAdConfig;
struct NoAdsButtonConfig;
struct PopoverParameters;
struct ProfilePageParameters;
struct PushOfferConfig;
struct RateUsConfig;
struct RewardedOfferConfig;
struct SegmentationParameters;
struct SetRewardParameters;
struct StreakConfig;
struct StreakNotificationParameters;
struct SuperAccurateUserParameters;
struct TileRewardedParameters;
struct TimedOfferConfigParameters;
struct WelcomeBackParameters;
struct WheelComboAnimationParameters;

// The one place where game code reads its remote parameters: one typed getter per game-side key of
// the key registry, read through the SDK's remote-configuration manager (admin override, fetched
// value, last-fetch cache, packaged default). Value getters default to false, 0 or the empty text;
// record getters give no record (null) when the key has no value or its text does not read.
//
// Three habits. Cached-once getters keep their first record for the process (a read that yields
// none is repeated on the next call). The others read on every call. Getters that take a callback
// also put it into the fetch-callback list, run by OnFetchUpdated after every completed fetch: a
// callback is identified by its receiver and method, and registering it again moves it to the end,
// so it runs once per fetch; callbacks are never removed. One failing callback is reported and the
// others still run.
//
// While the player's accuracy segment is Inaccurate and the "inaccurate_user_parameter" record has a
// switch on, four getters serve built-in easy parameters instead of their keys. Records are shared:
// a cached record is the same object for every caller. Static; main thread only.
class RemoteConfigController {
public:
    using Callback = Lanmere::Tandrel::Listener<void()>;

    RemoteConfigController() = delete;

    // Hooks OnFetchUpdated to the manager's fetch-completed and periodic-fetch listeners. Once per
    // process, before any service is registered.
    static void Init();
    // Runs the fetch-callback list in order; in admin mode then logs "Fetch completed".
    static void OnFetchUpdated();
    // Stores the segment and reads the inaccurate-user switches again.
    static void SetUserAccuracy(AccuracySegmentation segmentation);
    // Reads "inaccurate_user_parameter" and keeps itself in the fetch-callback list.
    static void SetInaccurateUserParameters();
    static void ResetMiniGameParametersCache();
    // The coin price of the next hint after `usageCount` hints bought with coins in this level: the
    // adaptive price list's entry (the last one for later hints), else "hint_coin_value".
    static std::int32_t GetAdaptiveHintPrice(std::int32_t usageCount);
    // Values, read on every call.
    static bool useAlternativeSetSlogans();
    static float serenityTimer();
    static std::int32_t portalSkipStartSet();
    static std::int32_t skipMainMenuForFirstLevels();
    static bool GetIAPUserNoAds();
    static std::int32_t GetInitialCoin();
    static std::int32_t GetHintPrice();
    static bool GetTileRewardedButtonStatus();
    static bool IsTimedNoAdOfferActive();
    static bool CanShowAdsFirstLevel();
    static std::int32_t GetStreakReviveCoin();
    static std::int32_t GetUpcomingChapterTextMode();
    // True when "noads_before_inter_parameter" is above 0.
    static bool GetIsNoAdBeforeInter();
    // Kept once it is not empty.
    static std::string awsBackgroundFolder();

    // Records cached once.
    static std::shared_ptr<FidelityTierConfig> GetFidelityTierConfig();
    static std::shared_ptr<EventLogParameters> GetWordLogParameters();
    static std::shared_ptr<InterstitialParameters> GetInterstitialParameters();
    static std::shared_ptr<HintTutorialParameters> GetHintTutorialParameters();
    static std::shared_ptr<BannerParameters> GetBannerParameters();
    static std::shared_ptr<RateUsConfig> GetRateUsConfig();
    static std::shared_ptr<FeedbackMessageConfig> GetFeedbackMessageConfig();
    static std::shared_ptr<HintCoinValueAdaptiveParameters> GetHintCoinValueAdaptiveParameters();
    static std::shared_ptr<FirstAdRewardParameters> GetFirstAdRewardParameters();
    static std::shared_ptr<MiniGameParameters> GetMiniGameParameters();

    // Records read on every call.
    static std::shared_ptr<SetRewardParameters> GetSetRewardParameters();
    static std::shared_ptr<StreakConfig> GetStreakConfig();
    static std::shared_ptr<DailyStartingHintParameters> GetDailyStartingHintParameters();
    static std::shared_ptr<AccentPopupParameters> GetAccentPopupParameters();
    static std::shared_ptr<EndgamePopupParameters> GetEndgamePopupParameters();
    static std::shared_ptr<RewardedOfferConfig> GetRewardedOfferConfig();
    static std::shared_ptr<ButtonLockParameters> GetButtonLockParameters();
    static std::shared_ptr<MultipleHintParameters> GetMultipleHintParameters();
    static std::shared_ptr<DailyQuestMainRewardConfig> GetDailyQuestMainRewardConfig();
    static std::shared_ptr<DailyQuestCollectionConfig> GetDailyQuestCollectionConfig();
    static std::shared_ptr<PopoverParameters> GetPopoverParameters();
    static std::shared_ptr<ProfilePageParameters> GetProfilePageParameters();
    static std::shared_ptr<ArenaParameters> GetArenaData();
    static std::shared_ptr<TileRewardedParameters> GetTileRewardedParameters();
    static std::shared_ptr<DifficultyBadgeConfigParameters> GetDifficultyBadgeSetParameters();
    static std::shared_ptr<DifficultyBadgeConfigParametersV2> GetDifficultyBadgeParametersV2();
    static std::shared_ptr<KintsugiParameters> GetKintsugiConfig();
    static std::shared_ptr<SegmentationParameters> GetSegmentationConfig();
    static std::shared_ptr<MatchaDashParameters> GetMatchaDashParameters();
    static std::shared_ptr<BotanicParameters> GetBotanicParameters();
    static std::shared_ptr<WelcomeBackParameters> GetWelcomeBackParameters();
    static std::shared_ptr<AlternativeAssetBundleParameters> GetAlternativeAssetBundleParameters();
    static std::vector<MilestoneReachParameters> GetMilestoneConfig();   // a JSON array; empty when none
    // The record GetTimedOfferConfig read last; reads nothing.
    static std::shared_ptr<TimedOfferConfigParameters> timedOfferConfig();

    // Records read on every call; the callback joins the fetch-callback list.
    static std::shared_ptr<PushOfferConfig> GetPushOfferConfig(const Callback& callback = {});
    static std::shared_ptr<NoAdsButtonConfig> GetNoAdsButtonConfig(const Callback& callback = {});
    static std::shared_ptr<NoAdConfig> GetNoAdConfig(const Callback& callback = {});
    static std::shared_ptr<DailyParameters> GetDailyParameters(const Callback& callback = {});
    static std::shared_ptr<InterstitialBannerDayConfig> GetInterBannerLevelConfig(const Callback& callback = {});
    static std::shared_ptr<DailyGiftParameters> GetDailyGiftParameters(const Callback& callback = {});
    static std::shared_ptr<DailyGiftHourlyParameters> GetDailyGiftHourlyParameters(const Callback& callback = {});
    static std::shared_ptr<StreakNotificationParameters> GetStreakNotificationConfig(const Callback& callback = {});
    static std::shared_ptr<InGameRewardedParameters> GetInGameRewardedParameters(const Callback& callback = {});
    static std::shared_ptr<InterstitialIntervalParameters> GetInterstitialIntervalParameters(const Callback& callback = {});
    static std::shared_ptr<AlternativeWordParameters> GetAlternativeWordParameters(const Callback& callback = {});
    static std::shared_ptr<AccuracySegmentationParameters> GetAccuracySegmentationParameters(const Callback& callback = {});
    static std::shared_ptr<AccuracySegmentationParametersV2> GetAccuracySegmentationParametersV2(const Callback& callback = {});
    static std::shared_ptr<AccuracySegmentationEconomyMultipliersParameters> GetAccuracySegmentationEconomyMultipliersParameters(const Callback& callback = {});
    static std::shared_ptr<SuperAccurateUserParameters> GetSuperAccurateUserParameters(const Callback& callback = {});
    static std::shared_ptr<DailyQuestParameters> GetDailyQuestParameters(const Callback& callback = {});
    static std::shared_ptr<TimedOfferConfigParameters> GetTimedOfferConfig(const Callback& callback = {});
    // Never null: a record with its defaults when the key gives none.
    static std::shared_ptr<WheelComboAnimationParameters> GetWheelComboAnimationParameters(const Callback& callback = {});
    // With the accuracy override.
    static std::shared_ptr<ExtraWordsConfig> GetExtraWordsConfig(const Callback& callback = {});
    static std::shared_ptr<CellFoundHintParameters> GetCellFoundHintParameters(const Callback& callback = {});
    static std::shared_ptr<LevelABParameters> GetLevelABParameters(const Callback& callback = {});
    static std::int32_t GetHintDifficulty(const Callback& callback = {});

    // Read-only views that do what the getter of the same record does.
    static std::shared_ptr<FidelityTierConfig> fidelityTierConfig() { return GetFidelityTierConfig(); }
    static std::shared_ptr<EventLogParameters> eventLogParameters() { return GetWordLogParameters(); }
    static std::shared_ptr<SetRewardParameters> setRewardParameters() { return GetSetRewardParameters(); }
    static std::shared_ptr<StreakConfig> streakConfig() { return GetStreakConfig(); }
    static std::shared_ptr<InterstitialParameters> interstitialParameters() { return GetInterstitialParameters(); }
    static std::shared_ptr<HintTutorialParameters> hintTutorialParameters() { return GetHintTutorialParameters(); }
    static std::shared_ptr<BannerParameters> bannerParameters() { return GetBannerParameters(); }
    static std::shared_ptr<RateUsConfig> rateUsConfig() { return GetRateUsConfig(); }
    static std::shared_ptr<FeedbackMessageConfig> feedbackMessageConfig() { return GetFeedbackMessageConfig(); }
    static std::shared_ptr<DailyStartingHintParameters> dailyStartingHintParameters() { return GetDailyStartingHintParameters(); }
    static std::shared_ptr<AccentPopupParameters> accentPopupParameters() { return GetAccentPopupParameters(); }
    static std::shared_ptr<EndgamePopupParameters> endgamePopupParameters() { return GetEndgamePopupParameters(); }
    static std::shared_ptr<RewardedOfferConfig> rewardedOfferConfig() { return GetRewardedOfferConfig(); }
    static std::shared_ptr<ButtonLockParameters> buttonLockParameters() { return GetButtonLockParameters(); }
    static std::shared_ptr<MultipleHintParameters> multipleHintParameters() { return GetMultipleHintParameters(); }
    static std::shared_ptr<DailyQuestMainRewardConfig> dailyQuestMainRewardConfig() { return GetDailyQuestMainRewardConfig(); }
    static std::shared_ptr<DailyQuestCollectionConfig> dailyQuestCollectionConfig() { return GetDailyQuestCollectionConfig(); }
    static std::int32_t upcomingChapterTextMode() { return GetUpcomingChapterTextMode(); }

    // What tests and the admin panel look at.
    static AccuracySegmentation UserAccuracy();
    static std::size_t FetchCallbackCount();
    static std::int32_t LastHintDifficulty();
    static void ResetForTests();

private:
    static void RegisterCallback(const Callback& callback);
    static bool InaccurateSwitch(std::int32_t InaccurateUserParameters::*field);
};

}  // namespace Game
