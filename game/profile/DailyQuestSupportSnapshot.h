#pragma once

#include <string>

namespace Game {

class DailyQuestService;
struct DailyQuestData;
struct FishCollectionData;

// The compact JSON snapshot of the daily quest and the koi collection that every support contact
// carries ("DQ"): "null" without a service, "no_data" without either record, else the members of the
// quest record ("cq", "tcq", "te", "ste", "scq", "mp", "hc", "dp", "mv", "qs", and "wt" and "pr" when
// present) and of the koi collection ("fs", "fi", and "cf", "cl", "sf" when present). A text over 255
// characters is cut to its first 254 and "}" (which may leave it invalid JSON, as support reads it).
struct DailyQuestSupportSnapshot {
    static constexpr std::size_t MAX_LENGTH = 255;

    static std::string Build(const DailyQuestService* service);
    static std::string Build(const DailyQuestData* quests, const FishCollectionData* fish);
};

}  // namespace Game
