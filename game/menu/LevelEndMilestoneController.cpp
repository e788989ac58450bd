/*
 * Tracks how far the player's level, set, word and session counts have come and tells the menu
 * when one of them passes its next milestone. Initialize builds the config once, then loads a
 * saved table holding, per kind, the next value to pass and how often that kind has been reported;
 * an empty table is seeded from the current counts. HasMilestone compares the live counts with
 * that table, reports at most one kind per call, moves that kind's entry on and saves it.
 * Initialize has to run first, because without config entries no kind counts as active.
 */
#include "game/menu/LevelEndMilestoneController.h"

#include <exception>
#include <limits>
#include <string_view>

#include "framework/injection/Injector.h"
#include "game/shell/parameters/MilestoneReachParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/storage/LegacyTextFiles.h"
#include "game/telemetry/UserDataTrackingService.h"
#include "platform/engine/Random.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

using Lanmere::Corvane::Core::PersistentData;
using Table = Lanmere::Corvane::Tools::TextMap<std::vector<std::int32_t>>;

// The kinds checked at each menu opening, in the order they are tried.
constexpr MilestoneType CHECK_ORDER[] = {MilestoneType::MilestoneConsecutive, MilestoneType::MilestoneSet,
                                         MilestoneType::MilestoneLevel, MilestoneType::MilestoneWord};

// The first entry of a type wins, and the pointer refers into the config's list, so it must not be
// kept across a change of that list.
const MilestoneReach* FindReach(const LevelEndConfigData& config, MilestoneType type) {
    for (const auto& reach : config._milestoneReachList) {
        if (reach.milestoneType == type) return &reach;
    }
    return nullptr;
}

// An entry is the pair {next value to pass, times reported}. One of any other length is treated
// like an absent one, so callers can index 0 and 1 without checking.
const std::vector<std::int32_t>* EntryOf(const Table& table, MilestoneType type) {
    const auto found = table.find(MilestoneTypeName(type));
    if (found == table.end()) return nullptr;
    const auto& entry = (*found).second;
    return entry.size() == 2 ? &entry : nullptr;
}

}  // namespace

// The number of times this kind has been reported so far, 0 when it has no usable entry.
std::int32_t LevelEndRuntimeData::GetMilestoneTextIndex(MilestoneType type) const {
    const auto* entry = EntryOf(_milestonesReachedDictionary, type);
    return entry != nullptr ? (*entry)[1] : 0;
}

void LevelEndMilestoneController::Inject(Lanmere::Tandrel::Injector& in) { in(_userDataTrackingService, false); }

void LevelEndMilestoneController::Initialize() {
    // The list is appended to, so a second Initialize without this flag would duplicate each
    // entry.
    if (!_configBuilt) {
        for (const auto& parameters : RemoteConfigController::GetMilestoneConfig()) {
            _configData._milestoneReachList.push_back({static_cast<MilestoneType>(parameters.MilestoneType),
                                                       parameters.milestoneReachPointList, parameters.DefaultStepSize,
                                                       parameters.MilestoneIsOn == 1});
        }
        _configBuilt = true;
    }
    // A non-empty saved table is kept as it is, so progress towards the next point survives a
    // restart.
    if (Load()) return;
    for (MilestoneType type : CHECK_ORDER) {
        const std::string name(MilestoneTypeName(type));
        if (EntryOf(_runtimeData._milestonesReachedDictionary, type) == nullptr) {
            // Seeding from the current count puts the first target beyond what the player already
            // has: with points 10, 50 and 100 and a count of 60, the entry is {100, 0}, and 10 and
            // 50 are not reported afterwards. Kinds that are switched off are seeded too.
            _runtimeData._milestonesReachedDictionary.insert_or_assign(name, std::vector<std::int32_t>{NextReachValue(type, ValueOf(type)), 0});
        }
    }
    Save();
}

// Returns whether the table has entries. Absent or unreadable data gives false, which makes
// Initialize seed a new table and save it.
bool LevelEndMilestoneController::Load() {
    // A table an older version kept in the text file moves into the persistent data first.
    LegacyTextFiles::MigrateLevelEndRuntimeData();
    _runtimeData._milestonesReachedDictionary = Table();
    if (PersistentData::Has(LEVEL_END_RUNTIME_DATA_KEY, LEVEL_END_RUNTIME_DATA_DOMAIN)) {
        const auto text = PersistentData::Get<std::string>(LEVEL_END_RUNTIME_DATA_KEY, std::string(), LEVEL_END_RUNTIME_DATA_DOMAIN);
        try {
            _runtimeData._milestonesReachedDictionary = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<Table>(text);
        } catch (const std::exception&) {
            _runtimeData._milestonesReachedDictionary = Table();  // unreadable: an empty table
        }
    }
    // The shown flags are not part of the saved table; each load clears them, which lets the
    // consecutive milestone be reported again.
    for (int value = 0; value <= 4; ++value) _runtimeData._milestoneHasAlreadyShowed[static_cast<MilestoneType>(value)] = false;
    return _runtimeData._milestonesReachedDictionary.size() > 0;
}

// Overwrites the stored table as a whole.
void LevelEndMilestoneController::Save() {
    PersistentData::Set(LEVEL_END_RUNTIME_DATA_KEY,
                        Lanmere::Corvane::Tools::CorvaneJson::Serialize(_runtimeData._milestonesReachedDictionary),
                        LEVEL_END_RUNTIME_DATA_DOMAIN);
}

std::int32_t LevelEndMilestoneController::ValueOf(MilestoneType type) const {
    // Without the service each count reads as 0, so a stored target of 0 or more is not passed.
    if (_userDataTrackingService == nullptr) return 0;
    switch (type) {
        case MilestoneType::MilestoneConsecutive: return _userDataTrackingService->completedLevelCountInCurrentSession;
        case MilestoneType::MilestoneSet: return _userDataTrackingService->CompletedSetCount();
        case MilestoneType::MilestoneLevel: return _userDataTrackingService->CompletedLevelCount();
        case MilestoneType::MilestoneWord: return _userDataTrackingService->TotalFoundWords();
        default: return 0;
    }
}

// Gives the target that follows value: the first listed point above it, or past the list's end the
// next multiple of the step. The points need to be in ascending order, since the last is taken as
// the highest and the scan stops at the first larger one.
std::int32_t LevelEndMilestoneController::NextReachValue(MilestoneType type, std::int32_t value) const {
    const MilestoneReach* reach = FindReach(_configData, type);
    if (reach == nullptr || reach->milestoneReachPointList.empty()) {
        Lanmere::Corvane::Core::Log::Warning(LOG_TAG, "Milestone config not found for type: " + std::string(MilestoneTypeName(type)));
        return value + 1;
    }
    const auto& points = reach->milestoneReachPointList;
    if (value >= points.back()) {
        // Without a positive step there is no point past the list (a step of 0 would make every
        // later value "reached" at 0, and the remainder is undefined for it).
        const std::int32_t step = reach->defaultStepSize;
        // No count can exceed the largest int32, so this kind is not reported again while that
        // target stands.
        if (step <= 0) return std::numeric_limits<std::int32_t>::max();
        // With a last point of 100 and a step of 50, a value of 120 gives 120 + 50 - 20 = 150, and
        // exactly 100 also gives 150.
        return value + step - (value % step);
    }
    for (std::int32_t point : points) {
        if (point > value) return point;
    }
    return value + 1;
}

// A kind without a config entry counts as switched off.
bool LevelEndMilestoneController::IsMilestoneCheckActive(MilestoneType type) const {
    const MilestoneReach* reach = FindReach(_configData, type);
    return reach != nullptr && reach->milestoneCheckIsOn;
}

// The count must be strictly above the stored target: a target of 50 is not passed at 50 but is at
// 51. On success passedValue receives that old target, otherwise -1. The table itself is left for
// HasMilestone to move on.
bool LevelEndMilestoneController::CheckMilestoneReached(MilestoneType type, std::int32_t value, std::int32_t& passedValue) {
    passedValue = -1;
    const auto blocked = _runtimeData._milestoneHasAlreadyShowed.find(type);
    if (blocked != _runtimeData._milestoneHasAlreadyShowed.end() && blocked->second) return false;
    const auto* entry = EntryOf(_runtimeData._milestonesReachedDictionary, type);
    if (entry == nullptr || (*entry)[0] >= value) return false;
    // Only the consecutive kind blocks itself, so it is reported once until the next Load; the
    // others are held back by their raised target alone.
    _runtimeData._milestoneHasAlreadyShowed[type] = type == MilestoneType::MilestoneConsecutive;
    passedValue = (*entry)[0];
    return true;
}

bool LevelEndMilestoneController::HasMilestone(std::string& milestoneTextKey, std::string& milestoneHeaderTextKey,
                                               std::int32_t& milestonePassedValue, MilestoneType& type) {
    // The first kind that passes ends the search. Later kinds keep their entries untouched and can
    // still be reported by a following call.
    for (MilestoneType kind : CHECK_ORDER) {
        const std::int32_t value = ValueOf(kind);
        std::int32_t passed = -1;
        if (!IsMilestoneCheckActive(kind) || !CheckMilestoneReached(kind, value, passed)) continue;
        milestoneHeaderTextKey = std::string(MILESTONE_HEADER_BASE_TEXT) +
                                 std::to_string(Platform::Engine::Random::Range(0, MILESTONE_HEADER_TEXT_COUNT));
        milestoneTextKey = std::string(MilestoneTypeName(kind));
        const std::int32_t times = _runtimeData.GetMilestoneTextIndex(kind);
        // The new target is computed from the live count, not the old target, so a jump over
        // several points yields one report: with points 50, 100 and 150, a target of 50 and a
        // count of 120, passed is 50 and the entry becomes {150, times + 1}.
        _runtimeData._milestonesReachedDictionary.insert_or_assign(milestoneTextKey,
                                                                   std::vector<std::int32_t>{NextReachValue(kind, value), times + 1});
        // Saving before returning keeps the same point from being reported again after a restart.
        Save();
        milestonePassedValue = passed;
        type = ParseMilestoneType(milestoneTextKey).value_or(MilestoneType::None);
        return true;
    }
    // All outputs are reset so that a caller reusing its variables doesn't see an earlier
    // milestone.
    milestoneTextKey.clear();
    milestoneHeaderTextKey.clear();
    milestonePassedValue = -1;
    type = MilestoneType::None;
    return false;
}

}  // namespace Game
