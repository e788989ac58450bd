/*
 * Keeps one day's stage count, its payouts and the card progress in data_, an in-memory copy of a
 * stored JSON record. DataControl loads that record, compares its date with the clock and, on a
 * new day, clears the day's counters and stamps the new date. CompleteStage picks the rewards,
 * advances the counters and pays through ClaimStageRewards, which passes daily progress on to
 * IncreaseDailyProgress, where cards are filled. A reload replaces data_, so a change must reach
 * Save before the next DataControl or it is lost. Save keeps the stored date as it is, while
 * SaveDate moves it to today and does nothing during a daybreak unless the day is being reset.
 */
#include "game/daily/DailyGameService.h"

#include <algorithm>
#include <exception>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/constants/GameConstants.h"
#include "game/daily/DailyCardDataLoader.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MetaCardClaimItem.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

constexpr const char* DAILY_TAG = "DAILY";
constexpr const char* STAGE_REWARD_REASON = "DailyStageReward";
constexpr const char* SCREEN = "DailyMeta";

// Finds the name by walking the enum's member list; a value that is not in the list gives an empty
// name.
std::string NameOf(AnalyticsItemType type) {
    for (const auto& [value, name] : EnumMembers(AnalyticsItemType{})) {
        if (value == type) return std::string(name);
    }
    return {};
}

}  // namespace

// These pointers may stay null. The methods below test them before use and skip that part of the
// work, except Dismiss, which relies on following_.
void DailyGameService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_monoActionService, false);
    in(_dailyCardDataLoader, false);
    in(_analyticsEventDispatcher, false);
    in(_achievementController, false);
    in(_playerInventory, false);
    in(_animationInventory, false);
}

void DailyGameService::Initialize() {
    // The listener passed here brings later fetches to OnRemoteFetched. A null result is replaced
    // by default parameters.
    dailyParameters = RemoteConfigController::GetDailyParameters(TANDREL_LISTENER(this, &DailyGameService::OnRemoteFetched));
    if (dailyParameters == nullptr) dailyParameters = std::make_shared<DailyParameters>();
    // Set here as well as in ResetDay, because a restart on the same day does not reset and would
    // otherwise keep the weekday count on a weekend.
    totalStageCount_ = DateExtension::IsTodayWeekend() ? WEEKEND_STAGE_COUNT : WEEKDAY_STAGE_COUNT;
    DataControl();
    if (_monoActionService != nullptr) {
        _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &DailyGameService::OnApplicationPause));
        // Set only once the listener is added, so Dismiss can use the service pointer without a
        // null test and a second Dismiss does nothing.
        following_ = true;
    }
}

void DailyGameService::Dismiss() {
    if (!following_) return;
    following_ = false;
    _monoActionService->RemoveApplicationPauseListener(TANDREL_LISTENER(this, &DailyGameService::OnApplicationPause));
}

void DailyGameService::OnRemoteFetched() {
    auto parameters = RemoteConfigController::GetDailyParameters();
    // A null record is ignored, so the parameters already in use stay in force.
    if (parameters != nullptr) dailyParameters = std::move(parameters);
}

void DailyGameService::OnApplicationPause(bool paused) {
    // Only the return to the foreground matters: the day may have changed while the app was
    // paused.
    if (!paused) DataControl();
}

void DailyGameService::LoadDailyData() {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    const std::string text = preferences != nullptr ? preferences->GetString(DAILY_GAME_DATA_KEY, "") : std::string();
    // Cleared first, so a missing record leaves the defaults. Their saved year of 0 does not match
    // the clock, which makes DataControl treat the first run as a new day.
    data_ = {};
    if (!text.empty()) {
        try {
            data_ = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<DailyGameData>(text);
        } catch (const std::exception& error) {
            // An unreadable record starts the daily puzzle afresh rather than stopping the service.
            Lanmere::Corvane::Core::Log::Warning(DAILY_TAG, std::string("The daily record cannot be read: ") + error.what());
            data_ = {};
        }
    }
    // Done before the loader test, so the list exists even without a loader, and the dereference
    // below needs it.
    if (!data_.CollectedCardIds.has_value()) data_.CollectedCardIds.emplace();
    if (_dailyCardDataLoader == nullptr) return;
    _dailyCardDataLoader->LoadDailyCardData(*data_.CollectedCardIds, {});
    const auto& current = _dailyCardDataLoader->CurrentDailyCardProgressData();
    // Takes the card's id and target only when no progress is stored; progress already under way
    // is kept. DailySeen is cleared along with it, so isFirstEntryEver is true again.
    if (!data_.MetaProgressData.has_value() && current.has_value()) {
        ::Game::MetaProgressData progress;
        progress.CardId = current->cardId;
        progress.RequiredProgress = current->targetProgress;
        data_.MetaProgressData = progress;
        data_.DailySeen = false;
    }
}

void DailyGameService::Save() {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    if (preferences == nullptr) return;
    preferences->SetString(DAILY_GAME_DATA_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(data_));
}

void DailyGameService::DataControl() {
    // Loading comes first because the date test reads the record. When the date matches, nothing
    // is written.
    LoadDailyData();
    if (!LastSaveWasToday()) {
        ResetDay();
        SaveDate(true);
    }
}

bool DailyGameService::LastSaveWasToday() const {
    const Platform::DateTime now = DateExtension::Now();
    // Tests for equality, not for a later date, so a clock set back also counts as another day.
    return now.DayOfYear() == data_.LastSavedDayOfYear && now.Year() == data_.LastSavedYear &&
           now.Month() == data_.LastSavedMonth;
}

// Clears only what belongs to one day; lifetime counters, cards and card progress carry over. It
// changes memory only, so the caller has to save. The stage count is worked out again because the
// new day may start or end a weekend.
void DailyGameService::ResetDay() {
    data_.CompletedStageCount = 0;
    data_.ProgressShowedOnMenu = 0;
    data_.DailyStartedToday = false;
    totalStageCount_ = DateExtension::IsTodayWeekend() ? WEEKEND_STAGE_COUNT : WEEKDAY_STAGE_COUNT;
}

void DailyGameService::SaveDate(bool reset) {
    // During a daybreak the old date must stay, or DataControl would take the record for today's
    // and keep yesterday's counters. For example, a stage begun on day 100 and finished on day 101
    // leaves 100 stored, and the mismatch later triggers the reset. This return skips Save too, so
    // the caller's change stays in memory until another save. A reset passes the hold.
    if (data_.isDaybreakOngoing && !reset) return;
    const Platform::DateTime now = DateExtension::Now();
    data_.LastSavedDayOfYear = now.DayOfYear();
    data_.LastSavedYear = now.Year();
    data_.LastSavedMonth = now.Month();
    Save();
}

std::int32_t DailyGameService::Coins() const {
    return _playerInventory != nullptr ? _playerInventory->Get<CoinItem>() : 0;
}

void DailyGameService::CompleteStage() {
    // Read before anything is paid, so the endgame screen can show the coins as they were before
    // the reward.
    previousCoinCount_ = Coins();
    // A stage without its entry in the remote record pays nothing; its counters still advance.
    const DailyRewardConfig* entry = nullptr;
    // The count before the increment is the index: the first stage has count 0 and takes entry 0.
    // The test for a negative count protects the cast to an unsigned index.
    if (dailyParameters != nullptr && data_.CompletedStageCount >= 0 &&
        data_.CompletedStageCount < static_cast<std::int32_t>(dailyParameters->dailyStageRewardConfig.size())) {
        entry = &dailyParameters->dailyStageRewardConfig[static_cast<std::size_t>(data_.CompletedStageCount)];
    }
    data_.TotalCompletedStageCount += 1;
    data_.CompletedStageCount += 1;
    stageRewards_.clear();
    if (entry != nullptr) {
        // Amounts and types are parallel lists, so the shorter one sets the limit and neither is
        // read past its end. With 3 amounts and 1 type, one reward is kept.
        const std::size_t count =
            std::min({static_cast<std::size_t>(MAX_STAGE_REWARDS), entry->rewards.size(), entry->rewardType.size()});
        for (std::size_t i = 0; i < count; ++i) {
            stageRewards_.emplace_back(static_cast<ItemType>(entry->rewardType[i]), entry->rewards[i]);
        }
    }
    // Equality counts the day once, at the moment the last stage is reached; a count beyond the
    // total adds nothing.
    if (data_.CompletedStageCount == totalStageCount_) data_.TotalCompletedDailyCount += 1;
    // Paid after the counters advance, because the events carry the new count as their reason id:
    // "1" for the first stage.
    ClaimStageRewards(1, "", false);
    // A progress reward has already called Save by now, but that leaves the date alone, so this
    // test still sees the day the stage belongs to.
    if (LastSaveWasToday()) {
        SaveDate(false);
    } else {
        data_.isDaybreakOngoing = true;
        Save();
    }
}

void DailyGameService::ClaimStageRewards(std::int32_t multiplier, const std::string& reason, bool notify) {
    const std::string inventoryReason = STAGE_REWARD_REASON + reason;
    // An empty reason marks the normal payout; any other marks the payout after a rewarded ad.
    const ConsumableSource source = reason.empty() ? ConsumableSource::DailyStageReward : ConsumableSource::DailyStageRewarded;
    // A copy: the progress below may not touch the list, but the list must not change under the loop.
    const auto rewards = stageRewards_;
    for (const auto& [type, amount] : rewards) {
        const std::int32_t granted = multiplier * amount;
        // There is no skip after this: the type is still looked up below and also goes to the
        // inventory if the map has an item for it.
        if (type == ItemType::DailyProgress) IncreaseDailyProgress(granted, reason);
        const auto& items = GameConstants::ItemTypeMap();
        const auto item = items.find(type);
        if (item == items.end() || _playerInventory == nullptr) continue;
        _playerInventory->Add(*item->second, granted, inventoryReason);
        if (_animationInventory != nullptr) _animationInventory->Add(*item->second, granted, inventoryReason);
        // Read after the grant, and the initial value is worked back from it: a grant of 50 that
        // ends at 170 is reported as 120 to 170.
        const std::int32_t final = _playerInventory->Get(*item->second);
        const std::string itemName = NameOf(type == ItemType::Coin ? AnalyticsItemType::MainCurrency : AnalyticsItemType::Hint);
        SendConsumableChanged(itemName, source, final - granted, final, std::to_string(data_.CompletedStageCount), notify);
    }
}

void DailyGameService::SendConsumableChanged(const std::string& item, ConsumableSource reason, std::int32_t initial,
                                             std::int32_t final, const std::string& reasonId, bool notify) {
    ConsumableItemChangedEvent changed;
    changed.Screen = SCREEN;
    changed.Item = item;
    changed.Reason = reason;
    changed.InitialValue = initial;
    changed.Final = final;
    changed.ReasonId = reasonId;
    changed.DisableLogging = false;
    // The change takes one route or the other: the bus when notify is set, otherwise straight to
    // the analytics dispatcher.
    if (notify) {
        ::SendEvent(this, changed);
    } else if (_analyticsEventDispatcher != nullptr) {
        _analyticsEventDispatcher->OnConsumableChanged(changed);
    }
}

// Pays on top of the first payout: a reward of 50 with a multiplier of 2 adds 100, making 150 in
// total. It uses the rewards left in memory by CompleteStage, which are not part of the stored
// record.
void DailyGameService::RewardedWatched() { ClaimStageRewards(RewardedMultiplier(), "DailyRewardedWatched", true); }

void DailyGameService::IncreaseDailyProgress(std::int32_t progress, const std::string& reason) {
    if (!data_.MetaProgressData.has_value()) {
        // No card to fill yet: the progress waits in a record of its own until a card comes.
        data_.MetaProgressData.emplace();
    }
    ::Game::MetaProgressData& card = *data_.MetaProgressData;
    // Pending progress counts as earned, so the reported range covers both parts. With current 3,
    // pending 0 and 12 earned, the event says 3 to 15, before any card is taken off.
    const std::int32_t before = card.CurrentProgress + card.PendingProgress;
    card.PendingProgress += progress;
    SendConsumableChanged(NameOf(AnalyticsItemType::DailyProgress),
                          reason.empty() ? ConsumableSource::DailyStageReward : ConsumableSource::DailyStageRewarded,
                          before, before + progress, std::to_string(data_.CompletedStageCount), true);
    // A card that needs less than 1 (or no card at all) would be collected for ever: the loop ends
    // there and the progress stays pending.
    while (card.RequiredProgress >= 1 && card.CurrentProgress + card.PendingProgress >= card.RequiredProgress) {
        // One claim item stands for all cards filled before it is claimed, so
        // lastMeaningfulCurrentProgress_ keeps the value from the first of them.
        if (_playerInventory != nullptr && _playerInventory->Get<MetaCardClaimItem>() < 1) {
            _playerInventory->Add<MetaCardClaimItem>(1, "DailyCardClaimPending");
            lastMeaningfulCurrentProgress_ = card.CurrentProgress;
        }
        // Copied before the card is overwritten, since the event and the overflow below need the
        // filled card's numbers.
        const std::int32_t pending = card.PendingProgress;
        const std::int32_t current = card.CurrentProgress;
        const std::int32_t required = card.RequiredProgress;
        const std::int32_t filledId = card.CardId;
        // Collected before the loader runs, so the ids it receives include the card just filled.
        data_.Collect(filledId);
        if (_achievementController != nullptr) _achievementController->TrackOwlCardCollection();
        const DailyCardProgressData* next = nullptr;
        if (_dailyCardDataLoader != nullptr) {
            _dailyCardDataLoader->LoadDailyCardData(*data_.CollectedCardIds, {});
            const auto& loaded = _dailyCardDataLoader->CurrentDailyCardProgressData();
            if (loaded.has_value()) next = &*loaded;
        }
        // Reports the cost of the filled card: a total of 15 on a card that needs 10 goes from 15
        // to 5.
        SendConsumableChanged(NameOf(AnalyticsItemType::DailyProgress), ConsumableSource::DailyProgressReward,
                              pending + current, pending + current - required, std::to_string(filledId), true);
        if (next == nullptr) {
            // No card to carry the overflow to: it stays pending and the loop ends.
            card.CurrentProgress = 0;
            // The id and target remain those of the filled card, so without the break an overflow
            // as large as the target would go round again on the same card.
            card.PendingProgress = pending + current - required;
            break;
        }
        // The overflow becomes shown progress on the next card, and the loop tests it against the
        // new target. An overflow of 5 stops at a target of 20 but fills a target of 4 and leaves
        // 1.
        card.CurrentProgress = pending + current - required;
        card.PendingProgress = 0;
        card.CardId = next->cardId;
        card.RequiredProgress = next->targetProgress;
        if (_analyticsEventDispatcher != nullptr) {
            _analyticsEventDispatcher->OnDailyCardAppear(card.CardId, card.RequiredProgress, data_.ProgressIndex());
        }
    }
    Save();
}

void DailyGameService::SetDailySeen() {
    data_.DailySeen = true;
    SaveDate(false);
}

void DailyGameService::SetDailyStartedToday(bool started) {
    data_.DailyStartedToday = started;
    SaveDate(false);
}

void DailyGameService::OnPopupOpened() { SaveDate(false); }

void DailyGameService::ProgressBarSeen() {
    if (data_.MetaProgressData.has_value()) {
        // Moves pending into current without changing their sum, so no card can become full here;
        // filling is left to IncreaseDailyProgress.
        data_.MetaProgressData->CurrentProgress += data_.MetaProgressData->PendingProgress;
        data_.MetaProgressData->PendingProgress = 0;
    }
    Save();
}

// Takes back the claim marker, which lets the next filled card add a new one and record its
// starting progress.
void DailyGameService::CardProgressControl() {
    if (_playerInventory != nullptr && _playerInventory->Get<MetaCardClaimItem>() > 0) {
        _playerInventory->Reset<MetaCardClaimItem>("DailyCardClaimed");
    }
}

void DailyGameService::SetShowedStage() {
    // Goes through Save rather than SaveDate, so it is stored even while a daybreak holds the
    // date.
    data_.ProgressShowedOnMenu = data_.CompletedStageCount;
    Save();
}

void DailyGameService::OnCollectionPopupOpened() {
    // Brings the seen count level with the collected count, so HasUnseenCard is false until
    // another card is collected.
    data_.ObservedCollectedCardCount = data_.ProgressIndex();
    Save();
}

// Ends the daybreak hold. If the stored date is an old one, DataControl now resets the day;
// otherwise the counters stay as they are.
void DailyGameService::OnEndGameBackOut() {
    // The cleared flag is stored before the day control reloads the record, or the reload would
    // bring it back and hold every later date save.
    data_.isDaybreakOngoing = false;
    Save();
    DataControl();
}

bool DailyGameService::IsActiveAndConditionsMet() const {
    if (dailyParameters == nullptr || dailyParameters->isActive < 1) return false;
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    // Reaching the minimum level is enough. Without an inventory the level counts as 0.
    return level >= dailyParameters->minLevel;
}

// Indexes up to 1 give Medium, 2 to 4 give Hard, and 5 or more give VeryHard.
DailyLevelDifficulty DailyGameService::DifficultyOf(int dayOfWeekIndex) {
    if (dayOfWeekIndex <= 1) return DailyLevelDifficulty::Medium;
    if (dayOfWeekIndex <= 4) return DailyLevelDifficulty::Hard;
    return DailyLevelDifficulty::VeryHard;
}

DailyLevelDifficulty DailyGameService::CurrentDailyLevelDifficulty() const { return DifficultyOf(TodayDayOfWeekIndex()); }

int DailyGameService::TodayDayOfWeekIndex() const { return DateExtension::GetDayOfWeek(DateExtension::Now()); }

int DailyGameService::CurrentWeekIndex() const { return DateExtension::GetWeekOfYear(DateExtension::Today()); }

// The caller does not own the result and should ask again after the card data is reloaded, rather
// than keep the pointer.
const DailyCardProgressData* DailyGameService::PreviousDailyCardProgressData() const {
    if (_dailyCardDataLoader == nullptr) return nullptr;
    const auto& previous = _dailyCardDataLoader->PreviousDailyCardProgressData();
    return previous.has_value() ? &*previous : nullptr;
}

float DailyGameService::GetCardProgressBarFillAmount() const {
    if (!data_.MetaProgressData.has_value()) return 0.0f;
    const auto& card = *data_.MetaProgressData;
    // Also keeps the division below away from a zero target.
    if (card.RequiredProgress < 1) return 1.0f;
    // Pending progress is left out: current 3, pending 4 and a target of 10 give 0.3, and 0.7 once
    // ProgressBarSeen has moved the pending part over.
    const float fill = static_cast<float>(card.CurrentProgress) / static_cast<float>(card.RequiredProgress);
    return std::clamp(fill, 0.0f, 1.0f);
}

std::string DailyGameService::GetCurrentCardSubtitleText() const {
    return _dailyCardDataLoader != nullptr ? _dailyCardDataLoader->GetSubtitle() : std::string();
}

std::string DailyGameService::GetCardSubtitleText(std::int32_t cardId) const {
    return _dailyCardDataLoader != nullptr ? _dailyCardDataLoader->GetSubtitle(cardId) : std::string();
}

// Gives the amounts as configured for the stage; the rewarded multiplier is not applied here.
DailyRewardModel DailyGameService::GetDailyRewardModel() const {
    DailyRewardModel model;
    for (const auto& [type, amount] : stageRewards_) {
        if (model.dailyRewardData.size() >= static_cast<std::size_t>(MAX_STAGE_REWARDS)) break;
        model.dailyRewardData.push_back({type, amount});
    }
    return model;
}

}  // namespace Game
