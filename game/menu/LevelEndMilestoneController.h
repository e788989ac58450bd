#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/shell/types/MilestoneType.h"
#include "sdk/core/json/TextMap.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class UserDataTrackingService;

// One milestone series of the remote record: its kind, its reach points (ascending), the step
// after them, and whether it is checked.
struct MilestoneReach {
    MilestoneType milestoneType = MilestoneType::None;
    std::vector<std::int32_t> milestoneReachPointList;
    std::int32_t defaultStepSize = 0;
    bool milestoneCheckIsOn = false;
};

// The series of the remote record milestone_reach_parameters, in its order, built once.
struct LevelEndConfigData {
    std::vector<MilestoneReach> _milestoneReachList;
};

// The next reach value and the times reached of each kind, by kind name, kept in the SDK's
// persistent data; and, for this process only, the kinds blocked after they were reached.
struct LevelEndRuntimeData {
    Lanmere::Corvane::Tools::TextMap<std::vector<std::int32_t>> _milestonesReachedDictionary;
    std::map<MilestoneType, bool> _milestoneHasAlreadyShowed;

    // The times-reached count of the kind, 0 without an entry.
    std::int32_t GetMilestoneTextIndex(MilestoneType type) const;
};

// The round numbers the player has just passed: levels completed in a row in this process, sets
// completed, levels reached and words found. Asked once per menu opening (HasMilestone); a kind is
// reported when its value has gone beyond its next reach point, and the point is then moved on
// (the next listed point, then multiples of the step). At most one kind is reported per opening, in
// the order consecutive, set, level, word, and the consecutive kind at most once per process. The
// table lives in the persistent data domain "Default" under "LevelEndRuntimeData" as
// {"MilestoneConsecutive":[next,times],…}; a table an older version left in the text file of that
// name is moved there first. Past the list, a step of 0 or less gives no further point. App-wide;
// main thread only.
class LevelEndMilestoneController final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* LEVEL_END_RUNTIME_DATA_KEY = "LevelEndRuntimeData";
    static constexpr const char* LEVEL_END_RUNTIME_DATA_DOMAIN = "Default";
    static constexpr std::int32_t MILESTONE_HEADER_TEXT_COUNT = 5;
    static constexpr const char* MILESTONE_HEADER_BASE_TEXT = "MilestoneFeedbackText";
    static constexpr const char* LOG_TAG = "Milestone";

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override {}

    bool HasMilestone(std::string& milestoneTextKey, std::string& milestoneHeaderTextKey, std::int32_t& milestonePassedValue,
                      MilestoneType& type);
    bool IsMilestoneCheckActive(MilestoneType type) const;
    bool CheckMilestoneReached(MilestoneType type, std::int32_t value, std::int32_t& passedValue);

    // The next reach value after v (v + 1 without a series of the kind).
    std::int32_t NextReachValue(MilestoneType type, std::int32_t value) const;

    const LevelEndRuntimeData& RuntimeData() const { return _runtimeData; }
    const LevelEndConfigData& ConfigData() const { return _configData; }

private:
    bool Load();
    void Save();
    std::int32_t ValueOf(MilestoneType type) const;

    UserDataTrackingService* _userDataTrackingService = nullptr;
    LevelEndConfigData _configData;
    bool _configBuilt = false;
    LevelEndRuntimeData _runtimeData;
};

// A class with no behaviour.
class MainMenuMilestoneController final {};

}  // namespace Game
