/*
 * Deals three rows of daily quests, counts finished levels and found words toward them, hands out
 * their rewards and turns the tokens of completed quests into progress of the current koi. Two
 * records carry the state, one for the quests and one for the koi collection; they are loaded,
 * repaired and saved together. Play reaches OnCompleteLevel and OnWordFound, the popup pulls its
 * rows through GetStatusModel, and a completed quest comes back through a callback on the quest
 * record, which leads to ProcessKoiTokens and, at a full koi, to OnFishCollected. Initialize has
 * to run first, since later methods use the objects it creates without a null check.
 */
#include "game/quest/DailyQuestService.h"

#include <algorithm>
#include <cmath>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/FirstQuestCompletedItem.h"
#include "game/economy/items/FishCollectionPopoverTutorialItem.h"
#include "game/economy/items/KoiTokenItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/minigame/MiniGameService.h"
#include "game/profile/achievements/AchievementController.h"
#include "game/quest/DailyQuestKoiProgressData.h"
#include "game/quest/DailyQuestStatusModel.h"
#include "game/quest/FishCollectionManager.h"
#include "game/quest/FishConfig.h"
#include "game/quest/QuestDataRepository.h"
#include "game/quest/QuestProgressTracker.h"
#include "game/quest/QuestStateManager.h"
#include "game/quest/RewardProcessor.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ConsumableItemChangedEvent.h"
#include "game/shell/events/DailyQuestCompletedEvent.h"
#include "game/shell/events/GiftBoxClaimPopupOpenEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/items/DailyProgressLastSeenLevelItem.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "platform/engine/Random.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

constexpr const char* DAILY_QUEST_TAG = "DAILY_QUEST";
constexpr const char* DAILY_QUEST_SCREEN = "DailyQuest";
// Indexed by slot, so the order has to match GetQuestArrayForSlot: levels, words of a given
// length, words of any length.
constexpr const char* ROW_TEXT_KEYS[3] = {"DailyQuestLevel", "DailyQuestWordType2", "DailyQuestWord"};

void WarnQuest(const std::string& text) { Lanmere::Corvane::Core::Log::Warning(DAILY_QUEST_TAG, text); }

// A missing row, a null quest or a quest without a rewards value makes the row invalid. An empty
// row passes, because any_of is false on an empty range; a configuration that deals no quests in a
// row therefore does not cause a new deal at each check.
bool RowIsInvalid(const std::optional<DailyQuestRow>& row) {
    if (!row.has_value()) return true;
    return std::any_of(row->begin(), row->end(), [](const auto& quest) { return quest == nullptr || !quest->Rewards().has_value(); });
}

std::string ReplaceAt(std::string text, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself held an '@' could not
    // make the loop run forever. "Find @ words" with "5" becomes "Find 5 words".
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

}  // namespace

// The quest managers are held through unique pointers to types this header only declares.
DailyQuestService::DailyQuestService() = default;
DailyQuestService::~DailyQuestService() = default;

void DailyQuestService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_monoActionService, false);
    in(_playerInventory, false);
    in(_animationInventory, false);
    in(_arenaService, false);
    in(_analyticsEventDispatcher, false);
    in(_fishConfig, false);
    in(_achievementController, false);
    in(_lifecycleSegmentationService, false);
    in(_miniGameService, false);
}

// ---- start and stop ----

void DailyQuestService::Initialize() {
    // The repository, tracker and fish manager come before LoadDailyQuestData, which reads through
    // the repository and may fill a new koi collection through the fish manager.
    _dataRepository = std::make_unique<QuestDataRepository>();
    _progressTracker = std::make_unique<QuestProgressTracker>(std::make_shared<AccumulatingQuestStrategy>(),
                                                              std::make_shared<SpecificLengthQuestStrategy>());
    // The random source is handed in as a function over a half-open range: the minimum can be
    // drawn, the maximum cannot.
    _fishManager = std::make_unique<FishCollectionManager>(
        _analyticsEventDispatcher, _achievementController,
        [](std::int32_t minInclusive, std::int32_t maxExclusive) { return Platform::Engine::Random::Range(minInclusive, maxExclusive); });

    auto parameters = RemoteConfigController::GetDailyQuestParameters(TANDREL_LISTENER(this, &DailyQuestService::OnDailyQuestParametersFetched));
    // A null result is replaced by default parameters, so _dailyQuestParameters can be
    // dereferenced from here on. GenerateDailyQuests and the gift box methods rely on that.
    _dailyQuestParameters = parameters != nullptr ? std::move(parameters) : std::make_shared<DailyQuestParameters>();
    _dailyQuestMainRewardConfig = RemoteConfigController::dailyQuestMainRewardConfig();
    _dailyQuestCollectionConfig = RemoteConfigController::dailyQuestCollectionConfig();

    // Taken before DataControl runs. DataControl treats a false _isActive under an active
    // configuration as a fresh activation and resets the day, so without this line the quests just
    // loaded could be thrown away.
    _isActive = RemoteConfigActive();
    // The order matters: migration and validation work on the loaded records, and DataControl
    // comes after them so that a change of day is judged on repaired data.
    LoadDailyQuestData();
    MigrateOldData();
    ValidateDataIntegrity(true);
    DataControl();
    AttachCompletionHook();

    if (_monoActionService != nullptr) _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &DailyQuestService::OnApplicationPause));
    FollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &DailyQuestService::OnDataCheckPoint));
    FollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &DailyQuestService::OnDataCheckPoint));
    FollowEvent<ConsumableItemChangedEvent>(this, TANDREL_LISTENER(this, &DailyQuestService::OnConsumableItemChanged));
    _following = true;

    // Built last because it takes pointers to records that loading has just filled. Until this
    // line _stateManager is null, which HandleState and OnDailyQuestParametersFetched both test
    // for.
    _stateManager = std::make_unique<QuestStateManager>(
        _fishCollectionData.get(), _dailyQuestData.get(), _playerInventory, _dailyQuestParameters, _dailyQuestCollectionConfig,
        [this] { SaveDailyQuestData(); }, [this] { CheckUpcomingFishData(); });
}

void DailyQuestService::Dismiss() {
    // Makes a second call, or a call before Initialize, do nothing. A listener added in Initialize
    // needs its matching removal below, written with the same object and method.
    if (!_following) return;
    _following = false;
    if (_monoActionService != nullptr) _monoActionService->RemoveApplicationPauseListener(TANDREL_LISTENER(this, &DailyQuestService::OnApplicationPause));
    UnfollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &DailyQuestService::OnDataCheckPoint));
    UnfollowEvent<NewGameEvent>(this, TANDREL_LISTENER(this, &DailyQuestService::OnDataCheckPoint));
    UnfollowEvent<ConsumableItemChangedEvent>(this, TANDREL_LISTENER(this, &DailyQuestService::OnConsumableItemChanged));
}

void DailyQuestService::OnApplicationPause(bool paused) {
    // Runs on resume, since the day may have changed while the application was in the background.
    if (!paused) DataControl();
}

void DailyQuestService::OnDataCheckPoint() {
    // Records are repaired first, because the state handling and the search for the next koi below
    // read them.
    ValidateDataIntegrity(true);
    HandleState();
    CheckUpcomingFishData();
}

void DailyQuestService::OnDailyQuestParametersFetched() {
    // Asks again with the same listener, so a later fetch can report here too. A null answer keeps
    // the parameters already in use.
    auto parameters = RemoteConfigController::GetDailyQuestParameters(TANDREL_LISTENER(this, &DailyQuestService::OnDailyQuestParametersFetched));
    if (parameters != nullptr) _dailyQuestParameters = std::move(parameters);
    if (_stateManager != nullptr) _stateManager->Context().SetParameters(_dailyQuestParameters);
    // Of the quests already dealt, the alternative rewards follow the new parameters at once.
    // Targets, rewards and tokens stay as they were until a row is dealt again.
    SyncAlternativeRewardsFromConfig();
    ValidateDataIntegrity(true);
    auto& fish = _fishCollectionData;
    if (fish == nullptr || _dailyQuestParameters->koiRequiredProgress.empty()) return;
    if (_fishManager->MigrateRequiredProgress(*fish, _dailyQuestParameters->koiRequiredProgress)) SaveDailyQuestData();
    // A smaller requirement can complete the koi without a new token: with 40 tokens held and a
    // requirement now at 30, ProcessKoiTokens would not notice until more tokens came in, so
    // completion is started here.
    if (fish->HasOngoingCurrent() && fish->CurrentFishRuntimeData->currentProgress >= fish->CurrentFishRuntimeData->requiredProgress) {
        WarnQuest("[DailyQuest] Current fish progress exceeds target after migration, triggering completion");
        OnFishCollected();
    }
}

// ---- the gate and the day ----

std::int32_t DailyQuestService::LevelNumber() const { return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0; }

// Reads as zero without an arena service, so ShouldShowProgress and SetProgressMadeSeen then work
// on the main level number alone.
std::int32_t DailyQuestService::ArenaLevelNumber() const { return _arenaService != nullptr ? _arenaService->ArenaLevelNumber() : 0; }

std::vector<std::int32_t> DailyQuestService::KoiRequiredProgress() const {
    return _dailyQuestParameters != nullptr ? _dailyQuestParameters->koiRequiredProgress : std::vector<std::int32_t>{};
}

bool DailyQuestService::RemoteConfigActive() const {
    // isActive is a number, with 1 or more meaning on. The level bound is inclusive: with a
    // minLevel of 10 the quests are off at level 9 and on at level 10.
    return _dailyQuestParameters != nullptr && _dailyQuestParameters->isActive >= 1 && LevelNumber() >= _dailyQuestParameters->minLevel;
}

bool DailyQuestService::QuestsActive() {
    // Asking is not free of effects: the first question on a new day, or after the minimum level
    // is reached, deals and saves new quests before the answer is given.
    DataControl();
    return RemoteConfigActive();
}

bool DailyQuestService::QuestsActiveInGame() { return QuestsActive(); }
bool DailyQuestService::GetQuestActive() { return QuestsActive(); }
bool DailyQuestService::CanSendNotification() { return QuestsActive(); }

bool DailyQuestService::ShouldResetDailyQuestData() const {
    // A missing record counts as a new day. The days are compared for difference and not for
    // order, so a device clock moved back a day leads to a reset as well.
    return _dailyQuestData == nullptr || DateExtension::Today().DayOfYear() != _dailyQuestData->LastQuestDate.DayOfYear();
}

void DailyQuestService::DataControl() {
    if (!RemoteConfigActive()) return;
    // The second condition covers the moment the gate opens, for instance when the player reaches
    // the minimum level on a day whose quests were dealt earlier.
    if (ShouldResetDailyQuestData() || !_isActive) {
        // Set before the reset, because ResetTimeQuestProgress returns at once while the flag is
        // false and the middle row would get no quests.
        _isActive = true;
        ResetDailyQuestData();
    }
}

void DailyQuestService::ResetDailyQuestData() {
    // A fresh record has no rows yet; they are dealt further down in the same way as for an
    // existing record.
    if (_dailyQuestData == nullptr) GenerateDailyData();
    auto& data = *_dailyQuestData;
    // Stamping the record with the current time is what keeps ShouldResetDailyQuestData false for
    // the rest of the day.
    data.LastQuestDate = DateExtension::Now();
    if (!data.Progress.has_value()) data.Progress.emplace();
    // Counters go back to zero before the new quests are dealt, so yesterday's levels and words do
    // not count toward them. The koi collection is left alone and carries over from day to day.
    data.Progress->Reset();
    data.CompletedQuestCount = 0;
    data.SeenCompletedQuestCount = 0;
    data.TokensEarned = 0;
    data.SeenTokensEarned = 0;
    GenerateDailyQuests();
    // Has to follow the deal, since NewQuest passes on a target, rewards and tokens but no
    // alternative rewards.
    SyncAlternativeRewardsFromConfig();
    data.HasClaimedToday = false;
    data.HasMainProgressClaimed = false;
    SaveDailyQuestData();
}

const WordLengthParameters* DailyQuestService::SetWordLengthTargetParameters(std::int32_t levelNumber) {
    const auto& rows = _dailyQuestParameters->midQuestRow;
    std::int32_t index = 0;
    // The last row whose StartLevel the player has reached wins, so the rows are expected in
    // ascending order. With start levels 1, 20 and 50, level 30 gives index 1. A level below the
    // first start falls back to index 0.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].StartLevel <= levelNumber) index = static_cast<std::int32_t>(i);
    }
    // The index and the lengths are kept for later calls and are set even when null is returned.
    // With no rows the index is 0, which is why its users compare it with the row count first.
    _specificWordLengthIndex = index;
    _specificWordLengths.clear();
    // An empty remote middle row deals an empty middle row.
    if (rows.empty()) return nullptr;
    const auto& entry = rows[static_cast<std::size_t>(index)];
    const std::size_t count = std::min(entry.QuestData.size(), static_cast<std::size_t>(DailyQuestConstants::QUESTS_PER_ROW));
    for (std::size_t i = 0; i < count; ++i) _specificWordLengths.push_back(entry.QuestData[i].Length);
    // The pointer leads into the current parameters, so it is valid until _dailyQuestParameters is
    // replaced.
    return &entry;
}

std::shared_ptr<DailyQuest> DailyQuestService::NewQuest(const BaseDailyQuestModel& model) const {
    auto quest = std::make_shared<DailyQuest>();
    quest->Initialize(model);
    return quest;
}

void DailyQuestService::GenerateDailyQuests() {
    auto& data = *_dailyQuestData;
    const auto& parameters = *_dailyQuestParameters;
    const auto& mid = parameters.midQuestRow;
    // Uses the index chosen by the last SetWordLengthTargetParameters call. An index outside the
    // configured rows gives a middle row of size zero.
    const std::size_t midCount =
        _specificWordLengthIndex >= 0 && static_cast<std::size_t>(_specificWordLengthIndex) < mid.size()
            ? std::min(mid[static_cast<std::size_t>(_specificWordLengthIndex)].QuestData.size(),
                       static_cast<std::size_t>(DailyQuestConstants::QUESTS_PER_ROW))
            : 0;
    data.FindWordQuests = DailyQuestRow(parameters.bottomQuestRow.size());
    data.LevelCompleteQuests = DailyQuestRow(parameters.topQuestRow.size());
    // These slots hold null until ResetTimeQuestProgress, called below, replaces the row, which it
    // does while _isActive is set. Code that walks a row therefore has to allow for null quests.
    data.FindSpecificLengthWordQuests = DailyQuestRow(midCount);
    data.WordLenghtTargets = _specificWordLengths;
    for (std::size_t j = 0; j < parameters.topQuestRow.size(); ++j) {
        const auto& type = parameters.topQuestRow[j];
        (*data.LevelCompleteQuests)[j] = NewQuest({type.Count, type.Rewards, type.Tokens});
    }
    // Chooses the middle entry again by the current level and overwrites both the row and the
    // target lengths set above, so the result does not depend on an older index.
    ResetTimeQuestProgress();
    for (std::size_t j = 0; j < parameters.bottomQuestRow.size(); ++j) {
        const auto& type = parameters.bottomQuestRow[j];
        (*data.FindWordQuests)[j] = NewQuest({type.Count, type.Rewards, type.Tokens});
    }
}

void DailyQuestService::ResetTimeQuestProgress() {
    // While the feature is inactive the middle row is left as it is, which
    // ValidateAndUpdateExistingData allows for.
    if (!_isActive) return;
    const auto* entry = SetWordLengthTargetParameters(LevelNumber());
    auto& row = _dailyQuestData->FindSpecificLengthWordQuests;
    row = DailyQuestRow();
    // The lengths counted are those of the row just dealt, so counting and texts agree.
    _dailyQuestData->WordLenghtTargets = _specificWordLengths;
    if (entry == nullptr) return;
    const std::size_t count = std::min(entry->QuestData.size(), static_cast<std::size_t>(DailyQuestConstants::QUESTS_PER_ROW));
    for (std::size_t j = 0; j < count; ++j) {
        const auto& quest = entry->QuestData[j];
        // Quests are added in the order of the configured lengths, so quest j belongs to length j.
        // DescriptionText and GetWordLengthText depend on that pairing.
        row->push_back(NewQuest({quest.Target, quest.Rewards, quest.Tokens}));
    }
}

// Copies the alternative rewards from the parameters onto the dealt quests, matched by position.
// It changes the record without saving it, which is left to the caller.
void DailyQuestService::SyncAlternativeRewardsFromConfig() {
    if (_dailyQuestData == nullptr) return;
    auto& data = *_dailyQuestData;
    const auto& parameters = *_dailyQuestParameters;
    auto sync = [](std::optional<DailyQuestRow>& row, const std::vector<DailyQuestType>& config) {
        if (!row.has_value()) return;
        // The shorter of the two lists sets the limit: a row of four quests against three
        // configured entries leaves the fourth quest as it was.
        for (std::size_t i = 0; i < std::min(row->size(), config.size()); ++i) {
            if ((*row)[i] != nullptr) (*row)[i]->SetAlternativeRewards(config[i].AlternativeRewards);
        }
    };
    sync(data.LevelCompleteQuests, parameters.topQuestRow);
    sync(data.FindWordQuests, parameters.bottomQuestRow);
    // The middle row has its own loop because its entries are of another type and sit one level
    // deeper, under the entry chosen for the player's level.
    if (data.FindSpecificLengthWordQuests.has_value() && _specificWordLengthIndex >= 0 &&
        static_cast<std::size_t>(_specificWordLengthIndex) < parameters.midQuestRow.size()) {
        const auto& entry = parameters.midQuestRow[static_cast<std::size_t>(_specificWordLengthIndex)].QuestData;
        auto& row = *data.FindSpecificLengthWordQuests;
        for (std::size_t i = 0; i < std::min(row.size(), entry.size()); ++i) {
            if (row[i] != nullptr) row[i]->SetAlternativeRewards(entry[i].AlternativeRewards);
        }
    }
}

// ---- records ----

void DailyQuestService::SaveDailyQuestData() {
    // Both records go out in one call, so a method that changed either of them, or both, needs
    // just one save.
    if (_dataRepository != nullptr) _dataRepository->SaveData(_dailyQuestData.get(), _fishCollectionData.get());
}

void DailyQuestService::AttachCompletionHook() {
    // The callback lives on the record, so it has to be set again whenever the record object is
    // replaced. Setting it twice on the same record is harmless, as assignment replaces the old
    // callback and a quest is still reported once.
    if (_dailyQuestData != nullptr) _dailyQuestData->OnQuestCompletedCallback = [this](std::int32_t tokens) { OnQuestCompleted(tokens); };
}

void DailyQuestService::GenerateDailyData() {
    // Creates a record without rows; the caller has to deal them next.
    _dailyQuestData = std::make_shared<DailyQuestData>();
    _dailyQuestData->LastQuestDate = DateExtension::Now();
    _dailyQuestData->Progress.emplace();
    // A new record starts at version 1, so MigrateOldData does not take it for an old one and does
    // not ask for the migration animation.
    _dailyQuestData->MigrationVersion = 1;
    AttachCompletionHook();
}

void DailyQuestService::GenerateCollectionData(bool isOldUser) {
    _fishCollectionData = std::make_shared<FishCollectionData>();
    _fishCollectionData->IsOldUser = isOldUser;
    // Without a fish configuration the collection stays without its catalogue.
    if (_fishConfig != nullptr) _fishManager->InitializeFishData(*_fishCollectionData, *_fishConfig, KoiRequiredProgress());
    if (_playerInventory != nullptr) {
        const std::int32_t flag = _playerInventory->Get<FirstQuestCompletedItem>();
        // Adding the negative of the current value brings the item to zero, so a new collection
        // starts with the flag cleared.
        if (flag != 0) _playerInventory->Add<FirstQuestCompletedItem>(-flag, "KoiCollectionStart");
    }
}

bool DailyQuestService::RequiresDataRegeneration() const {
    // The middle row is not tested here on purpose of the flow: a record that lacks just that row
    // goes to ValidateAndUpdateExistingData, which fills it in and keeps the other two rows with
    // their progress.
    return _dailyQuestData == nullptr || !_dailyQuestData->Progress.has_value() || !_dailyQuestData->FindWordQuests.has_value() ||
           !_dailyQuestData->LevelCompleteQuests.has_value();
}

void DailyQuestService::LoadDailyQuestData() {
    _dailyQuestData = _dataRepository->LoadQuestData();
    _fishCollectionData = _dataRepository->LoadFishCollectionData();
    // A quest record without a koi collection means the player had quests before there was a
    // collection, and this is stored as IsOldUser.
    if (_fishCollectionData == nullptr) GenerateCollectionData(_dailyQuestData != nullptr);
    if (!RequiresDataRegeneration()) {
        ValidateAndUpdateExistingData();
    } else {
        // Comes before the deal, because GenerateDailyQuests sizes the middle row and copies the
        // target lengths from what this call selects.
        SetWordLengthTargetParameters(LevelNumber());
        GenerateDailyData();
        GenerateDailyQuests();
        SaveDailyQuestData();
    }
    AttachCompletionHook();
    SyncAlternativeRewardsFromConfig();
    // Built here rather than in the constructor, as it needs the main reward configuration that
    // Initialize reads before loading. Methods that may run without it test the pointer.
    _rewardProcessor = std::make_unique<RewardProcessor>(std::make_shared<AccumulatingQuestStrategy>(),
                                                         std::make_shared<SpecificLengthQuestStrategy>(), _playerInventory,
                                                         _animationInventory, _dailyQuestMainRewardConfig,
                                                         _lifecycleSegmentationService, _miniGameService);
}

void DailyQuestService::ValidateAndUpdateExistingData() {
    if (_fishCollectionData == nullptr) GenerateCollectionData(true);
    auto& data = *_dailyQuestData;
    // Progress can be dereferenced because RequiresDataRegeneration has already ruled out a record
    // without it.
    const bool complete = data.FindSpecificLengthWordQuests.has_value() && data.Progress->FoundSpecificLengthWords.has_value() &&
                          data.WordLenghtTargets.has_value();
    // Needed for a complete record too: the chosen index is a member of the service, and
    // SyncAlternativeRewardsFromConfig uses it right after loading.
    SetWordLengthTargetParameters(LevelNumber());
    if (complete) return;
    data.WordLenghtTargets = _specificWordLengths;
    AttachCompletionHook();
    if (!data.Progress->FoundSpecificLengthWords.has_value()) {
        data.Progress->FoundSpecificLengthWords = std::vector<std::int32_t>(DailyQuestConstants::QUESTS_PER_ROW, 0);
    }
    ResetTimeQuestProgress();
    // ResetTimeQuestProgress does nothing while the feature is inactive. An empty row is stored
    // then, so the record has a value here from now on.
    if (!data.FindSpecificLengthWordQuests.has_value()) data.FindSpecificLengthWordQuests = DailyQuestRow();
    SaveDailyQuestData();
}

void DailyQuestService::MigrateOldData() {
    auto& fish = _fishCollectionData;
    if (fish == nullptr || !fish->FishRuntimeData.has_value()) return;
    bool changed = false;
    for (auto& entry : *fish->FishRuntimeData) {
        if (entry == nullptr) continue;
        if (entry->isExpired) {
            entry->isExpired = false;
            changed = true;
        }
        // At most the current koi may be ongoing. The test compares pointers, so the catalogue has
        // to hold the very object that CurrentFishRuntimeData points to; an equal copy would lose
        // its progress here.
        if (entry->isOngoing && entry != fish->CurrentFishRuntimeData) {
            entry->isOngoing = false;
            entry->currentProgress = 0;
            changed = true;
        }
    }
    // The timed collection state is turned into the untimed one, in line with the expiry flags
    // cleared above.
    if (fish->GetState() == DailyQuestServiceState::TimedCollection) {
        fish->SetState(DailyQuestServiceState::NonTimedCollection);
        changed = true;
    }
    auto& quest = _dailyQuestData;
    if (quest != nullptr && quest->LevelCompleteQuests.has_value() && !quest->LevelCompleteQuests->empty()) {
        const auto& first = quest->LevelCompleteQuests->front();
        // A first level quest without a rewards value marks rows in an older form. The whole day
        // is dealt again, which also clears the day's counters.
        if (first != nullptr && !first->Rewards().has_value()) {
            SetWordLengthTargetParameters(LevelNumber());
            ResetDailyQuestData();
        }
    }
    // Runs for a player with at least one collected koi at each start and cloud load, and marks
    // the record as changed each time, so it is saved even when nothing else was migrated.
    if (fish->CollectedCount() > 0) {
        _fishManager->MigratePondPoints(*fish);
        _fishManager->SelectPondKois(*fish);
        changed = true;
    }
    if (quest != nullptr && quest->MigrationVersion < 1) {
        // While this is set, GetInitialQuestData and GetKoiProgressData report a previous progress
        // of 0, so the bars count up from the start instead of from the last seen value.
        _isMigrationAnimationPending = true;
        quest->MigrationVersion = 1;
        SaveDailyQuestData();
    } else if (changed) {
        SaveDailyQuestData();
    }
}

// Repairs both records in place and returns whether something was changed. With save false the
// repaired data stays in memory and the caller decides when to write it.
bool DailyQuestService::ValidateDataIntegrity(bool save) {
    bool changed = false;
    if (_dailyQuestData != nullptr) {
        auto& data = *_dailyQuestData;
        if (!data.Progress.has_value()) {
            WarnQuest("[DailyQuest] Data integrity: Progress was null, creating new DailyQuestProgress");
            data.Progress.emplace();
            changed = true;
        }
        bool regenerate = false;
        // The three rows are checked one by one so that the log names each bad one, but a single
        // bad row is enough to deal all three again.
        if (RowIsInvalid(data.LevelCompleteQuests)) {
            WarnQuest("[DailyQuest] Data integrity: LevelCompleteQuests is null or contains invalid entries, regenerating quests");
            regenerate = true;
        }
        if (RowIsInvalid(data.FindWordQuests)) {
            WarnQuest("[DailyQuest] Data integrity: FindWordQuests is null or contains invalid entries, regenerating quests");
            regenerate = true;
        }
        if (RowIsInvalid(data.FindSpecificLengthWordQuests)) {
            WarnQuest("[DailyQuest] Data integrity: FindSpecificLengthWordQuests is null or contains invalid entries, regenerating quests");
            regenerate = true;
        }
        if (regenerate) {
            // Replaces the quests but not the counters in Progress, so levels and words counted
            // earlier in the day are kept.
            GenerateDailyQuests();
            SyncAlternativeRewardsFromConfig();
            changed = true;
        }
        // Reached with no value when the rows were valid and only the lengths were missing, since
        // a new deal above has already set them.
        if (!data.WordLenghtTargets.has_value()) {
            WarnQuest("[DailyQuest] Data integrity: WordLenghtTargets was null, regenerating");
            SetWordLengthTargetParameters(LevelNumber());
            data.WordLenghtTargets = _specificWordLengths;
            changed = true;
        }
    }
    if (_fishCollectionData != nullptr) {
        auto& fish = *_fishCollectionData;
        // Copied before the list is changed below, to rebuild the collected list from it if
        // needed. The copy holds the same koi objects, may still contain nulls, and is empty when
        // the catalogue itself was missing.
        const FishList before = fish.FishRuntimeData.value_or(FishList{});
        bool rebuilt = false;
        auto removeNull = [](FishList& list) {
            const auto size = list.size();
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            return list.size() != size;
        };
        if (fish.FishRuntimeData.has_value()) {
            if (removeNull(*fish.FishRuntimeData)) {
                WarnQuest("[DailyQuest] Data integrity: Removed null entries from FishRuntimeData");
                changed = true;
            }
        } else {
            WarnQuest("[DailyQuest] Data integrity: FishRuntimeData was null, rebuilding from config");
            fish.FishRuntimeData.emplace();
            // The rebuilt catalogue consists of new entries, so what the player had collected has
            // to be merged back in further down.
            if (_fishConfig != nullptr) _fishManager->InitializeFishData(fish, *_fishConfig, KoiRequiredProgress());
            rebuilt = true;
            changed = true;
        }
        if (fish.CollectedFishRuntimeData.has_value()) {
            if (removeNull(*fish.CollectedFishRuntimeData)) {
                WarnQuest("[DailyQuest] Data integrity: Removed null entries from CollectedFishRuntimeData");
                changed = true;
            }
        } else {
            WarnQuest("[DailyQuest] Data integrity: CollectedFishRuntimeData was null, reconstructing from FishRuntimeData");
            fish.CollectedFishRuntimeData.emplace();
            for (const auto& entry : before) {
                if (entry != nullptr && entry->IsCollected()) fish.CollectedFishRuntimeData->push_back(entry);
            }
            changed = true;
        }
        if (rebuilt && fish.CollectedCount() > 0) {
            WarnQuest("[DailyQuest] Data integrity: Merging collected fish data back into rebuilt catalog");
            for (const auto& collected : *fish.CollectedFishRuntimeData) {
                for (auto& entry : *fish.FishRuntimeData) {
                    // The new entry is replaced by the collected koi with the same id, so both
                    // lists share one object again and the koi keeps its state.
                    if (entry->fishId == collected->fishId) entry = collected;
                }
            }
        }
        if (!fish.SelectedFishIds.has_value()) {
            WarnQuest("[DailyQuest] Data integrity: SelectedFishIds was null, reconstructing from collected fish");
            fish.SelectedFishIds.emplace();
            // Comes after the repair of the collected list, which the pond selection is rebuilt
            // from.
            _fishManager->SelectPondKois(fish);
            changed = true;
        }
        if (fish.GetState() == DailyQuestServiceState::MainQuestReward) {
            WarnQuest("[DailyQuest] Data integrity: MainQuestReward state is deprecated, migrating to valid koi state");
            // The old state is mapped by what the collection holds: an ongoing koi means
            // collecting goes on, otherwise the collection counts as complete.
            fish.SetState(fish.HasOngoingCurrent() ? DailyQuestServiceState::NonTimedCollection : DailyQuestServiceState::AllCompleted);
            changed = true;
        }
        // The two facts exclude each other, since CheckUpcomingFishData sets AllCompleted when
        // there is no next koi to make current. The ongoing koi is believed over the state.
        if (fish.GetState() == DailyQuestServiceState::AllCompleted && fish.HasOngoingCurrent()) {
            WarnQuest("[DailyQuest] Data integrity: AllCompleted state with ongoing fish detected, fixing to NonTimedCollection");
            fish.SetState(DailyQuestServiceState::NonTimedCollection);
            changed = true;
        }
    }
    if (changed && save) SaveDailyQuestData();
    return changed;
}

void DailyQuestService::OnCloudSaveLoaded() {
    auto [quest, fish] = _dataRepository->SyncWithCloud(_dailyQuestData, _fishCollectionData);
    _dailyQuestData = std::move(quest);
    _fishCollectionData = std::move(fish);
    // The merged quest record may be another object without the callback. Unless it is set here,
    // completed quests would no longer pass their tokens to the koi.
    AttachCompletionHook();
    MigrateOldData();
    ValidateDataIntegrity(true);
}

// ---- activity and play ----

bool DailyQuestService::ShouldShowProgress() const {
    const std::int32_t seen = _playerInventory != nullptr ? _playerInventory->Get<DailyProgressLastSeenLevelItem>() : 0;
    // The sum of the main and arena levels is compared with the one stored when progress was last
    // seen. Levels 40 and 5 with 45 stored give false; one more finished level makes 46 and gives
    // true.
    return LevelNumber() + ArenaLevelNumber() != seen;
}

bool DailyQuestService::HasAnyProgressMade() { return ShouldShowProgress() && _progressTracker->HasProgressChanged(_dailyQuestData.get()); }

void DailyQuestService::SetProgressMadeSeen() {
    if (_playerInventory == nullptr) return;
    const std::int32_t seen = _playerInventory->Get<DailyProgressLastSeenLevelItem>();
    // The item is changed by amounts, so the difference is added to reach the new sum: with 40
    // stored and a sum of 45, 5 is added.
    _playerInventory->Add<DailyProgressLastSeenLevelItem>(LevelNumber() + ArenaLevelNumber() - seen, "ProgressMadeSeen");
}

bool DailyQuestService::ShouldForceOpen() const {
    // At least one quest was completed today and the day is not yet marked as claimed. A collected
    // koi that waits for its claim forces the popup open as well.
    const bool claimWaiting = _dailyQuestData != nullptr && !_dailyQuestData->HasClaimedToday && _dailyQuestData->CompletedQuestCount >= 1;
    return claimWaiting || _hasImpendingKoiClaim;
}

void DailyQuestService::SetPopupOpenState(bool open) {
    _popupOpen = open;
    // Gives the next koi a chance to become current before the popup shows it.
    if (open) CheckUpcomingFishData();
}

void DailyQuestService::OnSubPopupOpened(const SubPopupBlocker* blocker) {
    // Blockers are told apart by address, and one that is already listed is not added again, so a
    // single close is enough to remove it.
    if (std::find(_subPopupBlockers.begin(), _subPopupBlockers.end(), blocker) == _subPopupBlockers.end()) _subPopupBlockers.push_back(blocker);
}

void DailyQuestService::OnSubPopupClosed(const SubPopupBlocker* blocker) {
    _subPopupBlockers.erase(std::remove(_subPopupBlockers.begin(), _subPopupBlockers.end(), blocker), _subPopupBlockers.end());
}

float DailyQuestService::SerenityActivationDuration() const {
    return _dailyQuestCollectionConfig != nullptr ? _dailyQuestCollectionConfig->KoiSerenityActivationDuration : 0.0f;
}

void DailyQuestService::OnCompleteLevel() {
    // Tests the stored flag and does not call DataControl, so finishing a level does not deal a
    // new day by itself.
    if (!_isActive || _dailyQuestData == nullptr) return;
    _progressTracker->OnLevelCompleted(*_dailyQuestData);
    SaveDailyQuestData();
}

void DailyQuestService::OnWordFound(std::int32_t wordLength) {
    if (!_isActive || _dailyQuestData == nullptr) return;
    // The length goes along with the word because the middle row counts words by length. The
    // record is saved after each word, so progress survives if the application is closed in the
    // middle of a level.
    _progressTracker->OnWordFound(*_dailyQuestData, wordLength);
    SaveDailyQuestData();
}

std::int32_t DailyQuestService::GetUpdatedQuestCount() {
    if (_dailyQuestData == nullptr) return 0;
    // Progress is brought up to date and saved first, so this changes the record although it reads
    // like a query.
    _progressTracker->UpdateAllProgress(*_dailyQuestData);
    SaveDailyQuestData();
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        const auto* row = GetQuestArrayForSlot(slot);
        if (row == nullptr) continue;
        // Counts quests that are completed but whose gift is not yet claimed, the ones that still
        // have something to give.
        count += static_cast<std::int32_t>(
            std::count_if(row->begin(), row->end(), [](const auto& q) { return q != nullptr && q->Completed() && !q->GiftClaimed(); }));
    }
    return count;
}

std::int32_t DailyQuestService::CurrentCompletedQuestCount() const {
    // Returns early when no quest has been completed in total. Unlike GetUpdatedQuestCount, the
    // count below includes quests whose gift is already claimed.
    if (!RemoteConfigActive() || _dailyQuestData == nullptr || _dailyQuestData->TotalCompletedQuestCount == 0) return 0;
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        const auto* row = GetQuestArrayForSlot(slot);
        if (row == nullptr) continue;
        count += static_cast<std::int32_t>(std::count_if(row->begin(), row->end(), [](const auto& q) { return q != nullptr && q->Completed(); }));
    }
    return count;
}

// The one place that maps a slot to its row: 0 is levels, 1 is words of given lengths, 2 is words
// of any length. The pointer leads into the record, so it must not be kept across a new deal or a
// cloud load.
DailyQuestRow* DailyQuestService::GetQuestArrayForSlot(std::int32_t slotIndex) const {
    if (_dailyQuestData == nullptr) return nullptr;
    auto& data = *_dailyQuestData;
    std::optional<DailyQuestRow>* row = nullptr;
    switch (slotIndex) {
        case 0: row = &data.LevelCompleteQuests; break;
        case 1: row = &data.FindSpecificLengthWordQuests; break;
        case 2: row = &data.FindWordQuests; break;
        default: return nullptr;
    }
    return row->has_value() ? &**row : nullptr;
}

bool DailyQuestService::IsRowExhausted(std::int32_t slotIndex) const {
    const auto* row = GetQuestArrayForSlot(slotIndex);
    if (row == nullptr) return false;
    // A row is exhausted when the gift of every quest in it is claimed. An empty row counts as
    // exhausted, since all_of is true on an empty range, while a missing row or a null quest gives
    // false.
    return std::all_of(row->begin(), row->end(), [](const auto& q) { return q != nullptr && q->GiftClaimed(); });
}

std::int32_t DailyQuestService::GetTotalPossibleTokens() const {
    std::int32_t total = 0;
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        const auto* row = GetQuestArrayForSlot(slot);
        if (row == nullptr) continue;
        // Adds up the tokens of the dealt quests whatever their state, so completed and claimed
        // ones are included.
        for (const auto& quest : *row) total += quest != nullptr ? quest->Tokens() : 0;
    }
    return total;
}

bool DailyQuestService::UseAlternativeRewards() const { return _miniGameService != nullptr && _miniGameService->IsMinigameActive(); }

// Deals one row again and zeroes the counter that feeds it, leaving the other rows and their
// counters untouched. If the old counter stayed, the new quests would start with the progress of
// the old ones.
DailyQuestProgressData DailyQuestService::ResetQuestRow(std::int32_t slotIndex) {
    if (_dailyQuestData != nullptr) {
        auto& data = *_dailyQuestData;
        const auto& parameters = *_dailyQuestParameters;
        if (!data.Progress.has_value()) data.Progress.emplace();
        auto deal = [this](std::optional<DailyQuestRow>& row, const std::vector<DailyQuestType>& config) {
            row = DailyQuestRow(config.size());
            for (std::size_t j = 0; j < config.size(); ++j) (*row)[j] = NewQuest({config[j].Count, config[j].Rewards, config[j].Tokens});
        };
        if (slotIndex == 2) {
            deal(data.FindWordQuests, parameters.bottomQuestRow);
            data.Progress->WordCount = 0;
        } else if (slotIndex == 1) {
            // The middle row is chosen by the player's present level, so after a level-up the
            // refreshed row may ask for other lengths than the one it replaces.
            ResetTimeQuestProgress();
            // This row has one counter for each quest length, where the other two rows have a
            // single counter each.
            data.Progress->FoundSpecificLengthWords = std::vector<std::int32_t>(DailyQuestConstants::QUESTS_PER_ROW, 0);
        } else if (slotIndex == 0) {
            deal(data.LevelCompleteQuests, parameters.topQuestRow);
            data.Progress->LevelCount = 0;
        }
        SaveDailyQuestData();
    }
    // Falls back to default data when the slot is unknown or its row is missing or empty.
    return GetCurrentQuestProgressData(slotIndex).value_or(DailyQuestProgressData{});
}

// ---- the popup's model ----

std::int32_t DailyQuestService::DetermineDescriptionType() const {
    // The cases are tested in order: 3 while the popup has not been seen, then 0 without any
    // progress, then 2 when no quest is left to complete, and 1 for the rest.
    if (_dailyQuestData == nullptr || !_dailyQuestData->DailyPopupSeen) return 3;
    if (!_dailyQuestData->HasAnyProgressMade()) return 0;
    return GetUncompletedQuestCount() == 0 ? 2 : 1;
}

std::int32_t DailyQuestService::GetUncompletedQuestCount() const {
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        const auto* row = GetQuestArrayForSlot(slot);
        if (row == nullptr) continue;
        count += static_cast<std::int32_t>(std::count_if(row->begin(), row->end(), [](const auto& q) { return q != nullptr && !q->Completed(); }));
    }
    return count;
}

// Picks the quest a row opens with and the index after which BuildQuestProgress goes on. The index
// is the position of the quest only if that quest is completed; otherwise it is the last position,
// meaning nothing follows.
std::pair<std::shared_ptr<DailyQuest>, std::int32_t> DailyQuestService::GetInitialQuest(const DailyQuestRow& row) const {
    if (row.empty()) return {nullptr, -1};
    const auto last = static_cast<std::int32_t>(row.size()) - 1;
    for (std::int32_t i = 0; i <= last; ++i) {
        const auto& quest = row[static_cast<std::size_t>(i)];
        if (quest == nullptr || quest->GiftClaimed()) continue;
        // Take three quests with the first claimed. If the second is completed, the result is that
        // quest with index 1 and the third one follows. If it is still open, the result is the
        // same quest with index 2 and nothing follows.
        return {quest, quest->Completed() ? i : last};
    }
    // With every gift claimed the row shows its last quest.
    return {row.back(), last};
}

std::vector<std::int32_t> DailyQuestService::DisplayedWordLengths() {
    // The lengths the middle row counts; the level's own lengths for a record that has none.
    if (_dailyQuestData != nullptr && _dailyQuestData->WordLenghtTargets.has_value() && !_dailyQuestData->WordLenghtTargets->empty()) {
        return *_dailyQuestData->WordLenghtTargets;
    }
    // The lengths are chosen on demand, which also updates the stored index.
    if (_specificWordLengths.empty()) SetWordLengthTargetParameters(LevelNumber());
    return _specificWordLengths;
}

std::int32_t DailyQuestService::GetWordLengthText() {
    const auto lengths = DisplayedWordLengths();
    if (lengths.empty()) return 0;
    const auto* row = GetQuestArrayForSlot(1);
    // A row with more quests than lengths uses the last length for the surplus; with lengths 4 and
    // 5, the third quest gets 5.
    auto lengthAt = [&lengths](std::size_t i) { return lengths[std::min(i, lengths.size() - 1)]; };
    if (row != nullptr) {
        for (std::size_t i = 0; i < row->size(); ++i) {
            // A completed quest that still has its gift comes before an open one, since the popup
            // shows it first. With lengths 4, 5 and 6, the first quest claimed and the second
            // open, the second loop returns 5.
            if ((*row)[i] != nullptr && (*row)[i]->Completed() && !(*row)[i]->GiftClaimed()) return lengthAt(i);
        }
        for (std::size_t i = 0; i < row->size(); ++i) {
            if ((*row)[i] != nullptr && !(*row)[i]->Completed()) return lengthAt(i);
        }
    }
    return lengths.back();
}

std::string DailyQuestService::DescriptionText(std::int32_t slot, const DailyQuest& quest, std::int32_t index) {
    const std::string text = SoviLocalization::GetText(ROW_TEXT_KEYS[slot]);
    if (slot != 1) return ReplaceAt(text, std::to_string(quest.TargetProgress()));
    // A negative index asks for the length the row is currently working on. It is passed for the
    // opening quest, whose index from GetInitialQuest may not be its real position.
    if (index < 0) return ReplaceAt(text, std::to_string(GetWordLengthText()));
    const auto lengths = DisplayedWordLengths();
    const std::int32_t length = lengths.empty() ? 0 : lengths[std::min(static_cast<std::size_t>(index), lengths.size() - 1)];
    return ReplaceAt(text, std::to_string(length));
}

// Fills in what both the opening quest and the following ones need. PreviousProgress and
// WillAnimate are left to the callers, as they depend on where the quest stands in the popup.
DailyQuestProgressData DailyQuestService::RowData(std::int32_t slot, const DailyQuest& quest, std::int32_t index) {
    DailyQuestProgressData data;
    data.DescriptionText = DescriptionText(slot, quest, index);
    data.Progress = quest.CurrentProgress();
    data.MaxProgress = quest.TargetProgress();
    data.Tokens = quest.Tokens();
    // The choice between normal and alternative rewards is made at display time, so the same quest
    // can show other rewards once a minigame starts or ends.
    const auto rewards = quest.GetEffectiveRewards(UseAlternativeRewards());
    // A quest dealt without rewards shows as a hint quest with nothing to give.
    data.RewardType = rewards.empty() ? ItemType::Hint : static_cast<ItemType>(rewards.front().Type);
    for (const auto& reward : rewards) {
        data.Rewards.push_back({static_cast<ItemType>(reward.Type),
                                _rewardProcessor != nullptr ? _rewardProcessor->GetRewardString(reward.Amount, reward.Type)
                                                            : std::to_string(reward.Amount)});
    }
    return data;
}

std::pair<std::array<DailyQuestProgressData, 3>, std::array<std::int32_t, 3>> DailyQuestService::GetInitialQuestData() {
    std::array<DailyQuestProgressData, 3> data{};
    // A slot left at -1 has no row or an empty one, and BuildQuestProgress skips it.
    std::array<std::int32_t, 3> indices{-1, -1, -1};
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        const auto* row = GetQuestArrayForSlot(slot);
        if (row == nullptr) continue;
        const auto [quest, index] = GetInitialQuest(*row);
        indices[static_cast<std::size_t>(slot)] = index;
        if (quest == nullptr) continue;
        // The middle row's text of the initial quest follows the row's active length.
        auto entry = RowData(slot, *quest, slot == 1 ? -1 : index);
        const bool isLast = quest == row->back();
        // True for the last quest of a row that is completed and still holds its gift. Earlier
        // completed quests are followed by another one, listed by BuildQuestProgress.
        entry.WillAnimate = isLast && quest->Completed() && !quest->GiftClaimed();
        entry.PreviousProgress = _isMigrationAnimationPending ? 0 : quest->PreviousProgress();
        data[static_cast<std::size_t>(slot)] = std::move(entry);
    }
    return {data, indices};
}

std::array<std::vector<DailyQuestProgressData>, 3> DailyQuestService::BuildQuestProgress(const std::array<std::int32_t, 3>& initialIndices) {
    std::array<std::vector<DailyQuestProgressData>, 3> lists;
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        const auto* row = GetQuestArrayForSlot(slot);
        const std::int32_t initial = initialIndices[static_cast<std::size_t>(slot)];
        // The size is cast to a signed type before 1 is subtracted; with an unsigned size an empty
        // row would wrap around to a huge number instead of giving -1.
        if (row == nullptr || initial < 0 || initial >= static_cast<std::int32_t>(row->size()) - 1) continue;
        for (std::size_t i = static_cast<std::size_t>(initial) + 1; i < row->size(); ++i) {
            const auto& quest = (*row)[i];
            if (quest == nullptr) continue;
            lists[static_cast<std::size_t>(slot)].push_back(RowData(slot, *quest, static_cast<std::int32_t>(i)));
            // The list ends with the first open quest. From an opening index of 0, with quest 1
            // completed and quest 2 open, it holds quests 1 and 2 and leaves out quest 3.
            if (!quest->Completed()) break;
        }
    }
    return lists;
}

std::optional<DailyQuestProgressData> DailyQuestService::GetCurrentQuestProgressData(std::int32_t slotIndex) {
    const auto* row = GetQuestArrayForSlot(slotIndex);
    if (row == nullptr) return std::nullopt;
    const auto [quest, index] = GetInitialQuest(*row);
    if (quest == nullptr) return std::nullopt;
    auto data = RowData(slotIndex, *quest, slotIndex == 1 ? -1 : index);
    // Previous and current progress are equal, so a row filled from this data has no difference to
    // count up.
    data.PreviousProgress = quest->CurrentProgress();
    return data;
}

void DailyQuestService::ProcessRewards(std::int32_t scene) {
    if (_rewardProcessor == nullptr || _dailyQuestData == nullptr) return;
    auto processed = _rewardProcessor->ProcessAllRewards(*_dailyQuestData, scene);
    // Visual counter updates are held back until OnPopupClosed sends them, while the change events
    // below go out at once.
    for (auto& update : processed.VisualUpdates) _consumableItemVisuallyUpdateEvents.push_back(std::move(update));
    for (const auto& entry : processed.ConsumableChanges) {
        // This service follows the same event, so OnConsumableItemChanged runs for these entries
        // too and picks up koi tokens that are in the inventory.
        const ConsumableItemChangedEvent questItemChange = entry;
        ::SendEvent(this, questItemChange);
    }
    // Saved before the completion event is sent, so its listeners run when the payout is already
    // on record.
    SaveDailyQuestData();
    if (!processed.CompletedQuestIds.empty()) {
        DailyQuestCompletedEvent completed;
        completed.CompletedQuests = processed.CompletedQuestIds;
        ::SendEvent(this, completed);
    }
}

DailyQuestStatusModel DailyQuestService::GetStatusModel(std::int32_t scene) {
    // Records are repaired and a new day is dealt before anything is read, so the popup does not
    // open on yesterday's quests.
    ValidateDataIntegrity(true);
    DataControl();
    DailyQuestStatusModel model;
    if (_dailyQuestData == nullptr) return model;
    _progressTracker->UpdateAllProgress(*_dailyQuestData);
    // Read before DailyPopupSeen is set on the next line; the other way round, the text for a
    // first visit would not be shown.
    model.descriptionType = DetermineDescriptionType();
    _dailyQuestData->DailyPopupSeen = true;
    SaveDailyQuestData();
    auto [initial, indices] = GetInitialQuestData();
    model.initialQuests = std::move(initial);
    model.quests = BuildQuestProgress(indices);
    model.completedQuestCount = _dailyQuestData->CompletedQuestCount;
    model.remainingQuestCount = GetUncompletedQuestCount();
    // Rewards are processed after the rows and counts have been copied into the model, so the
    // popup can play the completion of quests from their state before the payout.
    ProcessRewards(scene);
    // The callback holds a plain pointer to this service, so the service has to outlive the popup
    // that uses the model.
    model.OnClose = [this] { OnPopupClosed(); };
    model.HasIntroSeen = _fishCollectionData != nullptr && _fishCollectionData->HasIntroSeen;
    return model;
}

void DailyQuestService::OnPopupClosed() {
    // The list is moved out before sending, so a listener that leads to new entries does not
    // change the list being walked, and no update is sent twice.
    auto updates = std::move(_consumableItemVisuallyUpdateEvents);
    _consumableItemVisuallyUpdateEvents.clear();
    for (const auto& entry : updates) {
        const UpdateConsumableItemVisuallyEvent questCounterUpdate = entry;
        ::SendEvent(this, questCounterUpdate);
    }
    // Lifts the hold that OnFishCollected put on the collection; CheckUpcomingFishData can then
    // choose the next koi.
    _hasImpendingKoiClaim = false;
}

void DailyQuestService::UnlockDailyQuest() {
    if (_fishCollectionData == nullptr) return;
    // In this state CheckUpcomingFishData returns early, so no koi becomes current until the state
    // moves on.
    _fishCollectionData->SetState(DailyQuestServiceState::Unlocked);
    _fishCollectionData->UnlockDate = DateExtension::Today();
    SaveDailyQuestData();
}

void DailyQuestService::HandleState() {
    // The records are passed on each call, so the manager works on the present ones even after a
    // cloud load has replaced them.
    if (_stateManager != nullptr) _stateManager->HandleCurrentState(_fishCollectionData.get(), _dailyQuestData.get());
}

void DailyQuestService::LogSegmentationDebugInfo() const {
    const auto current = _fishCollectionData != nullptr ? _fishCollectionData->CurrentFishRuntimeData : nullptr;
    if (current == nullptr) {
        Lanmere::Corvane::Core::Log::Info(DAILY_QUEST_TAG, "[DailyQuest] No current fish data available");
        return;
    }
    Lanmere::Corvane::Core::Log::Info(DAILY_QUEST_TAG, "[DailyQuest] Fish ID: " + std::to_string(current->fishId) + ", Progress: " +
                                                   std::to_string(current->currentProgress) + "/" + std::to_string(current->requiredProgress));
}

// ---- koi progress ----

void DailyQuestService::OnQuestCompleted(std::int32_t tokens) {
    std::int32_t amount = 0;
    if (_playerInventory != nullptr) {
        // Tokens pass through the inventory and the whole balance is taken out again, so leftovers
        // go to the koi too: with 3 left over and 5 earned, 8 are processed and the balance ends
        // at 0. Without an inventory the amount stays 0.
        _playerInventory->Add<KoiTokenItem>(tokens, "daily_quest_completed");
        amount = _playerInventory->Get<KoiTokenItem>();
        _playerInventory->Add<KoiTokenItem>(-amount, "koi_progress");
    }
    ProcessKoiTokens(amount);
    ConsumableItemChangedEvent changed;
    changed.Screen = DAILY_QUEST_SCREEN;
    changed.Item = "KoiToken";
    changed.Reason = ConsumableSource::DailyQuest;
    // Reports the spending, from the full amount down to 0. By now the balance is empty, so when
    // the event reaches OnConsumableItemChanged it finds nothing to spend and the tokens are not
    // counted twice.
    changed.InitialValue = amount;
    changed.Final = 0;
    changed.ReasonId = "quest_completed";
    changed.DisableLogging = false;
    ::SendEvent(this, changed);
    if (_achievementController != nullptr) _achievementController->TrackDailyQuestCompletion();
}

void DailyQuestService::OnConsumableItemChanged(const ConsumableItemChangedEvent& changed) {
    // Handles koi tokens that enter the inventory from elsewhere than a completed quest, such as a
    // processed reward.
    if (changed.Item != "KoiToken" || _playerInventory == nullptr) return;
    const std::int32_t amount = _playerInventory->Get<KoiTokenItem>();
    if (amount <= 0) return;
    // Emptied before processing, so a further event sent meanwhile sees a balance of 0 and returns
    // above.
    _playerInventory->Add<KoiTokenItem>(-amount, "koi_progress");
    ProcessKoiTokens(amount);
}

void DailyQuestService::ProcessKoiTokens(std::int32_t tokens) {
    if (_fishCollectionData == nullptr) return;
    auto& fish = *_fishCollectionData;
    fish.OnQuestCompleted(tokens);
    // Held in a local variable, because OnFishCollected at the end may change which koi is
    // current. The analytics call and the test below have to speak of the koi that received the
    // tokens.
    const auto current = fish.CurrentFishRuntimeData;
    if (current == nullptr) return;
    if (_analyticsEventDispatcher != nullptr) {
        _analyticsEventDispatcher->OnKoiProgressMade(current->fishId, current->currentProgress, current->requiredProgress,
                                                     fish.SelectedFishIds.value_or(std::vector<std::int32_t>{}), fish.CollectedCount(),
                                                     -1, -1, -1);
    }
    // The isOngoing test keeps a koi that is full and already collected from being collected a
    // second time by later tokens.
    if (current->currentProgress >= current->requiredProgress && current->isOngoing) OnFishCollected();
}

void DailyQuestService::OnFishCollected() {
    if (_fishCollectionData == nullptr) return;
    // Raised before the manager is called. The callback runs CheckUpcomingFishData, which stops at
    // this flag, so the finished koi stays current until its claim has been shown.
    _hasImpendingKoiClaim = true;
    _fishManager->OnFishCollected(*_fishCollectionData, [this] {
        CheckUpcomingFishData();
        SaveDailyQuestData();
    });
}

void DailyQuestService::CheckUpcomingFishData() {
    if (_fishCollectionData == nullptr) return;
    auto& fish = *_fishCollectionData;
    const auto state = fish.GetState();
    // No next koi is chosen before the feature is past its unlocked state or while a collected koi
    // waits for its claim.
    if (state == DailyQuestServiceState::Locked || state == DailyQuestServiceState::Unlocked || _hasImpendingKoiClaim) return;
    if (fish.HasOngoingCurrent()) return;
    // Finding no further koi ends the collection. Neither this nor a newly chosen koi is saved
    // here; that is left to the caller or to the next save.
    if (!_fishManager->TrySetNextFish(fish, KoiRequiredProgress())) {
        fish.SetState(DailyQuestServiceState::AllCompleted);
        return;
    }
    // A koi redeemed before it became current keeps its fill and is collected at once.
    auto& current = *fish.CurrentFishRuntimeData;
    // OnFishCollected raises the claim flag first, so the nested check returns at once. Several
    // koi redeemed in advance are therefore collected one claim at a time.
    if (current.currentProgress >= current.requiredProgress) OnFishCollected();
}

void DailyQuestService::OnKoiClaimCompleted() {
    if (_fishCollectionData == nullptr) return;
    const auto current = _fishCollectionData->CurrentFishRuntimeData;
    if (current != nullptr && current->isOngoing && current->currentProgress >= current->requiredProgress) {
        // Calls the manager directly instead of OnFishCollected, so the claim flag is not raised
        // again for a koi whose claim has just ended.
        _fishManager->OnFishCollected(*_fishCollectionData, [this] {
            CheckUpcomingFishData();
            SaveDailyQuestData();
        });
        return;
    }
    CheckUpcomingFishData();
    SaveDailyQuestData();
}

bool DailyQuestService::IntroPending() const {
    if (_fishCollectionData == nullptr) return false;
    const auto state = _fishCollectionData->GetState();
    // The intro is due in two states, if it has not been seen and no claim is waiting; a claim
    // comes first.
    return !_fishCollectionData->HasIntroSeen &&
           (state == DailyQuestServiceState::Introduction || state == DailyQuestServiceState::NonTimedCollection) && !_hasImpendingKoiClaim;
}

bool DailyQuestService::HasPendingNewKoiIntro() const { return IntroPending(); }

bool DailyQuestService::ShouldShowKoiSelectionButton() const {
    return _fishCollectionData != nullptr && _fishCollectionData->CollectedCount() >= 1 && !_hasImpendingKoiClaim;
}

bool DailyQuestService::ShouldPlayKoiCollectionTutorial() const {
    const std::int32_t seen = _playerInventory != nullptr ? _playerInventory->Get<FishCollectionPopoverTutorialItem>() : 0;
    // Meant for the first collected koi: with a second one in the collection the tutorial is no
    // longer offered, even if it was not seen.
    return seen == 0 && _fishCollectionData != nullptr && _fishCollectionData->CollectedCount() == 1 && !_hasImpendingKoiClaim;
}

void DailyQuestService::SetIntroSeen() {
    if (_fishCollectionData == nullptr) return;
    _fishCollectionData->HasIntroSeen = true;
    SaveDailyQuestData();
}

void DailyQuestService::CommitKoiObservedProgress() {
    if (_fishCollectionData == nullptr || _fishCollectionData->CurrentFishRuntimeData == nullptr) return;
    auto& current = *_fishCollectionData->CurrentFishRuntimeData;
    // Counterpart to GetKoiProgressData, which leaves the observed value alone while the intro is
    // pending. Calling this afterwards keeps the same progress from being animated again.
    current.observedProgress = current.currentProgress;
    SaveDailyQuestData();
}

std::int32_t DailyQuestService::GetCurrentFishCollectionIndex() const {
    if (_fishCollectionData == nullptr) return 0;
    std::int32_t index = _fishCollectionData->CollectedCount();
    const auto& current = _fishCollectionData->CurrentFishRuntimeData;
    // A koi that is no longer ongoing is already part of the collected count. With 3 collected and
    // a fourth ongoing the index is 3; with the third just finished and still current it is 2.
    if (current != nullptr && !current->isOngoing) index -= 1;
    return std::max(0, index);
}

std::optional<DailyQuestKoiProgressData> DailyQuestService::GetKoiProgressData() {
    if (_fishCollectionData == nullptr || _fishCollectionData->CurrentFishRuntimeData == nullptr) return std::nullopt;
    auto& current = *_fishCollectionData->CurrentFishRuntimeData;
    DailyQuestKoiProgressData data;
    data.UnclaimedPassedSteps = GetUnclaimedPassedGiftBoxSteps();
    // The bar starts from the progress last shown to the player, not from that of the last change,
    // so tokens earned over several games move it in one go.
    data.PreviousProgress = _isMigrationAnimationPending ? 0 : current.observedProgress;
    data.Progress = current.currentProgress;
    data.MaxProgress = current.requiredProgress;
    data.WillAnimate = data.PreviousProgress != data.Progress;
    data.GiftBoxPositions = GetGiftBoxPositions();
    data.ClaimedGiftBoxSteps = GetCurrentFishClaimedGiftBoxSteps();
    data.GiftBoxRewards = GetGiftBoxRewards();
    data.CoinEconomyMultiplier = _rewardProcessor != nullptr ? _rewardProcessor->GetCoinEconomyMultiplier() : 1.0f;
    // Written after PreviousProgress was read, so the next call has no difference to animate.
    // While the intro is pending the old value is kept and the movement can still be shown later.
    if (!IntroPending()) current.observedProgress = current.currentProgress;
    SaveDailyQuestData();
    return data;
}

// ---- gift boxes ----

std::int32_t DailyQuestService::GetGiftBoxCountForCurrentFish() const {
    if (_fishCollectionData == nullptr || _fishCollectionData->CurrentFishRuntimeData == nullptr) return 0;
    const auto& counts = _dailyQuestParameters->giftBoxCounts;
    // No counts configured: no gift boxes.
    if (counts.empty()) return 0;
    // Koi beyond the configured list use its last count: with counts 2 and 3, the fifth koi gets 3
    // boxes.
    const auto index = std::min(static_cast<std::size_t>(GetCurrentFishCollectionIndex()), counts.size() - 1);
    return counts[index];
}

std::vector<float> DailyQuestService::GetGiftBoxPositions() const {
    const std::int32_t count = GetGiftBoxCountForCurrentFish();
    std::vector<float> positions;
    // Boxes split the bar into equal parts and do not sit on its ends: 3 boxes stand at 0.25, 0.5
    // and 0.75.
    for (std::int32_t i = 0; i < count; ++i) positions.push_back(static_cast<float>(i + 1) / static_cast<float>(count + 1));
    return positions;
}

std::int32_t DailyQuestService::GiftBoxThreshold(std::int32_t stepIndex, std::int32_t count, std::int32_t maxProgress) {
    // The same formula as in GetGiftBoxPositions, so a box opens where it is drawn. Change both
    // together.
    const float position = static_cast<float>(stepIndex + 1) / static_cast<float>(count + 1);
    const float product = position * static_cast<float>(maxProgress);
    // In the default rounding mode halves go to the even number: one box on a bar of 5 gives 2.5
    // and a threshold of 2, on a bar of 7 it gives 3.5 and a threshold of 4.
    return static_cast<std::int32_t>(std::nearbyint(product));
}

std::vector<bool> DailyQuestService::GetCurrentFishClaimedGiftBoxSteps() {
    if (_fishCollectionData == nullptr || _fishCollectionData->CurrentFishRuntimeData == nullptr) return {};
    auto& steps = _fishCollectionData->CurrentFishRuntimeData->claimedGiftBoxSteps;
    const auto count = static_cast<std::size_t>(std::max(0, GetGiftBoxCountForCurrentFish()));
    // Creates or resizes the list in the record itself, so the method is more than a getter. When
    // the number of boxes changes, the earlier claims of this koi are dropped, as the steps no
    // longer mean the same positions.
    if (!steps.has_value() || steps->size() != count) steps = std::vector<bool>(count, false);
    return *steps;
}

std::vector<std::vector<QuestRewardConfig>> DailyQuestService::GetGiftBoxRewards() const {
    const std::int32_t count = GetGiftBoxCountForCurrentFish();
    std::vector<std::vector<QuestRewardConfig>> rewards;
    const auto& boxes = _dailyQuestParameters->giftBoxes;
    // Can return fewer entries than there are positions when fewer boxes are configured.
    for (std::size_t i = 0; i < std::min(static_cast<std::size_t>(std::max(0, count)), boxes.size()); ++i) rewards.push_back(boxes[i].Rewards);
    return rewards;
}

std::vector<std::int32_t> DailyQuestService::GetUnclaimedPassedGiftBoxSteps() const {
    if (_fishCollectionData == nullptr || _fishCollectionData->CurrentFishRuntimeData == nullptr) return {};
    const auto& current = *_fishCollectionData->CurrentFishRuntimeData;
    const std::int32_t count = GetGiftBoxCountForCurrentFish();
    std::vector<std::int32_t> steps;
    for (std::int32_t i = 0; i < count; ++i) {
        // Reads the claims without creating the list; a step the list does not cover counts as
        // unclaimed.
        const bool claimed = current.claimedGiftBoxSteps.has_value() && static_cast<std::size_t>(i) < current.claimedGiftBoxSteps->size() &&
                             (*current.claimedGiftBoxSteps)[static_cast<std::size_t>(i)];
        // With 3 boxes on a bar of 20 the thresholds are 5, 10 and 15, so a progress of 11 yields
        // steps 0 and 1 if neither is claimed.
        if (!claimed && GiftBoxThreshold(i, count, current.requiredProgress) <= current.currentProgress) steps.push_back(i);
    }
    return steps;
}

std::vector<std::int32_t> DailyQuestService::GetNewlyReachedGiftBoxSteps(std::int32_t previousProgress, std::int32_t currentProgress,
                                                                          std::int32_t maxProgress) {
    const std::int32_t count = GetGiftBoxCountForCurrentFish();
    const auto claimed = GetCurrentFishClaimedGiftBoxSteps();
    std::vector<std::int32_t> steps;
    for (std::int32_t i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(i) < claimed.size() && claimed[static_cast<std::size_t>(i)]) continue;
        const std::int32_t threshold = GiftBoxThreshold(i, count, maxProgress);
        // The lower end is excluded and the upper one included, so a box is reported by one
        // movement only. With thresholds 5, 10 and 15, going from 4 to 10 gives steps 0 and 1, and
        // going on from 10 to 14 gives none.
        if (previousProgress < threshold && threshold <= currentProgress) steps.push_back(i);
    }
    return steps;
}

std::vector<std::pair<ItemType, std::int32_t>> DailyQuestService::MergeGiftBoxRewards(const std::vector<std::int32_t>& stepIndices) const {
    std::vector<std::pair<ItemType, std::int32_t>> merged;
    const auto& boxes = _dailyQuestParameters->giftBoxes;
    for (const std::int32_t step : stepIndices) {
        // Steps without a configured box are passed over and add nothing.
        if (step < 0 || static_cast<std::size_t>(step) >= boxes.size()) continue;
        for (const auto& reward : boxes[static_cast<std::size_t>(step)].Rewards) {
            const auto type = static_cast<ItemType>(reward.Type);
            // Amounts of the same kind are added up in the order the kinds first appear: 10 coins
            // in one box and 20 in another become one entry of 30.
            const auto found = std::find_if(merged.begin(), merged.end(), [type](const auto& entry) { return entry.first == type; });
            if (found != merged.end()) found->second += reward.Amount;
            else merged.emplace_back(type, reward.Amount);
        }
    }
    return merged;
}

void DailyQuestService::MarkGiftBoxStepsClaimed(const std::vector<std::int32_t>& stepIndices) {
    if (_fishCollectionData == nullptr || _fishCollectionData->CurrentFishRuntimeData == nullptr) return;
    auto& steps = _fishCollectionData->CurrentFishRuntimeData->claimedGiftBoxSteps;
    // Makes sure the optional has a value, since the loop dereferences it. The reference taken
    // above sees the new list because both refer to the same member.
    if (!steps.has_value()) GetCurrentFishClaimedGiftBoxSteps();
    for (const std::int32_t step : stepIndices) {
        if (step >= 0 && static_cast<std::size_t>(step) < steps->size()) (*steps)[static_cast<std::size_t>(step)] = true;
    }
    SaveDailyQuestData();
}

void DailyQuestService::OpenGiftBoxClaimPopup(const std::vector<std::int32_t>& stepIndices,
                                              const std::function<void(const std::vector<std::int32_t>&)>& onClaimComplete) {
    auto merged = MergeGiftBoxRewards(stepIndices);
    if (merged.empty()) {
        // With nothing to show there is no popup to close, so the continuation runs right away and
        // the caller is not left waiting.
        if (onClaimComplete) onClaimComplete(stepIndices);
        return;
    }
    // Granted first, claimed after: a kind the inventory does not take is left out with a log and
    // the rest is still granted.
    std::vector<std::pair<ItemType, std::int32_t>> granted;
    for (auto [type, amount] : merged) {
        // The multiplier is applied to a copy of the merged amount, and the same figure is granted
        // and shown in the popup.
        if (type == ItemType::Coin && _rewardProcessor != nullptr) amount = _rewardProcessor->GetCoinMultipliedAmount(amount);
        try {
            if (_playerInventory != nullptr) _playerInventory->AddByItemType(type, amount, "GiftBox");
        } catch (const ItemTypeOutOfRangeError& error) {
            WarnQuest("[DailyQuest] A gift box holds a reward of type " + std::to_string(error.ActualValue()) + " that cannot be granted; skipped");
            continue;
        }
        granted.emplace_back(type, amount);
    }
    MarkGiftBoxStepsClaimed(stepIndices);
    GiftBoxClaimPopupOpenEvent open;
    open.ItemList = std::move(granted);
    // Copied because the caller's vector may be gone by the time the popup closes.
    const auto steps = stepIndices;
    if (onClaimComplete) open.OnClose = [onClaimComplete, steps] { onClaimComplete(steps); };
    // The upper bound is exclusive, so the draw is 0 or 1 and each title has the same chance.
    open.TitleTextKey = Platform::Engine::Random::Range(0, 2) == 0 ? "HintRewardedClaimTitle1" : "HintRewardedClaimTitle2";
    open.ConsumableSource = ConsumableSource::DailyQuest;
    open.ClaimReasonId = "GiftBox";
    open.Screen = DAILY_QUEST_SCREEN;
    open.HasFade = true;
    open.FadeColor = Platform::Engine::Color{3.0f / 255.0f, 61.0f / 255.0f, 67.0f / 255.0f, 0.9f};
    open.FadePanelColor = Platform::Engine::Color{0, 0, 0, 0};
    open.FadeGame = false;
    open.OnTop = true;
    open.Order = 110;
    open.IsAfterIntro = false;
    // Both callbacks share the blocker, which keeps its address alive and unique between opening
    // and closing. That address is what OnSubPopupClosed looks for.
    auto blocker = std::make_shared<SubPopupBlocker>();
    open.OnPopupOpened = [this, blocker] { OnSubPopupOpened(blocker.get()); };
    open.OnPopupClosed = [this, blocker] { OnSubPopupClosed(blocker.get()); };
    ::SendEvent(this, open);
}

// ---- the pond ----

bool DailyQuestService::HasUnseenKoi() const { return _fishCollectionData != nullptr && _fishManager->HasUnseenKoi(*_fishCollectionData); }

void DailyQuestService::MarkAllKoiAsSeen() {
    if (_fishCollectionData == nullptr) return;
    _fishManager->MarkAllKoiAsSeen(*_fishCollectionData);
    SaveDailyQuestData();
}

std::int32_t DailyQuestService::SetFishSelection(std::int32_t replacedFishIndex, std::int32_t selectedFishId) {
    if (_fishCollectionData == nullptr) return 1;
    const std::int32_t result = _fishManager->SetFishSelection(*_fishCollectionData, replacedFishIndex, selectedFishId);
    // Saved whatever the result, since the result code is passed through without being interpreted
    // here.
    SaveDailyQuestData();
    return result;
}

void DailyQuestService::UpdatePondPointsOnSelection(std::int32_t selectedFishId) {
    if (_fishCollectionData == nullptr) return;
    _fishManager->UpdatePondPointsOnSelection(*_fishCollectionData, selectedFishId);
    SaveDailyQuestData();
}

std::pair<std::int32_t, std::int32_t> DailyQuestService::RotatePondKoi() {
    // Unlike the selection methods above, the rotation is not saved here. Without a collection
    // both ids come back as -1.
    return _fishCollectionData != nullptr ? _fishManager->RotatePondKoi(*_fishCollectionData) : std::pair{-1, -1};
}

std::pair<std::int32_t, std::int32_t> DailyQuestService::RotatePondKoi(std::int32_t exitingFishId) {
    return _fishCollectionData != nullptr ? _fishManager->RotatePondKoi(*_fishCollectionData, exitingFishId) : std::pair{-1, -1};
}

FishList DailyQuestService::Catalogue() const {
    // The list is a copy but its entries are the same koi objects, so a change made through an
    // entry reaches the record.
    return _fishCollectionData != nullptr ? _fishCollectionData->FishRuntimeData.value_or(FishList{}) : FishList{};
}

void DailyQuestService::RedeemKoi(std::int32_t koiId) {
    if (_fishCollectionData == nullptr) return;
    auto& fish = *_fishCollectionData;
    if (fish.CollectedFishRuntimeData.has_value()) {
        for (const auto& collected : *fish.CollectedFishRuntimeData) {
            // A koi that is already collected is logged and left as it is, so redeeming it twice
            // has no effect.
            if (collected != nullptr && collected->fishId == koiId) {
                WarnQuest("[DailyQuest] Koi with ID " + std::to_string(koiId) + " has already been redeemed.");
                return;
            }
        }
    }
    const auto current = fish.CurrentFishRuntimeData;
    if (current != nullptr && current->fishId == koiId) {
        // Fills the koi but does not collect it. That happens at the next check of a full current
        // koi, for example in OnKoiClaimCompleted or when tokens come in.
        current->currentProgress = current->requiredProgress;
        if (fish.FishRuntimeData.has_value()) {
            for (auto& entry : *fish.FishRuntimeData) {
                // Puts the current object into the catalogue, so both places point to the same koi
                // and MigrateOldData does not take the entry for a stray ongoing one.
                if (entry != nullptr && entry->fishId == koiId) entry = current;
            }
        }
        SaveDailyQuestData();
        return;
    }
    if (!fish.FishRuntimeData.has_value()) return;
    for (auto& entry : *fish.FishRuntimeData) {
        if (entry != nullptr && entry->fishId == koiId) {
            // A koi that is not current yet is just filled; CheckUpcomingFishData collects it once
            // its turn comes. An id that is not in the catalogue changes nothing.
            entry->currentProgress = entry->requiredProgress;
            SaveDailyQuestData();
            return;
        }
    }
}

}  // namespace Game
