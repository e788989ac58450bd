// Stand-in: reports the player's achievements to the platform's achievement service (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the platform achievements, as far as the set service and the daily puzzle use them: a completed
// set and a collected daily card are counted here; reporting it to the platform's achievement service comes with the profile screens.
// App-wide, eager.
class AchievementController {
public:
    void TrackSetCompletion() { ++trackedSetCompletions; }
    // A daily card was collected.
    void TrackOwlCardCollection() { ++trackedOwlCardCollections; }

    int trackedSetCompletions = 0;        // TrackSetCompletion calls so far
    int trackedOwlCardCollections = 0;    // TrackOwlCardCollection calls so far
};

}  // namespace Game
