/*
 * Fits the plant-growing event to the staged-event base class, whose running state is read here
 * through _record. Remote parameters come in through ReadSettings(), and the stored text goes out
 * and in through Serialize() and Deserialize(), which copy field by field between the general
 * record and BotanicRuntimeData. Progress, completion and claims are passed on to analytics,
 * achievements and segmentation, and a receiver that is null is skipped. Initialize() publishes
 * the object as Instance and Dismiss() withdraws it.
 */
#include "game/seasonal/BotanicService.h"

#include <exception>

#include "framework/injection/Injector.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/BotanicRuntimeData.h"
#include "game/shell/parameters/BotanicParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/SegmentationService.h"
#include "platform/engine/LogConsole.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

// The status comes from stored data, so it can hold a number that matches no enumerator; the
// return after the switch turns such a value into NotActive.
StagedEventStatus FromStoredBotanic(BotanicStatus status) {
    switch (status) {
        case BotanicStatus::NotActive: return StagedEventStatus::NotActive;
        case BotanicStatus::InProgress: return StagedEventStatus::InProgress;
        case BotanicStatus::Completed: return StagedEventStatus::Completed;
        case BotanicStatus::Expired: return StagedEventStatus::Expired;
    }
    return StagedEventStatus::NotActive;
}

// Inverse of FromStoredBotanic(). A new status needs a case in both switches, or it comes back as
// NotActive after a save and load.
BotanicStatus ToStoredBotanic(StagedEventStatus status) {
    switch (status) {
        case StagedEventStatus::NotActive: return BotanicStatus::NotActive;
        case StagedEventStatus::InProgress: return BotanicStatus::InProgress;
        case StagedEventStatus::Completed: return BotanicStatus::Completed;
        case StagedEventStatus::Expired: return BotanicStatus::Expired;
    }
    return BotanicStatus::NotActive;
}

}  // namespace

void BotanicService::Inject(Lanmere::Tandrel::Injector& in) {
    StagedEventService::Inject(in);
    // A null _config is tolerated by this class: VaseCount() then answers 0.
    in(_config, false);
}

void BotanicService::Initialize() {
    StagedEventService::Initialize();
    // Set after the base has finished, so code that finds this object through Instance sees it
    // initialised. Anything run by the base's Initialize() can't rely on Instance yet.
    Instance = this;
}

void BotanicService::Dismiss() {
    StagedEventService::Dismiss();
    // Cleared only when it still points here, so dismissing an older service doesn't withdraw one
    // that was initialised later.
    if (Instance == this) Instance = nullptr;
}

BotanicStatus BotanicService::Status() const { return ToStoredBotanic(_record.Status); }

StagedEventSettings BotanicService::ReadSettings() const {
    StagedEventSettings settings;
    const auto parameters = RemoteConfigController::GetBotanicParameters();
    // Without remote parameters the caller gets the default settings, with no stages added.
    if (parameters == nullptr) return settings;
    settings.IsActive = parameters->IsActive;
    settings.MinLevel = parameters->MinLevel;
    // The window needs a first and a last day: [4, 6] gives FirstDay 4 and LastDay 6, while [4]
    // leaves both days at their defaults with HasValidWindow false. Entries after the second are
    // ignored.
    settings.HasValidWindow = parameters->ActiveDays.size() >= 2;
    if (settings.HasValidWindow) {
        settings.FirstDay = parameters->ActiveDays[0];
        settings.LastDay = parameters->ActiveDays[1];
    }
    // The remote order is kept, so a stage's position in the list is its zero-based stage index.
    for (const BotanicStage& stage : parameters->Stages) {
        StagedEventStage& added = settings.Stages.emplace_back();
        added.RequiredLevelProgress = stage.RequiredLevelProgress;
        // The remote reward number is taken directly as the ItemType value, so the two numberings
        // have to agree.
        for (const BotanicReward& reward : stage.Rewards) added.Rewards.emplace_back(static_cast<ItemType>(reward.RewardType), reward.Amount);
    }
    return settings;
}

int BotanicService::Weekday(Platform::DateTime date) const { return DateExtension::GetDayOfWeek(date); }

std::int32_t BotanicService::VaseCount() const { return _config != nullptr ? _config->Count() : 0; }

std::string BotanicService::ToJson(const BotanicRuntimeData& data) { return Lanmere::Corvane::Tools::CorvaneJson::Serialize(data); }

// A field added to the record has to be copied here, copied back in Deserialize() and listed in
// BotanicRuntimeData::Describe(); otherwise its value is lost on reload. The two last-shown values
// go into the nested holder data.
std::string BotanicService::Serialize(const StagedEventRecord& record) const {
    BotanicRuntimeData data;
    data.IsIntroSeen = record.IsIntroSeen;
    data.CurrentStageIndex = record.CurrentStageIndex;
    data.PreviousStageIndex = record.PreviousStageIndex;
    data.CompletedBotanicCount = record.CompletedCount;
    data.IsNewPlayer = record.IsNewPlayer;
    data.CurrentLevelProgress = record.CurrentLevelProgress;
    data.PreviousLevelProgress = record.PreviousLevelProgress;
    data.BotanicEndDate = record.EndDate;
    data.Status = ToStoredBotanic(record.Status);
    data.IsEventRewardClaimed = record.IsEventRewardClaimed;
    data.HolderRuntimeData.LastShownLevelProgress = record.LastShownLevelProgress;
    data.HolderRuntimeData.LastShownStageIndex = record.LastShownStageIndex;
    return ToJson(data);
}

// Returns nullopt, never a partly filled record, when the text can't be parsed or converted.
std::optional<StagedEventRecord> BotanicService::Deserialize(const std::string& text) const {
    BotanicRuntimeData data;
    try {
        const auto tree = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text);
        // Text can be valid JSON and still be no record, such as a bare number; that is refused
        // before the conversion.
        if (tree.AsMap() == nullptr) return std::nullopt;
        data = Lanmere::Corvane::Tools::CorvaneJson::ConvertTo<BotanicRuntimeData>(tree);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    StagedEventRecord record;
    record.IsIntroSeen = data.IsIntroSeen;
    record.CurrentStageIndex = data.CurrentStageIndex;
    record.PreviousStageIndex = data.PreviousStageIndex;
    record.CompletedCount = data.CompletedBotanicCount;
    record.IsNewPlayer = data.IsNewPlayer;
    record.CurrentLevelProgress = data.CurrentLevelProgress;
    record.PreviousLevelProgress = data.PreviousLevelProgress;
    record.EndDate = data.BotanicEndDate;
    record.Status = FromStoredBotanic(data.Status);
    record.IsEventRewardClaimed = data.IsEventRewardClaimed;
    record.LastShownLevelProgress = data.HolderRuntimeData.LastShownLevelProgress;
    record.LastShownStageIndex = data.HolderRuntimeData.LastShownStageIndex;
    return record;
}

// Apart from the progress passed in, the values are read at the time of the call, so the report
// describes the stage and target as they stand then.
void BotanicService::OnProgressMade(std::int32_t progress) {
    if (_analyticsEventDispatcher == nullptr) return;
    // The dispatcher's hour and minute slots carry the minutes and seconds components.
    _analyticsEventDispatcher->OnBotanicProgressMade(GetCurrentVaseIndex(), _record.CompletedCount, _record.CurrentStageIndex, progress,
                                                     GetTargetLevelProgress(), GetHowManyDaysLeft(), GetHowManyMinutesLeft(),
                                                     GetHowManySecondsLeft());
}

void BotanicService::OnEventCompleted() {
    if (_achievementController != nullptr) _achievementController->TrackBotanicCollection();
    // The plant index is looked up now, so the report names the plant that is current at this
    // call.
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnBotanicCompleted(GetCurrentVaseIndex());
    if (_segmentationService != nullptr) _segmentationService->OnBotanicEventCompleted();
}

void BotanicService::OnClaimPopupOpened(std::int32_t stageIndex) {
    // The stage is the caller's, not _record.CurrentStageIndex, so the report stays right when the
    // two differ.
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnBotanicClaimPopupOpened(GetCurrentVaseIndex(), stageIndex);
}

void BotanicService::OnNewEventBegun() {
    if (_segmentationService != nullptr) _segmentationService->CheckBotanicSegment();
}

void BotanicService::SetBotanicIntroSeen() {
    Platform::Engine::LogConsole::Warning("Botanic Saved");
    // The flag is set before Save() so that this write already includes it.
    _record.IsIntroSeen = true;
    Save();
}

void BotanicService::LogSegmentationDebugInfo() const {
    // The index is printed zero-based here, while the loop at the end adds 1: index 2 reads
    // "Current Stage: 2" in this line and "Stage 3 requires" in the list.
    const std::string stageLine = "[Botanic] Current Stage: " + std::to_string(_record.CurrentStageIndex) +
                                  ", Required Progress: " + std::to_string(GetTargetLevelProgress());
    // Without a segmentation service, or with segmentation inactive, only the current stage and
    // its target are logged; the segment, the progress and the list of stages are left out.
    if (_segmentationService == nullptr || !_segmentationService->IsBotanicSegmentationActive()) {
        Platform::Engine::LogConsole::Info("[Botanic] Segmentation not active, using default config values");
        Platform::Engine::LogConsole::Info(stageLine);
        return;
    }
    Platform::Engine::LogConsole::Info(std::string("[Botanic] Segmentation Active - Current Segment: ") +
                                       SegmentTierName(_segmentationService->GetBotanicSegment()));
    Platform::Engine::LogConsole::Info(stageLine);
    Platform::Engine::LogConsole::Info("[Botanic] Current Progress: " + std::to_string(_record.CurrentLevelProgress) + "/" +
                                       std::to_string(GetTargetLevelProgress()));
    for (int stage = 0; stage <= 3; ++stage) {
        Platform::Engine::LogConsole::Info("[Botanic] Stage " + std::to_string(stage + 1) + " requires " +
                                           std::to_string(GetStageTarget(stage)) + " levels");
    }
}

}  // namespace Game
