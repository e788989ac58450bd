// Stand-in: reports the player's achievements to the platform's achievement service (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the platform achievements, as far as the set service, the daily puzzle, the daily quest and the weekly events
// use them: a completed set, a collected daily card, a completed daily quest, a collected koi, a grown plant and a mended
// vase are counted here; reporting it to the platform's achievement service comes with the profile screens.
// App-wide, eager.
class AchievementController {
public:
    void TrackSetCompletion() { ++trackedSetCompletions; }
    // A daily card was collected.
    void TrackOwlCardCollection() { ++trackedOwlCardCollections; }
    // A daily quest was completed; a koi was collected.
    void TrackDailyQuestCompletion() { ++trackedDailyQuestCompletions; }
    void TrackKoiFishCollection() { ++trackedKoiFishCollections; }
    // A plant of the plant-growing event was grown to its end; a vase of the vase-repair event was mended.
    void TrackBotanicCollection() { ++trackedBotanicCollections; }
    void TrackKintsugiVaseCollection() { ++trackedKintsugiVaseCollections; }

    int trackedSetCompletions = 0;        // TrackSetCompletion calls so far
    int trackedOwlCardCollections = 0;    // TrackOwlCardCollection calls so far
    int trackedDailyQuestCompletions = 0;
    int trackedKoiFishCollections = 0;
    int trackedBotanicCollections = 0;
    int trackedKintsugiVaseCollections = 0;
};

}  // namespace Game
