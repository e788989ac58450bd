/*
 * Counts words and levels into the day's record and turns those counts into completed quests and
 * reward lines. During play only the counters move; UpdateAllProgress later hands them to the
 * strategies, which set each quest's progress or complete it. ProcessReward is the step after
 * that, as it pays only quests already marked completed. The tracker and strategies hold no quest
 * data themselves: everything they change lives in the DailyQuestData passed in.
 */
#include "game/quest/QuestProgressTracker.h"

#include <algorithm>

namespace Game {

// Claiming is what keeps a reward from being given twice: a second call finds GiftClaimed true and
// adds nothing for that quest. The ids are appended to the caller's list, which is not cleared
// here.
std::vector<DailyProcessSingleReward> QuestRewardLines::ProcessReward(DailyQuestRow* quests, const std::string& questTypeKey,
                                                                     std::vector<std::string>& completedQuestIDs,
                                                                     bool useAlternativeRewards) {
    std::vector<DailyProcessSingleReward> lines;
    if (quests == nullptr) return lines;
    for (std::size_t i = 0; i < quests->size(); ++i) {
        auto& quest = (*quests)[i];
        if (quest == nullptr) continue;
        // The number comes from the index, so a null entry still takes up a position: with the key
        // "find" and quests at indexes 0 and 2 completed, the ids are "find1" and "find3".
        const auto number = static_cast<std::int32_t>(i + 1);
        // Done before the claimed check, so unfinished and already claimed quests also stop
        // counting as changed.
        quest->SetPreviousProgress(quest->CurrentProgress());
        if (!quest->Completed() || quest->GiftClaimed()) continue;
        completedQuestIDs.push_back(questTypeKey + std::to_string(number));
        for (const auto& reward : quest->GetEffectiveRewards(useAlternativeRewards)) {
            lines.push_back({reward.Amount, number, reward.Type});
        }
        quest->SetClaimed();
    }
    return lines;
}

// Walks the row with the running sum of the targets before each quest. With targets 5, 10, 15 and
// a total of 12, quest 0 completes, quest 1 gets 12 - 5 = 7, and the walk stops, leaving quest 2
// untouched. One call can complete several quests.
void AccumulatingQuestStrategy::UpdateProgress(DailyQuestRow* quests, DailyQuestData& data, std::int32_t progress) const {
    if (quests == nullptr) return;
    std::int32_t sum = 0;
    for (auto& quest : *quests) {
        if (quest == nullptr) continue;
        // A quest completed earlier is not completed again, so its tokens are passed to
        // OnQuestCompleted once; its target still goes into the sum below.
        if (!quest->Completed()) {
            if (progress - sum < quest->TargetProgress()) {
                quest->SetCurrentProgress(progress - sum);
                return;
            }
            quest->SetCompleted();
            data.OnQuestCompleted(quest->Tokens());
        }
        sum += quest->TargetProgress();
    }
}

std::vector<DailyProcessSingleReward> AccumulatingQuestStrategy::ProcessReward(DailyQuestRow* quests, DailyQuestData& /*data*/,
                                                                               const std::string& questTypeKey,
                                                                               std::vector<std::string>& completedQuestIDs,
                                                                               bool useAlternativeRewards) const {
    return QuestRewardLines::ProcessReward(quests, questTypeKey, completedQuestIDs, useAlternativeRewards);
}

void SpecificLengthQuestStrategy::UpdateProgress(DailyQuestRow* quests, DailyQuestData& data) const {
    if (quests == nullptr || !data.Progress.has_value() || !data.Progress->FoundSpecificLengthWords.has_value()) return;
    const auto& counters = *data.Progress->FoundSpecificLengthWords;
    // Quest i is paired with counter i; quests past the shorter of the two lists are left as they
    // are.
    const std::size_t count = std::min(quests->size(), counters.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto& quest = (*quests)[i];
        if (quest == nullptr || quest->Completed()) continue;
        // Stopping at the first unfinished quest keeps the row in order. With targets 3 and 5 and
        // counters 4 and 0, quest 0 completes, its extra word is dropped, and quest 1 gets
        // progress 0.
        if (counters[i] < quest->TargetProgress()) {
            quest->SetCurrentProgress(counters[i]);
            return;
        }
        quest->SetCompleted();
        data.OnQuestCompleted(quest->Tokens());
    }
}

std::vector<DailyProcessSingleReward> SpecificLengthQuestStrategy::ProcessReward(DailyQuestRow* quests, DailyQuestData& /*data*/,
                                                                                 const std::string& questTypeKey,
                                                                                 std::vector<std::string>& completedQuestIDs,
                                                                                 bool useAlternativeRewards) const {
    return QuestRewardLines::ProcessReward(quests, questTypeKey, completedQuestIDs, useAlternativeRewards);
}

void QuestProgressTracker::OnLevelCompleted(DailyQuestData& data) const {
    if (!data.Progress.has_value()) data.Progress.emplace();
    data.Progress->LevelCount += 1;
}

// The word total grows for a word of any length, before the checks on the middle row. Completion
// is marked only by the strategy, so until the next UpdateAllProgress words of the matching length
// keep going to the same counter, even past its target.
void QuestProgressTracker::OnWordFound(DailyQuestData& data, std::int32_t wordLength) const {
    if (!data.Progress.has_value()) data.Progress.emplace();
    data.Progress->WordCount += 1;
    const std::int32_t active = GetActiveSpecificLengthQuestIndex(data);
    if (active < 0 || !data.WordLenghtTargets.has_value() || !data.Progress->FoundSpecificLengthWords.has_value()) return;
    const auto index = static_cast<std::size_t>(active);
    // A record whose middle row is longer than its lengths or counters counts nothing past them.
    if (index >= data.WordLenghtTargets->size() || index >= data.Progress->FoundSpecificLengthWords->size()) return;
    if (wordLength == (*data.WordLenghtTargets)[index]) (*data.Progress->FoundSpecificLengthWords)[index] += 1;
}

std::int32_t QuestProgressTracker::GetActiveSpecificLengthQuestIndex(const DailyQuestData& data) const {
    if (!data.FindSpecificLengthWordQuests.has_value()) return -1;
    const auto& row = *data.FindSpecificLengthWordQuests;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] != nullptr && !row[i]->Completed()) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// A record without counters is treated as 0 words and 0 levels. An absent row is passed as null,
// which the strategies skip; a present one is passed as a pointer into the record, so the row must
// not be replaced while a strategy walks it.
void QuestProgressTracker::UpdateAllProgress(DailyQuestData& data) const {
    const std::int32_t words = data.Progress.has_value() ? data.Progress->WordCount : 0;
    const std::int32_t levels = data.Progress.has_value() ? data.Progress->LevelCount : 0;
    _accumulatingStrategy->UpdateProgress(data.FindWordQuests ? &*data.FindWordQuests : nullptr, data, words);
    _accumulatingStrategy->UpdateProgress(data.LevelCompleteQuests ? &*data.LevelCompleteQuests : nullptr, data, levels);
    _specificLengthStrategy->UpdateProgress(data.FindSpecificLengthWordQuests ? &*data.FindSpecificLengthWordQuests : nullptr, data);
}

bool QuestProgressTracker::HasProgressChanged(const DailyQuestData* data) const {
    if (data == nullptr) return false;
    // The list holds pointers to the optional rows, so no row is copied; the search ends at the
    // first changed quest.
    for (const auto* row : {&data->FindWordQuests, &data->LevelCompleteQuests, &data->FindSpecificLengthWordQuests}) {
        if (!row->has_value()) continue;
        for (const auto& quest : **row) {
            if (quest != nullptr && quest->IsProgressChanged()) return true;
        }
    }
    return false;
}

}  // namespace Game
