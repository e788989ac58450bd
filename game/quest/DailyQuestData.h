#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/shell/parameters/DailyQuestParameters.h"
#include "platform/runtime/DateTime.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The daily quest's keys, sizes and codes.
struct DailyQuestConstants {
    static constexpr const char* DAILY_QUEST_DATA_KEY = "DailyQuestData";
    static constexpr const char* DAILY_QUEST_DATA_KEY_LOCAL = "DailyQuestDataLocal";
    static constexpr const char* DAILY_QUEST_FISH_DATA_KEY = "DailyQuestCollectionData";
    static constexpr const char* DAILY_QUEST_FISH_DATA_KEY_LOCAL = "DailyQuestCollectionDataLocal";
    static constexpr int MAX_QUESTS = 9;
    static constexpr int QUESTS_PER_ROW = 3;
    static constexpr int MAX_ACTIVE_FISH_COUNT = 6;
    static constexpr int REWARD_TYPE_HINT = 0;
    static constexpr int REWARD_TYPE_MAIN_CURRENCY = 3;
    static constexpr int REWARD_TYPE_MULTIPLE_HINT = 4;
    static constexpr int REWARD_TYPE_GIFT_BOX = 5;   // no quest grants it
    static constexpr int REWARD_TYPE_FISH_TOKEN = 6;
    static constexpr const char* QUEST_TYPE_WORD = "dailyQuestWord";
    static constexpr const char* QUEST_TYPE_LEVEL = "dailyQuestLevel";
    static constexpr const char* QUEST_TYPE_SPECIFIC_LENGTH = "dailyQuestWordType2";
};

// The koi collection's state, stored as its number. TimedCollection and MainQuestReward are only met
// in older records and are migrated away when loaded.
enum class DailyQuestServiceState : std::int32_t {
    Locked = 0,
    Unlocked = 1,
    Introduction = 2,
    NonTimedCollection = 3,
    TimedCollection = 4,
    MainQuestReward = 5,
    AllCompleted = 6,
};

// What a new quest is dealt from: its target, rewards and koi tokens.
struct BaseDailyQuestModel {
    std::int32_t TargetProgress = 0;
    std::vector<QuestRewardConfig> Rewards;
    std::int32_t Tokens = 0;
};

// One quest of a row. Older versions stored the members under their own names (_targetProgress,
// _completed, …); the reader takes those first, then the short keys the writer uses.
class DailyQuest {
public:
    void Initialize(const BaseDailyQuestModel& model) {
        _targetProgress = model.TargetProgress;
        _rewards = model.Rewards;
        _tokens = model.Tokens;
    }

    // The quest's rewards; a quest stored without a reward list has none (std::nullopt).
    const std::optional<std::vector<QuestRewardConfig>>& Rewards() const { return _rewards; }
    std::int32_t Tokens() const { return _tokens; }
    std::int32_t TargetProgress() const { return _targetProgress; }
    bool Completed() const { return _completed; }
    bool GiftClaimed() const { return _giftClaimed; }
    std::int32_t CurrentProgress() const { return _currentProgress; }
    std::int32_t PreviousProgress() const { return _previousProgress; }
    bool IsProgressChanged() const { return _currentProgress != _previousProgress; }

    void SetCompleted() {
        _completed = true;
        _currentProgress = _targetProgress;
    }
    void SetClaimed() { _giftClaimed = true; }
    void SetCurrentProgress(std::int32_t value) { _currentProgress = value; }
    void SetPreviousProgress(std::int32_t value) { _previousProgress = value; }
    void SetAlternativeRewards(std::vector<QuestRewardConfig> rewards) { _alternativeRewards = std::move(rewards); }
    const std::optional<std::vector<QuestRewardConfig>>& AlternativeRewards() const { return _alternativeRewards; }

    // The alternative list when asked for and not empty, else the quest's own rewards.
    std::vector<QuestRewardConfig> GetEffectiveRewards(bool useAlternative) const {
        if (useAlternative && _alternativeRewards.has_value() && !_alternativeRewards->empty()) return *_alternativeRewards;
        return _rewards.value_or(std::vector<QuestRewardConfig>{});
    }

    template <class V>
    void Describe(V& v) {
        using Lanmere::Corvane::Tools::JsonAlias;
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("_targetProgress", _targetProgress, JsonAlias("Target"));
        v("_completed", _completed, JsonAlias("Completed"));
        v("_giftClaimed", _giftClaimed, JsonAlias("Claimed"));
        v("_rewards", _rewards, JsonAlias("Rewards"));
        v("_tokens", _tokens, JsonAlias("Tokens"));
        v("_currentProgress", _currentProgress, JsonAlias("Current"));
        v("_previousProgress", _previousProgress, JsonAlias("Previous"));
        v("_alternativeRewards", _alternativeRewards);
    }

private:
    std::int32_t _targetProgress = 0;
    bool _completed = false;
    bool _giftClaimed = false;
    std::optional<std::vector<QuestRewardConfig>> _rewards;
    std::int32_t _tokens = 0;
    std::int32_t _currentProgress = 0;
    std::int32_t _previousProgress = 0;
    std::optional<std::vector<QuestRewardConfig>> _alternativeRewards;
};

using DailyQuestRow = std::vector<std::shared_ptr<DailyQuest>>;

// The day's counters: board words found, levels completed, and the words of the active middle quest's
// length found for each middle quest.
struct DailyQuestProgress {
    std::int32_t WordCount = 0;
    std::int32_t LevelCount = 0;
    std::optional<std::vector<std::int32_t>> FoundSpecificLengthWords =
        std::vector<std::int32_t>(DailyQuestConstants::QUESTS_PER_ROW, 0);

    void Reset() {
        WordCount = 0;
        LevelCount = 0;
        if (FoundSpecificLengthWords.has_value()) {
            for (auto& counter : *FoundSpecificLengthWords) counter = 0;
        }
    }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("WordCount", WordCount);
        v("LevelCount", LevelCount);
        v("FoundSpecificLengthWords", FoundSpecificLengthWords);
    }
};

// The day's three quest rows, their counters and the lifetime counts, stored under
// "DailyQuestDataLocal" and "DailyQuestData".
struct DailyQuestData {
    Platform::DateTime LastQuestDate;
    Platform::DateTime SaveDate;
    std::int32_t CompletedQuestCount = 0;
    std::int32_t SeenCompletedQuestCount = 0;
    std::int32_t TokensEarned = 0;
    std::int32_t SeenTokensEarned = 0;
    bool DailyPopupSeen = false;
    bool HasClaimedToday = false;
    std::int32_t TotalCompletedQuestCount = 0;
    std::optional<DailyQuestRow> LevelCompleteQuests;
    std::optional<DailyQuestRow> FindSpecificLengthWordQuests;
    std::optional<DailyQuestRow> FindWordQuests;
    std::optional<DailyQuestProgress> Progress;
    std::optional<std::vector<std::int32_t>> WordLenghtTargets;
    bool HasMainProgressClaimed = false;
    std::int32_t MigrationVersion = 0;
    // Runs at each completion with the quest's tokens; never stored.
    std::function<void(std::int32_t)> OnQuestCompletedCallback;

    void OnQuestCompleted(std::int32_t tokens) {
        CompletedQuestCount += 1;
        TotalCompletedQuestCount += 1;
        TokensEarned += tokens;
        if (OnQuestCompletedCallback) OnQuestCompletedCallback(tokens);
    }

    bool HasAnyProgressMade() const {
        for (const auto* row : {&LevelCompleteQuests, &FindSpecificLengthWordQuests, &FindWordQuests}) {
            if (!row->has_value()) continue;
            for (const auto& quest : **row) {
                if (quest != nullptr && quest->CurrentProgress() > 0) return true;
            }
        }
        return false;
    }

    bool DoesAnyImpendingClaimExist() const {
        for (const auto* row : {&LevelCompleteQuests, &FindSpecificLengthWordQuests, &FindWordQuests}) {
            if (!row->has_value()) continue;
            for (const auto& quest : **row) {
                if (quest != nullptr && quest->Completed() && !quest->GiftClaimed()) return true;
            }
        }
        return false;
    }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("LastQuestDate", LastQuestDate);
        v("SaveDate", SaveDate);
        v("CompletedQuestCount", CompletedQuestCount);
        v("SeenCompletedQuestCount", SeenCompletedQuestCount);
        v("TokensEarned", TokensEarned);
        v("SeenTokensEarned", SeenTokensEarned);
        v("DailyPopupSeen", DailyPopupSeen);
        v("HasClaimedToday", HasClaimedToday);
        v("TotalCompletedQuestCount", TotalCompletedQuestCount);
        v("LevelCompleteQuests", LevelCompleteQuests);
        v("FindSpecificLengthWordQuests", FindSpecificLengthWordQuests);
        v("FindWordQuests", FindWordQuests);
        v("Progress", Progress);
        v("WordLenghtTargets", WordLenghtTargets);
        v("HasMainProgressClaimed", HasMainProgressClaimed);
        v("MigrationVersion", MigrationVersion);
    }
};

// One koi of the catalogue: its progress toward collection, its gift-box steps and its pond weight.
struct FishRuntimeDatum {
    std::int32_t fishId = 0;
    std::int32_t currentProgress = 0;
    std::int32_t requiredProgress = 0;
    std::int32_t observedProgress = 0;
    Platform::DateTime startDate = Platform::DateTime::UnixEpoch;
    Platform::DateTime endDate = Platform::DateTime::UnixEpoch;
    bool isSeen = false;
    bool isOngoing = false;
    bool isExpired = false;
    Platform::DateTime collectedDate = Platform::DateTime::UnixEpoch;
    std::optional<std::vector<bool>> claimedGiftBoxSteps;
    std::int32_t pondPoints = 0;

    bool IsCollected() const { return collectedDate != Platform::DateTime::UnixEpoch; }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("fishId", fishId);
        v("currentProgress", currentProgress);
        v("requiredProgress", requiredProgress);
        v("observedProgress", observedProgress);
        v("startDate", startDate);
        v("endDate", endDate);
        v("isSeen", isSeen);
        v("isOngoing", isOngoing);
        v("isExpired", isExpired);
        v("collectedDate", collectedDate);
        v("claimedGiftBoxSteps", claimedGiftBoxSteps);
        v("pondPoints", pondPoints);
    }
};

using FishList = std::vector<std::shared_ptr<FishRuntimeDatum>>;

// The koi record, stored under "DailyQuestCollectionDataLocal" and "DailyQuestCollectionData": the
// catalogue, the koi being earned (the very object of its catalogue entry when it was set in this
// run; a separate copy after loading), the collected koi in collection order, the pond's koi ids and
// the collection's state.
struct FishCollectionData {
    std::optional<FishList> FishRuntimeData = FishList{};
    std::shared_ptr<FishRuntimeDatum> CurrentFishRuntimeData;
    std::optional<FishList> CollectedFishRuntimeData = FishList{};
    std::optional<std::vector<std::int32_t>> SelectedFishIds = std::vector<std::int32_t>{};
    std::int32_t State = static_cast<std::int32_t>(DailyQuestServiceState::Locked);
    Platform::DateTime UnlockDate = Platform::DateTime::UnixEpoch;
    Platform::DateTime SaveDate;
    bool HasIntroSeen = false;
    bool IsOldUser = false;

    DailyQuestServiceState GetState() const { return static_cast<DailyQuestServiceState>(State); }
    void SetState(DailyQuestServiceState state) { State = static_cast<std::int32_t>(state); }
    std::int32_t CollectedCount() const {
        return CollectedFishRuntimeData.has_value() ? static_cast<std::int32_t>(CollectedFishRuntimeData->size()) : 0;
    }
    bool HasOngoingCurrent() const { return CurrentFishRuntimeData != nullptr && CurrentFishRuntimeData->isOngoing; }

    // Tokens fill the current koi only while it is ongoing and not yet collected.
    void OnQuestCompleted(std::int32_t tokens) {
        auto& current = CurrentFishRuntimeData;
        if (current != nullptr && current->isOngoing && !current->IsCollected()) current->currentProgress += tokens;
    }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("FishRuntimeData", FishRuntimeData);
        v("CurrentFishRuntimeData", CurrentFishRuntimeData);
        v("CollectedFishRuntimeData", CollectedFishRuntimeData);
        v("SelectedFishIds", SelectedFishIds);
        v("State", State);
        v("UnlockDate", UnlockDate);
        v("SaveDate", SaveDate);
        v("HasIntroSeen", HasIntroSeen);
        v("IsOldUser", IsOldUser);
    }
};

}  // namespace Game
