#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/quest/DailyQuestData.h"

namespace Game {

// One reward line of a claimed quest: amount, the quest's 1-based position in its row and the item
// type code.
struct DailyProcessSingleReward {
    std::int32_t rewardAmount = 0;
    std::int32_t questNumber = 0;
    std::int32_t rewardType = 0;
};

// Turns the completed, unclaimed quests of a row into reward lines (with their ids, the row key
// followed by the 1-based position) and marks them claimed; every quest's previous progress
// becomes its current one.
class QuestRewardLines {
public:
    static std::vector<DailyProcessSingleReward> ProcessReward(DailyQuestRow* quests, const std::string& questTypeKey,
                                                              std::vector<std::string>& completedQuestIDs,
                                                              bool useAlternativeRewards);
};

// The top and bottom rows: quests that follow one running total; quest i completes once the total
// reaches the sum of the targets of quests 0 to i.
class AccumulatingQuestStrategy {
public:
    void UpdateProgress(DailyQuestRow* quests, DailyQuestData& data, std::int32_t progress) const;
    std::vector<DailyProcessSingleReward> ProcessReward(DailyQuestRow* quests, DailyQuestData& data, const std::string& questTypeKey,
                                                        std::vector<std::string>& completedQuestIDs, bool useAlternativeRewards) const;
};

// The middle row: each quest has its own counter, which counts only while the quest is the first
// one not completed; the surplus of a counter is not carried to the next quest.
class SpecificLengthQuestStrategy {
public:
    void UpdateProgress(DailyQuestRow* quests, DailyQuestData& data) const;
    std::vector<DailyProcessSingleReward> ProcessReward(DailyQuestRow* quests, DailyQuestData& data, const std::string& questTypeKey,
                                                        std::vector<std::string>& completedQuestIDs, bool useAlternativeRewards) const;
};

// Counts the day's words and levels into the record's counters during play and, when the progress
// is updated, marks the quests that reached their targets complete (each completion runs the
// record's OnQuestCompleted with the quest's tokens).
class QuestProgressTracker {
public:
    QuestProgressTracker(std::shared_ptr<AccumulatingQuestStrategy> accumulating,
                         std::shared_ptr<SpecificLengthQuestStrategy> specificLength)
        : _accumulatingStrategy(std::move(accumulating)), _specificLengthStrategy(std::move(specificLength)) {}

    void OnLevelCompleted(DailyQuestData& data) const;
    void OnWordFound(DailyQuestData& data, std::int32_t wordLength) const;
    // The first middle quest not completed; -1 when all are (or there is no middle row).
    std::int32_t GetActiveSpecificLengthQuestIndex(const DailyQuestData& data) const;
    void UpdateAllProgress(DailyQuestData& data) const;
    bool HasProgressChanged(const DailyQuestData* data) const;

private:
    std::shared_ptr<AccumulatingQuestStrategy> _accumulatingStrategy;
    std::shared_ptr<SpecificLengthQuestStrategy> _specificLengthStrategy;
};

}  // namespace Game
