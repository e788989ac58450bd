#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/quest/DailyQuestData.h"

namespace Game {

// Stores the quest and koi records as JSON in the preference store, each under a device key
// ("…Local", read at start) and a key that travels with the cloud copy (read at a cloud change);
// every save writes all four. A quest record an older version left in the text file
// "DailyQuestData" is moved into the store once.
class QuestDataRepository {
public:
    // The device quest record, after the text file's move; none for a missing, empty or unreadable text.
    std::shared_ptr<DailyQuestData> LoadQuestData();
    void MigrateStringSaverData();
    std::shared_ptr<FishCollectionData> LoadFishCollectionData();
    // Stamps both records' SaveDate with now and writes the four keys.
    void SaveData(DailyQuestData* quest, FishCollectionData* fish);
    // For each record, the cloud copy when it exists and was saved later than the live one; the
    // pair chosen is saved and returned.
    std::pair<std::shared_ptr<DailyQuestData>, std::shared_ptr<FishCollectionData>> SyncWithCloud(
        std::shared_ptr<DailyQuestData> localQuest, std::shared_ptr<FishCollectionData> localFish);

    static std::shared_ptr<DailyQuestData> ParseQuest(const std::string& text);
    // The current koi read back is made the very object of its catalogue and collection entries.
    static std::shared_ptr<FishCollectionData> ParseFish(const std::string& text);
};

}  // namespace Game
