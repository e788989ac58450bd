/*
 * Serialises the quest and koi records by hand into one short JSON text. The service overload
 * fetches both records and passes them to the record overload, which appends to a single string.
 * SnapshotMembers and the array helpers hold references to that string instead of building pieces
 * of their own, so the text comes out in call order. The length limit is applied once, after the
 * closing brace.
 */
#include "game/profile/DailyQuestSupportSnapshot.h"

#include "game/quest/DailyQuestData.h"
#include "game/quest/DailyQuestService.h"

namespace Game {
namespace {

// Writes the members of one object, separated by single commas.
class SnapshotMembers {
public:
    explicit SnapshotMembers(std::string& text) : text_(text) {}

    // Returns the shared text just after the colon, so the caller must append exactly one value
    // before the next key. Int("cq", 3) followed by Int("tcq", 7) gives "cq":3,"tcq":7.
    std::string& Key(const char* key) {
        if (!first_) text_ += ',';
        first_ = false;
        text_ += '"';
        text_ += key;
        text_ += "\":";
        return text_;
    }
    void Int(const char* key, std::int32_t value) { Key(key) += std::to_string(value); }
    void Bool(const char* key, bool value) { Key(key) += value ? "true" : "false"; }
    // Writes 1 or 0 where Bool writes true or false, which takes fewer characters of the limited
    // length.
    void Flag(const char* key, bool value) { Key(key) += value ? '1' : '0'; }

private:
    std::string& text_;
    bool first_ = true;
};

// The write callback must append to this same text, because the brackets and commas are placed
// around its output. An empty vector gives [].
template <class T, class F>
void SnapshotArray(std::string& text, const std::vector<T>& values, F&& write) {
    text += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        write(values[i]);
    }
    text += ']';
}

void SnapshotIntArray(std::string& text, const std::vector<std::int32_t>& values) {
    SnapshotArray(text, values, [&text](std::int32_t value) { text += std::to_string(value); });
}

}  // namespace

std::string DailyQuestSupportSnapshot::Build(const DailyQuestService* service) {
    if (service == nullptr) return "null";
    return Build(service->QuestData(), service->GetFishCollectionData());
}

std::string DailyQuestSupportSnapshot::Build(const DailyQuestData* quests, const FishCollectionData* fish) {
    if (quests == nullptr && fish == nullptr) return "no_data";
    std::string text;
    text.reserve(512);
    text += '{';
    SnapshotMembers members(text);
    if (quests != nullptr) {
        members.Int("cq", quests->CompletedQuestCount);
        members.Int("tcq", quests->TotalCompletedQuestCount);
        members.Int("te", quests->TokensEarned);
        members.Int("ste", quests->SeenTokensEarned);
        members.Int("scq", quests->SeenCompletedQuestCount);
        members.Bool("mp", quests->HasMainProgressClaimed);
        members.Bool("hc", quests->HasClaimedToday);
        members.Bool("dp", quests->DailyPopupSeen);
        members.Int("mv", quests->MigrationVersion);
        std::string& qs = members.Key("qs");
        // An absent quest list is written as [] through this empty row, so "qs" is there whenever
        // the quest record is, unlike "wt" and "pr".
        const DailyQuestRow none;
        SnapshotArray(qs, quests->FindSpecificLengthWordQuests.value_or(none), [&qs](const std::shared_ptr<DailyQuest>& quest) {
            // A null quest still takes its place in the array, so the quests after it keep their
            // positions.
            if (quest == nullptr) {
                qs += "null";
                return;
            }
            // Current progress, target, completed, gift claimed: an unfinished quest at 3 of 5
            // becomes [3,5,0,0].
            qs += '[' + std::to_string(quest->CurrentProgress()) + ',' + std::to_string(quest->TargetProgress()) + ',' +
                  (quest->Completed() ? '1' : '0') + ',' + (quest->GiftClaimed() ? '1' : '0') + ']';
        });
        if (quests->WordLenghtTargets) SnapshotIntArray(members.Key("wt"), *quests->WordLenghtTargets);
        if (quests->Progress) {
            // One flat list whose first two places are fixed, followed by the counts per word
            // length. Counts 12 and 3 with lengths {4,1} give [12,3,4,1]; without the length list
            // it is [12,3].
            std::vector<std::int32_t> progress{quests->Progress->WordCount, quests->Progress->LevelCount};
            if (quests->Progress->FoundSpecificLengthWords) {
                progress.insert(progress.end(), quests->Progress->FoundSpecificLengthWords->begin(),
                                quests->Progress->FoundSpecificLengthWords->end());
            }
            SnapshotIntArray(members.Key("pr"), progress);
        }
    }
    if (fish != nullptr) {
        members.Int("fs", fish->State);
        members.Bool("fi", fish->HasIntroSeen);
        if (const auto& current = fish->CurrentFishRuntimeData) {
            std::string& cf = members.Key("cf");
            cf += '{';
            // The nested object needs its own writer, which starts with no comma due, while
            // members still knows to put one before "cl" or "sf".
            SnapshotMembers inner(cf);
            inner.Int("id", current->fishId);
            inner.Int("p", current->currentProgress);
            inner.Int("r", current->requiredProgress);
            inner.Int("o", current->observedProgress);
            inner.Flag("on", current->isOngoing);
            if (current->claimedGiftBoxSteps) {
                std::string& gb = inner.Key("gb");
                SnapshotArray(gb, *current->claimedGiftBoxSteps, [&gb](bool step) { gb += step ? '1' : '0'; });
            }
            cf += '}';
        }
        // An empty list is left out like an absent one, whereas "gb" above is written as [] when
        // present but empty.
        if (fish->CollectedFishRuntimeData && !fish->CollectedFishRuntimeData->empty()) {
            std::string& cl = members.Key("cl");
            SnapshotArray(cl, *fish->CollectedFishRuntimeData, [&cl](const auto& collected) {
                cl += collected != nullptr ? std::to_string(collected->fishId) : std::string("null");
            });
        }
        if (fish->SelectedFishIds && !fish->SelectedFishIds->empty()) SnapshotIntArray(members.Key("sf"), *fish->SelectedFishIds);
    }
    text += '}';
    // Exactly 255 characters pass unchanged; 300 are cut to 254 plus the brace. The koi members
    // are written last, so they are lost first.
    if (text.size() > MAX_LENGTH) {
        text.resize(MAX_LENGTH - 1);
        text += '}';
    }
    return text;
}

}  // namespace Game
