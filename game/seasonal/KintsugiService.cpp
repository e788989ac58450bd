/*
 * Adapts the shared staged-event service to the vase-repair event. The base keeps the record and
 * runs the stages; the overrides here supply its settings, stage targets and stored form, and pass
 * its progress and completion on to analytics, achievements and segmentation. Serialize and
 * Deserialize copy the record field by field through KintsugiRuntimeData, so a field added to the
 * record must be added to both or it is lost on reload. The analytics, achievement and
 * segmentation services and the vase catalogue may be null, and each use checks for that.
 */
#include "game/seasonal/KintsugiService.h"

#include <exception>

#include "framework/injection/Injector.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/seasonal/KintsugiRuntimeData.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/shell/parameters/KintsugiParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/SegmentationService.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

// A status that matches none of the three cases leaves the switch and counts as InProgress, so an
// unknown stored number reads as a running event.
StagedEventStatus FromStoredKintsugi(KintsugiStatus status) {
    switch (status) {
        case KintsugiStatus::InProgress: return StagedEventStatus::InProgress;
        case KintsugiStatus::Completed: return StagedEventStatus::Completed;
        case KintsugiStatus::Expired: return StagedEventStatus::Expired;
    }
    return StagedEventStatus::InProgress;
}

// The vase-repair record has no NotActive: the event never begins one.
KintsugiStatus ToStoredKintsugi(StagedEventStatus status) {
    // The mapping is not reversible: NotActive is written as InProgress and comes back from
    // FromStoredKintsugi as InProgress.
    switch (status) {
        case StagedEventStatus::NotActive:
        case StagedEventStatus::InProgress: return KintsugiStatus::InProgress;
        case StagedEventStatus::Completed: return KintsugiStatus::Completed;
        case StagedEventStatus::Expired: return KintsugiStatus::Expired;
    }
    return KintsugiStatus::InProgress;
}

}  // namespace

void KintsugiService::Inject(Lanmere::Tandrel::Injector& in) {
    StagedEventService::Inject(in);
    // The catalogue may stay null after this; VaseCount then answers 0.
    in(_config, false);
}

void KintsugiService::Initialize() {
    StagedEventService::Initialize();
    // Set only after the base has initialised, so Instance does not lead to this service while
    // that is still going on.
    Instance = this;
}

void KintsugiService::Dismiss() {
    StagedEventService::Dismiss();
    // Only the current holder clears the pointer. If service B was initialised after A, dismissing
    // A leaves Instance on B.
    if (Instance == this) Instance = nullptr;
}

KintsugiStatus KintsugiService::Status() const { return ToStoredKintsugi(_record.Status); }

StagedEventSettings KintsugiService::ReadSettings() const {
    StagedEventSettings settings;
    const auto parameters = RemoteConfigController::GetKintsugiConfig();
    // Without a remote config the caller gets the defaults: no stages, and HasValidWindow as
    // StagedEventSettings declares it.
    if (parameters == nullptr) return settings;
    settings.IsActive = parameters->IsActive;
    settings.MinLevel = parameters->MinLevel;
    settings.HasValidWindow = true;
    settings.FirstDay = parameters->BeginDayIndex;
    settings.LastDay = parameters->EndDayIndex;
    for (const KintsugiParameters::Stage& stage : parameters->Stages) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // stages in memory.
        StagedEventStage& added = settings.Stages.emplace_back();
        added.RequiredLevelProgress = stage.RequiredLevelProgress;
        for (const KintsugiReward& reward : stage.Rewards) {
            // The config's number becomes the item type by a plain cast, so its numbering has to
            // follow the order of ItemType.
            added.Rewards.emplace_back(static_cast<ItemType>(reward.RewardTypeIndex), reward.Amount);
        }
    }
    return settings;
}

// Sunday is 0 and Saturday 6, the numbering the window's day indices use: a window of 1 to 3 runs
// from Monday to Wednesday.
int KintsugiService::Weekday(Platform::DateTime date) const { return static_cast<int>(date.DayOfWeek()); }

std::optional<std::int32_t> KintsugiService::SegmentedTarget(std::int32_t stageIndex) const {
    // An empty answer means that segmentation has no say, and the target then comes from the
    // remote stage.
    if (_segmentationService == nullptr || !_segmentationService->IsKintsugiSegmentationActive()) return std::nullopt;
    return _segmentationService->FindKintsugiStageProgress(stageIndex);
}

bool KintsugiService::IsFirstKintsugiUnlock() const {
    auto* app = Platform::Engine::Application::TryCurrent();
    // A key that was never written reads as 0 and so counts as the first unlock, as does having no
    // running application. SetKintsugiIntroSeen writes the 1 that ends this; the key is separate
    // from PLAYED_BEFORE_KEY.
    return app == nullptr || app->Preferences().GetInt(FIRST_UNLOCK_KEY, 0) == 0;
}

std::int32_t KintsugiService::VaseCount() const { return _config != nullptr ? _config->Count() : 0; }

std::string KintsugiService::ToJson(const KintsugiRuntimeData& data) { return Lanmere::Corvane::Tools::CorvaneJson::Serialize(data); }

std::string KintsugiService::Serialize(const StagedEventRecord& record) const {
    KintsugiRuntimeData data;
    // The names differ in places: CompletedCount is stored as CompletedKintsugiCount, EndDate as
    // KintsguEndDate, and the two last-shown values go into the nested HolderRuntimeData.
    // Deserialize has to undo exactly these pairings.
    data.IsIntroSeen = record.IsIntroSeen;
    data.CurrentStageIndex = record.CurrentStageIndex;
    data.PreviousStageIndex = record.PreviousStageIndex;
    data.CompletedKintsugiCount = record.CompletedCount;
    data.IsNewPlayer = record.IsNewPlayer;
    data.CurrentLevelProgress = record.CurrentLevelProgress;
    data.PreviousLevelProgress = record.PreviousLevelProgress;
    data.KintsguEndDate = record.EndDate;
    data.Status = ToStoredKintsugi(record.Status);
    data.IsEventRewardClaimed = record.IsEventRewardClaimed;
    data.HolderRuntimeData.LastShownLevelProgress = record.LastShownLevelProgress;
    data.HolderRuntimeData.LastShownStageIndex = record.LastShownStageIndex;
    return ToJson(data);
}

std::optional<StagedEventRecord> KintsugiService::Deserialize(const std::string& text) const {
    KintsugiRuntimeData data;
    try {
        const auto tree = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text);
        // Valid JSON is not enough: a text such as "[1]" parses but has no map at its root, so it
        // yields no record.
        if (tree.AsMap() == nullptr) return std::nullopt;
        data = Lanmere::Corvane::Tools::CorvaneJson::ConvertTo<KintsugiRuntimeData>(tree);
    } catch (const std::exception&) {
        // Parsing and conversion share one try block, so a standard exception from either gives
        // the same empty answer as a wrong root, and no half-filled record gets out.
        return std::nullopt;
    }
    StagedEventRecord record;
    record.IsIntroSeen = data.IsIntroSeen;
    record.CurrentStageIndex = data.CurrentStageIndex;
    record.PreviousStageIndex = data.PreviousStageIndex;
    record.CompletedCount = data.CompletedKintsugiCount;
    record.IsNewPlayer = data.IsNewPlayer;
    record.CurrentLevelProgress = data.CurrentLevelProgress;
    record.PreviousLevelProgress = data.PreviousLevelProgress;
    record.EndDate = data.KintsguEndDate;
    // The stored enum is narrower than the event's own, so it is mapped case by case rather than
    // cast.
    record.Status = FromStoredKintsugi(data.Status);
    record.IsEventRewardClaimed = data.IsEventRewardClaimed;
    record.LastShownLevelProgress = data.HolderRuntimeData.LastShownLevelProgress;
    record.LastShownStageIndex = data.HolderRuntimeData.LastShownStageIndex;
    return record;
}

void KintsugiService::OnProgressMade(std::int32_t progress) {
    // Progress is only reported here, so without a dispatcher there is nothing to do.
    if (_analyticsEventDispatcher == nullptr) return;
    // The dispatcher's hour and minute slots carry the minutes and seconds components.
    _analyticsEventDispatcher->OnKintsugiProgressMade(GetCurrentVaseIndex(), _record.CompletedCount, _record.CurrentStageIndex, progress,
                                                     GetTargetLevelProgress(), GetHowManyDaysLeft(), GetHowManyMinutesLeft(),
                                                     GetHowManySecondsLeft());
}

void KintsugiService::OnEventCompleted() {
    // Each receiver is checked by itself, so a null one skips only its own notice and the others
    // still hear of the completion.
    if (_achievementController != nullptr) _achievementController->TrackKintsugiVaseCollection();
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnKintsugiCompleted(GetCurrentVaseIndex());
    if (_segmentationService != nullptr) _segmentationService->OnKintsugiEventCompleted();
}

void KintsugiService::OnClaimPopupOpened(std::int32_t stageIndex) {
    if (_analyticsEventDispatcher != nullptr) _analyticsEventDispatcher->OnKintsugiClaimPopupOpened(GetCurrentVaseIndex(), stageIndex);
}

void KintsugiService::OnNewEventBegun() {
    if (_segmentationService != nullptr) _segmentationService->CheckKintsugiSegment();
}

void KintsugiService::SetKintsugiIntroSeen() {
    // Two marks with different lives are set. The record's flag belongs to the current event and
    // begins false in the next one; the preference stays at 1 across events, so
    // IsFirstKintsugiUnlock answers false from then on.
    _record.IsIntroSeen = true;
    if (auto* app = Platform::Engine::Application::TryCurrent()) {
        app->Preferences().SetInt(FIRST_UNLOCK_KEY, 1);
        app->Preferences().Save();
    }
}

void KintsugiService::LogSegmentationDebugInfo() const {
    // Built before the branch because both outcomes print it. The stage number is the zero-based
    // index, unlike the list at the end: "Current Stage: 2" here is the stage listed there as
    // "Stage 3".
    const std::string stageLine = "[Kintsugi] Current Stage: " + std::to_string(_record.CurrentStageIndex) +
                                  ", Required Progress: " + std::to_string(GetTargetLevelProgress());
    if (_segmentationService == nullptr || !_segmentationService->IsKintsugiSegmentationActive()) {
        Platform::Engine::LogConsole::Info("[Kintsugi] Segmentation not active, using default config values");
        Platform::Engine::LogConsole::Info(stageLine);
        return;
    }
    Platform::Engine::LogConsole::Info(std::string("[Kintsugi] Segmentation Active - Current Segment: ") +
                                       SegmentTierName(_segmentationService->GetKintsugiSegment()));
    Platform::Engine::LogConsole::Info(stageLine);
    Platform::Engine::LogConsole::Info("[Kintsugi] Current Progress: " + std::to_string(_record.CurrentLevelProgress) + "/" +
                                       std::to_string(GetTargetLevelProgress()));
    // Lists indices 0 to 4 as stages 1 to 5, whatever the number of configured stages.
    // GetStageTarget is asked for each, so the lines show the targets as the service answers them.
    for (int stage = 0; stage <= 4; ++stage) {
        Platform::Engine::LogConsole::Info("[Kintsugi] Stage " + std::to_string(stage + 1) + " requires " +
                                           std::to_string(GetStageTarget(stage)) + " levels");
    }
}

}  // namespace Game
