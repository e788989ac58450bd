#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"

namespace Game {

enum class AccuracySegmentation : std::int32_t;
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
// so it runs once per fetch. A receiver that goes before the process (a scene's service) takes its
// callback out with UnregisterCallback when its scene dismisses it. One failing callback is
// reported and the others still run.
//
// While the player's accuracy segment is Inaccurate and the "inaccurate_user_parameter" record has a
// switch on, four getters serve built-in easy parameters instead of their keys. Records are shared:
// a cached record is the same object for every caller. Static; main thread only.
class RemoteConfigController {
public:
    using Callback = Lanmere::Tandrel::Listener<void()>;
    // A shared record; null when there is none.
    template <class T>
    using Record = std::shared_ptr<T>;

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
    static Record<FidelityTierConfig> GetFidelityTierConfig();
    static Record<EventLogParameters> GetWordLogParameters();
    static Record<InterstitialParameters> GetInterstitialParameters();
    static Record<HintTutorialParameters> GetHintTutorialParameters();
    static Record<BannerParameters> GetBannerParameters();
    static Record<RateUsConfig> GetRateUsConfig();
    static Record<FeedbackMessageConfig> GetFeedbackMessageConfig();
    static Record<HintCoinValueAdaptiveParameters> GetHintCoinValueAdaptiveParameters();
    static Record<FirstAdRewardParameters> GetFirstAdRewardParameters();
    static Record<MiniGameParameters> GetMiniGameParameters();

    // Records read on every call.
    static Record<SetRewardParameters> GetSetRewardParameters();
    static Record<StreakConfig> GetStreakConfig();
    static Record<DailyStartingHintParameters> GetDailyStartingHintParameters();
    static Record<AccentPopupParameters> GetAccentPopupParameters();
    static Record<EndgamePopupParameters> GetEndgamePopupParameters();
    static Record<RewardedOfferConfig> GetRewardedOfferConfig();
    static Record<ButtonLockParameters> GetButtonLockParameters();
    static Record<MultipleHintParameters> GetMultipleHintParameters();
    static Record<DailyQuestMainRewardConfig> GetDailyQuestMainRewardConfig();
    static Record<DailyQuestCollectionConfig> GetDailyQuestCollectionConfig();
    static Record<PopoverParameters> GetPopoverParameters();
    static Record<ProfilePageParameters> GetProfilePageParameters();
    static Record<ArenaParameters> GetArenaData();
    static Record<TileRewardedParameters> GetTileRewardedParameters();
    static Record<DifficultyBadgeConfigParameters> GetDifficultyBadgeSetParameters();
    static Record<DifficultyBadgeConfigParametersV2> GetDifficultyBadgeParametersV2();
    static Record<KintsugiParameters> GetKintsugiConfig();
    static Record<SegmentationParameters> GetSegmentationConfig();
    static Record<MatchaDashParameters> GetMatchaDashParameters();
    static Record<BotanicParameters> GetBotanicParameters();
    static Record<WelcomeBackParameters> GetWelcomeBackParameters();
    static Record<AlternativeAssetBundleParameters> GetAlternativeAssetBundleParameters();
    static std::vector<MilestoneReachParameters> GetMilestoneConfig();   // a JSON array; empty when none
    // The record GetTimedOfferConfig read last; reads nothing.
    static Record<TimedOfferConfigParameters> timedOfferConfig();

    // Records read on every call; the callback joins the fetch-callback list.
    static Record<PushOfferConfig> GetPushOfferConfig(const Callback& callback = {});
    static Record<NoAdsButtonConfig> GetNoAdsButtonConfig(const Callback& callback = {});
    static Record<NoAdConfig> GetNoAdConfig(const Callback& callback = {});
    static Record<DailyParameters> GetDailyParameters(const Callback& callback = {});
    static Record<InterstitialBannerDayConfig> GetInterBannerLevelConfig(const Callback& callback = {});
    static Record<DailyGiftParameters> GetDailyGiftParameters(const Callback& callback = {});
    static Record<DailyGiftHourlyParameters> GetDailyGiftHourlyParameters(const Callback& callback = {});
    static Record<StreakNotificationParameters> GetStreakNotificationConfig(const Callback& callback = {});
    static Record<InGameRewardedParameters> GetInGameRewardedParameters(const Callback& callback = {});
    static Record<InterstitialIntervalParameters> GetInterstitialIntervalParameters(const Callback& callback = {});
    static Record<AlternativeWordParameters> GetAlternativeWordParameters(const Callback& callback = {});
    static Record<AccuracySegmentationParameters> GetAccuracySegmentationParameters(const Callback& callback = {});
    static Record<AccuracySegmentationParametersV2> GetAccuracySegmentationParametersV2(const Callback& callback = {});
    static Record<AccuracySegmentationEconomyMultipliersParameters> GetAccuracySegmentationEconomyMultipliersParameters(
        const Callback& callback = {});
    static Record<SuperAccurateUserParameters> GetSuperAccurateUserParameters(const Callback& callback = {});
    static Record<DailyQuestParameters> GetDailyQuestParameters(const Callback& callback = {});
    static Record<TimedOfferConfigParameters> GetTimedOfferConfig(const Callback& callback = {});
    // Never null: a record with its defaults when the key gives none.
    static Record<WheelComboAnimationParameters> GetWheelComboAnimationParameters(const Callback& callback = {});
    // With the accuracy override.
    static Record<ExtraWordsConfig> GetExtraWordsConfig(const Callback& callback = {});
    static Record<CellFoundHintParameters> GetCellFoundHintParameters(const Callback& callback = {});
    static Record<LevelABParameters> GetLevelABParameters(const Callback& callback = {});
    static std::int32_t GetHintDifficulty(const Callback& callback = {});

    // Read-only views that do what the getter of the same record does.
    static Record<FidelityTierConfig> fidelityTierConfig() { return GetFidelityTierConfig(); }
    static Record<EventLogParameters> eventLogParameters() { return GetWordLogParameters(); }
    static Record<SetRewardParameters> setRewardParameters() { return GetSetRewardParameters(); }
    static Record<StreakConfig> streakConfig() { return GetStreakConfig(); }
    static Record<InterstitialParameters> interstitialParameters() { return GetInterstitialParameters(); }
    static Record<HintTutorialParameters> hintTutorialParameters() { return GetHintTutorialParameters(); }
    static Record<BannerParameters> bannerParameters() { return GetBannerParameters(); }
    static Record<RateUsConfig> rateUsConfig() { return GetRateUsConfig(); }
    static Record<FeedbackMessageConfig> feedbackMessageConfig() { return GetFeedbackMessageConfig(); }
    static Record<DailyStartingHintParameters> dailyStartingHintParameters(
        ) { return GetDailyStartingHintParameters(); }
    static Record<AccentPopupParameters> accentPopupParameters() { return GetAccentPopupParameters(); }
    static Record<EndgamePopupParameters> endgamePopupParameters() { return GetEndgamePopupParameters(); }
    static Record<RewardedOfferConfig> rewardedOfferConfig() { return GetRewardedOfferConfig(); }
    static Record<ButtonLockParameters> buttonLockParameters() { return GetButtonLockParameters(); }
    static Record<MultipleHintParameters> multipleHintParameters() { return GetMultipleHintParameters(); }
    static Record<DailyQuestMainRewardConfig> dailyQuestMainRewardConfig() { return GetDailyQuestMainRewardConfig(); }
    static Record<DailyQuestCollectionConfig> dailyQuestCollectionConfig() { return GetDailyQuestCollectionConfig(); }
    static std::int32_t upcomingChapterTextMode() { return GetUpcomingChapterTextMode(); }

    // Takes the callback out of the fetch-callback list (nothing when it is not in it).
    static void UnregisterCallback(const Callback& callback);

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
